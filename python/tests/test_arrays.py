"""Arrays: every function takes numpy arrays broadcast together and gives
for each element what a call of its scalars gives, NaN where an element is
invalid, with one warning per call."""

import warnings

import numpy as np
import pytest
from conftest import NAMED, by_code, inputs_of, same

import vantrosk
import vantrosk.us

pytestmark = pytest.mark.filterwarnings("ignore::vantrosk.VantroskWarning")

# Scales of the required inputs, some of them invalid (0, negative) or
# beyond the ranges the methods cover.
SCALES = [0.3, 1.0, 1.7, 4.0, 25.0, 0.0, -1.0, 1e-30, 1e30]


def calls(entry):
    """A call per scale: the scalar inputs, and the inputs as arrays."""
    scalars = [inputs_of(entry, scale) for scale in SCALES]
    arrays = {name: [s[name] for s in scalars] for name in scalars[0]}
    return scalars, arrays


@by_code(NAMED)
@pytest.mark.parametrize("units", ["si", "us"])
def test_an_array_call_gives_what_each_scalar_call_gives(entry, units):
    function = getattr(vantrosk if units == "si" else vantrosk.us, entry.functions[0])
    scalars, arrays = calls(entry)
    array = function(**arrays, details=True)
    for k, given in enumerate(scalars):
        one = function(**given, details=True, errors="warn")
        for name in one:
            assert same(array[name][k], one[name]), (k, name)


def test_inputs_broadcast_together_in_numpy_s_way():
    d1 = np.array([[0.01], [0.02]])
    d2 = np.array([0.03, 0.04, 0.05])
    theta = np.array([10.0, 60.0, 180.0])
    K = vantrosk.K_contraction(d1=d1, d2=d2, theta=theta)
    assert K.shape == (2, 3)
    for i in range(2):
        for j in range(3):
            assert K[i, j] == vantrosk.K_contraction(d1=d1[i, 0], d2=d2[j], theta=theta[j])


@pytest.mark.parametrize(
    "d1",
    [
        np.arange(10, 50, dtype=np.int64) / 1000,  # floats made of integers
        np.linspace(0.01, 0.05, 80)[::2],  # a strided view
        np.linspace(0.01, 0.05, 40)[::-1],  # a view that runs backwards
        np.asfortranarray(np.linspace(0.01, 0.05, 40).reshape(5, 8)),
        list(np.linspace(0.01, 0.05, 40)),
        np.linspace(0.01, 0.05, 40, dtype=np.float32),
    ],
    ids=["integer-valued", "strided", "backwards", "fortran-ordered", "list", "float32"],
)
def test_any_layout_and_type_of_array_gives_the_same_numbers(d1):
    K = vantrosk.K_contraction(d1=d1, d2=0.0508, theta=30.0)
    flat = np.asarray(d1, dtype=float)
    assert K.shape == flat.shape
    for k in np.ndindex(flat.shape):
        assert K[k] == vantrosk.K_contraction(d1=float(flat[k]), d2=0.0508, theta=30.0)


def test_integers_numpy_scalars_and_zero_dimensional_arrays_give_floats():
    expected = vantrosk.us.K_contraction(d1=1.0, d2=2.0)
    for d1 in [1, np.float64(1.0), np.float32(1.0), np.int32(1), np.array(1.0)]:
        K = vantrosk.us.K_contraction(d1=d1, d2=2)
        assert type(K) is float and K == expected


def test_an_empty_array_gives_an_empty_result_and_no_warning():
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        K = vantrosk.K_contraction(d1=np.empty((0, 3)), d2=0.05)
    assert K.shape == (0, 3)


def test_invalid_elements_are_nan_with_one_warning_for_the_call():
    d1 = np.full(1000, 0.0254)
    d1[[3, 500]] = -0.01
    d1[7] = np.nan
    theta = np.full(1000, 30.0)
    theta[[1, 2]] = 400.0
    with pytest.warns(vantrosk.VantroskWarning) as told:
        K = vantrosk.K_contraction(d1=d1, d2=0.0508, theta=theta)
    assert len(told) == 1
    assert np.flatnonzero(np.isnan(K)).tolist() == [3, 7, 500]
    assert str(told[0].message).splitlines() == [
        "CNTRCT: theta = 400 lies outside the range its method covers; worked out at 180. (at 2 of 1000 elements, "
        "the first at index 1)",
        "CNTRCT: d1 = -0.3937008 must be greater than 0. In SI: d1 = -0.01 m. (at 2 of 1000 elements, the first at "
        "index 3; their results are NaN)",
        "CNTRCT: d1 is not a finite number. (at index 7; its result is NaN)",
    ]
    assert K[1] == K[2] == vantrosk.K_contraction(d1=0.0254, d2=0.0508, theta=180.0)


def test_errors_raise_stops_at_the_first_invalid_element():
    d1 = np.full((4, 50000), 0.0254)
    d1[3, 10] = 0.0
    d1[1, 7] = -1.0
    for threads in [1, 4]:
        with pytest.raises(ValueError, match=r"^CNTRCT: d1 = -39.37008 must be greater than 0\. In SI: d1 = -1 m\. "
                                             r"\(at index \(1, 7\)\)$"):
            vantrosk.K_contraction(d1=d1, d2=0.0508, errors="raise", threads=threads)


def test_a_call_of_scalars_raises_unless_told_to_warn():
    with pytest.raises(ValueError):
        vantrosk.K_contraction(d1=-1.0, d2=0.05)
    with pytest.warns(vantrosk.VantroskWarning, match="d1 = -39.37008 must be greater than 0"):
        assert np.isnan(vantrosk.K_contraction(d1=-1.0, d2=0.05, errors="warn"))


def test_threads_share_the_work_and_give_the_same_numbers_and_reports():
    rng = np.random.default_rng(19)
    d1 = rng.uniform(-0.01, 0.05, 200_000)
    theta = rng.uniform(0.0, 250.0, 200_000)
    one = vantrosk.K_contraction(d1=d1, d2=0.0508, theta=theta, threads=1, details=True)
    many = vantrosk.K_contraction(d1=d1, d2=0.0508, theta=theta, threads=7, details=True)
    for name in one:
        np.testing.assert_array_equal(one[name], many[name])
    assert one.reports == many.reports
    assert {"InvalidInput", "Held"} <= {r.kind for r in one.reports}


def test_a_million_coefficients_in_one_call():
    d1 = np.linspace(0.005, 0.05, 1_000_000)
    K = vantrosk.K_expansion(d1=d1, d2=0.0508, theta=20.0)
    assert K.shape == d1.shape and np.isfinite(K).all()
    assert K[::99_999].tolist() == [vantrosk.K_expansion(d1=d, d2=0.0508, theta=20.0) for d in d1[::99_999]]


@pytest.mark.parametrize(
    "option, value, message",
    [("errors", "ignore", "errors must be 'raise' or 'warn'"), ("threads", 0, "threads must be 1 or more")],
)
def test_the_call_options_are_checked(option, value, message):
    with pytest.raises(ValueError, match=message):
        vantrosk.K_contraction(d1=[0.01], d2=0.05, **{option: value})
