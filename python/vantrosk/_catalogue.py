"""The library's catalogue as Python objects, in SI and in the program's
units, and each entry's binding to the library's computation."""

from __future__ import annotations

import functools
import keyword
import types
from dataclasses import dataclass
from typing import Any

from . import _core
from ._result import Result, VantroskWarning

UNITS = ("si", "us")

# Keywords every generated function takes beside the entry's inputs.
CALL_OPTIONS = ("details", "errors", "threads")


@dataclass(frozen=True)
class Choice:
    name: str  # as the chart or the screen names it: "parallel"
    value: int  # the number the fitting takes for it, the dialogue's answer
    title: str


@dataclass(frozen=True)
class Input:
    name: str
    title: str
    quantity: str  # "length", "angle", "number", "choice", ...
    unit: str  # in the entry's units; "" for a pure number or a choice
    domain: str  # "positive", "non_negative", "finite", "fraction" or "choice"
    domain_words: str  # "greater than 0", ...
    lo: float  # the range the method covers; outside it (within the domain)
    hi: float  # a value is worked out at the nearer end, with a warning
    default: float | None  # None when the input must be given
    choices: tuple[Choice, ...]

    @property
    def required(self) -> bool:
        return self.default is None


@dataclass(frozen=True)
class Output:
    name: str
    title: str
    quantity: str
    unit: str
    referred_to: str | None  # a coefficient's area output


@dataclass(frozen=True)
class Entry:
    """One fitting or calculator of the catalogue, in one system of units."""

    code: str
    name: str  # the fitting as an identifier, which its functions are named for
    title: str
    source: str
    method: str  # how the coefficient is worked out: the formula, or the chart and what it is read against
    piping_item: int  # its item in the piping menu, 0 when not there
    duct_item: int  # its item in the ductwork menu, 0 when not there
    coefficient: str | None  # the output a plain call gives; None for a calculator
    inputs: tuple[Input, ...]
    outputs: tuple[Output, ...]
    units: str  # "si" or "us"

    @property
    def functions(self) -> tuple[str, ...]:
        """Its functions' names: the prefix of its coefficient's family (K_ for
        piping, Co_ for ductwork, both for the tees and wyes, which both
        families' menus run) and its name; a calculator's name alone."""
        if not self.name:
            return ()
        if self.coefficient is None:
            return (self.name,)
        prefixes = (("K_",) if self.piping_item else ()) + (("Co_",) if self.duct_item else ())
        return tuple(p + self.name for p in prefixes)

    def input(self, name: str) -> Input:
        return next(i for i in self.inputs if i.name == name)

    def output(self, name: str) -> Output:
        return next(o for o in self.outputs if o.name == name)


def _input(raw: dict[str, Any]) -> Input:
    fields: dict[str, Any] = {**raw, "choices": tuple(Choice(*c) for c in raw["choices"])}
    return Input(**fields)


def _entry(raw: dict[str, Any], units: str) -> Entry:
    fields: dict[str, Any] = {
        **raw,
        "inputs": tuple(_input(i) for i in raw["inputs"]),
        "outputs": tuple(Output(**o) for o in raw["outputs"]),
        "units": units,
    }
    entry = Entry(**fields)
    for i in entry.inputs:
        if not i.name.isidentifier() or keyword.iskeyword(i.name) or i.name in CALL_OPTIONS:
            raise ValueError(f"{entry.code}: its input {i.name!r} cannot be a keyword argument")
    return entry


def _load(units: str) -> tuple[Entry, ...]:
    return tuple(_entry(raw, units) for raw in _core.entries(si=units == "si"))


ENTRIES: types.MappingProxyType[str, tuple[Entry, ...]] = types.MappingProxyType({u: _load(u) for u in UNITS})


def _binding(entry: Entry) -> object:
    return _core.bind(entry.code, entry.units == "si", VantroskWarning, functools.partial(Result, entry))


BINDINGS: types.MappingProxyType[tuple[str, str], object] = types.MappingProxyType(
    {(e.code, u): _binding(e) for u in UNITS for e in ENTRIES[u]}
)
ENTRY_OF: types.MappingProxyType[tuple[str, str], Entry] = types.MappingProxyType(
    {(e.code, u): e for u in UNITS for e in ENTRIES[u]}
)
