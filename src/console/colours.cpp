/*
 * Keeps the colour codes twice: raw cells, whose NULs decide whether colours are on, and shown
 * cells, with blanks for NULs. written() reads the shown copy, so every change to the raw cells
 * must end with refreshShown().
 */
#include "console/colours.h"

#include <cstring>

namespace vantrosk {
namespace {

using namespace std::string_view_literals;

// Code 1 holds a NUL of its own, so the texts carry their lengths.
constexpr std::string_view kAnsiCodes[ColourTable::kCodes] = {
    "\x1b[\0m"sv, "\x1b[4m"sv,  "\x1b[5m"sv,  "\x1b[7m"sv,  "\x1b[8m"sv,  "\x1b[30m"sv, "\x1b[31m"sv,
    "\x1b[32m"sv, "\x1b[33m"sv, "\x1b[34m"sv, "\x1b[35m"sv, "\x1b[36m"sv, "\x1b[37m"sv, ""sv,
};

}  // namespace

ColourTable::ColourTable() {
    for (int k = 0; k < kCodes; ++k) {
        cells_[k].fill('\0');
        std::memcpy(cells_[k].data(), kAnsiCodes[k].data(), kAnsiCodes[k].size());
    }
    refreshShown();
}

void ColourTable::blank() {
    for (Code& code : cells_) code.fill('\0');
    refreshShown();
}

// memcmp, because code 1 has a NUL as its third cell, where a string comparison would stop.
bool ColourTable::coloursOn() const { return std::memcmp(cells_[0].data(), cells_[13].data(), 4) != 0; }

void ColourTable::refreshShown() {
    for (int k = 0; k < kCodes; ++k) {
        for (int c = 0; c < kCells; ++c) shown_[k][c] = cells_[k][c] == '\0' ? ' ' : cells_[k][c];
    }
}

}  // namespace vantrosk
