/*
 * Turns the answers files into one long string of keystrokes that drives the interactive program.
 * AnswerScript parses a file into lines of pieces with alternatives, benchUnits gathers a script
 * for each menu item that has a file, and benchSession visits the units in turn, adding the menu
 * navigation between them. The navigation strings mirror the program's prompts and pauses exactly:
 * one newline too many or too few shifts each later answer to the wrong prompt.
 */
#include "session_script.h"

#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "program/duct_menu.h"
#include "program/family_menu.h"
#include "program/piping_menu.h"

namespace vantrosk::bench {
namespace {

// The answer of a line: up to a '#' that opens it or follows a blank, less
// the blanks before that.
std::string_view withoutComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word stays: "a#b" is kept whole, while "4.5 # inches" becomes "4.5".
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ')) {
            line = line.substr(0, i);
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            break;
        }
    }
    return line;
}

// Returns at least one part, even for empty text, so a group "{}" has one empty alternative and
// the remainder in appendRepetition never divides by zero.
std::vector<std::string> splitAtCommas(std::string_view text) {
    std::vector<std::string> parts;
    for (;;) {
        const size_t comma = text.find(',');
        parts.emplace_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

constexpr int32_t kPiping = 1;
constexpr int32_t kDuctwork = 2;
constexpr int32_t kExit = 3;

// From a unit's navigation prompt back to the main menu: main menu, the
// notes' pause, two empty selections and the quit answer.
constexpr std::string_view kToMainMenu = "2\n\n\n\nq\n";

}  // namespace

AnswerScript::AnswerScript(std::string_view text) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = withoutComment(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        // A blank or comment line still adds an entry without pieces, which plays as a bare Enter.
        std::vector<Piece>& pieces = lines_.emplace_back();
        while (!line.empty()) {
            const size_t open = line.find('{');
            // Plain text before a group, or the whole rest when there is no group, becomes a piece
            // with a single alternative.
            if (open != 0) {
                pieces.push_back({{std::string(line.substr(0, open))}});
                if (open == std::string_view::npos) break;
                line.remove_prefix(open);
            }
            const size_t close = line.find('}');
            if (close == std::string_view::npos) throw std::invalid_argument("a '{' without its '}'");
            Piece group{splitAtCommas(line.substr(1, close - 1))};
            // Groups of 2 and 3 alternatives repeat together after 6 repetitions.
            period_ = std::lcm(period_, group.alternatives.size());
            pieces.push_back(std::move(group));
            line.remove_prefix(close + 1);
        }
    }
}

void AnswerScript::appendRepetition(size_t n, std::string& session) const {
    for (const std::vector<Piece>& pieces : lines_) {
        for (const Piece& piece : pieces) session += piece.alternatives[n % piece.alternatives.size()];
        session += '\n';
    }
}

std::vector<BenchUnit> benchUnits(const std::filesystem::path& itemsFolder) {
    std::vector<BenchUnit> units;
    const FamilyMenu* menus[] = {&pipingMenu(), &ductworkMenu()};
    for (int32_t family = kPiping; family <= kDuctwork; ++family) {
        for (int32_t item = 1; item <= kMenuItems; ++item) {
            const std::string code(menuItem(*menus[family - 1], item).code);
            const std::filesystem::path path = itemsFolder / (code + ".answers");
            // Items without an answers file are left out of the session.
            if (!std::filesystem::exists(path)) continue;
            try {
                units.push_back({family, item, code, AnswerScript(readFile(path))});
            } catch (const std::invalid_argument& fault) {
                throw std::invalid_argument(path.string() + ": " + fault.what());
            }
        }
    }
    return units;
}

std::string benchSession(const std::vector<BenchUnit>& units, int64_t computations, int64_t perVisit) {
    std::string session = "\n";  // colours on
    // Counted per unit across visits, so a unit resumes its alternatives where it stopped. With
    // two units, 10 computations and 4 per visit, the first plays repetitions 0 to 3, the second 0
    // to 3, then the first 4 and 5.
    std::vector<size_t> repetitions(units.size(), 0);
    int32_t family = 0;
    size_t last = units.size();
    // perVisit must be at least 1, since only the inner loop brings computations down.
    for (size_t visit = 0; computations > 0 && !units.empty(); ++visit) {
        const size_t index = visit % units.size();
        const BenchUnit& unit = units[index];
        if (unit.family != family) {
            if (family != 0) session += kToMainMenu;
            family = unit.family;
            // The family, the panel's and the notes' pauses, the item.
            session += std::to_string(family) + "\n\n\n" + std::to_string(unit.item) + "\n";
        } else if (index != last) {
            // The next-item answer works only when the menu's neighbour is the wanted unit;
            // otherwise the way leads through the main menu.
            if (neighbourItem(units[last].item, kNext) == unit.item) {
                session += "1\n";
            } else {
                session += "2\n\n" + std::to_string(unit.item) + "\n";
            }
        }
        last = index;
        for (int64_t n = 0; n < perVisit && computations > 0; ++n, --computations) {
            unit.script.appendRepetition(repetitions[index]++, session);
        }
    }
    if (family != 0) session += kToMainMenu;
    session += std::to_string(kExit) + "\n";
    return session;
}

}  // namespace vantrosk::bench
