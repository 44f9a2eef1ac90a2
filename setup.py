"""The Python package vantrosk, built by scikit-build through the project's
CMake build (the library and the extension only), offline:

    pip install . --no-build-isolation
    pip wheel . --no-build-isolation --no-deps -w dist
"""

import pathlib
import re
import sys

from skbuild import setup

# The version is the project's, as CMakeLists.txt says it.
VERSION = re.search(r"project\(vantrosk VERSION ([0-9.]+)", pathlib.Path("CMakeLists.txt").read_text()).group(1)

setup(
    name="vantrosk",
    version=VERSION,
    description="Fully-turbulent loss coefficients of piping and ductwork fittings",
    long_description=pathlib.Path("README.md").read_text(),
    long_description_content_type="text/markdown",
    license="Proprietary",
    python_requires=">=3.9",
    install_requires=["numpy"],
    packages=["vantrosk"],
    package_dir={"": "python"},
    package_data={"vantrosk": ["py.typed", "_core.pyi"]},
    cmake_install_dir="python",
    cmake_install_target="install-python",
    cmake_args=[
        "-DVANTROSK_TESTS=OFF",
        "-DVANTROSK_PYTHON=ON",
        f"-DPython3_EXECUTABLE={sys.executable}",
    ],
)
