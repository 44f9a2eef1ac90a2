"""One function per entry of the catalogue, made when the package is
imported, so that every entry the library holds has its function: its
keyword arguments are the entry's inputs, its docstring (numpydoc) and its
type stub are written from the entry's description.

A function is made from its source text, as dataclasses and namedtuple
make theirs: a plain function with the entry's own parameters costs a
call no more than a written one would."""

from __future__ import annotations

import ast
import math
import warnings
from collections.abc import Callable
from typing import Any

from . import _core
from ._catalogue import BINDINGS, ENTRIES, ENTRY_OF, Entry, Input

_UNIT_WORDS = {"si": "SI units", "us": "the program's units (in, ft, deg, psi, lb/ft3, F)"}
_MODULES = {"si": "vantrosk", "us": "vantrosk.us"}


def _number(x: float) -> str:
    """A number as the library's sentences show one."""
    return f"{x:.7g}"


def _unit(quantity: str, unit: str) -> str:
    if quantity == "any":
        return "[in the calculator's own units]"
    return f"[{unit}]" if unit else "[-]"


def _source(entry: Entry) -> str:
    """The function's source text: keyword-only inputs in the entry's order,
    those with a default defaulting to None (the catalogue's default)."""
    name = entry.functions[0]
    params = ", ".join(i.name if i.required else f"{i.name}=None" for i in entry.inputs)
    values = "".join(f"{i.name}, " for i in entry.inputs)
    return (
        f"def {name}(*, {params}, details=False, errors=None, threads=None):\n"
        f"    return _call(_binding, ({values}), details, errors, threads, 2)\n"
    )


# --- docstrings -------------------------------------------------------------


def _menus(entry: Entry) -> str:
    items = []
    if entry.piping_item:
        items.append(f"item {entry.piping_item} of the piping menu")
    if entry.duct_item:
        items.append(f"item {entry.duct_item} of the ductwork menu")
    return " and ".join(items)


def _range(entry: Entry, i: Input) -> str:
    """The input's domain, and where it is held to the range its method
    covers (judged on the program's values, whose ends are 0 or infinite
    when the domain alone bounds them)."""
    us = ENTRY_OF[entry.code, "us"].input(i.name)
    if i.choices:
        return ""
    held = []
    if math.isfinite(us.lo) and us.lo != 0:
        held.append(f"below {_number(i.lo)} at {_number(i.lo)}")
    if math.isfinite(us.hi) and not (i.domain == "fraction" and us.hi == 1):
        held.append(f"above {_number(i.hi)} at {_number(i.hi)}")
    text = f"; {i.domain_words}"
    if held:
        text += "; worked out " + " and ".join(held) + ", with a warning"
    return text


def _capital(text: str) -> str:
    return text[:1].upper() + text[1:]


def _choice_name(i: Input, value: float) -> str:
    return next(c.name for c in i.choices if c.value == value)


def _parameter(entry: Entry, i: Input) -> list[str]:
    optional = "" if i.required else ", optional"
    if i.choices:
        names = ", ".join(repr(c.name) for c in i.choices)
        lines = [f"{i.name} : {{{names}}} or int or array_like{optional}", f"    {_capital(i.title)}:"]
        lines += [f"    {c.name!r} ({c.value}), {c.title};" for c in i.choices]
        lines[-1] = lines[-1][:-1] + "."
        if i.default is not None:
            lines.append(f"    Default {_choice_name(i, i.default)!r}.")
        return lines
    line = f"    {_capital(i.title)} {_unit(i.quantity, i.unit)}{_range(entry, i)}."
    if i.default is not None:
        line += f" Default {_number(i.default)}."
    return [f"{i.name} : float or array_like{optional}", line]


def _output_line(entry: Entry, name: str) -> str:
    o = entry.output(name)
    referred = f", area {o.referred_to}" if o.referred_to else ""
    return f"{o.name} {_unit(o.quantity, o.unit)}: {o.title}{referred}"


