// Carriage controls and the records that are fixed texts.
//
// A record starts with its control: ' ' begins a new line, '0' leaves an
// empty line first, '+' returns to the start of the current line. A run of
// records whose texts are all known when the program is built is made into
// its bytes then, controls included, so that the console writes it in one
// copy.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <span>
#include <string_view>

namespace vantrosk {

// The bytes a carriage control is written as.
constexpr std::string_view controlBytes(char control) {
    switch (control) {
        case ' ': return "\n";
        case '0': return "\n\n";
        case '+': return "\r";
        default: assert(!"unknown carriage control"); return "";
    }
}

struct FixedRecord {
    char control;
    std::string_view text;
};

constexpr std::size_t recordsSize(std::span<const FixedRecord> records) {
    std::size_t size = 0;
    for (const FixedRecord& r : records) size += controlBytes(r.control).size() + r.text.size();
    return size;
}

// The bytes of a run of fixed records; N is recordsSize of the same run.
template <std::size_t N>
struct FixedRecords {
    std::array<char, N> bytes{};
    constexpr explicit FixedRecords(std::span<const FixedRecord> records) {
        std::size_t at = 0;
        for (const FixedRecord& r : records) {
            for (std::string_view part : {controlBytes(r.control), r.text}) {
                for (char c : part) bytes[at++] = c;
            }
        }
        assert(at == N);
    }
    constexpr std::string_view view() const { return {bytes.data(), N}; }
};

// The bytes of the run of fixed records R, an array with static storage.
template <const auto& R>
constexpr FixedRecords<recordsSize(R)> fixedRecords() {
    return FixedRecords<recordsSize(R)>(R);
}

}  // namespace vantrosk
