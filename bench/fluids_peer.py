#!/usr/bin/python3
"""Times the Python library fluids on the fittings it also computes by
Crane's methods (TP 410), over inputs drawn as arith_bench draws them, and
prints the time per call of each and their mean. fluids is a peer to measure
against (Debian's python3-fluids), not something this program uses.

    bench/fluids_peer.py [CALLS]
"""
import random
import sys
import time

from fluids import fittings as f

INCH = 0.0254


def varied(count):
    rng = random.Random(410)
    rows = []
    for _ in range(count):
        d1 = rng.uniform(0.5, 6.0)
        d2 = d1 * rng.uniform(1.1, 2.0)
        rows.append({"d1": d1 * INCH, "d2": d2 * INCH, "r": d2 * rng.uniform(0.3, 0.8) * 3.0 * INCH,
                     "theta": rng.uniform(5.0, 180.0), "choice": rng.randrange(3)})
    return rows


# Code, then one call on an input row, as arith_bench's row of the same code.
MIX = [
    ("CNTRCT", lambda i: f.contraction_conical_Crane(i["d2"], i["d1"], angle=i["theta"])),
    ("EXPANS", lambda i: f.diffuser_conical_Crane(i["d1"], i["d2"], angle=i["theta"])),
    ("GATVLV", lambda i: f.K_gate_valve_Crane(i["d1"], i["d2"], i["theta"])),
    ("BALVLV", lambda i: f.K_ball_valve_Crane(i["d1"], i["d2"], i["theta"])),
    ("GLBVLV", lambda i: f.K_globe_valve_Crane(i["d1"], i["d2"])),
    ("LFTCHK", lambda i: f.K_lift_check_valve_Crane(i["d1"], i["d2"])),
    ("STPCHK", lambda i: f.K_globe_stop_check_valve_Crane(i["d1"], i["d2"])),
    ("SWGCHK", lambda i: f.K_swing_check_valve_Crane(i["d2"])),
    ("FTSVLV", lambda i: f.K_foot_valve_Crane(i["d2"])),
    ("TLTCHK", lambda i: f.K_tilting_disk_check_valve_Crane(i["d2"], 5 if i["choice"] == 0 else 15)),
    ("FLYVLV", lambda i: f.K_butterfly_valve_Crane(i["d2"])),
    ("PLGVLV", lambda i: f.K_plug_valve_Crane(i["d1"], i["d2"], i["theta"], style=i["choice"])),
    ("MITBND", lambda i: f.bend_miter(i["theta"] * 0.5, Di=i["d2"], method="Crane")),
    ("PIPBND", lambda i: f.bend_rounded(i["d2"], i["theta"], rc=i["r"], method="Crane")),
    ("PIPENT", lambda i: f.entrance_rounded(i["d2"], i["r"] * 0.1, method="Crane")),
    ("PIPXIT", lambda i: f.exit_normal()),
]


def main():
    calls = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
    rows = varied(1024)
    total = 0.0
    print("%-8s %12s" % ("fluids", "ns per call"))
    for code, call in MIX:
        start = time.perf_counter()
        n = 0
        while n < calls:
            for row in rows:
                call(row)
            n += len(rows)
        ns = (time.perf_counter() - start) * 1e9 / n
        total += ns
        print("%-8s %12.1f" % (code, ns))
    print("mean over the %d fittings fluids also computes by Crane's methods: %.1f ns per coefficient"
          % (len(MIX), total / len(MIX)))


main()
