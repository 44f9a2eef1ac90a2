"""VANTROSK: fully-turbulent loss coefficients of piping and ductwork
fittings, one function per fitting and calculator of the library's
catalogue.

Each function takes the entry's inputs as keyword arguments in SI units
(m, m2, deg, Pa, kg/m3, m/s, m3/s; roughness in m), numbers or arrays
broadcast together, and gives the entry's coefficient, or with
``details=True`` a `Result` of every output. ``vantrosk.us`` holds the same
functions in the program's own units (in, ft, deg, psi, lb/ft3, F), giving
the console program's numbers exactly; `evaluate` computes any entry by its
code and `catalogue` lists them.

>>> import vantrosk
>>> round(vantrosk.K_contraction(d1=0.0254, d2=0.0508, theta=30.0), 6)
0.155291
"""

from . import _functions
from ._api import *  # noqa: F401,F403
from ._api import __all__ as _api_names

__all__ = [*_api_names, *_functions.install(globals(), "si"), "us"]

from . import us  # noqa: E402
