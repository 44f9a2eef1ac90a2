"""One function per entry of the catalogue, named for it, taking its inputs
by name, and giving the console program's numbers."""

import dataclasses
import inspect

import pytest
from conftest import ENTRIES, NAMED, by_code, inputs_of, same

import vantrosk
import vantrosk.us


@by_code(NAMED)
def test_every_named_entry_has_its_functions_in_both_units(entry):
    for name in entry.functions:
        assert name in vantrosk.__all__ and name in vantrosk.us.__all__
        si, us = getattr(vantrosk, name), getattr(vantrosk.us, name)
        assert si.__module__ == "vantrosk" and us.__module__ == "vantrosk.us"
        assert si.__doc__.startswith(entry.title)


@pytest.mark.parametrize(
    "piping, duct, coefficient, names",
    [
        (3, 0, "Kt2", ("K_gate_valve",)),
        (0, 7, "Co", ("Co_gate_valve",)),
        (15, 20, "Kt1", ("K_gate_valve", "Co_gate_valve")),  # the tees and wyes: both menus run them
        (22, 22, None, ("gate_valve",)),  # a calculator
    ],
)
def test_a_function_is_named_for_its_family_and_entry(piping, duct, coefficient, names):
    entry = dataclasses.replace(ENTRIES[0], name="gate_valve", piping_item=piping, duct_item=duct,
                                coefficient=coefficient)
    assert entry.functions == names


def test_an_entry_without_a_name_has_no_function():
    assert dataclasses.replace(ENTRIES[0], name="").functions == ()


@by_code(NAMED)
def test_the_inputs_are_keyword_arguments_and_only_the_required_lack_a_default(entry):
    parameters = inspect.signature(getattr(vantrosk, entry.functions[0])).parameters
    assert list(parameters) == [i.name for i in entry.inputs] + ["details", "errors", "threads"]
    assert all(p.kind is inspect.Parameter.KEYWORD_ONLY for p in parameters.values())
    for i in entry.inputs:
        expected = inspect.Parameter.empty if i.required else None
        assert parameters[i.name].default is expected, i.name
    with pytest.raises(TypeError):
        getattr(vantrosk, entry.functions[0])(*inputs_of(entry).values())


# Result screens of the console program (its transcripts and the README's
# example session), field by field as it shows them (F13.6).
CONSOLE = [
    ("CNTRCT", dict(d1=1.0, d2=2.0, theta=30.0, e=0.00015),
     dict(a1="0.785398", a2="3.141590", fT1="0.023215", Kt1="0.155291", LD1="6.689208", EqvL1="0.557434",
          fT2="0.019437", Kt2="2.484664", LD2="127.833351", EqvL2="21.305557")),
    ("CNTRCT", dict(d1=1.0, d2=2.0, theta=180.0, e=0.00015),
     dict(Kt1="0.375000", LD1="16.153191", EqvL1="1.346099", Kt2="6.000000", LD2="308.693726",
          EqvL2="51.448952")),
    ("CNTRCT", dict(d1=1.0, d2=2.0, theta=45.0, e=0.00015),
     dict(Kt1="0.229610", LD1="9.890497", EqvL1="0.824208", Kt2="3.673762", LD2="189.011230", EqvL2="31.501871")),
    ("CNTRCT", dict(d1=2.0, d2=2.0, theta=45.0, e=0.00015),
     dict(d1_d2="1.000000", theta="0.000000", Kt1="0.000000", Kt2="0.000000", eD1="0.000900")),
    ("EXPANS", dict(d1=1.0, d2=2.0, theta=45.00001, e=0.00015),
     dict(theta="45.000011", Kt1="0.562500", LD1="24.229786", EqvL1="2.019149", Kt2="9.000000", LD2="463.040588",
          EqvL2="77.173431")),
    ("EXPANS", dict(d1=3.0, d2=2.0, theta=45.00001, e=0.00015),
     dict(a1="7.068578", a1_a2="2.250000", eD1="0.000600", fT1="0.017620", Kt1="1.562500", LD1="88.675964",
          EqvL1="22.168991", Kt2="0.308642", LD2="15.879307", EqvL2="2.646551")),
]


@pytest.mark.filterwarnings("ignore::vantrosk.VantroskWarning")  # an expansion given the larger diameter first
@pytest.mark.parametrize("code, inputs, shown", CONSOLE, ids=[c[0] for c in CONSOLE])
def test_the_program_units_give_the_console_numbers(code, inputs, shown):
    result = vantrosk.evaluate(code, "us", **inputs)
    assert {name: f"{result[name]:.6f}" for name in shown} == shown


