/*
 * Computes and shows the loss coefficient of a change in pipe diameter, referred to both ends. The
 * two entry points differ only in a constant that picks the formulas and the wording; one body
 * asks for the inputs, keeps them in the session's dimension record and prints the result. The
 * calculation does no I/O: its messages travel in the result.
 */
#include "piping/contraction.h"

#include "core/formulas.h"
#include "core/result_lines.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {

DiameterChangeResult diameterChange(DiameterChange kind, float d1, float d2, float theta, float e) {
    DiameterChangeResult r;
    r.a1 = circleArea(d1);
    r.a2 = circleArea(d2);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta4 = r.ratios.ratioSquared, beta2 = r.ratios.areaRatio;
    const bool contraction = kind == DiameterChange::Contraction;
    // Exactly 45 degrees still belongs to the first pair of formulas.
    if (theta <= 45.0f) {
        r.Kt2 = contraction ? FORM1(0.0f, beta4, beta2, theta) : FORM3(0.0f, beta4, beta2, theta);
    } else {
        r.Kt2 = contraction ? FORM2(0.0f, beta4, beta2, theta) : FORM4(0.0f, beta4, beta2, theta);
    }
    r.Kt2 = limitResult(r.Kt2);
    // Kt1 is taken from the already limited Kt2. For d1 = 2 and d2 = 4 the area ratio is 0.25 and
    // its square 0.0625, so Kt2 = 8 gives Kt1 = 0.5.
    r.Kt1 = limitResult(r.Kt2 * beta4);

    r.at1 = friction(r.reports, e, d1);
    r.length1 = equivalentLength(r.Kt1, d1, r.at1.fT);
    r.at2 = friction(r.reports, e, d2);
    r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);
    return r;
}

namespace {

struct Entry {
    DiameterChange kind;
    std::string_view name;
    std::string_view word;  // 12 columns
};

constexpr Entry kContraction{DiameterChange::Contraction, "CNTRCT", "contraction "};
constexpr Entry kExpansion{DiameterChange::Expansion, "EXPANS", "expansion   "};

void body(Session& session, int32_t& nav, const Entry& entry) {
    Console& con = session.con;
    DimensionRecord& dims = session.dims;
    subprogramCycle(
        con, nav,
        [&] {
            // Eleven columns drop the trailing blank of "contraction "; the result heading prints
            // all twelve.
            con.titleHead(entry.name).put("Sudden and gradual ").A(entry.word, 11);
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pg. A-26.");
        },
        [&] {
            INPDIA(con, dims.d2, dims.d1);
            // Equal diameters have no transition, so the angle becomes 0 without a question.
            if (dims.d1 == dims.d2) {
                dims.Theta = 0.0f;
            } else {
                dims.Theta = limitAngle(
                    con.askValue({"Enter the average transform. angle, Theta (0-180 deg),"}, dims.Theta), 180.0f);
            }
            INPEPS(con, dims.e);
            // Without confirmation the title comes again, and the answers stay stored in dims.
            if (!con.confirmed()) return;

            const DiameterChangeResult r = diameterChange(entry.kind, dims.d1, dims.d2, dims.Theta, dims.e);
            showReports(con, r.reports);
            con.resultHead().put("Sudden or gradual ").A(entry.word, 12);
            con.rec(' ').put("  d1= ").F(dims.d1, 13, 6).put("   d2= ").F(dims.d2, 13, 6);
            con.put(" d1/d2= ").F(r.ratios.diameterRatio, 13, 6);
            con.rec(' ').put("  a1= ").F(r.a1, 13, 6).put("   a2= ").F(r.a2, 13, 6);
            con.put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
            // The " ft" and 17 blanks take the 20 columns of the middle label and field above (7 +
            // 13), so Theta lines up under a1/a2.
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft").X(17).put(" Theta= ").F(dims.Theta, 13, 6);
            referredBlock(con, " Referred to d1:", r.at1, " Kt1= ", r.Kt1, r.length1);
            referredBlock(con, " Referred to d2:", r.at2, " Kt2= ", r.Kt2, r.length2);
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void CNTRCT(Session& session, int32_t& nav) { body(session, nav, kContraction); }
void EXPANS(Session& session, int32_t& nav) { body(session, nav, kExpansion); }

}  // namespace vantrosk
