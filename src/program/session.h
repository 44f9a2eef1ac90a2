// Everything that lives for the whole run: the console with its colour
// table, the shared dimension record, and each family's remembered values,
// which is how each prompt can offer the value entered last time. The main
// program creates one session and hands it down; two sessions never see each
// other.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "screens/calc/calc_state.h"
#include "screens/core/dimension_record.h"
#include "screens/duct/duct_state.h"
#include "screens/piping/piping_state.h"

namespace vantrosk {

struct Session {
    explicit Session(Console& console) : con(console) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Console& con;
    DimensionRecord dims;
    PipingState piping;
    DuctState duct;
    CalculatorState calculators;
};

// A subprogram of a family menu: it runs until the user picks next, main menu
// or previous at its navigation prompt, and leaves that answer in nav.
using Subprogram = void (*)(Session& session, int32_t& nav);

// The subprogram of a unit, handed the parts of the session it works on.
template <auto Unit>
void pipingUnit(Session& s, int32_t& nav) {
    Unit(s.con, s.dims, s.piping, nav);
}

template <auto Unit>
void ductUnit(Session& s, int32_t& nav) {
    Unit(s.con, s.dims, s.duct, nav);
}

// The subprogram of a unit that serves both families, told which one runs it.
template <auto Unit, auto FamilyNumber>
void familyUnit(Session& s, int32_t& nav) {
    Unit(s.con, s.dims, s.duct, FamilyNumber, nav);
}

template <auto Unit>
void calculatorUnit(Session& s, int32_t& nav) {
    Unit(s.con, s.calculators, nav);
}

}  // namespace vantrosk
