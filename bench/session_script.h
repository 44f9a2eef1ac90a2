// The benchmark's scripted session: the answers of many computations in the
// units of both families, as a user would type them, built from one answers
// file per unit (bench/items/CODE.answers).
//
// An answers file holds the answer lines of one computation, from the answer
// to the unit's navigation prompt through the answer to its result screen's
// pause, and leaves the unit at its navigation prompt again. A " #" (or a '#'
// opening the line) starts a comment. A number may be written as {a,b,c}: on
// the n-th repetition of the unit every such group takes its alternative n
// modulo its count, so the inputs vary from one computation to the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vantrosk::bench {

class AnswerScript {
public:
    explicit AnswerScript(std::string_view text);

    // The answer lines of the n-th repetition, each ended by a line end.
    void appendRepetition(size_t n, std::string& session) const;

    // After this many repetitions every group has come back to its first
    // alternative.
    size_t period() const { return period_; }

private:
    // A line is a run of pieces: fixed text, or a group of alternatives.
    struct Piece {
        std::vector<std::string> alternatives;  // one for fixed text
    };
    std::vector<std::vector<Piece>> lines_;
    size_t period_ = 1;
};

// A menu item that has an answers file.
struct BenchUnit {
    int32_t family;  // the main menu's answer: 1 piping, 2 ductwork
    int32_t item;    // its number in the family's menu
    std::string code;
    AnswerScript script;
};

// Every item of both menus, in menu order, piping first, that has an answers
// file in the folder. The calculators (and the tees and wyes) count once in
// each family.
std::vector<BenchUnit> benchUnits(const std::filesystem::path& itemsFolder);

// The whole session: start-up, then visits to the units in turn, each for
// perVisit computations (the last visit may be shorter), stepping to the next
// item with "next" where it is the neighbour, through the menu otherwise,
// and changing family through the main menu; then the exit. It holds exactly
// the given number of computations.
std::string benchSession(const std::vector<BenchUnit>& units, int64_t computations, int64_t perVisit);

}  // namespace vantrosk::bench
