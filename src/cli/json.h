// JSON as the command line writes it (nlohmann-json): members in the order
// they are set, numbers as floats written as the shortest decimal that reads
// back as the same float, and a NaN as null.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vantrosk::cli {

using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

}  // namespace vantrosk::cli
