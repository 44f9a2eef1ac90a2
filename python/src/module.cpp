// vantrosk._core: the catalogue as Python sees it, and one call of an entry
// from Python values (numbers, choice names, or arrays broadcast together)
// in SI or in the program's units, with its reports as a module warning or
// a ValueError. The package's Python code makes one function per entry of
// the catalogue on top of it.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <vantrosk/catalogue/catalogue.h>
#include <vantrosk/catalogue/domains.h>
#include <vantrosk/core/flow_coefficients.h>
#include <vantrosk/core/velocity_pressure.h>

#include <string>
#include <thread>
#include <vector>

#include "messages.h"
#include "sweep.h"

namespace py = pybind11;

namespace vantrosk::python {
namespace {

// One entry as a function of the package calls it, in one system of units.
struct Binding {
    // Borrowed from findEntry; the binding does not free it.
    const Entry* entry;
    bool si;
    py::object warning;  // the module's warning class
    py::object result;   // makes a Result of (outputs, inputs, reports)
    // The unit of each input and output in this system, found once.
    std::vector<UnitScale> inputUnits, outputUnits;
};

UnitScale unitIn(Quantity quantity, bool si) {
    // In the program's units a scale of 1 leaves the numbers as they are. In SI the pointer is
    // dereferenced unchecked, so every quantity's SI symbol must be one that findUnit knows for
    // it.
    return si ? *findUnit(quantity, unitsOf(quantity).si) : UnitScale{"", 1.0};
}

Binding bind(std::string_view code, bool si, py::object warning, py::object result) {
    const Entry* entry = findEntry(code);
    // An unknown code must stop here, as the loops below and every later call dereference the
    // entry.
    if (entry == nullptr) throw py::key_error("no entry " + std::string(code) + " in the catalogue");
    Binding b{entry, si, std::move(warning), std::move(result), {}, {}};
    // Filled in the entry's own order, so that position k here belongs to entry.inputs[k]; call
    // hands these arrays to the sweep as bare pointers and relies on that match.
    for (const InputSpec& in : entry->inputs) b.inputUnits.push_back(unitIn(in.quantity, si));
    for (const OutputSpec& out : entry->outputs) b.outputUnits.push_back(unitIn(out.quantity, si));
    return b;
}

std::string_view domainName(Domain domain) {
    // The switch has no default label, so a compiler that checks enumerations can point out a new
    // domain without a case; until it gets one it would be called "finite".
    switch (domain) {
        case Domain::Positive: return "positive";
        case Domain::NonNegative: return "non_negative";
        case Domain::Fraction: return "fraction";
        case Domain::Choice: return "choice";
        case Domain::Finite: break;
    }
    return "finite";
}

std::string_view kindName(Report::Kind kind) {
    // Python receives these names as the first item of each report tuple. A kind without a case of
    // its own would come out as "Held".
    switch (kind) {
        case Report::Kind::InvalidInput: return "InvalidInput";
        case Report::Kind::Overflow: return "Overflow";
        case Report::Kind::LookupFailure: return "LookupFailure";
        case Report::Kind::RatioAboveOne: return "RatioAboveOne";
        case Report::Kind::RoughnessFloor: return "RoughnessFloor";
        case Report::Kind::Held: break;
    }
    return "Held";
}

std::string_view unitOf(Quantity quantity, bool si) {
    const QuantityUnits& units = unitsOf(quantity);
    return si ? units.si : units.us;
}

double inUnits(Quantity quantity, float value, bool si) { return si ? toSI(quantity, value) : value; }

// Every entry of the catalogue, with its ranges and defaults in SI or in
// the program's units.
py::list describeCatalogue(bool si) {
    py::list entries;
    // Builds plain dictionaries, lists and tuples, so Python needs no bound class for entries.
    // Numbers pass through inUnits and unit names through unitOf with the same flag, which keeps
    // each range beside the unit it is given in.
    for (const Entry& entry : catalogue()) {
        py::list inputs, outputs;
        for (const InputSpec& in : entry.inputs) {
            py::list choices;
            for (const Choice& c : in.choices) choices.append(py::make_tuple(c.name, c.value, c.title));
            py::dict d;
            d["name"] = in.name;
            d["title"] = in.title;
            d["quantity"] = unitsOf(in.quantity).name;
            d["unit"] = unitOf(in.quantity, si);
            d["domain"] = domainName(in.domain);
            d["domain_words"] = describe(in.domain);
            d["lo"] = inUnits(in.quantity, in.lo, si);
            d["hi"] = inUnits(in.quantity, in.hi, si);
            // None marks an input that must be given. An optional one shows its fallback converted
            // to the caller's units, the same figure that call reports for it when it is left out.
            d["default"] = in.required() ? py::none() : py::cast(inUnits(in.quantity, in.fallback, si));
            d["choices"] = choices;
            inputs.append(d);
        }
        for (const OutputSpec& out : entry.outputs) {
            py::dict d;
            d["name"] = out.name;
            d["title"] = out.title;
            d["quantity"] = unitsOf(out.quantity).name;
            d["unit"] = unitOf(out.quantity, si);
            d["referred_to"] = out.referredTo.empty() ? py::none() : py::cast(out.referredTo);
            outputs.append(d);
        }
        py::dict d;
        d["code"] = entry.code;
        d["name"] = entry.name;
        d["title"] = entry.title;
        d["source"] = entry.source;
        d["method"] = entry.method;
        d["piping_item"] = entry.pipingItem;
        d["duct_item"] = entry.ductItem;
        // A negative coefficient means the entry has none, as for a calculator. It must be tested
        // before it is used as a subscript into the outputs.
        d["coefficient"] = entry.coefficient < 0 ? py::none() : py::cast(entry.outputs[entry.coefficient].name);
        d["inputs"] = inputs;
        d["outputs"] = outputs;
        entries.append(d);
    }
    return entries;
}

// A quantity by its name ("length").
Quantity quantityNamed(std::string_view name) {
    // Counts through the enumeration by number, which holds only while its values run from 0
    // without gaps and Any stays the last; a quantity placed after Any would not be found.
    for (int q = 0; q <= static_cast<int>(Quantity::Any); ++q) {
        if (unitsOf(static_cast<Quantity>(q)).name == name) return static_cast<Quantity>(q);
    }
    throw py::value_error("no quantity " + std::string(name));
}

std::string prefix(const Entry& entry) { return std::string(entry.code) + ": "; }

// The number of a choice given by its name.
double choiceValue(const Entry& entry, const InputSpec& input, py::handle name) {
    const std::string given = py::str(name);
    std::string names;
    // Names are compared exactly, capitals included. Those passed over are gathered on the way, so
    // when none matches the list for the error message is already complete.
    for (const Choice& c : input.choices) {
        if (c.name == given) return c.value;
        names += (names.empty() ? "'" : ", '") + std::string(c.name) + "'";
    }
    throw py::value_error(prefix(entry) + std::string(input.name) + " = '" + given + "' is not one of its choices (" +
                          names + ")");
}

// A choice input's array of names (or of numbers) as numbers.
py::object choiceNumbers(const Entry& entry, const InputSpec& input, py::handle given) {
    py::array names = py::module_::import("numpy").attr("asarray")(given);
    const char kind = names.dtype().kind();
    // An array of another kind, numbers for instance, goes back unchanged, and call converts it to
    // double like any other input.
    if (kind != 'U' && kind != 'S' && kind != 'O') return names;
    py::array_t<double> numbers(std::vector<py::ssize_t>(names.shape(), names.shape() + names.ndim()));
    double* out = numbers.mutable_data();
    // NumPy's flat iterator walks in C order whatever the layout of names, and the new array is
    // laid out in C order too, so a plain running pointer puts each number at its name's place.
    for (py::handle name : names.attr("flat")) *out++ = choiceValue(entry, input, name);
    return numbers;
}

[[noreturn]] void missing(const Entry& entry, const InputSpec& input) {
    throw py::type_error(prefix(entry) + "the required input " + std::string(input.name) + " is not given");
}

bool isScalar(py::handle h) {
    // Python's own numbers and strings count, and None does too, since an input left out says
    // nothing of shape. NumPy's float64 derives from float and passes; its float32 does not, and
    // takes the array path as an array of no dimension.
    return h.is_none() || PyFloat_Check(h.ptr()) || PyLong_Check(h.ptr()) || PyUnicode_Check(h.ptr());
}

// What a call does with an invalid input or an overflow: raise a
// ValueError, or give NaN for the element and say so in the call's warning.
bool raises(py::handle errors, bool scalar) {
    // Without a choice by the caller, one element raises, while an array keeps going so that one
    // bad element does not lose the results of the others.
    if (errors.is_none()) return scalar;
    const std::string mode = py::str(errors);
    if (mode == "raise") return true;
    if (mode == "warn") return false;
    throw py::value_error("errors must be 'raise' or 'warn', not '" + mode + "'");
}

unsigned threadCount(py::handle threads) {
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    if (threads.is_none()) return std::max(1u, std::thread::hardware_concurrency());
    const long n = threads.cast<long>();
    if (n < 1) throw py::value_error("threads must be 1 or more");
    // Limited while still a long, so a huge request cannot wrap round in the narrower unsigned
    // type.
    return static_cast<unsigned>(std::min<long>(n, 1024));
}

// Raises the call's first invalid input or overflow when it raises them;
// otherwise says every report of the call in one warning.
void tell(const Binding& b, bool stopAtError, std::span<const std::ptrdiff_t> shape, const Tally& tally,
          int stacklevel) {
    if (stopAtError) {
        const ReportGroup* first = nullptr;
        // The groups need not be in element order, so the lowest flat index is searched for: of
        // stopping groups at 7 and 2, the one at 2 is raised. Reports that do not stop a call are
        // passed over, and if there are no others the warning below still tells of them.
        for (const ReportGroup& g : tally.groups) {
            if (stopsACall(g.first) && (first == nullptr || g.index < first->index)) first = &g;
        }
        if (first != nullptr) throw py::value_error(stopSentence(*first, *b.entry, b.si, shape));
    }
    std::string message;
    for (const ReportGroup& g : tally.groups) {
        if (!message.empty()) message += "\n";
        message += summary(g, *b.entry, b.si, shape, tally.elements);
    }
    // A warnings filter can turn the warning into an exception; PyErr_WarnEx then returns a
    // negative value with the Python error already set, and it has to be thrown on. The stacklevel
    // picks the Python frame the warning is attributed to.
    if (!message.empty() && PyErr_WarnEx(b.warning.ptr(), message.c_str(), stacklevel) < 0) {
        throw py::error_already_set();
    }
}

py::object indexTuple(std::size_t flat, std::span<const std::ptrdiff_t> shape) {
    py::tuple index(shape.size());
    // The same division from the last dimension as indexOf in messages.cpp, but giving Python
    // integers, so that the tuple can index the result array directly.
    for (std::size_t d = shape.size(); d-- > 0;) {
        index[d] = flat % static_cast<std::size_t>(shape[d]);
        flat /= static_cast<std::size_t>(shape[d]);
    }
    return index;
}

// One call: the inputs in the entry's order (None where not given), the
// coefficient or, with details (and always for a calculator), a Result.
py::object call(const Binding& b, PyObject* tuple, bool details, py::handle errors, py::handle threads,
                int stacklevel) {
    const Entry& entry = *b.entry;
    const std::size_t n = entry.inputs.size();
    // PyTuple_GET_ITEM checks neither type nor length, so both are settled before any input is
    // read.
    if (!PyTuple_Check(tuple) || static_cast<std::size_t>(PyTuple_GET_SIZE(tuple)) != n) {
        throw py::type_error(prefix(entry) + "takes a tuple of " + std::to_string(n) + " inputs");
    }
    const auto arg = [tuple](std::size_t k) { return py::handle(PyTuple_GET_ITEM(tuple, k)); };

    bool scalar = true;
    // One input that is not a scalar sends the whole call down the array path, where the remaining
    // plain numbers are broadcast like arrays of no dimension.
    for (std::size_t k = 0; k < n; ++k) scalar = scalar && isScalar(arg(k));

    Sweep s;
    s.entry = &entry;
    s.inputUnits = b.inputUnits.data();
    s.outputUnits = b.outputUnits.data();
    // The sources below point into this array, so it has to live until the sweep has run.
    double scalars[kMaxInputs];
    std::vector<py::array> arrays;  // kept alive for the sweep
    if (scalar) {
        for (std::size_t k = 0; k < n; ++k) {
            const InputSpec& input = entry.inputs[k];
            const py::handle h = arg(k);
            if (h.is_none()) {
                if (input.required()) missing(entry, input);
                // No data pointer is set for an input left out. Its fallback is in the program's
                // units, unlike given values, which are in the caller's.
                s.sources[k].constant = input.fallback;
                continue;
            }
            if (PyUnicode_Check(h.ptr())) {
                // Checked here because choiceValue would otherwise report a string for a plain
                // number as a wrong choice from an empty list.
                if (input.domain != Domain::Choice) {
                    throw py::type_error(prefix(entry) + std::string(input.name) + " takes a number, not a string");
                }
                scalars[k] = choiceValue(entry, input, h);
            } else {
                scalars[k] = PyFloat_AsDouble(h.ptr());
                // -1.0 is both a valid number and the sign of failure, for example for an integer
                // too large for a double; only a pending Python error tells them apart.
                if (scalars[k] == -1.0 && PyErr_Occurred()) throw py::error_already_set();
            }
            s.sources[k].data = reinterpret_cast<const char*>(&scalars[k]);
        }
    } else {
        const py::module_ numpy = py::module_::import("numpy");
        py::list shapes;
        std::vector<std::size_t> given;
        for (std::size_t k = 0; k < n; ++k) {
            const InputSpec& input = entry.inputs[k];
            const py::handle h = arg(k);
            if (h.is_none()) {
                if (input.required()) missing(entry, input);
                s.sources[k].constant = input.fallback;
                continue;
            }
            const py::object values =
                input.domain == Domain::Choice ? choiceNumbers(entry, input, h) : py::reinterpret_borrow<py::object>(h);
            // An array that already holds doubles is used without a copy, whatever its strides;
            // other types are converted, and what cannot be converted raises NumPy's own error.
            arrays.push_back(py::array_t<double, py::array::forcecast>(values));
            shapes.append(arrays.back().attr("shape"));
            // Inputs left out have no array, so arrays and shapes are shorter than the entry's
            // list; given[i] leads from position i back to the input's number.
            given.push_back(k);
        }
        py::tuple shape;
        try {
            shape = numpy.attr("broadcast_shapes")(*shapes);
        } catch (const py::error_already_set& e) {
            // Only a mismatch of shapes is reworded, naming each given input with its shape;
            // another Python error goes on as it is.
            if (!e.matches(PyExc_ValueError)) throw;
            std::string which;
            for (std::size_t i = 0; i < given.size(); ++i) {
                which += (i > 0 ? ", " : "") + std::string(entry.inputs[given[i]].name) + " " +
                         std::string(py::repr(shapes[i]));
            }
            throw py::value_error(prefix(entry) + "the shapes of the inputs do not broadcast together: " + which);
        }
        // Has to come before the loop below, which writes into an array of fixed size.
        if (shape.size() > static_cast<std::size_t>(kMaxDims)) {
            throw py::value_error(prefix(entry) + "inputs of more than " + std::to_string(kMaxDims) + " dimensions");
        }
        for (py::handle extent : shape) s.shape[s.dims++] = extent.cast<std::ptrdiff_t>();
        for (std::size_t i = 0; i < given.size(); ++i) {
            // The view repeats values through strides of 0 instead of copying: doubles of shape
            // (3,) seen as (2, 3) get strides of 0 and 8 bytes. Every source can then be walked
            // over the same shape.
            py::array view = numpy.attr("broadcast_to")(arrays[i], shape);
            Source& source = s.sources[given[i]];
            source.data = static_cast<const char*>(view.data());
            std::copy_n(view.strides(), view.ndim(), source.strides.begin());
            // Keeps the view, which in turn holds on to the array under it, so that source.data
            // stays valid during the sweep.
            arrays[i] = view;
        }
    }
    const std::span<const std::ptrdiff_t> shape(s.shape.data(), static_cast<std::size_t>(s.dims));

    // A call of scalars, or of arrays of no dimension, is of one element.
    const bool single = s.dims == 0;
    s.stopAtError = raises(errors, single);

    // Without details only the coefficient is computed. An entry without one has no single number
    // to return, so all its outputs are wanted.
    const bool all = details || entry.coefficient < 0;
    for (std::size_t j = 0; j < entry.outputs.size(); ++j) {
        // From here on, results are counted by position in s.outputs, not by the entry's output
        // number: with coefficient 2 and no details, output 2 is result 0.
        if (all || static_cast<int>(j) == entry.coefficient) s.outputs[s.outputCount++] = static_cast<int>(j);
    }
    double scalarResults[kMaxOutputs];
    std::vector<py::array_t<double>> results;
    for (int j = 0; j < s.outputCount; ++j) {
        if (scalar) {
            s.results[j] = &scalarResults[j];
        } else {
            results.emplace_back(std::vector<py::ssize_t>(shape.begin(), shape.end()));
            // The pointer is to NumPy's buffer, not into the vector, so it survives the vector
            // growing as further arrays are added.
            s.results[j] = results.back().mutable_data();
        }
    }

    Tally tally;
    if (scalar) {
        tally = run(s);
    } else {
        s.threads = threadCount(threads);
        // Lets other Python threads run during the sweep. Everything that needs Python, such as
        // allocating the result arrays, is done beforehand, and the lock is taken back at the end
        // of this block, also on an exception, before tell raises or warns.
        py::gil_scoped_release unlocked;
        tally = run(s);
    }
    // Comes before any result is handed out, so a call that raises returns no numbers.
    tell(b, s.stopAtError, shape, tally, stacklevel);

    const auto value = [&](std::size_t j) -> py::object {
        if (scalar) return py::float_(scalarResults[j]);
        // An array call of no dimension gives a plain Python float through item(), as a scalar
        // call does, not an array.
        return single ? results[j].attr("item")() : results[j];
    };
    // Here s.outputs holds just the coefficient, so it is result 0.
    if (!all) return value(0);

    py::dict outputs, inputs;
    for (int j = 0; j < s.outputCount; ++j) outputs[py::str(entry.outputs[s.outputs[j]].name)] = value(j);
    for (std::size_t k = 0; k < n; ++k) {
        const InputSpec& input = entry.inputs[k];
        // A given input goes back as the caller's own object, so a choice named by a string stays
        // a string; one left out shows the fallback in the caller's units.
        inputs[py::str(input.name)] = arg(k).is_none() ? py::float_(inUnits(input.quantity, input.fallback, b.si))
                                                       : py::reinterpret_borrow<py::object>(arg(k));
    }
    py::list reports;
    for (const ReportGroup& g : tally.groups) {
        reports.append(py::make_tuple(kindName(g.first.kind), g.first.unit, g.first.input,
                                      sentence(g.first, entry, b.si), g.count,
                                      single ? py::none() : indexTuple(g.index, shape)));
    }
    return b.result(outputs, inputs, reports);
}

// A binding travels to Python as a capsule of this name, which tells it
// from any other capsule.
constexpr const char* kBindingName = "vantrosk._core.Binding";

py::capsule makeBinding(std::string_view code, bool si, py::object warning, py::object result) {
    // The capsule owns the binding and deletes it when Python drops the last reference. It stores
    // the name as a pointer without copying it, so the name must be a constant that outlives every
    // capsule.
    return py::capsule(
        new Binding(bind(code, si, std::move(warning), std::move(result))), kBindingName,
        [](PyObject* capsule) { delete static_cast<Binding*>(PyCapsule_GetPointer(capsule, kBindingName)); });
}

// call(binding, inputs, details, errors, threads, stacklevel), as a function
// of Python's own calling convention: for a call of scalars it costs about
// 100 ns less than pybind11's dispatch, a fifth of the whole call.
PyObject* callEntry(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    // No C++ exception may leave this function, since its caller is CPython's C code; each one
    // becomes a Python error and a null return.
    try {
        if (nargs != 6) throw py::type_error("call takes 6 arguments");
        const auto* b = static_cast<const Binding*>(PyCapsule_GetPointer(args[0], kBindingName));
        // Each step is skipped once an earlier one has failed, so no Python function is called
        // with an error pending, and the single check below catches a wrong capsule, a failed
        // truth test and a bad stacklevel alike.
        const int details = b == nullptr ? -1 : PyObject_IsTrue(args[2]);
        const long stacklevel = details < 0 ? -1 : PyLong_AsLong(args[5]);
        if (PyErr_Occurred()) throw py::error_already_set();
        // release() passes the reference on to the interpreter; otherwise the result would be
        // dropped on return.
        return call(*b, args[1], details != 0, args[3], args[4], static_cast<int>(stacklevel)).release().ptr();
    } catch (py::error_already_set& e) {
        e.restore();
    } catch (const py::builtin_exception& e) {
        // Both pybind11 types derive from std::exception, so they must be caught before it, or a
        // ValueError would reach Python as a RuntimeError.
        e.set_error();
    } catch (const std::exception& e) {
        PyErr_SetString(PyExc_RuntimeError, e.what());
    }
    return nullptr;
}

// CPython keeps a pointer to the description of a function made from it;
// it takes a pointer to non-const, but never writes through it.
const PyMethodDef kCallDefinition = {"call", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&callEntry)),
                                     METH_FASTCALL,
                                     "Computes an entry from its inputs in its order (None: not given)."};

}  // namespace
}  // namespace vantrosk::python

