// TUBMEN's items and where each unit lives: its arithmetic in arith/piping
// and its screens in screens/piping, under the same file name (the valves'
// shared internals in arith/detail/seated_valve, the associated pipe's
// prompt in screens/piping/associated_pipe).
//   CNTRCT EXPANS          contraction
//   GATVLV BALVLV          gate_ball      (with seated_valve, associated_pipe)
//   GLBVLV LFTCHK STPCHK   globe_check    (with seated_valve, associated_pipe)
//   SWGCHK FTSVLV          swing_foot     (with seated_valve, associated_pipe)
//   TLTCHK FLYVLV          tilt_butterfly (with associated_pipe)
//   PLGVLV                 plug
//   MITBND PIPBND          bends
//   STDELL STDTEE CLSBND   screwed_fittings
//   PIPENT PIPXIT          entrances_exits
//   TEES90 WYES45          arith/duct and screens/duct: tees_wyes (shared with ductwork)
#include "program/piping_menu.h"

#include "screens/duct/tees_wyes.h"
#include "screens/piping/bends.h"
#include "screens/piping/contraction.h"
#include "screens/piping/entrances_exits.h"
#include "screens/piping/gate_ball.h"
#include "screens/piping/globe_check.h"
#include "screens/piping/plug.h"
#include "screens/piping/screwed_fittings.h"
#include "screens/piping/swing_foot.h"
#include "screens/piping/tilt_butterfly.h"

namespace vantrosk {
namespace {

// The menu table below holds only a span over this array, so the array has to live as long as the
// table; at namespace scope both last for the whole program. Leading blanks belong to the text and
// set continuation lines under the note they continue.
constexpr std::string_view kNotes[] = {
    "Notes: Avoid use as a convenience when better loss coefficient information is ",
    "         available. Avoid use for control valves. Use with caution for ducts.",
    "       Obtain Kt for meters, filters, branches, orifices, sprinklers, etc. ",
    "         from appropriate sources.",
    "       Symbol \"@\" used to mean approximately.",
    "       Subscripts 1 & 2 define dimensions and coefficients with reference ",
    "         to the smaller and to the larger areas respectively.",
    "       Enter real data values with decimal point; integer values without.",
    "       Enter zero data values as small numbers, e.g., 0.000001.",
};

// The heading is simply the first element, and the span takes its length from the array, so a line
// can be added without changing a count. Labels are padded on the left to five characters, the
// width of `Eqv.L`, which puts each equals sign in column 6.
constexpr std::string_view kOutputNotes[] = {
    "Output notes:",
    "    a= area, square inches",
    "   Re= Reynolds' number",
    "    e= absolute roughness, feet",
    "  e/D= relative roughness",
    "   fT= fully turbulent (Darcy) friction factor (Re > 10,000,000 when fT @ 0.12)",
    "   Kt= fully turbulent loss coefficient",
    "  L/D= equivalent length, diameters",
    "Eqv.L= equivalent length, feet",
    "   Cv= flow coefficient (globe valves)",
};

// A row's position fixes its item number: the first row is item 1, so GATVLV, third in the list,
// is item 3. The number in the text is typed by hand and, like the code and the template argument,
// is not checked against the position, so moving a row means changing them together. The array has
// exactly 21 places; a missing row would leave a null `run` at the end. TEES90 and WYES45 go
// through `familyUnit`, which hands them the duct state and the family, whereas `pipingUnit` hands
// over the piping state.
const FamilyMenu kPipingMenu{
    .panelName = "TUBMEN  ",
    .title = "TUBMEN: Loss coefficient estimates, Kt, for piping in fully-turbulent flow.",
    .notes = kNotes,
    .outputNotes = kOutputNotes,
    .page1Heading = "Piping subprograms: ",
    .returnLine = "  ( 0)          Return to TRAVENOPLEX panel",
    .page2FirstControl = ' ',
    .rows = {{
        {"CNTRCT", "  ( 1) CNTRCT   Sudden and gradual contractions", pipingUnit<CNTRCT>},
        {"EXPANS", "  ( 2)   EXPANS Sudden and gradual expansions", pipingUnit<EXPANS>},
        {"GATVLV", "  ( 3) GATVLV   Gate valves; wedge, double disc, or plug (wide open)", pipingUnit<GATVLV>},
        {"BALVLV", "  ( 4)   BALVLV Ball valves (wide open)", pipingUnit<BALVLV>},
        {"GLBVLV", "  ( 5) GLBVLV   Globe, Y-pattern, and angle valves (wide open)", pipingUnit<GLBVLV>},
        {"LFTCHK", "  ( 6)   LFTCHK Lift-check valves", pipingUnit<LFTCHK>},
        {"STPCHK", "  ( 7)   STPCHK Stop-check valves; globe, Y-pattern, & angle", pipingUnit<STPCHK>},
        {"SWGCHK", "  ( 8) SWGCHK   Swing-check valves", pipingUnit<SWGCHK>},
        {"FTSVLV", "  ( 9)   FTSVLV Foot valve with strainer; poppet & hinged disc", pipingUnit<FTSVLV>},
        {"TLTCHK", "  (10) TLTCHK   Tilting disc check valves; 5 or 15 deg. tilt", pipingUnit<TLTCHK>},
        {"FLYVLV", "  (11)   FLYVLV Butterfly valves (wide open)", pipingUnit<FLYVLV>},
        {"PLGVLV", "  (12) PLGVLV   Plug valves and cocks; straight-way, 3-way (wide open)", pipingUnit<PLGVLV>},
        {"MITBND", "  (13) MITBND   Mitre bends, 0 to 90 degrees", pipingUnit<MITBND>},
        {"PIPBND", "  (14) PIPBND   Pipe bends and welding ells, 0 to 180 degrees", pipingUnit<PIPBND>},
        {"TEES90", "  (15) TEES90   90-welded tees; through run and branch (allowances for)",
         familyUnit<TEES90, Family::Piping>},
        {"WYES45", "  (16) WYES45   45-welded wyes: through run and branch (allowances for)",
         familyUnit<WYES45, Family::Piping>},
        {"STDELL", "  (17) STDELL   Standard elbows (screwed); 90 and 45 degree", pipingUnit<STDELL>},
        {"STDTEE", "  (18)   STDTEE Standard tees (screwed)", pipingUnit<STDTEE>},
        {"CLSBND", "  (19)   CLSBND Close pattern return bends (screwed)", pipingUnit<CLSBND>},
        {"PIPENT", "  (20) PIPENT   Pipe entrances; Borda, flush (sharp or rounded)", pipingUnit<PIPENT>},
        {"PIPXIT", "  (21)   PIPXIT Pipe exits; projecting, sharp-edged, or rounded", pipingUnit<PIPXIT>},
    }},
};

}  // namespace

// Gives access to the table without running the menu. The reference is to the same constant that
// TUBMEN uses and stays valid until the program ends.
const FamilyMenu& pipingMenu() { return kPipingMenu; }

// Holds no state of its own: what the user enters is kept in the session, so it is still there
// when the menu is entered again. Control comes back when the shared cycle ends, and the main loop
// then shows its title box and family choice again.
void TUBMEN(Session& session) { runFamilyMenu(session, kPipingMenu); }

}  // namespace vantrosk
