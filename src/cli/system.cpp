// system: a CSV file of fittings, one a line, each given its coefficient,
// the velocity that coefficient is referred to, the velocity pressure there
// and the pressure drop at the line's flow; then the system's total.
//
// The header names the columns: `code`, the flow `q` or the velocity `v`,
// optionally `rho` and `name`, and the fittings' inputs by their catalogue
// names. The lines are read in runs, computed on several threads and written
// in their order (cli/line_batches.h).
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/drop.h"
#include "cli/error_lines.h"
#include "cli/json.h"
#include "cli/line_batches.h"
#include "cli/output.h"
#include "cli/values.h"
#include "cli/warnings.h"

namespace vantrosk::cli {
namespace {

// The columns that are no fitting's input.
constexpr std::string_view kCodeColumn = "code", kNameColumn = "name", kFlowColumn = "q", kVelocityColumn = "v",
                           kDensityColumn = "rho";

// A volume flow as a line gives it: the one value of a line that no entry
// of the catalogue describes.
constexpr InputSpec kFlowInput{"q", "volume flow", Quantity::Flow, Domain::NonNegative, 0.0f, INFINITY, NAN};

// The fluid of the lines that give no rho of their own.
struct Fluid {
    float rho = NAN;  // lb/ft3; NaN when none is given
    Reports reports;  // PROPRT's warnings about the fluid at its temperature
};

bool isFitting(const Entry& entry) { return entry.coefficient >= 0; }

bool isAnyFittingsInput(std::string_view name) {
    for (const Entry& entry : catalogue()) {
        if (isFitting(entry) && inputIndex(entry, name) >= 0) return true;
    }
    return false;
}

// The header's columns by what they hold; -1 where it has none.
struct Header {
    int code = -1, name = -1, q = -1, v = -1, rho = -1;
    size_t fields = 0;
    std::vector<std::pair<std::string, int>> inputs;  // an input's name and its column

    int inputColumn(std::string_view input) const {
        for (const auto& [name, column] : inputs) {
            if (name == input) return column;
        }
        return -1;
    }
};

// Reads the header; false when no line can be computed by it. A column that
// is nothing a line can give is said and then passed over.
bool readHeader(CsvReader& reader, ErrorLines& errors, std::string_view fileName, Header& header) {
    if (!reader.next()) {
        errors.say("the file is empty: its first line must name the columns");
        return false;
    }
    errors.at(fileName, reader.line());
    if (!reader.malformed().empty()) {
        errors.say(reader.malformed());
        return false;
    }
    header.fields = reader.fields().size();
    for (size_t i = 0; i < header.fields; ++i) {
        const std::string_view name = trimmed(reader.fields()[i]);
        const int column = static_cast<int>(i);
        int* role = name == kCodeColumn       ? &header.code
                    : name == kNameColumn     ? &header.name
                    : name == kFlowColumn     ? &header.q
                    : name == kVelocityColumn ? &header.v
                    : name == kDensityColumn  ? &header.rho
                                              : nullptr;
        const bool twice = role ? *role >= 0 : header.inputColumn(name) >= 0;
        if (twice) {
            errors.say(name, "is a column twice; the second is passed over");
        } else if (role) {
            *role = column;
        } else if (isAnyFittingsInput(name)) {
            header.inputs.emplace_back(name, column);
        } else {
            errors.say(name.empty() ? "(empty)" : name,
                       "is no input of any fitting, nor code, name, q, v or rho; the column is passed over");
        }
    }
    if (header.code < 0) errors.say("the header has no code column");
    if (header.q < 0 && header.v < 0) errors.say("the header has neither a q (flow) nor a v (velocity) column");
    return header.code >= 0 && (header.q >= 0 || header.v >= 0);
}

// Where a fitting's values stand on a line.
struct FittingColumns {
    std::array<int, kMaxInputs> columns{};  // each input's column, -1 when the header has none
    int area = -1;                          // the output its coefficient is referred to
};

// What every line is computed by, fixed once the header is read: shared by
// the workers, and only read.
struct Plan {
    Plan(const DropRelation& relation, const Fluid& fluid, const Header& header, std::string_view fileName)
        : relation(relation), fluid(fluid), header(header), fileName(fileName) {
        for (const Entry& entry : catalogue()) {
            byCode.emplace(entry.code, &entry);
            FittingColumns& c = columns.emplace_back();
            if (!isFitting(entry)) continue;
            for (size_t i = 0; i < entry.inputs.size(); ++i) c.columns[i] = header.inputColumn(entry.inputs[i].name);
            c.area = outputIndex(entry, entry.outputs[entry.coefficient].referredTo);
        }
    }

