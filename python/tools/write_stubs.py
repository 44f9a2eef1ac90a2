"""Writes the vantrosk package's type stubs, __init__.pyi and us.pyi, from
the catalogue of the built extension: python3 write_stubs.py PACKAGE_DIR,
with the built package on the PYTHONPATH."""

import pathlib
import sys

from vantrosk import _api, _functions

package = pathlib.Path(sys.argv[1])
(package / "__init__.pyi").write_text(_functions.stub("si", list(_api.__all__)))
(package / "us.pyi").write_text(_functions.stub("us", []))
