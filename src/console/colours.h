// The colour-code table ANSCOD and the clear-screen code CLSCOD.
//
// Screens write colour codes as text inside their records. Every code has
// eight cells; the cells after its last character are NULs, which go to the
// console as blanks so that each still takes one column. Answering 1 to the
// start-up question blanks the whole table for the rest of the run.
#pragma once

#include <array>
#include <cassert>
#include <string_view>

namespace vantrosk {

// Colours by role, numbered as their codes in the table.
enum class Colour : int {
    Red = 7,       // error reports
    Green = 8,     // titles
    Yellow = 9,    // menus, navigation, confirmation, the pause line
    Magenta = 11,  // one line of the fluid-property table
    Cyan = 12,     // input prompts
    White = 13,    // answers and results
};

inline constexpr std::string_view CLSCOD = "\x1b[2J";
inline constexpr std::string_view kBoldCode = "\x1b[1m";

class ColourTable {
public:
    static constexpr int kCodes = 14;
    static constexpr int kCells = 8;

    ColourTable();

    // Every code, code 1 included, becomes eight NULs.
    void blank();

    // Colours are on unless the first four cells of code 1 equal those of
    // code 14, the blank code.
    bool coloursOn() const;

    // The eight cells of a code as they are written to the console.
    std::string_view written(Colour colour) const { return written(static_cast<int>(colour)); }
    std::string_view written(int code) const {
        assert(code >= 1 && code <= kCodes);
        return {shown_[code - 1].data(), kCells};
    }

private:
    using Code = std::array<char, kCells>;
    std::array<Code, kCodes> cells_;
    std::array<Code, kCodes> shown_;
    void refreshShown();
};

}  // namespace vantrosk