    const FittingColumns& columnsOf(const Entry& entry) const {
        return columns[static_cast<size_t>(&entry - catalogue().data())];
    }

    const DropRelation& relation;
    const Fluid& fluid;
    const Header& header;
    std::string_view fileName;
    std::unordered_map<std::string_view, const Entry*> byCode;
    std::vector<FittingColumns> columns;  // by the entry's place in the catalogue
};

// One computed line, as the writer takes it.
struct LineResult {
    long line = 0;
    std::string_view name;
    const Entry* entry = nullptr;
    float rho = 0;
    const Drop* drop = nullptr;
    // Its warnings: the fluid's (when the line takes the fluid given once),
    // the fitting's and VPRESS's.
    std::array<const Reports*, 3> warnings{};

    bool hasWarnings() const {
        for (const Reports* reports : warnings) {
            if (!reports) continue;
            for (const Report& r : *reports) {
                if (!isError(r)) return true;
            }
        }
        return false;
    }
    std::vector<std::string> sentences() const {
        std::vector<std::string> all;
        for (const Reports* reports : warnings) {
            if (!reports) continue;
            for (std::string& s : warningsOf(*reports)) all.push_back(std::move(s));
        }
        return all;
    }
};

// The numbers of a line, with their quantities (for units) and names.
struct NumberColumn {
    std::string_view name;
    Quantity quantity;
    float Drop::*member;  // nullptr for rho, which is the line's, not the drop's
};
constexpr NumberColumn kNumbers[] = {
    {"K", Quantity::None, &Drop::K},     {"area", Quantity::Area, &Drop::area}, {"rho", Quantity::Density, nullptr},
    {"v", Quantity::Velocity, &Drop::v}, {"Pv", Quantity::Pressure, &Drop::Pv}, {"dp", Quantity::Pressure, &Drop::dp},
};

// The system's output in its format: a head, one entry per good line, and
// the total. Each line's JSON object comes after a comma, which the first
// one's writer drops.
class Writer {
public:
    Writer(const SystemOptions& options, bool named) : options_(options), named_(named) {}

    void head(Output& out) const;
    void line(const LineResult& r, Output& out) const;
    void end(double total, long good, long bad, Output& out) const;

private:
    static constexpr size_t kLineWidth = 7, kNameWidth = 16, kCodeWidth = 8, kCoefficientWidth = 12, kNumberWidth = 14;

    float shown(const NumberColumn& c, const LineResult& r) const {
        return shownIn(options_.units, c.quantity, c.member ? r.drop->*c.member : r.rho);
    }
    static std::string_view coefficientName(const LineResult& r) { return r.entry->outputs[r.entry->coefficient].name; }

