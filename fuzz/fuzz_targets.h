// What the fuzzers check, one function per target, so that the GoogleTest
// suite can replay the seed corpus and every kept finding through the same
// checks. Each function aborts, with a line on standard error, on a broken
// rule; the sanitizers report the rest.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrosk::fuzz {

// The input-field reader: the first byte picks the field (I1, I2, A1, F11.5,
// E11.4 or F7.5), the rest is the input, read through that field line by line
// until it ends. Every read must end and give the value the field rules give
// the next line they accept, one the field can hold, and a real answer spelled
// as a decimal must read as strtof reads it.
void fieldReader(const uint8_t* data, size_t size);

// Whole sessions: the first byte answers the start-up question (odd: no
// colours), the rest is the answer lines after the main menu, given once to
// the piping family and once to the ductwork family, each in a fresh session
// in process. Each run must end with status 0 and the closing white record,
// and its output must stay within a bound proportional to its answer lines.
void wholeSession(const uint8_t* data, size_t size);

// A system file for `vantrosk system`: the first byte picks the output
// (table, CSV or JSON) and the units, the rest is the file, read with the
// density of air given once. Each run must end with status 0 or 1 (a bad
// line is reported, never fatal), say why on standard error when it is 1,
// and its JSON, when it gives any, must parse back.
void systemFile(const uint8_t* data, size_t size);

}  // namespace vantrosk::fuzz
