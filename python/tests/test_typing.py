"""The stubs type-check: a program that calls the functions as documented
passes mypy --strict, one that misnames or leaves out an input does not,
and the package itself passes."""

import os
import pathlib
import subprocess
import sys
import textwrap

import pytest

import vantrosk

pytest.importorskip("mypy", reason="mypy (python3-mypy) is not installed")

ROOT = pathlib.Path(vantrosk.__file__).parent.parent

GOOD = """
    import numpy as np
    import vantrosk
    import vantrosk.us

    k: float = vantrosk.K_contraction(d1=0.0254, d2=0.0508)
    a = vantrosk.K_contraction(d1=np.ones(3), d2=0.05, threads=2)
    result: vantrosk.Result = vantrosk.K_contraction(d1=0.0254, d2=0.0508, details=True)
    area: float = result["a1"]
    evaluated: vantrosk.Result = vantrosk.evaluate("CNTRCT", "us", d1=1.0, d2=2.0)
    kt: float = vantrosk.us.K_expansion(d1=1.0, d2=2.0, errors="warn")
    kv = vantrosk.Cv_to_Kv(100.0)
"""

BAD = """
    import vantrosk

    vantrosk.K_contraction(d1=0.0254)
    vantrosk.K_contraction(d1=0.0254, d2=0.0508, tehta=30.0)
    vantrosk.K_contraction(d1=0.0254, d2=0.0508, errors="ignore")
    text: str = vantrosk.K_contraction(d1=0.0254, d2=0.0508)
"""


def mypy(tmp_path, *args):
    """mypy --strict over the built package, or the installed one."""
    environment = dict(os.environ)
    if ROOT.name not in ("site-packages", "dist-packages"):
        environment["MYPYPATH"] = str(ROOT)
    command = [sys.executable, "-m", "mypy", "--strict", "--no-error-summary", "--cache-dir", str(tmp_path / "cache"),
               "--python-executable", sys.executable, *args]
    done = subprocess.run(command, capture_output=True, text=True, env=environment, cwd=tmp_path)
    return done.returncode, [line for line in done.stdout.splitlines() if ": error:" in line]


def program(tmp_path, text):
    path = tmp_path / "program.py"
    path.write_text(textwrap.dedent(text))
    return path.name


def test_a_program_calling_as_documented_passes(tmp_path):
    assert mypy(tmp_path, program(tmp_path, GOOD)) == (0, [])


def test_a_misnamed_or_missing_input_a_wrong_option_or_type_is_found(tmp_path):
    status, errors = mypy(tmp_path, program(tmp_path, BAD))
    assert status == 1
    assert [int(e.split(":")[1]) for e in errors] == [4, 5, 6, 7]


def test_the_package_itself_passes(tmp_path):
    assert mypy(tmp_path, "-p", "vantrosk") == (0, [])
