// The fuzzers' seed corpus and every finding kept from them, replayed through
// the fuzz targets' own checks (which abort on a broken rule): the findings
// stay mended in every build, the sanitizer build included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace vantrosk::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> casesOf(const std::string& target) {
    std::vector<fs::path> cases;
    for (const char* folder : {"corpus", "regressions"}) {
        std::error_code none;
        for (const auto& entry : fs::directory_iterator(fs::path(VANTROSK_FUZZ_CASES) / folder / target, none)) {
            if (entry.is_regular_file() && entry.path().filename() != ".gitkeep") cases.push_back(entry.path());
        }
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

std::string bytesOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void replay(const std::string& target, void (*check)(const uint8_t*, size_t)) {
    const std::vector<fs::path> cases = casesOf(target);
    ASSERT_FALSE(cases.empty()) << "no seed corpus for " << target;
    for (const fs::path& path : cases) {
        SCOPED_TRACE(path.string());
        const std::string bytes = bytesOf(path);
        check(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

TEST(FuzzCases, FieldReader) { replay("fields", fieldReader); }

TEST(FuzzCases, WholeSessions) { replay("session", wholeSession); }

TEST(FuzzCases, SystemFiles) { replay("system", systemFile); }

}  // namespace
}  // namespace vantrosk::fuzz
