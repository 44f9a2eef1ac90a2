"""The cross-check against python3-fluids, for the fittings where both use
Crane's method (TP 410): given the same friction factor, the same loss
coefficient within 1e-5.

Each case names its entry by code. Where the methods differ (the friction factor at the
seat rather than the pipe, fluids' friction factor of clean steel as a
power law of the diameter, the pipe-bend chart against a fitted curve, the
angle of 45 degrees taken by Crane's first formulas here and by the second
in fluids) the cases give both the same friction factor and stay clear of
45 degrees; the README's section on the Python module says more."""

import math

import pytest

import vantrosk

fluids = pytest.importorskip("fluids.fittings", reason="python3-fluids is not installed")

INCH = 0.0254


def friction_factor(d, e):
    """The library's fully-turbulent friction factor at the inside diameter
    d [m] and roughness e [m], as CNTRCT gives it at its d1."""
    return vantrosk.evaluate("CNTRCT", d1=d, d2=2 * d, e=e)["fT1"]


def contraction(r, inputs):
    return r["Kt1"], fluids.contraction_conical_Crane(Di1=inputs["d2"], Di2=inputs["d1"], angle=r["theta"])


def expansion(r, inputs):
    return r["Kt1"], fluids.diffuser_conical_Crane(Di1=inputs["d1"], Di2=inputs["d2"], angle=r["theta"])


def reduced_seat(function):
    """Gate and ball valves: the valve's coefficient of a seat d1 in a valve
    d2, with the friction factor at the seat, as the library takes it."""
    def compare(r, inputs):
        fd = friction_factor(r["d1"], r["e"])
        return r["Kt2"], function(D1=r["d1"], D2=r["d2"], angle=r["theta"], fd=fd)
    return compare


def seated(function, **style):
    """Lift- and stop-check valves, of the L/D a style of fluids takes."""
    def compare(r, inputs):
        fd = friction_factor(r["d1"], r["e"])
        return r["Kt2"], function(D1=r["d1"], D2=r["d2"], fd=fd, **style)
    return compare


def full_bore(function, **style):
    """Swing-check and foot valves: L/D times the friction factor at the valve."""
    def compare(r, inputs):
        return r["Kt2"], function(D=r["d2"], fd=friction_factor(r["d2"], r["e"]), **style)
    return compare


def plug(style):
    def compare(r, inputs):
        fd = friction_factor(r["d1"], r["e"])
        return r["Kt2"], fluids.K_plug_valve_Crane(D1=r["d1"], D2=r["d2"], angle=0.0, fd=fd, style=style)
    return compare


def pipe_exit(r, inputs):
    return r["Kt"], fluids.exit_normal()


def diameter_changes(code, compare):
    return [
        (code, dict(d1=d1 * INCH, d2=d2 * INCH, theta=theta), compare)
        for d1, d2 in [(1.0, 2.0), (3.0, 4.0), (0.5, 6.0)]
        for theta in [0.0, 5.0, 30.0, 44.0, 46.0, 90.0, 180.0]
    ]


def seats(code, compare, **more):
    return [(code, dict(d1=d1 * INCH, d2=d2 * INCH, **more), compare) for d1, d2 in [(4.0, 4.0), (3.0, 4.0), (2.0, 6.0)]]


CASES = (
    diameter_changes("CNTRCT", contraction)
    + diameter_changes("EXPANS", expansion)
    + [(code, dict(d1=d1 * INCH, d2=d2 * INCH, theta=theta), reduced_seat(function))
       for code, function in [("GATVLV", fluids.K_gate_valve_Crane), ("BALVLV", fluids.K_ball_valve_Crane)]
       for d1, d2 in [(4.0, 4.0), (3.0, 4.0), (2.0, 6.0)] for theta in [10.0, 30.0, 60.0, 180.0]]
    + seats("LFTCHK", seated(fluids.K_lift_check_valve_Crane, angled=False), ld=600.0)
    + seats("LFTCHK", seated(fluids.K_lift_check_valve_Crane, angled=True), ld=55.0)
    + seats("STPCHK", seated(fluids.K_globe_stop_check_valve_Crane, style=0), ld=400.0)
    + seats("STPCHK", seated(fluids.K_globe_stop_check_valve_Crane, style=1), ld=300.0)
    + seats("STPCHK", seated(fluids.K_angle_stop_check_valve_Crane, style=0), ld=200.0)
    + seats("STPCHK", seated(fluids.K_angle_stop_check_valve_Crane, style=1), ld=350.0)
    + [("SWGCHK", dict(d2=d * INCH, ld=ld), full_bore(fluids.K_swing_check_valve_Crane, angled=angled))
       for d in [2.0, 8.0] for ld, angled in [(100.0, True), (50.0, False)]]
    + [("FTSVLV", dict(d2=d * INCH, ld=ld), full_bore(fluids.K_foot_valve_Crane, style=style))
       for d in [2.0, 8.0] for ld, style in [(420.0, 0), (75.0, 1)]]
    + [("PLGVLV", dict(d2=d * INCH, a1=a * INCH**2, position=position), plug(style))
       for d, a in [(4.0, 12.5), (4.0, 6.0), (6.0, 10.0)]
       for position, style in [("straight", 0), ("through", 1), ("side", 2)]]
    + [("PIPXIT", dict(d=d * INCH), pipe_exit) for d in [1.0, 12.0]]
)


@pytest.mark.parametrize("code, inputs, compare", CASES,
                         ids=[f"{c}-{'-'.join(f'{v:g}' if not isinstance(v, str) else v for v in i.values())}"
                              for c, i, _ in CASES])
def test_the_same_crane_method_gives_the_same_coefficient(code, inputs, compare):
    ours, theirs = compare(vantrosk.evaluate(code, **inputs), inputs)
    assert math.isfinite(ours)
    assert ours == pytest.approx(theirs, rel=1e-5, abs=1e-7)
