#include "program/main_program.h"

#include "console/box.h"
#include "program/duct_menu.h"
#include "program/maker.h"
#include "program/piping_menu.h"
#include "program/session.h"

namespace vantrosk {
namespace {

constexpr int32_t kPiping = 1;
constexpr int32_t kDuctwork = 2;
constexpr int32_t kExit = 3;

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
    if (startUpAnswer == 1.0f) con.colours().blank();

    int32_t choice = kPiping;
    while (choice != kExit) {
        titleBox(con);
        const int32_t previous = choice;
        choice = familyMenu(con, choice);
        if (choice == 0) choice = previous;
        if (choice != previous) session.dims.clearForFamilyChange();
        if (choice == kPiping) TUBMEN(session);
        if (choice == kDuctwork) VNTMEN(session);
    }
}

}  // namespace

int VANTROSK(std::istream& in, std::ostream& out, std::ostream& err) {
    Console con(in, out, err);
    Session session(con);
    try {
        run(session);
    } catch (const EndOfInput&) {
        // The user's input has ended: close the run as the exit choice does.
    }
    con.rec(' ').put(Colour::White);
    con.flush();
    return 0;
}

}  // namespace vantrosk
