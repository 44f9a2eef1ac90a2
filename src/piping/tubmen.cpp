/*
 * Defines the menu of the piping family as constant data and starts it. The text blocks and the
 * list of subprograms are gathered in one FamilyMenu, which TUBMEN hands to runFamilyMenu together
 * with the session. No calculation happens here: each item pairs a program name with the function
 * that runs it.
 */
#include "piping/tubmen.h"

#include "piping/contraction.h"
#include "piping/gate_ball.h"
#include "piping/globe_check.h"
#include "piping/plug.h"
#include "piping/swing_foot.h"
#include "piping/tilt_butterfly.h"
#include "shell/unbuilt.h"

namespace vantrosk {
namespace {

// The advice on zero matters because some prompts read a zero as keeping the value shown:
// askValveLD does so for L/D. A user who wants practically nothing types 0.000001 instead.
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

// Roughness is in feet while diameters are entered in inches, so the relative roughness needs a
// factor of 12: e = 0.00015 ft in a 2 in pipe gives 0.00015 × 12 / 2 = 0.0009.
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

// The numbers are plain text and nothing here ties them to the functions. Renumbering a line means
// moving its entry in the items of kPipingMenu as well.
constexpr std::string_view kPage1[] = {
    "  ( 0)          Return to TRAVENOPLEX panel",
    "  ( 1) CNTRCT   Sudden and gradual contractions",
    "  ( 2)   EXPANS Sudden and gradual expansions",
    "  ( 3) GATVLV   Gate valves; wedge, double disc, or plug (wide open)",
    "  ( 4)   BALVLV Ball valves (wide open)",
    "  ( 5) GLBVLV   Globe, Y-pattern, and angle valves (wide open)",
    "  ( 6)   LFTCHK Lift-check valves",
    "  ( 7)   STPCHK Stop-check valves; globe, Y-pattern, & angle",
    "  ( 8) SWGCHK   Swing-check valves",
    "  ( 9)   FTSVLV Foot valve with strainer; poppet & hinged disc",
    "  (10) TLTCHK   Tilting disc check valves; 5 or 15 deg. tilt",
    "  (11)   FLYVLV Butterfly valves (wide open)",
    "  (12) PLGVLV   Plug valves and cocks; straight-way, 3-way (wide open)",
    "  (13) MITBND   Mitre bends, 0 to 90 degrees",
    "  (14) PIPBND   Pipe bends and welding ells, 0 to 180 degrees",
    "  (15) TEES90   90-welded tees; through run and branch (allowances for)",
    "  (16) WYES45   45-welded wyes: through run and branch (allowances for)",
    "  (17) STDELL   Standard elbows (screwed); 90 and 45 degree",
    "  (18)   STDTEE Standard tees (screwed)",
    "  (19)   CLSBND Close pattern return bends (screwed)",
};

constexpr std::string_view kPage2[] = {
    "  (20) PIPENT   Pipe entrances; Borda, flush (sharp or rounded)",
    "  (21)   PIPXIT Pipe exits; projecting, sharp-edged, or rounded",
};

const FamilyMenu kPipingMenu{
    .panelName = "TUBMEN  ",
    .title = "TUBMEN: Loss coefficient estimates, Kt, for piping in fully-turbulent flow.",
    .notes = kNotes,
    .outputNotes = kOutputNotes,
    .page1Heading = "Piping subprograms: ",
    .page1 = kPage1,
    .page2FirstControl = ' ',
    .page2 = kPage2,
    .items = {{
        {"CNTRCT", CNTRCT}, {"EXPANS", EXPANS}, {"GATVLV", GATVLV}, {"BALVLV", BALVLV},
        {"GLBVLV", GLBVLV}, {"LFTCHK", LFTCHK}, {"STPCHK", STPCHK}, {"SWGCHK", SWGCHK},
        {"FTSVLV", FTSVLV}, {"TLTCHK", TLTCHK}, {"FLYVLV", FLYVLV}, {"PLGVLV", PLGVLV},
        {"MITBND", notBuiltYet}, {"PIPBND", notBuiltYet}, {"TEES90", notBuiltYet}, {"WYES45", notBuiltYet},
        {"STDELL", notBuiltYet}, {"STDTEE", notBuiltYet}, {"CLSBND", notBuiltYet}, {"PIPENT", notBuiltYet},
        {"PIPXIT", notBuiltYet},
    }},
};

}  // namespace

// The menu has static storage, so the reference stays valid while the program runs.
const FamilyMenu& pipingMenu() { return kPipingMenu; }

void TUBMEN(Session& session) { runFamilyMenu(session, kPipingMenu); }

}  // namespace vantrosk
