// vtshow: shows a transcript with its control bytes made visible, one output
// line per line end: ESC as \e, carriage return as \r, other control bytes as
// \xHH. Reads the file named on the command line, or standard input.
#include <cstdio>

int main(int argc, char** argv) {
    std::FILE* in = argc > 1 ? std::fopen(argv[1], "rb") : stdin;
    if (in == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    for (int c; (c = std::fgetc(in)) != EOF;) {
        if (c == '\n') {
            std::fputs("\\n\n", stdout);
        } else if (c == '\r') {
            std::fputs("\\r", stdout);
        } else if (c == 0x1b) {
            std::fputs("\\e", stdout);
        } else if (c < 0x20 || c == 0x7f) {
            std::printf("\\x%02X", c);
        } else {
            std::fputc(c, stdout);
        }
    }
    std::fputc('\n', stdout);
    return 0;
}
