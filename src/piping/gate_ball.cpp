#include "piping/gate_ball.h"

#include "core/formulas.h"
#include "core/result_lines.h"
#include "piping/associated_pipe.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {

bool fullBore(float d1, float d2) { return d1 == d2 || d1 <= 0.01f; }

namespace {

// The valve's own equivalent length in diameters.
float valveLD(GateBall kind) { return kind == GateBall::Gate ? 8.0f : 3.0f; }

}  // namespace

GateBallResult gateBallValve(GateBall kind, float d1, float d2, float d3, float theta, float e) {
    GateBallResult r;
    r.a1 = circleArea(d1);
    r.at1 = friction(r.reports, e, d1);
    r.a2 = circleArea(d2);
    r.at2 = friction(r.reports, e, d2);
    r.a3 = circleArea(d3);
    r.at3 = friction(r.reports, e, d3);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta = r.ratios.diameterRatio, beta2 = r.ratios.areaRatio, beta4 = r.ratios.ratioSquared;

    r.Kt1 = valveLD(kind) * r.at1.fT;
    r.Kt2 = r.Kt1;
    r.Kt1 = limitResult(r.Kt1);
    if (beta == 1.0f && theta == 0.0f) {
        r.Kt2 = r.Kt1 / beta4;
    } else if (beta < 1.0f && theta <= 45.0f) {
        r.Kt2 = FORM5(r.Kt1, beta4, beta2, theta);
    } else if (beta < 1.0f) {
        r.Kt2 = FORM6(r.Kt1, beta4, beta2, theta);
    }
    r.Kt2 = limitResult(r.Kt2);
    r.length2 = equivalentLength(r.Kt2, d2, r.at2.fT);

    r.Kt3 = referredCoefficient(r.Kt2, d2, d3);
    r.length3 = equivalentLength(r.Kt3, d3, r.at3.fT);
    r.d2d3 = d2 / d3;
    r.a2a3 = r.a2 / r.a3;
    return r;
}

namespace {

struct Entry {
    GateBall kind;
    std::string_view name;
    std::string_view word;  // 11 columns
};

constexpr Entry kGate{GateBall::Gate, "GATVLV", "Gate valve "};
constexpr Entry kBall{GateBall::Ball, "BALVLV", "Ball valve "};

void body(Session& session, int32_t& nav, const Entry& entry) {
    Console& con = session.con;
    DimensionRecord& dims = session.dims;
    float& d3 = session.gateBall.d3;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead(entry.name).A(entry.word, 10);
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pp.A-27,28 & pg.2-10.");
        },
        [&] {
            INPDIA(con, dims.d2, dims.d1);
            if (fullBore(dims.d1, dims.d2)) {
                dims.d1 = dims.d2;
                dims.Theta = 0.0f;
            } else {
                dims.Theta = limitAngle(
                    con.askValue({"Enter the total transition angle, Theta (0-180 deg),"}, dims.Theta), 180.0f);
            }
            d3 = askAssociatedPipe(con, "Enter d3--Id of associated pipe if not d2, (in),", d3, dims.d2);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const GateBallResult r = gateBallValve(entry.kind, dims.d1, dims.d2, d3, dims.Theta, dims.e);
            showReports(con, r.reports);
            con.resultHead().A(entry.word, 10).put(":");
            con.rec(' ').put("  d1= ").F(dims.d1, 13, 6).put("   d2= ").F(dims.d2, 13, 6);
            con.put(" d1/d2= ").F(r.ratios.diameterRatio, 13, 6);
            con.rec(' ').X(19).put("   d3= ").F(d3, 13, 6).put(" d2/d3= ").F(r.d2d3, 13, 6);
            con.rec(' ').put("  a1= ").F(r.a1, 13, 6).put("   a2= ").F(r.a2, 13, 6);
            con.put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
            con.rec(' ').X(19).put("   a3= ").F(r.a3, 13, 6).put(" a2/a3= ").F(r.a2a3, 13, 6);
            con.rec(' ').put("   e= ").F(dims.e, 13, 6).put(" ft").X(17).put(" Theta= ").F(dims.Theta, 13, 6);
            con.rec(' ').put(" Referred to d2 (valve):");
            frictionLine(con, r.at2);
            coefficientLine(con, " Kt2= ", r.Kt2, r.length2);
            con.rec(' ').put(" Referred to d3 (associated pipe):");
            frictionLine(con, r.at3);
            coefficientLine(con, " Kt3= ", r.Kt3, r.length3);
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void GATVLV(Session& session, int32_t& nav) { body(session, nav, kGate); }
void BALVLV(Session& session, int32_t& nav) { body(session, nav, kBall); }

}  // namespace vantrosk