    const SystemOptions& options_;
    bool named_;
};

void Writer::head(Output& out) const {
    switch (options_.format) {
        case Format::Table:
            out.right("line", kLineWidth).put(' ');
            if (named_) out.padded("name", kNameWidth);
            out.padded("code", kCodeWidth).padded("coefficient", kCoefficientWidth);
            for (const NumberColumn& c : kNumbers) out.put(' ').right(c.name, kNumberWidth);
            out.put('\n').right("", kLineWidth).put(' ');
            if (named_) out.padded("", kNameWidth);
            out.padded("", kCodeWidth).padded("", kCoefficientWidth);
            for (const NumberColumn& c : kNumbers)
                out.put(' ').right(symbolIn(options_.units, c.quantity), kNumberWidth);
            out.put('\n');
            break;
        case Format::Csv:
            out.put("line,");
            if (named_) out.put("name,");
            out.put("code,coefficient,");
            for (const NumberColumn& c : kNumbers) out.put(c.name).put(',');
            out.put("warnings\n");
            break;
        case Format::Json: {
            Json units = Json::object();
            for (const NumberColumn& c : kNumbers) {
                if (c.quantity != Quantity::None)
                    units[std::string(c.name)] = std::string(symbolIn(options_.units, c.quantity));
            }
            out.put("{\"units\":").put(units.dump()).put(",\"lines\":[");
            break;
        }
    }
}

void Writer::line(const LineResult& r, Output& out) const {
    switch (options_.format) {
        case Format::Table:
            out.column(r.line, kLineWidth).put(' ');
            if (named_) out.padded(r.name, kNameWidth);
            out.padded(r.entry->code, kCodeWidth).padded(coefficientName(r), kCoefficientWidth);
            for (const NumberColumn& c : kNumbers) out.put(' ').column(shown(c, r), kNumberWidth);
            out.put('\n');
            if (r.hasWarnings()) {
                for (const std::string& s : r.sentences()) out.put("        warning: ").put(s).put('\n');
            }
            break;
        case Format::Csv:
            out.integer(r.line).put(',');
            if (named_) out.csvField(r.name).put(',');
            out.put(r.entry->code).put(',').put(coefficientName(r)).put(',');
            for (const NumberColumn& c : kNumbers) out.number(shown(c, r)).put(',');
            if (r.hasWarnings()) out.csvField(joined(r.sentences()));
            out.put('\n');
            break;
        case Format::Json: {
            Json line = Json::object();
            line["line"] = r.line;
            if (named_) line["name"] = std::string(r.name);
            line["code"] = std::string(r.entry->code);
            line["coefficient"] = std::string(coefficientName(r));
            for (const NumberColumn& c : kNumbers) line[std::string(c.name)] = shown(c, r);
            line["warnings"] = r.sentences();
            // A name is the file's bytes: those that are no UTF-8 are written
            // as U+FFFD, as JSON has no other way to hold them.
            out.put(",\n").put(line.dump(-1, ' ', false, Json::error_handler_t::replace));
            break;
        }
    }
}

void Writer::end(double total, long good, long bad, Output& out) const {
    const float dp = shownIn(options_.units, Quantity::Pressure, static_cast<float>(total));
    switch (options_.format) {
        case Format::Table: {
            const size_t before = kLineWidth + 1 + (named_ ? kNameWidth : 0) + kCodeWidth + kCoefficientWidth +
                                  (std::size(kNumbers) - 1) * (kNumberWidth + 1);
            out.padded("total", before).put(' ').column(dp, kNumberWidth);
            out.put("  (").integer(good).put(good == 1 ? " line" : " lines");
            if (bad > 0) out.put("; ").integer(bad).put(bad == 1 ? " bad line" : " bad lines").put(" left out");
            out.put(")\n");
            break;
        }
        case Format::Csv:
            out.put("total,");
            if (named_) out.put(',');
            out.put(",,");
            for (size_t i = 0; i + 1 < std::size(kNumbers); ++i) out.put(',');
            out.number(dp).put(",\n");
            break;
        case Format::Json: {
            Json summary = Json::object();
            summary["dp"] = dp;
            summary["lines"] = good;
            summary["bad_lines"] = bad;
            out.put(good > 0 ? "\n" : "").put("],\"total\":").put(summary.dump()).put("}\n");
            break;
        }
    }
}

// The density of the lines that give none: --density, or --fluid at
// --temperature through the PROPRT entry. False, having said why, when the
// options give none that stands.
bool fluidOf(const SystemOptions& options, const DropRelation& relation, ErrorLines& errors, Fluid& fluid) {
    if (!options.density.empty()) {
        const ValueRead read = readValue(relation.density(), options.density);
        if (read.status != ValueRead::Status::Value) {
            errors.say("--density", whyNotAValue(relation.density(), options.density));
            return false;
        }
        // Its warnings, if any, come with each line's velocity pressure.
        const Reports check = relation.checkDensity(read.value);
        errors.sayErrors(check);
        fluid.rho = read.value;
        return check.ok();
    }
    if (options.fluid.empty()) return true;
    const Entry* proprt = findEntry("PROPRT");
    const int t = proprt ? inputIndex(*proprt, "t") : -1;
    const int kind = proprt ? inputIndex(*proprt, "fluid") : -1;
    const int density = proprt ? outputIndex(*proprt, "density") : -1;
    if (t < 0 || kind < 0 || density < 0) {
        errors.say("--fluid", "the catalogue has no PROPRT entry with the inputs t and fluid and the output density");
        return false;
    }
    float values[kMaxInputs];
    std::fill_n(values, proprt->inputs.size(), NAN);
    const std::pair<int, const std::string*> given[] = {{kind, &options.fluid}, {t, &options.temperature}};
    bool read = true;
    for (const auto& [input, text] : given) {
        const InputSpec& spec = proprt->inputs[input];
        const ValueRead value = readValue(spec, *text);
        if (value.status == ValueRead::Status::Value) {
            values[input] = value.value;
        } else {
            errors.say(input == kind ? "--fluid" : "--temperature", whyNotAValue(spec, *text));
            read = false;
        }
    }
    if (!read) return false;
    const Evaluation properties = evaluate(*proprt, std::span<const float>(values, proprt->inputs.size()));
    errors.sayErrors(properties.reports);
    fluid.rho = properties.values[density];
    fluid.reports = properties.reports;
    return properties.ok();
}

// What is wrong with the lines of a batch, kept with it until it is written.
class BatchComplaints : public Complaints {
public:
    explicit BatchComplaints(LineBatch& batch) : Complaints("vantrosk system: "), batch_(batch) {}

protected:
    void emit(std::string line) override { batch_.complaints.push_back({batch_.out.text().size(), std::move(line)}); }

private:
    LineBatch& batch_;
};

// Computes one line of a batch into it: its result, or what is wrong with it.
class LineComputer {
public:
    LineComputer(const Plan& plan, const Writer& writer, LineBatch& batch)
        : plan_(plan), writer_(writer), batch_(batch), errors_(batch) {}

