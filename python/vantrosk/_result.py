"""What a computation gives beside its coefficient: every output by the
catalogue's names, the inputs it was given, and its reports."""

from __future__ import annotations

from collections.abc import Iterator, Mapping
from typing import TYPE_CHECKING, Any, NamedTuple

if TYPE_CHECKING:
    from ._catalogue import Entry


class VantroskWarning(UserWarning):
    """A report that travels with numbers: a value worked out at the end of
    the range its method covers, a ratio above one, a relative roughness
    raised to the chart's least, or a chart read outside its points (whose
    result is NaN). ``warnings.filterwarnings("error", category=
    VantroskWarning)`` makes them errors."""


class Report(NamedTuple):
    """One kind of report of a computation, from one place.

    For an array call, ``elements`` says how many elements reported it and
    ``first`` the index of the first of them; a call of scalars has a Report
    for each report, with ``elements`` 1 and ``first`` None."""

    kind: str  # InvalidInput, Overflow, LookupFailure, RatioAboveOne, RoughnessFloor or Held
    unit: str  # the code of the unit that reported it
    input: str  # the input or ratio it is about, or ""
    message: str  # the library's sentence
    elements: int
    first: tuple[int, ...] | None


class Result(Mapping[str, Any]):
    """The outputs of one computation by the catalogue's names (``result["Kt1"]``),
    each a float, or an array for an array call, in the call's units.

    ``coefficient`` names the output a plain call gives (None for a
    calculator) and ``referred_to`` the area it is referred to; ``inputs``
    holds the values the computation was given, the catalogue's defaults
    for those left out; ``reports`` what the library reported."""

    __slots__ = ("entry", "inputs", "reports", "_outputs")

    def __init__(
        self, entry: Entry, outputs: dict[str, Any], inputs: dict[str, Any], reports: list[tuple[Any, ...]]
    ):
        self.entry = entry
        self._outputs = outputs
        self.inputs = inputs
        self.reports = tuple(Report(*r) for r in reports)

    def __getitem__(self, name: str) -> Any:
        return self._outputs[name]

    def __iter__(self) -> Iterator[str]:
        return iter(self._outputs)

    def __len__(self) -> int:
        return len(self._outputs)

    @property
    def code(self) -> str:
        return self.entry.code

    @property
    def units(self) -> str:
        """"si" or "us" (the program's units)."""
        return self.entry.units

    @property
    def coefficient(self) -> str | None:
        return self.entry.coefficient

    @property
    def referred_to(self) -> str | None:
        """The output holding the area the coefficient is referred to."""
        if self.entry.coefficient is None:
            return None
        return self.entry.output(self.entry.coefficient).referred_to

    @property
    def value(self) -> Any:
        """The coefficient, as a plain call gives it."""
        if self.entry.coefficient is None:
            raise AttributeError(f"{self.code} is a calculator: it has no coefficient")
        return self[self.entry.coefficient]

    def unit(self, name: str) -> str:
        """The unit of an output ("" for a pure number)."""
        return self.entry.output(name).unit

    def __repr__(self) -> str:
        shown = ", ".join(f"{k}={v!r}" for k, v in self._outputs.items())
        return f"Result({self.code}, {self.units}: {shown}; {len(self.reports)} reports)"
