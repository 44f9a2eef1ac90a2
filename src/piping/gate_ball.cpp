/*
 * Computes and shows the resistance of gate and ball valves, whose seat d1 may be narrower than
 * the valve's ends d2. Both entry points run one body, which settles the diameters and angle
 * before it calls the calculation, then shows the collected reports ahead of the results. The pipe
 * diameter d3 is kept in the session for both valves, apart from the shared dimensions.
 */
#include "piping/gate_ball.h"

#include "core/formulas.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {

// A d1 of 0.01 or less counts as not given: with d1 = 0 and d2 = 4 the body sets d1 to 4 and the
// angle to 0.
bool fullBore(float d1, float d2) { return d1 == d2 || d1 <= 0.01f; }

namespace {

// The valve's own equivalent length in diameters.
float valveLD(GateBall kind) { return kind == GateBall::Gate ? 8.0f : 3.0f; }

}  // namespace

SeatedValveResult gateBallValve(GateBall kind, float d1, float d2, float d3, float theta, float e) {
    const SeatedValveInputs in{.LD = valveLD(kind), .d1 = d1, .d2 = d2, .d3 = d3, .e = e};
    SeatedValveResult r;
    // This must come first: the areas and the friction factor used below are filled in here.
    seatedValveFriction(r, in);
    r.ratios = BETA(r.reports, r.a2, r.a1);
    const float beta = r.ratios.diameterRatio, beta2 = r.ratios.areaRatio, beta4 = r.ratios.ratioSquared;

    r.Kt1 = in.LD * r.at1.fT;
    // Kt2 keeps this value when no branch below applies: beta of 1 with an angle, or beta above 1.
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
    referToValveAndPipe(r, in);
    return r;
}

namespace {

struct Entry {
    GateBall kind;
    std::string_view name;
    std::string_view word;  // as the title and the result heading show it
};

constexpr Entry kGate{GateBall::Gate, "GATVLV", "Gate valve"};
constexpr Entry kBall{GateBall::Ball, "BALVLV", "Ball valve"};

void body(Session& session, int32_t& nav, const Entry& entry) {
    Console& con = session.con;
    DimensionRecord& dims = session.dims;
    float& d3 = session.gateBall.d3;
    subprogramCycle(
        con, nav, [&] { seatedValveTitle(con, entry.name, entry.word); },
        [&] {
            INPDIA(con, dims.d2, dims.d1);
            if (fullBore(dims.d1, dims.d2)) {
                dims.d1 = dims.d2;
                dims.Theta = 0.0f;
            } else {
                dims.Theta = limitAngle(
                    con.askValue({"Enter the total transition angle, Theta (0-180 deg),"}, dims.Theta), 180.0f);
            }
            // Asked after d2 is known, because d2 is the fallback. A d3 of 4 from an earlier visit
            // stays 4 when d2 changes to 6, unless a new answer above 0.01 replaces it.
            d3 = askAssociatedPipe(con, "Enter d3--Id of associated pipe if not d2, (in),", d3, dims.d2);
            INPEPS(con, dims.e);
            if (!con.confirmed()) return;

            const SeatedValveResult r = gateBallValve(entry.kind, dims.d1, dims.d2, d3, dims.Theta, dims.e);
            showReports(con, r.reports);
            const SeatedValveInputs shown{.d1 = dims.d1, .d2 = dims.d2, .d3 = d3, .e = dims.e};
            seatedValveHead(con, entry.word, shown, dims.Theta, r);
            referredToValve(con, r);
            referredToPipe(con, r);
            con.put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace

void GATVLV(Session& session, int32_t& nav) { body(session, nav, kGate); }
void BALVLV(Session& session, int32_t& nav) { body(session, nav, kBall); }

}  // namespace vantrosk