    // Computes line `number`, whose text is `text` unless it is too long.
    void line(long number, std::span<char> text, bool tooLong);

private:
    std::string_view field(int column) const {
        return column >= 0 && static_cast<size_t>(column) < record_.count ? record_.fields[column] : std::string_view{};
    }
    const Entry* fitting(std::string_view code);
    bool flow(Flow& given);
    bool density(float& rho, bool& ownDensity);

    const Plan& plan_;
    const Writer& writer_;
    LineBatch& batch_;
    BatchComplaints errors_;
    Record record_;
};

const Entry* LineComputer::fitting(std::string_view code) {
    const auto found = plan_.byCode.find(code);
    if (found == plan_.byCode.end()) {
        errors_.say(kCodeColumn,
                    code.empty() ? "no code is given"
                                 : "no fitting has the code '" + std::string(code) + "' (vantrosk list shows them)");
        return nullptr;
    }
    if (!isFitting(*found->second)) {
        errors_.say(kCodeColumn, std::string(code) + " is a calculator, not a fitting");
        return nullptr;
    }
    return found->second;
}

bool LineComputer::flow(Flow& given) {
    const std::string_view q = trimmed(field(plan_.header.q)), v = trimmed(field(plan_.header.v));
    if (!q.empty() && !v.empty()) {
        errors_.say("q, v", "give the flow q or the velocity v, not both");
        return false;
    }
    if (q.empty() && v.empty()) {
        errors_.say("q, v", "neither the flow q nor the velocity v is given");
        return false;
    }
    const InputSpec& spec = q.empty() ? plan_.relation.velocity() : kFlowInput;
    const ValueRead read = readValue(spec, q.empty() ? v : q);
    if (read.status != ValueRead::Status::Value) {
        errors_.say(spec.name, whyNotAValue(spec, q.empty() ? v : q));
        return false;
    }
    if (!q.empty() && read.value < 0) {
        errors_.say(kFlowColumn, "q = " + numberText(read.value) + " must be 0 or more");
        return false;
    }
    given = {q.empty() ? Flow::Given::Velocity : Flow::Given::Volume, read.value};
    return true;
}

bool LineComputer::density(float& rho, bool& ownDensity) {
    const std::string_view text = field(plan_.header.rho);
    const ValueRead read = readValue(plan_.relation.density(), text);
    ownDensity = read.status != ValueRead::Status::Empty;
    if (read.status == ValueRead::Status::Value) {
        rho = read.value;
        return true;
    }
    if (ownDensity) {
        errors_.say(kDensityColumn, whyNotAValue(plan_.relation.density(), text));
        return false;
    }
    if (std::isnan(plan_.fluid.rho)) {
        errors_.say(kDensityColumn, "no density is given: a rho column, --density or --fluid gives one");
        return false;
    }
    rho = plan_.fluid.rho;
    return true;
}

void LineComputer::line(long number, std::span<char> text, bool tooLong) {
    ++batch_.lines;
    errors_.at(plan_.fileName, number);
    const int before = errors_.count();
    splitRecord(text, tooLong, record_);
    if (!record_.malformed.empty()) {
        errors_.say(record_.malformed);
        return;
    }
    if (record_.count > plan_.header.fields) {
        errors_.say("the line has " + std::to_string(record_.count) + " fields, more than the header's " +
                    std::to_string(plan_.header.fields));
        return;
    }
    const Entry* entry = fitting(trimmed(field(plan_.header.code)));
    if (!entry) return;
    const FittingColumns& columns = plan_.columnsOf(*entry);

    float values[kMaxInputs];
    for (size_t i = 0; i < entry->inputs.size(); ++i) {
        const InputSpec& spec = entry->inputs[i];
        const std::string_view text = field(columns.columns[i]);
        const ValueRead read = readValue(spec, text);
        values[i] = read.status == ValueRead::Status::Value ? read.value : NAN;
        if (read.status == ValueRead::Status::Invalid || read.status == ValueRead::Status::OutOfRange) {
            errors_.say(spec.name, whyNotAValue(spec, text));
        }
    }
    Flow given;
    float rho = NAN;
    bool ownDensity = false;
    const bool flowRead = flow(given);
    const bool densityRead = density(rho, ownDensity);
    if (!flowRead || !densityRead || errors_.count() > before) return;

    const Evaluation result = evaluate(*entry, std::span<const float>(values, entry->inputs.size()));
    if (!result.ok()) {
        errors_.sayErrors(result.reports);
        return;
    }
    const Drop drop = plan_.relation.drop(result.values[entry->coefficient], result.values[columns.area], given, rho);
    if (!drop.ok()) {
        errors_.sayErrors(drop.reports);
        return;
    }
    if (!std::isfinite(drop.dp)) {
        errors_.say("dp", "the pressure drop K × Pv is too large for single precision");
        return;
    }
    batch_.numbers.push_back(drop.dp);
    writer_.line({.line = number,
                  .name = trimmed(field(plan_.header.name)),
                  .entry = entry,
                  .rho = rho,
                  .drop = &drop,
                  .warnings = {ownDensity ? nullptr : &plan_.fluid.reports, &result.reports, &drop.reports}},
                 batch_.out);
}

// Writes the batches in order: each line's output with what was wrong
// between, and the total of the drops in the lines' order, so that neither
// depends on how the lines fell into batches.
class BatchWriter {
public:
    BatchWriter(const SystemOptions& options, Output& out, ErrorLines& errors)
        : json_(options.format == Format::Json), out_(out), errors_(errors) {}

