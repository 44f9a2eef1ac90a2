"""What the tests of the vantrosk package share: the catalogue's entries as
parameters, values for their inputs, and SI as the tests know it."""

import math

import pytest

import vantrosk

ENTRIES = vantrosk.catalogue("us")
NAMED = [e for e in ENTRIES if e.functions]


def by_code(entries):
    return pytest.mark.parametrize("entry", entries, ids=[e.code for e in entries])


def inputs_of(entry, scale=1.0):
    """Values in the program's units for an entry's required inputs: the
    n-th of them n × scale (0.5 for a fraction), a choice its first; the
    others left to their defaults."""
    values = {}
    for n, i in enumerate((i for i in entry.inputs if i.required), start=1):
        if i.choices:
            values[i.name] = i.choices[0].name
        else:
            values[i.name] = 0.5 if i.domain == "fraction" else n * scale
    return values


# The program's unit of each quantity in SI, from the units' definitions
# (an inch is 0.0254 m, a pound 0.45359237 kg, a Btu 1055.05585262 J): the
# SI unit the catalogue must name, and SI = (program - offset) × factor.
FOOT = 0.3048
POUND = 0.45359237
BTU = 1055.05585262
SI_UNITS = {
    "number": ("", 1.0, 0.0),
    "choice": ("", 1.0, 0.0),
    "any": ("", 1.0, 0.0),
    "length": ("m", 0.0254, 0.0),
    "distance": ("m", FOOT, 0.0),
    "area": ("m2", 0.0254**2, 0.0),
    "roughness": ("m", FOOT, 0.0),
    "angle": ("deg", 1.0, 0.0),
    "density": ("kg/m3", POUND / FOOT**3, 0.0),
    "velocity": ("m/s", FOOT, 0.0),
    "pressure": ("Pa", POUND * 9.80665 / 0.0254**2, 0.0),
    "head": ("m", FOOT, 0.0),
    "temperature": ("C", 1 / 1.8, 32.0),
    "flow": ("m3/s", FOOT**3, 0.0),
    "viscosity": ("Pa-s", POUND / (3600 * FOOT), 0.0),
    "conductivity": ("W/m-K", BTU / (3600 * FOOT * 5 / 9), 0.0),
    "specific heat": ("J/kg-K", BTU / (POUND * 5 / 9), 0.0),
}


def to_si(quantity, value):
    _, factor, offset = SI_UNITS[quantity]
    return (value - offset) * factor


def same(a, b, rel=0.0):
    """Equal numbers, NaN equal to NaN."""
    if math.isnan(a) or math.isnan(b):
        return math.isnan(a) and math.isnan(b)
    return a == pytest.approx(b, rel=rel, abs=0.0 if rel == 0.0 else 1e-12)
