// Writes the system benchmark's file to standard output:
//   make_system [LINES]
// 1,000,000 lines by default after the header, mixing every fitting of the
// catalogue (see system_lines.h).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "system_lines.h"

int main(int argc, char** argv) {
    const long long lines = argc > 1 ? std::atoll(argv[1]) : 1000000;
    if (argc > 2 || lines < 0) {
        std::fputs("usage: make_system [LINES]\n", stderr);
        return 2;
    }
    const vantrosk::bench::SystemFile file;
    std::string text = file.header();
    for (long long n = 0; n < lines; ++n) {
        file.appendLine(static_cast<size_t>(n), text);
        if (text.size() >= (1u << 16)) {
            std::fwrite(text.data(), 1, text.size(), stdout);
            text.clear();
        }
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::ferror(stdout) || std::fflush(stdout) != 0 ? 1 : 0;
}
