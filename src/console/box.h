// Box-drawing characters for the framed screens, as UTF-8, each taking one
// column on the console, and the runs of bars that the frames are made of.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vantrosk::box {

inline constexpr std::string_view kTopLeft = "\u2554";      // ╔
inline constexpr std::string_view kTopRight = "\u2557";     // ╗
inline constexpr std::string_view kBottomLeft = "\u255A";   // ╚
inline constexpr std::string_view kBottomRight = "\u255D";  // ╝
inline constexpr std::string_view kVertical = "\u2551";     // ║
inline constexpr std::string_view kLeftJoint = "\u255F";    // ╟
inline constexpr std::string_view kRightJoint = "\u2562";   // ╢

// A run of n copies of a three-byte character, built at compile time.
template <std::size_t N>
struct Run {
    std::array<char, 3 * N> bytes{};
    constexpr explicit Run(const char (&unit)[4]) {
        for (std::size_t i = 0; i < 3 * N; ++i) bytes[i] = unit[i % 3];
    }
    constexpr std::string_view view() const { return {bytes.data(), bytes.size()}; }
};

inline constexpr Run<77> kDoubleBars77("\u2550");  // ═
inline constexpr Run<69> kDoubleBars69("\u2550");
inline constexpr Run<1> kDoubleBar("\u2550");
inline constexpr Run<77> kSingleBars77("\u2500");  // ─

}  // namespace vantrosk::box