    void write(LineBatch& batch);

    double total() const { return total_; }
    long good() const { return good_; }
    long bad() const { return bad_; }

private:
    bool json_;
    Output& out_;
    ErrorLines& errors_;
    double total_ = 0;
    long good_ = 0, bad_ = 0;
};

void BatchWriter::write(LineBatch& batch) {
    const std::string& text = batch.out.text();
    // The first line's JSON object has no comma before it.
    size_t from = json_ && good_ == 0 && !batch.numbers.empty() ? 1 : 0;
    for (const LineBatch::Complaint& c : batch.complaints) {
        if (c.at > from) out_.put(std::string_view(text).substr(from, c.at - from));
        from = std::max(from, c.at);
        errors_.write(c.line);
    }
    out_.put(std::string_view(text).substr(from));
    // Written at once: a batch of a file is large anyway, and one of a pipe
    // holds the lines that have come, whose results are then due.
    out_.flush();
    for (float dp : batch.numbers) total_ += dp;
    good_ += static_cast<long>(batch.numbers.size());
    bad_ += batch.lines - static_cast<long>(batch.numbers.size());
}

unsigned workersFor(const SystemOptions& options) {
    if (options.workers > 0) return options.workers;
    return std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
}

}  // namespace

int runSystem(const SystemOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    Output text(*out.rdbuf());
    const bool standardInput = options.file == "-";
    const std::string fileName = standardInput ? "standard input" : options.file;
    ErrorLines errors(err, text, "vantrosk system: ");

    const std::optional<DropRelation> relation = DropRelation::fromCatalogue();
    if (!relation) {
        errors.say("the catalogue has no VPRESS entry with the inputs rho and v and the output Pv");
        return kStatusBadValue;
    }
    Fluid fluid;
    if (!fluidOf(options, *relation, errors, fluid)) return kStatusUsage;

    errors.at(fileName, 0);
    // The file's own buffer, large, so that each read brings many lines.
    std::filebuf file;
    const auto fileBuffer = std::make_unique<char[]>(kMaxLine);
    if (!standardInput) {
        file.pubsetbuf(fileBuffer.get(), kMaxLine);
        if (!file.open(options.file, std::ios::in | std::ios::binary)) {
            errors.say("cannot open it: " + std::generic_category().message(errno));
            return kStatusBadValue;
        }
    }
    CsvReader reader(standardInput ? *in.rdbuf() : file);
    try {
        Header header;
        if (!readHeader(reader, errors, fileName, header)) return kStatusBadValue;
        if (header.rho < 0 && std::isnan(fluid.rho)) {
            errors.at(fileName, 0);
            errors.say("no density is given: --fluid and --temperature, --density, or a rho column give one");
            return kStatusUsage;
        }
        const Writer writer(options, header.name >= 0);
        const Plan plan(*relation, fluid, header, fileName);
        writer.head(text);
        text.flush();
        BatchWriter batches(options, text, errors);
        computeInOrder(
            reader.lines(), workersFor(options),
            [&](LineBatch& batch) {
                LineComputer computer(plan, writer, batch);
                if (batch.run.tooLong) {
                    computer.line(batch.run.first, {}, true);
                    return;
                }
                LinesIn lines(batch.bytes, batch.run.first);
                while (lines.next()) computer.line(lines.number(), lines.text(), lines.tooLong());
            },
            [&](LineBatch& batch) { batches.write(batch); });
        writer.end(batches.total(), batches.good(), batches.bad(), text);
        text.flush();
        return batches.bad() > 0 || errors.count() > 0 ? kStatusBadValue : kStatusOk;
    } catch (const std::ios_base::failure& failure) {
        // A file that opens but cannot be read, such as a folder.
        errors.at(fileName, 0);
        errors.say("cannot read it: " + failure.code().message());
        return kStatusBadValue;
    }
}

}  // namespace vantrosk::cli
