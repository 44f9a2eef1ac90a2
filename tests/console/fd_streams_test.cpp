// The stream buffers over file descriptors: every byte in order across many
// blocks, output held until a flush, and end of input seen at the end.
#include "console/fd_streams.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

namespace vantrosk {
namespace {

// A text longer than several buffer blocks.
std::string longText() {
    std::string text;
    for (int i = 0; text.size() < 300000; ++i) text += "record " + std::to_string(i) + "\n";
    return text;
}

std::string contents(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(FdStreams, OutputArrivesWholeAndInOrderAndOnlyWhenFlushed) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        FdOutBuf buf(fileno(file));
        std::ostream out(&buf);
        out << "short";
        EXPECT_EQ(contents(file), "");  // a record alone is not written
        out.flush();
        EXPECT_EQ(contents(file), "short");
        out << longText();
        out.flush();
    }
    EXPECT_EQ(contents(file), "short" + longText());
    std::fclose(file);
}

TEST(FdStreams, WhatIsLeftIsWrittenWhenTheBufferGoes) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        FdOutBuf buf(fileno(file));
        std::ostream out(&buf);
        out << "the closing record";
    }
    EXPECT_EQ(contents(file), "the closing record");
    std::fclose(file);
}

TEST(FdStreams, InputIsReadWholeAndInOrderThenEnds) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    const std::string text = longText();
    std::fputs(text.c_str(), file);
    std::fflush(file);
    std::rewind(file);
    ::lseek(fileno(file), 0, SEEK_SET);

    FdInBuf buf(fileno(file));
    std::istream in(&buf);
    std::string read;
    for (std::string line; std::getline(in, line);) read += line + "\n";
    EXPECT_EQ(read, text);
    EXPECT_TRUE(in.eof());
    std::fclose(file);
}

}  // namespace
}  // namespace vantrosk
