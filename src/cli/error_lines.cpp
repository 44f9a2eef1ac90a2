/*
 * Builds each complaint as one whole line, counts it and hands it to emit(), which in ErrorLines
 * sends it to the error stream.
 */
#include "cli/error_lines.h"

namespace vantrosk::cli {

void Complaints::say(std::string_view field, std::string_view what) {
    std::string line = prefix_;
    if (!file_.empty()) line.append(file_);
    if (line_ > 0) line.append(":").append(std::to_string(line_));
    if (!file_.empty()) line.append(": ");
    if (!field.empty()) line.append(field).append(": ");
    line.append(what).append("\n");
    ++count_;
    emit(std::move(line));
}

void Complaints::sayErrors(const Reports& reports) {
    for (const Report& report : reports) {
        // Reports that are not errors are neither written nor counted.
        if (!isError(report)) continue;
        say(report.kind == Report::Kind::InvalidInput ? report.input : std::string_view{}, describe(report));
    }
}

void ErrorLines::write(std::string_view line) {
    // Flushing the results first keeps them ahead of the complaint.
    out_.flush();
    err_.sputn(line.data(), static_cast<std::streamsize>(line.size()));
    err_.pubsync();
}

}  // namespace vantrosk::cli
