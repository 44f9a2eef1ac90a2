/*
 * Turns a failed stream operation into one line of text, which gives no reason when the error
 * number is 0.
 */
#include "console/stream_error.h"

#include <cerrno>
#include <system_error>

namespace vantrosk {

bool StreamError::brokenPipe() const { return writing && error == EPIPE; }

std::string StreamError::message() const {
    std::string text = writing ? "cannot write " : "cannot read ";
    text += stream;
    if (error != 0) text += ": " + std::generic_category().message(error);
    return text;
}

}  // namespace vantrosk