PYBIND11_MODULE(_core, m) {
    using namespace vantrosk::python;
    m.doc() = "The VANTROSK library's catalogue and its computation, for the vantrosk package.";
    m.def("entries", &describeCatalogue, py::arg("si"),
          "Every entry of the catalogue as dictionaries, in SI or in the program's units.");
    m.def("bind", &makeBinding, py::arg("code"), py::arg("si"), py::arg("warning"), py::arg("result"),
          "One entry of the catalogue in one system of units, for call().");
    // PyCFunction_NewEx returns a new reference, which reinterpret_steal takes over without
    // counting it again. The module's name is passed along so that the function reports where it
    // belongs.
    m.add_object("call", py::reinterpret_steal<py::object>(PyCFunction_NewEx(const_cast<PyMethodDef*>(&kCallDefinition),
                                                                             nullptr, m.attr("__name__").ptr())));
    m.def(
        "to_si", [](std::string_view quantity, double value) { return vantrosk::toSI(quantityNamed(quantity), value); },
        py::arg("quantity"), py::arg("value"), "A value of a quantity in the program's unit, in SI.");
    // vectorize lets the scalar function take numbers or arrays, broadcasting the two arguments
    // against each other.
    m.def("velocity_pressure", py::vectorize(&vantrosk::velocityPressureSI), py::arg("rho"), py::arg("v"),
          "The velocity pressure rho v**2 / 2 [Pa] of a density [kg/m3] and a velocity [m/s].");
    m.attr("KV_PER_CV") = vantrosk::kKvPerCv;
}
