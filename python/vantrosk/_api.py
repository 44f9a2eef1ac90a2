"""What the package offers beside the one function per entry: any entry by
its code, the catalogue itself, and the pressure drop and flow coefficients
of a loss coefficient, each as the library computes it."""

from __future__ import annotations

from typing import Any, Literal, cast

import numpy as np
import numpy.typing as npt

from . import _core
from ._catalogue import BINDINGS, ENTRIES, ENTRY_OF, UNITS, Choice, Entry, Input, Output
from ._result import Report, Result, VantroskWarning

__all__ = [
    "Choice",
    "Cv_to_K",
    "Cv_to_Kv",
    "Entry",
    "Input",
    "K_to_Cv",
    "K_to_Kv",
    "Kv_to_Cv",
    "Kv_to_K",
    "Output",
    "Report",
    "Result",
    "VantroskWarning",
    "catalogue",
    "dP_from_K",
    "evaluate",
]

Errors = Literal["raise", "warn"] | None


def catalogue(units: Literal["si", "us"] = "si") -> tuple[Entry, ...]:
    """Every fitting and calculator of the library, in the order of the
    piping menu, then the ductwork fittings that are not also piping items,
    then the calculators; ranges and defaults in SI ("si") or in the
    program's units ("us")."""
    if units not in UNITS:
        raise ValueError(f"units must be 'si' or 'us', not {units!r}")
    return ENTRIES[units]


def _call(code: str, units: str, inputs: dict[str, Any], errors: Errors, threads: int | None, stacklevel: int) -> Result:
    if units not in UNITS:
        raise ValueError(f"units must be 'si' or 'us', not {units!r}")
    entry = ENTRY_OF.get((code, units))
    if entry is None:
        raise ValueError(f"no entry {code!r} in the catalogue")
    names = [i.name for i in entry.inputs]
    unknown = [name for name in inputs if name not in names]
    if unknown:
        raise TypeError(f"{code} has no input {unknown[0]!r}; its inputs are {', '.join(names)}")
    values = tuple(inputs.get(name) for name in names)
    return cast(Result, _core.call(BINDINGS[code, units], values, True, errors, threads, stacklevel))


def evaluate(
    code: str,
    /,
    units: Literal["si", "us"] = "si",
    *,
    errors: Errors = None,
    threads: int | None = None,
    **inputs: Any,
) -> Result:
    """Computes any entry of the catalogue by its code, from its inputs by
    the catalogue's names (those left out take the catalogue's defaults),
    scalars or arrays broadcast together, in SI or in the program's units.

    Returns a `Result`: every output by the catalogue's name
    (``evaluate("CNTRCT", d1=0.0254, d2=0.0508)["Kt1"]``), the inputs and
    the reports. Reports, errors and threads as for the entry's function.

    >>> import vantrosk
    >>> result = vantrosk.evaluate("CNTRCT", "us", d1=1.0, d2=2.0, theta=30.0)
    >>> round(result["Kt1"], 6), result.referred_to, round(result["a1"], 6)
    (0.155291, 'a1', 0.785398)
    """
    return _call(code, units, inputs, errors, threads, 3)


def dP_from_K(K: npt.ArrayLike, rho: npt.ArrayLike, V: npt.ArrayLike) -> Any:
    """The pressure drop [Pa] of a loss coefficient K in a fluid of density
    rho [kg/m3] at the velocity V [m/s] the coefficient is referred to: K
    times the velocity pressure rho V**2 / 2, as the library gives it in SI.

    >>> import vantrosk
    >>> vantrosk.dP_from_K(K=0.5, rho=1000.0, V=2.0)
    1000.0
    """
    return np.multiply(K, _core.velocity_pressure(rho, V))


# The conversions of CNVRSN, their warnings told of the caller `stacklevel`
# frames up.
def _cv_of(K: npt.ArrayLike, D: npt.ArrayLike, stacklevel: int) -> Any:
    return _call("CNVRSN", "si", {"d": D, "kt": K}, None, None, stacklevel + 2)["Cv"]


def _k_of(Cv: npt.ArrayLike, D: npt.ArrayLike, stacklevel: int) -> Any:
    return _call("CNVRSN", "si", {"d": D, "cv": Cv}, None, None, stacklevel + 2)["Kt"]


def K_to_Cv(K: npt.ArrayLike, D: npt.ArrayLike) -> Any:
    """The flow coefficient Cv (US gpm at 1 psi) of a loss coefficient K
    referred to the inside diameter D [m], as the library's CNVRSN gives it."""
    return _cv_of(K, D, 2)


def Cv_to_K(Cv: npt.ArrayLike, D: npt.ArrayLike) -> Any:
    """The loss coefficient referred to the inside diameter D [m] of a flow
    coefficient Cv (US gpm at 1 psi), as the library's CNVRSN gives it."""
    return _k_of(Cv, D, 2)


def Cv_to_Kv(Cv: npt.ArrayLike) -> Any:
    """Kv (m3/h at 1 bar) of a Cv (US gpm at 1 psi), by the library's factor.

    >>> import vantrosk
    >>> round(vantrosk.Cv_to_Kv(100.0), 6)
    86.5
    """
    return np.multiply(Cv, _core.KV_PER_CV)


def Kv_to_Cv(Kv: npt.ArrayLike) -> Any:
    """Cv (US gpm at 1 psi) of a Kv (m3/h at 1 bar), by the library's factor."""
    return np.divide(Kv, _core.KV_PER_CV)


def K_to_Kv(K: npt.ArrayLike, D: npt.ArrayLike) -> Any:
    """Kv (m3/h at 1 bar) of a loss coefficient K referred to the inside
    diameter D [m], through its Cv."""
    return Cv_to_Kv(_cv_of(K, D, 2))


def Kv_to_K(Kv: npt.ArrayLike, D: npt.ArrayLike) -> Any:
    """The loss coefficient referred to the inside diameter D [m] of a Kv
    (m3/h at 1 bar), through its Cv."""
    return _k_of(Kv_to_Cv(Kv), D, 2)
