"""The functions of vantrosk in the program's own units: lengths in
inches, roughness and equivalent lengths in feet, angles in degrees,
pressures in psi, densities in lb/ft3, temperatures in F. Their numbers are
the console program's, exactly.

>>> import vantrosk.us
>>> round(vantrosk.us.K_contraction(d1=1.0, d2=2.0, theta=30.0), 6)
0.155291
"""

from . import _functions

__all__ = _functions.install(globals(), "us")
