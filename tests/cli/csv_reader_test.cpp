// The CSV reader: RFC 4180 fields, strict about quotes, one line at a time,
// and a bad line costs no other.
#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vantrosk::cli {
namespace {

// A record as the reader gave it: its line and fields, or what is wrong.
struct Record {
    long line;
    std::vector<std::string> fields;
    std::string malformed;

    // Compares the line number and the message as well as the fields, so a record with the right
    // text at the wrong line fails.
    bool operator==(const Record&) const = default;
};

// GoogleTest prints records with this when a comparison fails. Fields are cut at 40 characters, as
// some tests here use fields of 65536 bytes.
std::ostream& operator<<(std::ostream& os, const Record& r) {
    os << "line " << r.line << ": ";
    for (const std::string& f : r.fields) os << "[" << (f.size() > 40 ? f.substr(0, 40) + "..." : f) << "]";
    return os << (r.malformed.empty() ? "" : " malformed: ") << r.malformed;
}

// A malformed line also makes next() return true, so the loop carries on to the lines after it and
// keeps the bad one as a record with its message.
std::vector<Record> recordsOf(std::streambuf& source) {
    CsvReader reader(source);
    std::vector<Record> records;
    while (reader.next()) {
        Record r{reader.line(), {}, std::string(reader.malformed())};
        // The fields come as views, so each is copied into a string before next() is called again.
        for (std::string_view f : reader.fields()) r.fields.emplace_back(f);
        records.push_back(r);
    }
    return records;
}

std::vector<Record> recordsOf(const std::string& text) {
    std::stringbuf source(text);
    return recordsOf(source);
}

// A source that has one byte at hand at a time, as a slow pipe may.
class ByteAtATime : public std::streambuf {
public:
    explicit ByteAtATime(std::string text) : text_(std::move(text)) {}

protected:
    // The stream buffer calls this whenever its get area is used up. Each call offers a single
    // byte, so a reader that asks for what is at hand gets one at a time.
    int_type underflow() override {
        if (at_ >= text_.size()) return traits_type::eof();
        // The get area points straight into `text_`, which must therefore stay unchanged while it
        // is read. The byte is returned but not consumed; gptr() still points at it.
        setg(&text_[at_], &text_[at_], &text_[at_] + 1);
        ++at_;
        return traits_type::to_int_type(*gptr());
    }

private:
    std::string text_;
    size_t at_ = 0;
};

TEST(CsvReader, ReadsFieldsQuotedOrNotLineByLine) {
    struct Case {
        const char* name;
        std::string text;
        // What must come out, in order. A malformed line is expected with no fields, even when
        // some of it could have been read, as the "ok" lines after it show that only that line is
        // lost.
        std::vector<Record> records;
    };
    const Case cases[] = {
        {"plain", "a,b,c\n1,2,3\n", {{1, {"a", "b", "c"}, ""}, {2, {"1", "2", "3"}, ""}}},
        {"no line end at the end", "a,b\n1,2", {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}},
        {"CRLF line ends", "a,b\r\n1,2\r\n", {{1, {"a", "b"}, ""}, {2, {"1", "2"}, ""}}},
        {"empty fields", ",x,,\n", {{1, {"", "x", "", ""}, ""}}},
        {"blanks are kept", " a , b\n", {{1, {" a ", " b"}, ""}}},
        {"quoted with a comma and a quote", "\"a,b\",\"say \"\"hi\"\"\",\"\"\n", {{1, {"a,b", "say \"hi\"", ""}, ""}}},
        {"a quoted field last with CRLF", "x,\"y\"\r\n", {{1, {"x", "y"}, ""}}},
        {"empty lines are no records", "a\n\n\r\nb\n", {{1, {"a"}, ""}, {4, {"b"}, ""}}},
        {"a byte-order mark before the header",
         "\xEF\xBB\xBF"
         "code\nx\n",
         {{1, {"code"}, ""}, {2, {"x"}, ""}}},
        {"nothing at all", "", {}},
        {"an unclosed quote costs its line only",
         "\"open,1\nok\n",
         {{1, {}, "a quoted field is not closed on its line"}, {2, {"ok"}, ""}}},
        {"a quote inside an unquoted field",
         "ab\"c,1\nok\n",
         {{1, {}, "a quote inside a field that does not start with one"}, {2, {"ok"}, ""}}},
        {"text after a closing quote",
         "\"a\"b,1\n\"a\" ,2\nok\n",
         {{1, {}, "a quoted field is followed by something other than a comma"},
          {2, {}, "a quoted field is followed by something other than a comma"},
          {3, {"ok"}, ""}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordsOf(c.text), c.records) << c.name;
        // Here a CRLF, a doubled quote and the three-byte mark are each split between refills, and
        // the result must not change.
        ByteAtATime slow(c.text);
        EXPECT_EQ(recordsOf(slow), c.records) << c.name << ", a byte at a time";
    }
}

TEST(CsvReader, ALineTooLongOrTooWideIsRefusedAndTheNextIsRead) {
    const std::string tooLong(kMaxLine + 1, 'x');
    const std::string longest(kMaxLine, 'y');
    std::string tooWide;
    // The loop runs to kMaxFields inclusive, which makes one field too many: 257 against the 256
    // named in the message.
    for (size_t i = 0; i <= kMaxFields; ++i) tooWide += i ? ",f" : "f";
    const std::string text = tooLong + "\nafter\n" + longest + "\n" + tooWide + "\nlast";
    const std::vector<Record> expected = {
        {1, {}, "the line is longer than 65536 bytes"}, {2, {"after"}, ""}, {3, {longest}, ""},
        {4, {}, "the line has more than 256 fields"},   {5, {"last"}, ""},
    };
    EXPECT_EQ(recordsOf(text), expected);
    // A line of many megabytes, ending the input without a line end.
    EXPECT_EQ(recordsOf("a\n" + std::string(size_t{5} << 20, 'z')),
              (std::vector<Record>{{1, {"a"}, ""}, {2, {}, "the line is longer than 65536 bytes"}}));
}

TEST(CsvReader, LinesAcrossTheReadsBlocksComeWhole) {
    // Lines of many lengths, so that the block boundaries fall everywhere.
    std::string text;
    std::vector<Record> expected;
    for (long n = 1; n <= 20000; ++n) {
        // As 7 and 97 share no factor, the lengths take every value from 0 to 96 before repeating:
        // n = 1 gives 7 bytes, n = 14 gives 1, n = 97 gives none. The letter changes with n, so a
        // mixed-up line shows.
        const std::string field(static_cast<size_t>(n * 7 % 97), static_cast<char>('a' + n % 26));
        text += field + ",\"" + std::to_string(n) + "\"\n";
        expected.push_back({n, {field, std::to_string(n)}, ""});
    }
    // The text is over a million bytes long, so a byte lost or doubled at a boundary would change
    // some record.
    EXPECT_EQ(recordsOf(text), expected);
}

// A line as a reader gives it.
struct Line {
    long number;
    std::string text;
    bool tooLong;

    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << l.number << (l.tooLong ? " too long" : "") << ": " << l.text.substr(0, 40);
}

// Reads each text twice, once line by line with next() and once in runs split up by LinesIn, and
// requires the same numbers, texts and marks.
TEST(LineReader, RunsOfLinesReadAsLinesOneByOne) {
    std::string many;
    // Lengths go from 0 to 49, so empty lines occur, and every seventh line ends in CRLF. Line n =
    // 350 is both, an empty line ended by CRLF.
    for (int n = 0; n < 3000; ++n) many += std::string(static_cast<size_t>(n % 50), 'm') + (n % 7 ? "\n" : "\r\n");
    const std::string texts[] = {
        "code\na\nb\n",
        "code\r\na\r\n\r\n\nb",
        "code\n\n\n",
        "code\n" + std::string(kMaxLine + 1, 'x') + "\nafter\n" + std::string(kMaxLine, 'y') + "\nlast",
        "code\n" + std::string(5 * kMaxLine, 'z'),
        "code\n" + many,
    };
    for (const std::string& text : texts) {
        std::vector<Line> expected;
        {
            std::stringbuf source(text);
            LineReader reader(source);
            while (reader.next()) {
                expected.push_back(
                    {reader.number(), std::string(reader.text().data(), reader.text().size()), reader.tooLong()});
            }
        }
        // The longest allowed line is longer than every value here, the largest being 32768, so
        // lines that do not fit in `most` are covered too.
        for (size_t most : {size_t{1}, size_t{7}, size_t{100}, size_t{1} << 15}) {
            std::stringbuf source(text);
            LineReader reader(source);
            std::vector<Line> read;
            // The first line is taken with next() and the rest in runs, so the numbering must
            // carry over from one way of reading to the other.
            ASSERT_TRUE(reader.next());
            read.push_back({reader.number(), std::string(reader.text().data(), reader.text().size()), false});
            std::string bytes;
            // The comma empties `bytes` before each call, so LinesIn sees nothing left from an
            // earlier run.
            for (LineRun run; bytes.clear(), reader.nextRun(bytes, most, run);) {
                // A line that is too long comes as a run of its own, with only its number. It is
                // recorded with no text, as next() is expected to give it too.
                if (run.tooLong) {
                    read.push_back({run.first, "", true});
                    continue;
                }
                // LinesIn knows only the bytes of its run, so it must be told the number of the
                // first line in them.
                LinesIn lines(bytes, run.first);
                while (lines.next()) {
                    read.push_back(
                        {lines.number(), std::string(lines.text().data(), lines.text().size()), lines.tooLong()});
                }
            }
            EXPECT_EQ(read, expected) << "runs of at most " << most << " bytes";
        }
    }
}

}  // namespace
}  // namespace vantrosk::cli
