#include "screens/core/report_screens.h"

#include <string>

namespace vantrosk {

void showReports(Console& con, const Reports& reports) {
    for (const Report& report : reports) {
        switch (report.kind) {
            case Report::Kind::RoughnessFloor: con.rec(' ').I(1, 12); break;
            case Report::Kind::LookupFailure: {
                const LookupSite& site = *report.site;
                con.rec(' ').put(Colour::Red);
                con.rec(' ').put("In ").put(site.unit).put(": Error returned from LGRNG.");
                con.rec(' ').X(11).put(site.xLabel).put("= ").F(report.x, site.width, site.decimals);
                con.put(site.separator).put(site.resultLabel).put("= ").F(report.result, site.width, site.decimals);
                con.put(" SUBSW= ").I(static_cast<int32_t>(report.subsw), 1).put(".").put(Colour::Yellow);
                con.pauseWithMessage(site.message);
                break;
            }
            case Report::Kind::RatioAboveOne:
                con.rec('0').put(Colour::Red);
                con.rec('+').put("In   BETA: A1/a2 may not be greater than 1.0.").put(Colour::Yellow);
                con.pauseWithMessage("In   BETA: At 0001.");
                break;
            case Report::Kind::Overflow:
                con.rec('0').put(Colour::Red);
                con.rec('+').put("In ").put(report.unit).put(": Values too large to compute; no result.");
                con.put(Colour::Yellow);
                con.pauseWithMessage("In " + std::string(report.unit) + ": Overflow.");
                break;
        }
    }
}

}  // namespace vantrosk
