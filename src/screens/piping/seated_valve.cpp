/*
 * Holds the prompt and print steps that the gate, ball, globe, check and foot valve screens have
 * in common. A result screen calls seatedValveHead first, then the valve block, then the pipe
 * block; nothing is stored between the calls.
 */
#include "screens/piping/seated_valve.h"

#include "screens/core/result_lines.h"
#include "vantrosk/detail/seated_valve.h"

namespace vantrosk {

// The limit is applied to whatever askValue returns, so a kept value is limited as well as a new
// one.
float askValveLD(Console& con, std::string_view text, float LD) {
    return detail::limitValveLD(con.askValue({text}, LD));
}

void seatedValveTitle(Console& con, std::string_view name, std::string_view word) {
    con.titleHead(name).put(word);
    con.rec(' ').put("                Ref. Crane Co., TP 410, 1988, pp.A-27,28 & pg.2-10.");
}

void seatedValveHead(Console& con, std::string_view word, const SeatedValveResult& r) {
    const SeatedValveInputs& w = r.worked;
    con.resultHead().put(word).put(":");
    con.rec(' ').put("  d1= ").F(w.d1, 13, 6).put("   d2= ").F(w.d2, 13, 6);
    con.put(" d1/d2= ").F(r.ratios.diameterRatio, 13, 6);
    // The 19 blanks equal the 6 characters of "  d1= " plus its 13-column number, which puts d3
    // under d2.
    con.rec(' ').X(19).put("   d3= ").F(w.d3, 13, 6).put(" d2/d3= ").F(r.d2ByD3, 13, 6);
    con.rec(' ').put("  a1= ").F(r.a1, 13, 6).put("   a2= ").F(r.a2, 13, 6);
    con.put(" a1/a2= ").F(r.ratios.areaRatio, 13, 6);
    con.rec(' ').X(19).put("   a3= ").F(r.a3, 13, 6).put(" a2/a3= ").F(r.a2ByA3, 13, 6);
    // The 3 columns of " ft" and the 17 blanks make 20, the width of the d2 label (7) and number
    // (13) above, so Theta lines up under the ratios.
    con.rec(' ').put("   e= ").F(w.e, 13, 6).put(" ft").X(17).put(" Theta= ").F(r.theta, 13, 6);
}

void referredToValve(Console& con, const SeatedValveResult& r) {
    referredBlock(con, " Referred to d2 (valve):", r.at2, " Kt2= ", r.Kt2, heldLengths(r.length2));
}

void referredToPipe(Console& con, const SeatedValveResult& r) {
    referredBlock(con, " Referred to d3 (associated pipe):", r.at3, " Kt3= ", r.Kt3, heldLengths(r.length3));
}

}  // namespace vantrosk
