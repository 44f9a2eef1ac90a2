// VNTMEN's items and where each unit lives: its arithmetic in arith/duct and
// its screens in screens/duct, under the same file name (the internals they
// share in arith/detail: sections, passages, two_way_chart).
//   CRCBND                 bends_circular       (with bends_common)
//   RCTBND                 bends_rectangular    (with bends_common)
//   VANBND SPLBND          bends_vaned_splitter (with bends_common, bends_rectangular)
//   DAMPRS CHKDMP          dampers
//   CNTRAC EXPNSN EQAREA   transitions
//   DCTENT DCTXIT          entrances_exits
//   ORFENT ORFRUN ORFXIT   orifices        (with passages)
//   BARDCT CYLDCT STRDCT   obstructions
//   SCREEN PRFPLT          wire_screens    (with passages)
//   TEES90 WYES45          tees_wyes       (shared with piping)
#include "program/duct_menu.h"

#include "screens/duct/bends_circular.h"
#include "screens/duct/bends_rectangular.h"
#include "screens/duct/bends_vaned_splitter.h"
#include "screens/duct/dampers.h"
#include "screens/duct/entrances_exits.h"
#include "screens/duct/obstructions.h"
#include "screens/duct/orifices.h"
#include "screens/duct/wire_screens.h"
#include "screens/duct/tees_wyes.h"
#include "screens/duct/transitions.h"

namespace vantrosk {
namespace {

// The block routine writes each string as a record of its own, so a wrapped sentence needs its own
// indent in the following string. The first string is written on control '+', after the record
// that sets the colour. The sign explained here as "approximately" is the one used in the fT line
// of the output notes.
constexpr std::string_view kNotes[] = {
    "Notes: Avoid use as a convenience when better loss coefficient information is ",
    "         available. Use with caution for piping.",
    "       Obtain Co for branches, dampers, grilles, difusers, coils, etc. ",
    "         from appropriate sources.",
    "       Symbol \"@\" used to mean approximately.",
    "       Subscripts 1 & 2 define dimensions and coefficients with reference ",
    "         to the smaller and to the larger areas respectively.",
    "       Enter real data values with decimal point; integer values without.",
    "       Enter zero data values as small numbers, e.g., 0.000001.",
};

// Hyd stands in for the diameter of a duct that is not round: a 12 by 8 in duct has 4 × 96 / 40 =
// 9.6 in, while a round duct gives back its own diameter. L/D counts these diameters, so L/D = 50
// there means 50 × 9.6 / 12 = 40 ft.
constexpr std::string_view kOutputNotes[] = {
    "Output notes:",
    "  Hyd= hydraulic diameter (4a/p), inches",
    "    a= area, square inches",
    "   Re= Reynolds' number",
    "    e= absolute roughness, feet",
    "  e/D= relative roughness",
    "   fT= fully turbulent (Darcy) friction factor (Re > 1,000,000 when fT @ 0.02)",
    "   Co= fully turbulent loss coefficient",
    "  L/D= equivalent length, (Hyd) diameters",
    "Eqv.L= equivalent length, feet",
    "   CR= curve ratio (ASHRAE) for splitters",
};

// A row's place decides its number: menuItem reads row item - 1, so SCREEN, printed as 18, must be
// the eighteenth row. The number inside the text is not checked against that place. Moving a row
// also changes where next and previous lead. The first kFirstPageItems rows fill the first page;
// the rest open the second, where the calculators follow from 22 on. The tees and wyes take the
// family as a template argument, which binds these two rows to the ductwork variant.
const FamilyMenu kDuctworkMenu{
    .panelName = "VNTMEN  ",
    .title = "VNTMEN: Loss coefficient estimates, Co, for ductwork in fully-turbulent flow.",
    .notes = kNotes,
    .outputNotes = kOutputNotes,
    .page1Heading = "Ductwork subprograms: ",
    .returnLine = "  ( 0)          Return to TRAVENOPLEX panel",
    .page2FirstControl = '+',
    .rows = {{
        {"CRCBND", "  ( 1) CRCBND   Circular radius (0-180) and mitre (0-90) bends", ductUnit<CRCBND>},
        {"RCTBND", "  ( 2) RCTBND   Rectangular radius (0-180) and mitre (0-90) bends", ductUnit<RCTBND>},
        {"VANBND", "  ( 3) VANBND   Vaned mitre (60-120) bends (thin or aero vanes)", ductUnit<VANBND>},
        {"SPLBND", "  ( 4)   SPLBND 1, 2, and 3-splitter radius (0-180) and mitre (0-90) bends", ductUnit<SPLBND>},
        {"DAMPRS", "  ( 5) DAMPRS   Parallel/opposed blades, or butterfly (wide open)", ductUnit<DAMPRS>},
        {"CHKDMP", "  ( 6)   CHKDMP Check dampers, multiblade", ductUnit<CHKDMP>},
        {"CNTRAC", "  ( 7) CNTRAC   Sudden and gradual contractions", ductUnit<CNTRAC>},
        {"EXPNSN", "  ( 8)   EXPNSN Sudden and gradual expansions", ductUnit<EXPNSN>},
        {"EQAREA", "  ( 9)   EQAREA Equal-area transformations", ductUnit<EQAREA>},
        {"DCTENT", "  (10) DCTENT   Duct entrances; projecting, flush (sharp-edged or rounded)", ductUnit<DCTENT>},
        {"DCTXIT", "  (11)   DCTXIT Duct exits; projecting, flush (sharp-edged or rounded)", ductUnit<DCTXIT>},
        {"ORFENT", "  (12) ORFENT   Orifices at duct entrance", ductUnit<ORFENT>},
        {"ORFRUN", "  (13)   ORFRUN Orifices in duct run", ductUnit<ORFRUN>},
        {"ORFXIT", "  (14)   ORFXIT Orifices at duct exit", ductUnit<ORFXIT>},
        {"BARDCT", "  (15) BARDCT   Rectangular bars across duct", ductUnit<BARDCT>},
        {"CYLDCT", "  (16)   CYLDCT Cylinders across duct", ductUnit<CYLDCT>},
        {"STRDCT", "  (17)   STRDCT Streamlined struts across duct", ductUnit<STRDCT>},
        {"SCREEN", "  (18) SCREEN   Round-wire screens in duct", ductUnit<SCREEN>},
        {"PRFPLT", "  (19)   PRFPLT Perforated plates in duct (sharp-edged)", ductUnit<PRFPLT>},
        {"TEES90", "  (20) TEES90   90-degree tees; through run and branch (allowances for)",
         familyUnit<TEES90, Family::Ductwork>},
        {"WYES45", "  (21) WYES45   45-degree wyes: through run and branch (allowances for)",
         familyUnit<WYES45, Family::Ductwork>},
    }},
};

}  // namespace

// Gives read access to the same object that VNTMEN runs, so its texts and rows cannot differ from
// what the user sees.
const FamilyMenu& ductworkMenu() { return kDuctworkMenu; }

// Comes back only after the user answers Q at the quit prompt. Entering 0 on both pages and then
// pressing Enter leads to the panel again, not to the caller.
void VNTMEN(Session& session) { runFamilyMenu(session, kDuctworkMenu); }

}  // namespace vantrosk
