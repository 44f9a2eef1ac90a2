// The catalogue against the rest of the program: its codes are exactly the
// menus' codes, at their items, and its generic computation by name gives
// what each fitting's own function gives over the benchmark's inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "fitting_mix.h"
#include "program/duct_menu.h"
#include "program/family_menu.h"
#include "program/piping_menu.h"
#include "vantrosk/catalogue/catalogue.h"

namespace vantrosk {
namespace {

TEST(CatalogueAndMenus, HoldTheSameCodesAtTheSameItems) {
    std::set<std::string_view> menuCodes;
    const struct {
        const FamilyMenu* menu;
        int32_t Entry::*item;
    } families[] = {{&pipingMenu(), &Entry::pipingItem}, {&ductworkMenu(), &Entry::ductItem}};
    for (const auto& family : families) {
        for (int32_t item = 1; item <= kMenuItems; ++item) {
            const std::string_view code = menuItem(*family.menu, item).code;
            menuCodes.insert(code);
            const Entry* entry = findEntry(code);
            ASSERT_NE(entry, nullptr) << code << " is not in the catalogue";
            EXPECT_EQ(entry->*family.item, item) << code;
        }
    }
    std::set<std::string_view> catalogueCodes;
    for (const Entry& entry : catalogue()) catalogueCodes.insert(entry.code);
    EXPECT_EQ(catalogueCodes, menuCodes);
    EXPECT_EQ(catalogueCodes.size(), 45u);
}

TEST(CatalogueAndMenus, ComputesByNameWhatEachFunctionGivesOverTheBenchmarksInputs) {
    const std::vector<bench::Inputs> inputs = bench::variedInputs(256);
    std::set<std::string_view> tried;
    for (const bench::Fitting& fitting : bench::mix()) {
        const Entry* entry = findEntry(fitting.code);
        ASSERT_NE(entry, nullptr) << fitting.code;
        const int output = outputIndex(*entry, fitting.output);
        ASSERT_GE(output, 0) << fitting.code << " has no output " << fitting.output;
        tried.insert(fitting.code);
        size_t computed = 0;
        for (const bench::Inputs& in : inputs) {
            const Evaluation e = evaluate(*entry, fitting.named(in));
            const float own = fitting.coefficient(in);
            // A result that is not ok gives no number (the function's own
            // field may hold anything then).
            if (!e.ok()) {
                EXPECT_TRUE(std::isnan(e.values[output])) << fitting.code;
                continue;
            }
            ++computed;
            ASSERT_EQ(e.values[output], own) << fitting.code << " d1 " << in.d1 << " d2 " << in.d2;
        }
        // Most of the benchmark's inputs are within every fitting's domain.
        EXPECT_GT(computed, inputs.size() / 2) << fitting.code;
    }
    EXPECT_EQ(tried.size(), catalogue().size());
}

}  // namespace
}  // namespace vantrosk