def _example_values(entry: Entry, order: int) -> dict[str, str]:
    """Values for the required inputs: the n-th of them n in the program's
    units (1, 2, 3: rising; or falling when `order` is -1), held to its
    range; a choice, its first."""
    required = [i for i in entry.inputs if i.required]
    us = {i.name: i for i in ENTRY_OF[entry.code, "us"].inputs}
    values = {}
    for n, i in zip(range(1, len(required) + 1)[::order], required):
        if i.choices:
            values[i.name] = repr(i.choices[0].name)
            continue
        program = 0.5 if i.domain == "fraction" else min(max(float(n), us[i.name].lo), us[i.name].hi)
        si = program if entry.units == "us" else _core.to_si(i.quantity, program)
        values[i.name] = f"{si:.6g}"
    return values


def _example(entry: Entry, function: Callable[..., Any]) -> list[str]:
    """A call of the function and its result to six decimals (the console's
    precision): the first of the candidate values that computes with no
    report, or else the first. (Should neither compute, the example shows
    NaN, and running it fails the tests, not the import.)"""

    def computed(values: dict[str, str]) -> tuple[Any, bool]:
        with warnings.catch_warnings(record=True) as told:
            warnings.simplefilter("always")
            result = function(**{k: ast.literal_eval(v) for k, v in values.items()}, errors="warn")
        return result, not told

    candidates = [_example_values(entry, 1), _example_values(entry, -1)]
    outcomes = [computed(values) for values in candidates]
    chosen, (value, _) = next(
        ((values, outcome) for values, outcome in zip(candidates, outcomes) if outcome[1]),
        (candidates[0], outcomes[0]),
    )
    args = ", ".join(f"{k}={v}" for k, v in chosen.items())
    call = f"{_MODULES[entry.units]}.{entry.functions[0]}({args})"
    lines = [">>> import vantrosk" + (".us" if entry.units == "us" else "")]
    if entry.coefficient is None:
        first = entry.outputs[0].name
        lines += [f">>> result = {call}", f">>> round(result[{first!r}], 6)", repr(round(value[first], 6))]
    else:
        lines += [f">>> round({call}, 6)", repr(round(value, 6))]
    return lines


def _docstring(entry: Entry, function: Callable[..., Any]) -> str:
    name = entry.functions[0]
    other = "us" if entry.units == "si" else "si"
    if entry.coefficient is None:
        head = [f"{entry.title} ({entry.code}).", ""]
        returns = ["result : Result", "    Every output:"]
        returns += [f"    {_output_line(entry, o.name)};" for o in entry.outputs]
    else:
        coefficient = entry.output(entry.coefficient)
        head = [f"{entry.title} ({entry.code}): {coefficient.title}, {coefficient.name}.", ""]
        returns = [
            f"{coefficient.name} : float or numpy.ndarray",
            f"    {_output_line(entry, coefficient.name)}.",
            "    With ``details=True``, a `Result` of every output:",
        ]
        returns += [f"    {_output_line(entry, o.name)};" for o in entry.outputs]
    returns[-1] = returns[-1][:-1] + "."
    lines = head + [
        f"{_menus(entry).capitalize()}; after {entry.source}. Inputs and results in {_UNIT_WORDS[entry.units]}.",
        "",
        f"Method: {entry.method}.",
        "",
        "Parameters",
        "----------",
    ]
    for i in entry.inputs:
        lines += _parameter(entry, i)
    lines += [
        "details : bool, optional",
        "    Return a `Result` of every output, the inputs and the reports rather",
        "    than the coefficient alone.",
        "errors : {'raise', 'warn'}, optional",
        "    An invalid input or an overflow raises ValueError ('raise', the default",
        "    for a call of scalars), or gives NaN for its element and says so in the",
        "    call's warning ('warn', the default for arrays).",
        "threads : int, optional",
        "    The most threads an array call uses; one per processor by default.",
        "",
        "Returns",
        "-------",
        *returns,
        "",
        "Warns",
        "-----",
        "VantroskWarning",
        "    One per call, of every report that travels with the numbers: a value",
        "    worked out at the end of the range its method covers, a ratio above",
        "    one, a relative roughness raised to the chart's least, a chart read",
        "    outside its points (its result NaN).",
        "",
        "Raises",
        "------",
        "ValueError",
        "    An invalid input or an overflow, naming the input; a choice name that",
        "    is none of the input's.",
        "TypeError",
        "    A required input given as None, or a name given for a number.",
        "",
        "See Also",
        "--------",
        f"{_MODULES[other]}.{name} : The same in {_UNIT_WORDS[other]}.",
        f"vantrosk.evaluate : Any entry by its code ({entry.code!r}).",
        "",
        "Examples",
        "--------",
        *_example(entry, function),
    ]
    return "\n".join(lines) + "\n"


