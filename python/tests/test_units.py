"""SI and the program's units: the catalogue converts each quantity by the
definitions of its units, and the same computation given in either system
gives the same numbers, converted."""

import math

import pytest
from conftest import ENTRIES, NAMED, SI_UNITS, by_code, inputs_of, same, to_si

import vantrosk
import vantrosk.us
from vantrosk import _core

pytestmark = pytest.mark.filterwarnings("ignore::vantrosk.VantroskWarning")


@by_code(ENTRIES)
def test_each_input_and_output_names_the_si_unit_of_its_quantity(entry):
    si = next(e for e in vantrosk.catalogue("si") if e.code == entry.code)
    for us_item, si_item in zip(entry.inputs + entry.outputs, si.inputs + si.outputs):
        assert si_item.unit == SI_UNITS[us_item.quantity][0], us_item.name
    for us_input, si_input in zip(entry.inputs, si.inputs):
        for us_value, si_value in [(us_input.lo, si_input.lo), (us_input.hi, si_input.hi),
                                   (us_input.default, si_input.default)]:
            if us_value is None or math.isinf(us_value):
                assert si_value == us_value
            else:
                assert si_value == pytest.approx(to_si(us_input.quantity, us_value), rel=1e-7, abs=1e-12)


@pytest.mark.parametrize("quantity", sorted(SI_UNITS))
def test_each_quantity_converts_by_the_definition_of_its_units(quantity):
    for value in [0.0, 1.0, 250.0]:
        assert _core.to_si(quantity, value) == pytest.approx(to_si(quantity, value), rel=1e-9, abs=1e-12)


@by_code(ENTRIES)
@pytest.mark.parametrize("scale", [0.7, 1.0, 3.0])
def test_si_gives_the_program_units_numbers_converted(entry, scale):
    given = inputs_of(entry, scale)
    us = vantrosk.evaluate(entry.code, "us", **given, errors="warn")
    si_given = {
        name: v if isinstance(v, str) else _core.to_si(entry.input(name).quantity, v) for name, v in given.items()
    }
    si = vantrosk.evaluate(entry.code, "si", **si_given, errors="warn")
    for o in entry.outputs:
        assert same(si[o.name], _core.to_si(o.quantity, us[o.name]), rel=1e-6), o.name
    assert [r.kind for r in si.reports] == [r.kind for r in us.reports]


@by_code(NAMED)
def test_the_functions_in_both_units_are_the_entries_evaluated(entry):
    given = inputs_of(entry)
    for module, units in [(vantrosk, "si"), (vantrosk.us, "us")]:
        result = getattr(module, entry.functions[0])(**given, details=True, errors="warn")
        evaluated = vantrosk.evaluate(entry.code, units, **given, errors="warn")
        assert result.units == units
        assert all(same(result[o], evaluated[o]) for o in result)
