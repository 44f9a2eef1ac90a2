// Transcript tests: each NAME.in in the transcripts folder is a file of
// answers, one per line (each may carry a comment, see support/answers.h),
// fed to the whole program; the standard output must equal NAME.out byte for
// byte, and the error stream NAME.err (empty when there is no such file).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program/main_program.h"
#include "support/answers.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> transcriptNames() {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(VANTROSK_TRANSCRIPTS, missing)) {
        if (entry.path().extension() == ".in") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Transcript : public testing::TestWithParam<std::string> {};

TEST_P(Transcript, MatchesExpectedOutput) {
    const fs::path base = fs::path(VANTROSK_TRANSCRIPTS) / GetParam();
    std::istringstream in(vantrosk::testing_support::inputOf(slurp(base.string() + ".in")));
    std::ostringstream out, err;
    EXPECT_EQ(vantrosk::VANTROSK(in, out, err), 0);
    EXPECT_EQ(out.str(), slurp(base.string() + ".out")) << "standard output differs from " << base << ".out";
    const fs::path errPath = base.string() + ".err";
    EXPECT_EQ(err.str(), fs::exists(errPath) ? slurp(errPath) : std::string())
        << "error stream differs from " << errPath;
}

// A missing or empty folder would leave the suite with nothing to check,
// and passing.
TEST(Transcripts, TheFolderHoldsThem) {
    ASSERT_TRUE(fs::is_directory(VANTROSK_TRANSCRIPTS)) << VANTROSK_TRANSCRIPTS;
    EXPECT_FALSE(transcriptNames().empty()) << "no transcripts in " << VANTROSK_TRANSCRIPTS;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Transcript);

INSTANTIATE_TEST_SUITE_P(All, Transcript, testing::ValuesIn(transcriptNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
