"""Docstrings and stubs made from the catalogue: numpydoc sections with each
input's unit and range and the source, an example that runs, and type
stubs that are those of the catalogue the extension was built with."""

import ast
import doctest
import inspect
import pathlib

import pytest
from conftest import NAMED, by_code

import vantrosk
import vantrosk.us
from vantrosk import _api, _functions

PACKAGE = pathlib.Path(vantrosk.__file__).parent


def run_examples(obj, name):
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS)
    for test in doctest.DocTestFinder(recurse=False).find(obj, name, globs={}):
        runner.run(test)
    return runner.summarize(verbose=False)


@by_code(NAMED)
@pytest.mark.parametrize("module", [vantrosk, vantrosk.us], ids=["si", "us"])
def test_each_function_s_example_runs(entry, module):
    failed, attempted = run_examples(getattr(module, entry.functions[0]), entry.functions[0])
    assert attempted > 0 and failed == 0


@pytest.mark.parametrize("obj", [vantrosk, vantrosk.us, vantrosk.evaluate, vantrosk.Cv_to_Kv, vantrosk.dP_from_K],
                         ids=["vantrosk", "vantrosk.us", "evaluate", "Cv_to_Kv", "dP_from_K"])
def test_the_module_s_own_examples_run(obj):
    failed, attempted = run_examples(obj, getattr(obj, "__name__", "vantrosk"))
    assert attempted > 0 and failed == 0


@by_code(NAMED)
@pytest.mark.parametrize("units", ["si", "us"])
def test_a_docstring_has_the_numpydoc_sections_the_source_and_each_input_s_unit(entry, units):
    described = next(e for e in vantrosk.catalogue(units) if e.code == entry.code)
    module = vantrosk if units == "si" else vantrosk.us
    doc = getattr(module, entry.functions[0]).__doc__
    for section in ["Parameters", "Returns", "Warns", "Raises", "See Also", "Examples"]:
        assert f"\n{section}\n{'-' * len(section)}\n" in doc
    assert entry.source in doc and entry.title in doc
    for i in described.inputs:
        assert f"\n{i.name} : " in doc
        if not i.choices:
            assert f"[{i.unit or '-'}]" in doc or i.quantity == "any"
        for c in i.choices:
            assert repr(c.name) in doc


def test_a_docstring_says_where_an_input_is_held_and_its_default():
    doc = vantrosk.K_contraction.__doc__
    assert ("theta : float or array_like, optional\n    Average transition angle [deg]; 0 or more; worked out "
            "above 180 at 180, with a warning. Default 180.") in doc
    assert "e : float or array_like, optional\n    Absolute roughness [m]; any finite number. Default 4.572e-05." in doc
    assert "e : float or array_like, optional\n    Absolute roughness [ft]; any finite number. Default 0.00015." in (
        vantrosk.us.K_contraction.__doc__)


@pytest.mark.parametrize("units, stub", [("si", "__init__.pyi"), ("us", "us.pyi")])
def test_the_built_stubs_are_those_of_this_catalogue(units, stub):
    reexports = list(_api.__all__) if units == "si" else []
    assert (PACKAGE / stub).read_text() == _functions.stub(units, reexports)


@pytest.mark.parametrize("module, stub", [(vantrosk, "__init__.pyi"), (vantrosk.us, "us.pyi")],
                         ids=["vantrosk", "vantrosk.us"])
def test_the_stubs_declare_every_name_with_the_function_s_parameters(module, stub):
    tree = ast.parse((PACKAGE / stub).read_text())
    declared = {}
    for node in tree.body:
        if isinstance(node, ast.FunctionDef):
            declared.setdefault(node.name, []).append([a.arg for a in node.args.kwonlyargs])
        elif isinstance(node, ast.ImportFrom):
            declared.update({alias.asname: None for alias in node.names if alias.asname})
        elif isinstance(node, ast.Assign) and node.targets[0].id == "__all__":
            assert sorted(ast.literal_eval(node.value)) == sorted(module.__all__)
    assert set(module.__all__) <= set(declared)
    for name in module.__all__:
        if declared[name] is not None and inspect.isfunction(getattr(module, name)):
            expected = list(inspect.signature(getattr(module, name)).parameters)
            assert all(params == expected for params in declared[name]), name


def test_the_package_is_marked_as_typed():
    assert (PACKAGE / "py.typed").exists()
