/*
 * Runs an interactive session or writes one of two option texts, and turns the way either ends
 * into an exit status. `command` looks at the arguments first; a session then loops through title
 * box, choice and family menu, with one `Session` carrying the remembered values from menu to
 * menu. A failed read or write leaves the work as a `StreamError` and becomes a status in
 * `guarded`, while the end of input is caught further in and counts as a normal end.
 */
#include "program/main_program.h"

#include <csignal>
#include <ostream>
#include <string>

#include "console/box.h"
#include "console/stream_error.h"
#include "program/duct_menu.h"
#include "program/maker.h"
#include "program/piping_menu.h"
#include "program/session.h"

namespace vantrosk {
namespace {

constexpr int32_t kPiping = 1;
constexpr int32_t kDuctwork = 2;
constexpr int32_t kExit = 3;

// Ties the header's literal 141 to the shell convention of 128 plus the signal number: SIGPIPE is
// 13, and 128 + 13 = 141.
static_assert(kStatusBrokenPipe == 128 + SIGPIPE);

constexpr std::string_view kUsage =
    "Usage: vantrosk [--help | --version]\n"
    "\n"
    "Fluid friction loss coefficients for piping and ductwork. For one fitting at\n"
    "a time VANTROSK asks for the geometry and the roughness of the pipe or duct,\n"
    "and shows the fully-turbulent loss coefficient with e/D, fT, L/D and the\n"
    "equivalent length. Every answer is one line of standard input; the screens go\n"
    "to standard output. End of input at any prompt ends the run.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 at the exit choice or the end of input; 1 when reading or\n"
    "writing fails (said on standard error); 2 for an argument it does not take;\n"
    "141, with no message, when the reader of its output goes away.\n";

constexpr std::string_view kVersion = "vantrosk 1.20 (04/94)\n";

void titleBox(Console& con) {
    con.rec(' ').cls().put(kBoldCode).put(Colour::Green);
    con.rec('+').put(box::kTopLeft).put(box::kDoubleBars77.view()).put(box::kTopRight);
    con.rec(' ').put(box::kVertical).put(" VANTROSK- Fluid friction loss coefficients ");
    con.put("            Version 1.20 (04/94) ").put(box::kVertical);
    con.rec(' ').put(box::kVertical).put(maker::kCopyright).put(box::kVertical);
    con.rec(' ').put(box::kVertical).put(maker::kAddress).put(box::kVertical);
    con.rec(' ').put(box::kBottomLeft).put(box::kDoubleBars77.view()).put(box::kBottomRight);
}

int32_t familyMenu(Console& con, int32_t current) {
    con.rec(' ').put(Colour::White);
    con.rec(' ').put("<Enter> to continue;");
    con.rec(' ').put("    <1> for TUBMEN;");
    con.rec(' ').put("    <2> for VNTMEN;");
    con.rec(' ').put("    <3> to exit:");
    con.rec(' ').put("    <").I(current, 1).put("> = current choice.");
    con.rec(' ').put("     ");
    const int32_t answer = con.readI(1);
    con.rec(' ').put(Colour::Yellow);
    return answer;
}

void run(Session& session) {
    Console& con = session.con;
    con.rec(' ').put("<Enter> if ANSI.SYS in use;");
    con.rec(' ').put("    <1> if not:");
    con.rec(' ').put("     ");
    const float startUpAnswer = static_cast<float>(con.readI(1));
    // Must come before the first title box, which already writes colour codes. Any answer other
    // than 1 leaves the colour table as it is.
    if (startUpAnswer == 1.0f) con.colours().blank();

    int32_t choice = kPiping;
    while (choice != kExit) {
        titleBox(con);
        const int32_t previous = choice;
        choice = familyMenu(con, choice);
        // A 0 repeats the current choice: after ductwork (2), an answer of 0 becomes 2 again and
        // VNTMEN runs once more. On the first pass the current choice is piping.
        if (choice == 0) choice = previous;
        // Compared only after a 0 has been replaced; otherwise repeating the same family would
        // count as a change and lose the dimensions entered so far.
        if (choice != previous) session.dims.clearForFamilyChange();
        if (choice == kPiping) TUBMEN(session);
        if (choice == kDuctwork) VNTMEN(session);
    }
}

// Writes one line on the error stream, as far as it can still be written.
void tell(std::ostream& err, const std::string& line) {
    try {
        // Goes to the buffer directly because formatted stream output catches an exception from
        // its buffer and normally only sets badbit, so the `StreamError` handler below would not
        // see it.
        std::streambuf& buf = *err.rdbuf();
        buf.sputn(line.data(), static_cast<std::streamsize>(line.size()));
        buf.sputc('\n');
        buf.pubsync();
    } catch (const StreamError&) {
        // The error stream has failed as well: nothing is left to say it on.
    }
}

// Runs `work` on the console and returns the exit status: a failed stream
// ends it at once, with one line on the error stream unless the reader of the
// output has gone away.
template <class Work>
int guarded(std::ostream& err, Work&& work) {
    try {
        work();
        return kStatusOk;
    } catch (const StreamError& failure) {
        // Tested before `tell`, since a broken pipe ends the run without a message.
        if (failure.brokenPipe()) return kStatusBrokenPipe;
        tell(err, "vantrosk: " + failure.message());
        return kStatusStreamFailed;
    }
}

}  // namespace

int VANTROSK(std::istream& in, std::ostream& out, std::ostream& err) {
    Console con(in, out, err);
    Session session(con);
    return guarded(err, [&] {
        // This inner handler lets the closing lines below run after the end of input too. They
        // stay inside `guarded`, so a failure in the last write or flush still changes the exit
        // status.
        try {
            run(session);
        } catch (const EndOfInput&) {
            // The user's input has ended: close the run as the exit choice does.
        }
        con.rec(' ').put(Colour::White);
        con.flush();
    });
}

int command(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.empty()) return VANTROSK(in, out, err);
    const bool option = args[0] == "--help" || args[0] == "--version";
    if (option && args.size() == 1) {
        Console con(in, out, err);
        return guarded(err, [&] {
            con.put(args[0] == "--help" ? kUsage : kVersion);
            con.flush();
        });
    }
    // Names the first argument that cannot be taken: `--help extra` refuses `extra`, while `extra
    // --help` refuses `extra` because it stands first.
    const std::string_view refused = option ? args[1] : args[0];
    tell(err, "vantrosk: unexpected argument '" + std::string(refused) + "' (see vantrosk --help)");
    return kStatusBadArgument;
}

}  // namespace vantrosk