# --- the functions ----------------------------------------------------------


def _make(entry: Entry) -> Callable[..., Any]:
    namespace: dict[str, Any] = {"_call": _core.call, "_binding": BINDINGS[entry.code, entry.units]}
    name = entry.functions[0]
    exec(compile(_source(entry), f"<vantrosk {entry.code}>", "exec"), namespace)
    function: Callable[..., Any] = namespace[name]
    function.__module__ = _MODULES[entry.units]
    function.__doc__ = _docstring(entry, function)
    return function


def install(namespace: dict[str, Any], units: str) -> list[str]:
    """Puts each named entry's functions into a module's namespace; their
    names, in the catalogue's order."""
    names = []
    for entry in ENTRIES[units]:
        if not entry.functions:
            continue
        function = _make(entry)
        for name in entry.functions:
            if name in namespace:
                raise ValueError(f"{entry.code}: its function {name} would hide vantrosk's own {name}")
            namespace[name] = function
            names.append(name)
    return names


# --- stubs ------------------------------------------------------------------


def _stub(entry: Entry, name: str) -> list[str]:
    def params(scalar: bool) -> str:
        given = []
        for i in entry.inputs:
            kind = ("str | int" if scalar else "str | int | npt.ArrayLike") if i.choices else (
                "float" if scalar else "npt.ArrayLike"
            )
            given.append(f"{i.name}: {kind}" if i.required else f"{i.name}: {kind} | None = ...")
        return ", ".join(given)

    tail = "errors: Literal['raise', 'warn'] | None = ..., threads: int | None = ..."
    if entry.coefficient is None:
        return [f"def {name}(*, {params(False)}, details: bool = ..., {tail}) -> Result: ..."]
    return [
        "@overload",
        f"def {name}(*, {params(True)}, details: Literal[False] = ..., {tail}) -> float: ...",
        "@overload",
        f"def {name}(*, {params(False)}, details: Literal[False] = ..., {tail}) -> float | npt.NDArray[np.float64]: ...",
        "@overload",
        f"def {name}(*, {params(False)}, details: Literal[True], {tail}) -> Result: ...",
    ]


def stub(units: str, reexports: list[str]) -> str:
    """The type stub of the module holding the functions of `units`, with
    the names it takes from vantrosk._api."""
    names = [n for e in ENTRIES[units] for n in e.functions]
    lines = [
        "# Written by write_stubs.py from the catalogue the extension was built with.",
        "from typing import Literal, overload",
        "",
        "import numpy as np",
        "import numpy.typing as npt",
        "",
    ]
    if "Result" not in reexports:
        lines.append("from vantrosk._result import Result")
    lines += [f"from vantrosk._api import {n} as {n}" for n in reexports]
    if units == "si":
        lines.append("from vantrosk import us as us")
    lines += ["", f"__all__ = {sorted(names + reexports + (['us'] if units == 'si' else []))!r}", ""]
    for entry in ENTRIES[units]:
        for name in entry.functions:
            lines += _stub(entry, name)
    return "\n".join(lines) + "\n"
