/*
 * Converts between a loss coefficient Kt and a flow coefficient Cv at one diameter, then adds the
 * friction factor and equivalent length. The screen routine asks for the inputs and keeps them in
 * the session, where the next round's prompts find them. It raises values too near 0 before
 * calling the conversion, which does no such check itself.
 */
#include "calc/cnvrsn.h"

#include <cmath>

#include "core/dimension_input.h"
#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {

// The sign of entry picks the direction: 0 or more is Kt, below 0 is Cv with its sign turned. With
// d = 2, an entry of 4 gives Cv = 29.9 * 4 / 2 = 59.8, and -59.8 gives Kt = 894 * 16 / 3576.04,
// about 4 again.
Conversion convert(float d, float entry, float e) {
    Conversion r;
    if (entry >= 0.0f) {
        r.Kt = entry;
        r.Cv = 29.9f * (d * d) / sqrtf(r.Kt);
    } else {
        // 894 is 29.9 squared to the nearest whole number.
        r.Cv = -entry;
        r.Kt = 894.0f * ((d * d) * (d * d)) / (r.Cv * r.Cv);
    }
    r.friction = friction(r.reports, e, d);
    r.length = equivalentLength(r.Kt, d, r.friction.fT);
    return r;
}

void CNVRSN(Session& session, int32_t& nav) {
    Console& con = session.con;
    CNVRSNState& s = session.cnvrsn;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("CNVRSN").put("Convert Kt to Cv and vice versa");
            con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pp. A-30,31.");
        },
        [&] {
            s.d = con.askValue({"Enter a reference inside diameter, d (in):"}, s.d);
            if (s.d < kTiny) s.d = kTiny;
            s.entry = con.askValue({"Enter Kt:", "   or Cv [negative]:"}, s.entry);
            // An entry of either sign this close to 0 becomes a small positive Kt, so that neither
            // branch of convert divides by 0.
            if (std::fabs(s.entry) < kTiny) s.entry = kTiny;
            INPEPS(con, s.e);
            if (!con.confirmed()) return;

            const Conversion r = convert(s.d, s.entry, s.e);
            showReports(con, r.reports);
            con.resultHead().put("Conversions:");
            con.rec(' ').put("   d= ").F(s.d, 13, 6).put(" in");
            con.rec(' ').put("   e= ").F(s.e, 13, 6).put(" ft");
            con.rec(' ').put(" e/D= ").F(r.friction.eD, 13, 6).put("  fT= ").F(r.friction.fT, 13, 6);
            con.rec(' ').put("  Kt= ").F(r.Kt, 13, 6).put(" L/D= ").F(r.length.LD, 13, 6);
            con.put(" Eqv.L= ").F(r.length.EqvL, 13, 6).put(" ft");
            con.rec(' ').put("  Cv= ").F(r.Cv, 13, 6);
            // The yellow code stands on a record of its own here.
            con.rec(' ').put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk
