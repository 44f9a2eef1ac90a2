/*
 * Converts between a height of fluid and the pressure it exerts, for one density. The screen
 * routine bounds the two answers before the conversion, and keeps both the answers and the result
 * in the session.
 */
#include "calc/zpress.h"

#include <cmath>

#include "shell/session.h"
#include "shell/subprogram_cycle.h"

namespace vantrosk {

// An entry of 0 or more is a height in ft; below 0 it is a pressure in psi with its sign turned.
// With rho = 62.4, an entry of 10 gives 10 * 62.4 / 144 = 4.333 psi.
ElevationPressure elevationPressure(float rho, float entry) {
    ElevationPressure r;
    if (entry >= 0.0f) {
        r.dZ = entry;
        r.Pz = entry * rho / 144.0f;
    } else {
        r.Pz = -entry;
        r.dZ = 144.0f * r.Pz / rho;
    }
    // The 144 turns psi back into lb/ft2 and 0.1922 turns that into inches of water, so 1 psi
    // gives about 27.68.
    r.PzInwg = r.Pz * 0.1922f * 144.0f;
    return r;
}

void ZPRESS(Session& session, int32_t& nav) {
    Console& con = session.con;
    ZPRESSState& s = session.zpress;
    subprogramCycle(
        con, nav,
        [&] {
            con.titleHead("ZPRESS").put("Elevation pressure & head given fluid density and dZ");
            con.rec(' ').put("                (Gases are considered to be incompressible)");
            con.rec(' ').put("                Pz = dZ(Rho /144.0)");
        },
        [&] {
            s.rho = con.askValue({"Enter the fluid density, Rho (lb/ft3): "}, s.rho);
            // The density is a divisor when a pressure is entered, so it is held above 0.
            if (s.rho < 0.000001f) s.rho = 0.000001f;
            s.entry = con.askValue({"Enter the elevation difference, dZ (ft):", "   or a pressure, Pz [negative] (psi):"},
                                   s.entry);
            if (std::fabs(s.entry) < 0.000001f) s.entry = 0.000001f;
            if (!con.confirmed()) return;

            s.result = elevationPressure(s.rho, s.entry);
            con.resultHead().put("Elevation pressure and head;");
            con.rec(' ').put("  dZ= ").F(s.result.dZ, 13, 6).put("   ft    Rho= ").F(s.rho, 13, 6).put(" lb/ft3");
            con.rec(' ').put("  Pz= ").F(s.result.Pz, 13, 6).put("   psi");
            con.rec(' ').put("  Pz= ").E(s.result.PzInwg, 15, 4).put(" inwg").put(Colour::Yellow);
            con.pause();
        });
}

}  // namespace vantrosk
