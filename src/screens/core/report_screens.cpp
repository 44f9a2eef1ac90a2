#include "screens/core/report_screens.h"

#include <cstdio>
#include <string>

namespace vantrosk {
namespace {

// How a failed lookup's values line and pause look: the separator between
// its two values, their field form, and the pause's message when it names
// another unit than the one that reports (one unit body shared by several
// entries) or has no full stop.
struct LookupForm {
    std::string_view separator = " ";
    int width = 11, decimals = 5;
    std::string_view message = {};
};

struct UnitForm {
    std::string_view unit;
    LookupForm form;
};

constexpr UnitForm kForms[] = {
    {"FFTURB", {" , ", 11, 5, {}}},
    {"PIPENT", {", ", 7, 3, "In PIPENT at 0011"}},
    {"MITBND", {", ", 7, 3, "In MITBND at 0011"}},
    {"PIPBND", {", ", 7, 3, "In PIPBND at 0011"}},
    {"DCTENT", {", ", 7, 3, {}}},
    {"ORFRUN", {" ", 11, 5, "In ORFENT at 0011."}},
    {"ORFXIT", {" ", 11, 5, "In ORFENT at 0011."}},
    {"CYLDCT", {" ", 11, 5, "In BARDCT at 0011."}},
    {"STRDCT", {" ", 11, 5, "In BARDCT at 0011."}},
    {"PRFPLT", {" ", 11, 5, "In SCREEN at 0011."}},
};

LookupForm formOf(std::string_view unit) {
    for (const UnitForm& u : kForms) {
        if (u.unit == unit) return u.form;
    }
    return {};
}

void showLookupFailure(Console& con, const Report& report) {
    const LookupForm form = formOf(report.unit);
    con.rec(' ').put(Colour::Red);
    con.rec(' ').put("In ").put(report.unit).put(": Error returned from LGRNG.");
    con.rec(' ').X(11).put(report.input).put("= ").F(report.x, form.width, form.decimals);
    con.put(form.separator).put(report.what).put("= ").F(report.value, form.width, form.decimals);
    con.put(" SUBSW= ").I(report.status, 1).put(".").put(Colour::Yellow);
    if (!form.message.empty()) {
        con.pauseWithMessage(form.message);
    } else {
        char message[40];
        std::snprintf(message, sizeof message, "In %.*s at %04d.", static_cast<int>(report.unit.size()),
                      report.unit.data(), static_cast<int>(report.site));
        con.pauseWithMessage(message);
    }
}

}  // namespace

void showReports(Console& con, const Reports& reports) {
    for (const Report& report : reports) {
        switch (report.kind) {
            case Report::Kind::RoughnessFloor: con.rec(' ').I(1, 12); break;
            case Report::Kind::LookupFailure: showLookupFailure(con, report); break;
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
            // What the dialogue never passes, or holds itself before it
            // asks, has no screen of its own.
            case Report::Kind::InvalidInput:
            case Report::Kind::Held: break;
        }
    }
}

}  // namespace vantrosk
