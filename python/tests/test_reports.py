"""Reports: what travels with the numbers is a warning of the module's own
class, an invalid input or an overflow a ValueError naming the input, and
nothing gives a number that is not one."""

import math
import warnings

import pytest

import vantrosk
import vantrosk.us


def test_the_warning_class_is_a_user_warning_that_can_be_made_an_error():
    assert issubclass(vantrosk.VantroskWarning, UserWarning)
    with warnings.catch_warnings():
        warnings.filterwarnings("error", category=vantrosk.VantroskWarning)
        with pytest.raises(vantrosk.VantroskWarning, match="theta = 200 lies outside"):
            vantrosk.K_contraction(d1=0.0254, d2=0.0508, theta=200.0)


# A call in the program's units, what it reports, and its coefficient.
WARNINGS = [
    (dict(d1=1.0, d2=2.0, theta=200.0), "Held",
     "CNTRCT: theta = 200 lies outside the range its method covers; worked out at 180.", 0.375),
    (dict(d1=2.0, d2=1.0, theta=180.0), "RatioAboveOne",
     "BETA: the smaller passage is larger than the larger one (a1/a2 = 4); computed as given.", -1.5),
    (dict(d1=1000.0, d2=2000.0, e=0.0), "RoughnessFloor",
     "FFTURB: relative roughness 1.2e-08 raised to 1.0E-07, the chart's least.", 0.375),
    (dict(d1=1.0, d2=2.0, e=1.0), "LookupFailure",
     "FFTURB: no Log10 fT at Log10 RR = 1.079181: it lies outside its chart.", math.nan),
]


@pytest.mark.parametrize("inputs, kind, sentence, K", WARNINGS, ids=[w[1] for w in WARNINGS])
def test_a_report_that_travels_with_the_numbers_is_a_warning(inputs, kind, sentence, K):
    with pytest.warns(vantrosk.VantroskWarning) as told:
        result = vantrosk.us.K_contraction(**inputs, details=True, errors="raise")
    assert len(told) == 1 and str(told[0].message).splitlines()[0] == sentence
    assert told[0].filename == __file__
    assert result.reports[0].kind == kind and result.reports[0].message == sentence
    assert result.value == K or (math.isnan(K) and math.isnan(result.value))


def test_reports_of_one_call_are_one_warning():
    with pytest.warns(vantrosk.VantroskWarning) as told:
        vantrosk.us.K_contraction(d1=2000.0, d2=1000.0, theta=200.0, e=0.0)
    assert len(told) == 1
    assert [line.split(":")[0] for line in str(told[0].message).splitlines()] == ["CNTRCT", "BETA", "FFTURB",
                                                                                  "FFTURB"]


# Invalid inputs in SI, and what the ValueError says.
INVALID = [
    (dict(d1=-0.0254, d2=0.0508), "CNTRCT: d1 = -1 must be greater than 0. In SI: d1 = -0.0254 m."),
    (dict(d1=0.0254, d2=0.0), "CNTRCT: d2 = 0 must be greater than 0. In SI: d2 = 0 m."),
    (dict(d1=0.0254, d2=0.0508, theta=-1.0), "CNTRCT: theta = -1 must be 0 or more."),
    (dict(d1=0.0254, d2=math.inf), "CNTRCT: d2 = inf is not a finite number."),
    (dict(d1=0.0254, d2=1e300), "CNTRCT: d2 = inf is not a finite number."),
    # An explicit NaN is an input that is not a number, not the default.
    (dict(d1=0.0254, d2=0.0508, theta=math.nan), "CNTRCT: theta is not a finite number."),
    (dict(d1=0.0254, d2=1e28), "CNTRCT: values too large to compute; no result."),
]


@pytest.mark.parametrize("inputs, message", INVALID, ids=[m for _, m in INVALID])
def test_an_invalid_input_or_an_overflow_is_a_value_error_naming_it(inputs, message):
    with pytest.raises(ValueError) as raised:
        vantrosk.K_contraction(**inputs)
    assert str(raised.value) == message


def test_an_input_left_out_or_none_takes_the_catalogue_default():
    assert vantrosk.K_contraction(d1=0.0254, d2=0.0508, theta=None) == vantrosk.K_contraction(
        d1=0.0254, d2=0.0508, theta=180.0)


@pytest.mark.parametrize(
    "inputs, message",
    [(dict(d1=None, d2=0.05), "CNTRCT: the required input d1 is not given"),
     (dict(d1="wide", d2=0.05), "CNTRCT: d1 takes a number, not a string")],
)
def test_a_missing_input_or_a_string_for_a_number_is_a_type_error(inputs, message):
    with pytest.raises(TypeError, match=message):
        vantrosk.K_contraction(**inputs)


def test_errors_raise_leaves_a_chart_read_outside_its_points_a_warning():
    with pytest.warns(vantrosk.VantroskWarning, match="outside its chart"):
        assert math.isnan(vantrosk.us.K_contraction(d1=1.0, d2=2.0, e=1.0, errors="raise"))