def test_si_gives_the_same_coefficient_as_the_console_for_the_same_pipe():
    assert vantrosk.K_contraction(d1=0.0254, d2=0.0508, theta=30.0) == vantrosk.us.K_contraction(
        d1=1.0, d2=2.0, theta=30.0)


@pytest.mark.filterwarnings("ignore::vantrosk.VantroskWarning")
@by_code(NAMED)
def test_details_give_every_output_the_inputs_and_the_coefficient(entry):
    function = getattr(vantrosk.us, entry.functions[0])
    given = inputs_of(entry)
    result = function(**given, details=True, errors="warn")
    assert list(result) == [o.name for o in entry.outputs]
    assert list(result.inputs) == [i.name for i in entry.inputs]
    for i in entry.inputs:
        assert result.inputs[i.name] == given.get(i.name, i.default)
    if entry.coefficient is not None:
        assert result.coefficient == entry.coefficient
        assert same(result.value, function(**given, errors="warn"))
        assert entry.output(result.referred_to).quantity == "area"
    evaluated = vantrosk.evaluate(entry.code, "us", **given, errors="warn")
    assert all(same(result[o], evaluated[o]) for o in result)


def test_a_result_is_a_mapping_of_the_outputs_with_their_units():
    result = vantrosk.K_contraction(d1=0.0254, d2=0.0508, details=True)
    assert result.code == "CNTRCT" and result.units == "si"
    assert (result.unit("a1"), result.unit("EqvL1"), result.unit("theta"), result.unit("Kt1")) == ("m2", "m", "deg", "")
    assert result.referred_to == "a1" and result.value == result["Kt1"] == 0.375
    assert result["a1"] == pytest.approx(3.14159 / 4 * 0.0254**2, rel=1e-6)
    assert result.inputs == {"d1": 0.0254, "d2": 0.0508, "theta": 180.0, "e": pytest.approx(0.00015 * 0.3048)}
    assert result.reports == ()
    assert len(result) == len(result.entry.outputs) and "Kt2" in result and "Kt3" not in result


def test_evaluate_takes_the_catalogue_names_and_refuses_others():
    assert vantrosk.evaluate("CNTRCT", d1=0.0254, d2=0.0508)["Kt2"] == 6.0
    with pytest.raises(ValueError, match="no entry 'NOSUCH'"):
        vantrosk.evaluate("NOSUCH", d=1.0)
    with pytest.raises(TypeError, match="CNTRCT has no input 'd'; its inputs are d1, d2, theta, e"):
        vantrosk.evaluate("CNTRCT", d=1.0, d2=2.0)
    with pytest.raises(ValueError, match="units must be 'si' or 'us'"):
        vantrosk.evaluate("CNTRCT", "mks", d1=1.0, d2=2.0)
    with pytest.raises(TypeError, match="the required input d2 is not given"):
        vantrosk.evaluate("CNTRCT", d1=1.0)


def test_the_catalogue_lists_every_entry_with_its_ranges_in_the_units_asked():
    si, us = vantrosk.catalogue(), vantrosk.catalogue("us")
    assert [e.code for e in si] == [e.code for e in us]
    assert {"CNTRCT", "EXPANS"} <= {e.code for e in si}
    theta, e = si[0].input("theta"), si[0].input("e")
    assert (theta.unit, theta.default, theta.hi, e.unit) == ("deg", 180.0, 180.0, "m")
    assert e.default == pytest.approx(0.00015 * 0.3048) and us[0].input("e").default == pytest.approx(0.00015)
    assert si[0].input("d1").required and not theta.required
    with pytest.raises(ValueError):
        vantrosk.catalogue("mks")


CHOICES = [e for e in NAMED if any(i.choices for i in e.inputs)]


@pytest.mark.filterwarnings("ignore::vantrosk.VantroskWarning")
@by_code(CHOICES)
def test_a_choice_is_given_by_its_name_or_its_number(entry):
    function = getattr(vantrosk.us, entry.functions[0])
    given = inputs_of(entry)
    for i in (i for i in entry.inputs if i.choices):
        for c in i.choices:
            by_name = function(**{**given, i.name: c.name}, errors="warn", details=True)
            by_number = function(**{**given, i.name: c.value}, errors="warn", details=True)
            assert all(same(by_name[o], by_number[o]) for o in by_name)
        names = [c.name for c in i.choices]
        by_names = function(**{**given, i.name: names}, errors="warn", details=True)
        by_numbers = function(**{**given, i.name: [c.value for c in i.choices]}, errors="warn", details=True)
        for o in by_names:
            assert by_names[o].tolist() == pytest.approx(by_numbers[o].tolist(), nan_ok=True)
        with pytest.raises(ValueError, match=f"{i.name} = 'nosuch' is not one of its choices"):
            function(**{**given, i.name: "nosuch"})
