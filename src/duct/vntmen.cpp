/*
 * Supplies the texts and the entry table of the ductwork menu and hands them to the shared
 * family-menu runner, so no menu logic lives here. The notes and the two pages of rows are fixed
 * arrays gathered in one constant record, which the accessor returns and the entry point runs.
 * Printed numbers and table entries are tied together by position alone, so a change to one calls
 * for the same change to the other.
 */
#include "duct/vntmen.h"

#include "shell/unbuilt.h"

namespace vantrosk {
namespace {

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

constexpr std::string_view kPage1[] = {
    "  ( 0)          Return to TRAVENOPLEX panel",
    "  ( 1) CRCBND   Circular radius (0-180) and mitre (0-90) bends",
    "  ( 2) RCTBND   Rectangular radius (0-180) and mitre (0-90) bends",
    "  ( 3) VANBND   Vaned mitre (60-120) bends (thin or aero vanes)",
    "  ( 4)   SPLBND 1, 2, and 3-splitter radius (0-180) and mitre (0-90) bends",
    "  ( 5) DAMPRS   Parallel/opposed blades, or butterfly (wide open)",
    "  ( 6)   CHKDMP Check dampers, multiblade",
    "  ( 7) CNTRAC   Sudden and gradual contractions",
    "  ( 8)   EXPNSN Sudden and gradual expansions",
    "  ( 9)   EQAREA Equal-area transformations",
    "  (10) DCTENT   Duct entrances; projecting, flush (sharp-edged or rounded)",
    "  (11)   DCTXIT Duct exits; projecting, flush (sharp-edged or rounded)",
    "  (12) ORFENT   Orifices at duct entrance",
    "  (13)   ORFRUN Orifices in duct run",
    "  (14)   ORFXIT Orifices at duct exit",
    "  (15) BARDCT   Rectangular bars across duct",
    "  (16)   CYLDCT Cylinders across duct",
    "  (17)   STRDCT Streamlined struts across duct",
    "  (18) SCREEN   Round-wire screens in duct",
    "  (19)   PRFPLT Perforated plates in duct (sharp-edged)",
};

// The numbering continues from the last row of page 1 by hand, as the numbers are part of the
// text.
constexpr std::string_view kPage2[] = {
    "  (20) TEES90   90-degree tees; through run and branch (allowances for)",
    "  (21) WYES45   45-degree wyes: through run and branch (allowances for)",
};

// The items start at printed number 1, since row ( 0) has no entry: CNTRAC, printed as ( 7), is at
// index 6. The '+' control is a carriage return, so the first row of page 2 starts over the
// current line instead of below it.
const FamilyMenu kDuctworkMenu{
    .panelName = "VNTMEN  ",
    .title = "VNTMEN: Loss coefficient estimates, Co, for ductwork in fully-turbulent flow.",
    .notes = kNotes,
    .outputNotes = kOutputNotes,
    .page1Heading = "Ductwork subprograms: ",
    .page1 = kPage1,
    .page2FirstControl = '+',
    .page2 = kPage2,
    .items = {{
        {"CRCBND", notBuiltYet}, {"RCTBND", notBuiltYet}, {"VANBND", notBuiltYet}, {"SPLBND", notBuiltYet},
        {"DAMPRS", notBuiltYet}, {"CHKDMP", notBuiltYet}, {"CNTRAC", notBuiltYet}, {"EXPNSN", notBuiltYet},
        {"EQAREA", notBuiltYet}, {"DCTENT", notBuiltYet}, {"DCTXIT", notBuiltYet}, {"ORFENT", notBuiltYet},
        {"ORFRUN", notBuiltYet}, {"ORFXIT", notBuiltYet}, {"BARDCT", notBuiltYet}, {"CYLDCT", notBuiltYet},
        {"STRDCT", notBuiltYet}, {"SCREEN", notBuiltYet}, {"PRFPLT", notBuiltYet}, {"TEES90", notBuiltYet},
        {"WYES45", notBuiltYet},
    }},
};

}  // namespace

const FamilyMenu& ductworkMenu() { return kDuctworkMenu; }

void VNTMEN(Session& session) { runFamilyMenu(session, kDuctworkMenu); }

}  // namespace vantrosk
