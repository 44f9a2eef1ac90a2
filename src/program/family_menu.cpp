/*
 * Runs a family menu: panel, notes, one or two pages of choices, then the chosen unit. The menu
 * supplies its own rows, and the calculator rows are appended to every family's second page. A
 * unit reports through nav whether to step to a neighbour or go back, and runFamilyMenu repeats
 * until the user quits.
 */
#include "program/family_menu.h"

#include "program/calculator_items.h"
#include "program/panel.h"

namespace vantrosk {
namespace {

// Writes a block of records: the first after `first`, the others on ' '.
void block(Console& con, char first, std::span<const std::string_view> lines) {
    char control = first;
    for (std::string_view line : lines) {
        con.rec(control).put(line);
        control = ' ';
    }
}

// The menu lines of a run of rows, likewise.
void rowLines(Console& con, char first, std::span<const MenuRow> rows) {
    char control = first;
    for (const MenuRow& row : rows) {
        con.rec(control).put(row.line);
        control = ' ';
    }
}

void titleAndNotes(Console& con, const FamilyMenu& menu) {
    con.rec('0').put(Colour::White);
    con.rec('+').put(menu.title);
    con.rec('0').put(Colour::Green);
    block(con, '+', menu.notes);
    con.rec('0').put(Colour::White);
    block(con, '+', menu.outputNotes);
    con.pause();
}

int32_t selection(Console& con, std::string_view lead) {
    con.rec(' ').put(Colour::Yellow);
    con.rec('+').put(lead).put(Colour::White);
    con.rec(' ').put(" Enter a subprogram number- ");
    // Two columns hold the highest item, 26; the caller treats 0 as no choice made.
    return con.readI(2);
}

bool isQuit(char answer) { return answer == 'q' || answer == 'Q'; }

}  // namespace

// The item must lie between 1 and kMenuItems, as nothing is checked here. With 21 family items,
// item 22 gives calculator row 22 - 21 - 1 = 0.
const MenuRow& menuItem(const FamilyMenu& menu, int32_t item) {
    if (item <= kFamilyItems) return menu.rows[static_cast<size_t>(item - 1)];
    return kCalculatorRows[static_cast<size_t>(item - kFamilyItems - 1)];
}

// Stepping wraps round: next after 26 is 1, and previous before 1 is 26. A result of 0 means back
// to the menu.
int32_t neighbourItem(int32_t item, int32_t nav) {
    if (nav == kNext) return item >= kMenuItems ? 1 : item + 1;
    if (nav == kPrevious) return item <= 1 ? kMenuItems : item - 1;
    return 0;
}

void runFamilyMenu(Session& session, const FamilyMenu& menu) {
    Console& con = session.con;
    bool panelShown = false;
    char quit = ' ';
    for (;;) {
        if (!panelShown) {
            ADPANL(con, menu.panelName);
            con.rec(' ').cls();
            panelShown = true;
        }
        titleAndNotes(con, menu);

        con.rec(' ').cls().put(Colour::Yellow);
        con.rec('+').put(menu.page1Heading);
        con.rec(' ').put(menu.returnLine);
        rowLines(con, ' ', std::span(menu.rows).first(kFirstPageItems));
        int32_t item = selection(con, "<Enter> for further choices; or");
        if (item == 0) {
            con.rec(' ').put(Colour::Yellow);
            rowLines(con, menu.page2FirstControl, std::span(menu.rows).subspan(kFirstPageItems));
            rowLines(con, ' ', kCalculatorRows);
            item = selection(con, "<Enter> to continue; or");
        }
        if (item == 0) {
            con.rec(' ').put(Colour::Yellow);
            con.rec('+').put("<Enter> to continue; or").put(Colour::Cyan);
            con.rec(' ').put("    <Q> to quit- ");
            quit = con.readA1();
        }

        if (isQuit(quit)) return;
        // A number above the last item counts as no choice, so the panel is shown again.
        if (item > kMenuItems) item = 0;
        if (item == 0) {
            panelShown = false;
            continue;
        }
        // A negative number runs the first item, which keeps the row index in range.
        if (item < 0) item = 1;

        // Run items one after another while the user steps with next or previous.
        for (;;) {
            // Reset before each run, so a unit that leaves nav alone returns to the menu.
            int32_t nav = kMainMenu;
            menuItem(menu, item).run(session, nav);
            const int32_t neighbour = neighbourItem(item, nav);
            if (neighbour == 0) break;
            item = neighbour;
        }
    }
}

}  // namespace vantrosk
