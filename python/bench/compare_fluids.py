"""Times vantrosk against python3-fluids, side by side in one run, for the
fittings both compute by Crane's method: fluids' time per scalar call, and
vantrosk's per scalar call and per coefficient of an array call of a
million (on every processor, and on one thread).

    PYTHONPATH=build/python /usr/bin/python3 python/bench/compare_fluids.py [ELEMENTS]

Each figure is the best of five timings, of 200,000 scalar calls or of
three array calls."""

import sys
import timeit

import fluids.fittings as F
import numpy as np

import vantrosk

INCH = 0.0254

# Each fitting: its code, a call of fluids as its users make it (the
# friction factor left to fluids), and the same fitting's inputs for
# vantrosk in SI, the first of them to vary across the array.
FITTINGS = [
    ("CNTRCT", lambda: F.contraction_conical_Crane(Di1=0.0508, Di2=0.0254, angle=30.0),
     dict(d1=0.0254, d2=0.0508, theta=30.0)),
    ("EXPANS", lambda: F.diffuser_conical_Crane(Di1=0.0254, Di2=0.0508, angle=30.0),
     dict(d1=0.0254, d2=0.0508, theta=30.0)),
    ("GATVLV", lambda: F.K_gate_valve_Crane(D1=3 * INCH, D2=4 * INCH, angle=30.0),
     dict(d1=3 * INCH, d2=4 * INCH, theta=30.0)),
    ("BALVLV", lambda: F.K_ball_valve_Crane(D1=3 * INCH, D2=4 * INCH, angle=30.0),
     dict(d1=3 * INCH, d2=4 * INCH, theta=30.0)),
    ("LFTCHK", lambda: F.K_lift_check_valve_Crane(D1=3 * INCH, D2=4 * INCH, angled=False),
     dict(d1=3 * INCH, d2=4 * INCH, ld=600.0)),
    ("STPCHK", lambda: F.K_globe_stop_check_valve_Crane(D1=3 * INCH, D2=4 * INCH, style=0),
     dict(d1=3 * INCH, d2=4 * INCH, ld=400.0)),
    ("SWGCHK", lambda: F.K_swing_check_valve_Crane(D=4 * INCH), dict(d2=4 * INCH, ld=100.0)),
    ("FTSVLV", lambda: F.K_foot_valve_Crane(D=4 * INCH), dict(d2=4 * INCH, ld=420.0)),
    ("PLGVLV", lambda: F.K_plug_valve_Crane(D1=3 * INCH, D2=4 * INCH, angle=0.0),
     dict(d2=4 * INCH, a1=7.0 * INCH**2, position="straight")),
    ("PIPXIT", lambda: F.exit_normal(), dict(d=4 * INCH)),
]


def best(call, number):
    return min(timeit.repeat(call, number=number, repeat=5)) / number


def main():
    elements = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
    held = {e.code: e for e in vantrosk.catalogue()}
    print(f"{'fitting':24s} {'fluids':>9s} {'vantrosk':>9s} {'array':>9s} {'1 thread':>9s} {'ratio':>7s}")
    print(f"{'':24s} {'ns/call':>9s} {'ns/call':>9s} {'ns/coef':>9s} {'ns/coef':>9s} {'':>7s}")
    ratios = []
    for code, fluids_call, inputs in FITTINGS:
        function = getattr(vantrosk, held[code].functions[0])
        first = next(iter(inputs))
        spread = np.linspace(0.95, 1.0, elements) * inputs[first]
        arrays = {**inputs, first: spread}
        theirs = best(fluids_call, 200_000)
        ours = best(lambda: function(**inputs), 200_000)
        array = best(lambda: function(**arrays), 3) / elements
        single = best(lambda: function(**arrays, threads=1), 3) / elements
        ratios.append(array / theirs)
        print(f"{code + ' ' + held[code].functions[0]:24s} {theirs * 1e9:9.1f} {ours * 1e9:9.1f} {array * 1e9:9.1f} "
              f"{single * 1e9:9.1f} {array / theirs:7.3f}")
    print(f"ratio: vantrosk's time per coefficient of an array of {elements} on every processor over fluids' per "
          f"scalar call; mean {np.mean(ratios):.3f}")


if __name__ == "__main__":
    main()
