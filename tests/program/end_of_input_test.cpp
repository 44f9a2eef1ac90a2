// End of input in every item of both menus: a short session goes into the
// item and answers Enter from there on; cut after any of its lines, the run
// ends by itself with status 0 and the closing white colour record. The items
// come from the menu tables, so every new row is covered as it lands.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program/duct_menu.h"
#include "program/main_program.h"
#include "program/piping_menu.h"

namespace vantrosk {
namespace {

// Enter answers after the item number: enough for the navigation prompt, every
// prompt of a computation, its reports and result pauses, and the title again.
constexpr int kEnterAnswers = 40;

struct Item {
    int32_t family;  // the main menu's answer: 1 piping, 2 ductwork
    int32_t number;
    std::string code;
};

std::vector<Item> everyItem() {
    std::vector<Item> items;
    const FamilyMenu* menus[] = {&pipingMenu(), &ductworkMenu()};
    for (int32_t family = 1; family <= 2; ++family) {
        for (int32_t number = 1; number <= kMenuItems; ++number) {
            items.push_back({family, number, std::string(menuItem(*menus[family - 1], number).code)});
        }
    }
    return items;
}

// Start-up, family, the panel's and the notes' pauses, the item number, then
// Enter answers.
std::vector<std::string> sessionInto(const Item& item) {
    std::vector<std::string> lines = {"", std::to_string(item.family), "", "", std::to_string(item.number)};
    lines.insert(lines.end(), kEnterAnswers, "");
    return lines;
}

class EndOfInputInItem : public testing::TestWithParam<Item> {};

TEST_P(EndOfInputInItem, EveryCutEndsTheRunCleanly) {
    std::string closing = "\n";
    closing += ColourTable().written(Colour::White);
    const std::vector<std::string> lines = sessionInto(GetParam());
    std::string input;
    for (size_t cut = 1; cut <= lines.size(); ++cut) {
        input += lines[cut - 1] + "\n";
        std::istringstream in(input);
        std::ostringstream out, err;
        EXPECT_EQ(VANTROSK(in, out, err), 0) << "cut after line " << cut;
        EXPECT_TRUE(out.str().ends_with(closing)) << "cut after line " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(BothMenus, EndOfInputInItem, testing::ValuesIn(everyItem()),
                         [](const testing::TestParamInfo<Item>& info) {
                             const Item& item = info.param;
                             return std::string(item.family == 1 ? "Piping" : "Ductwork") +
                                    std::to_string(item.number) + "_" + item.code;
                         });

}  // namespace
}  // namespace vantrosk
