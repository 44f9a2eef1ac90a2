/*
 * Holds the section choice, the two-passage prompts and the matching result lines for units that
 * need both.
 */
#include "screens/duct/passages.h"

#include "screens/core/dimension_input.h"

namespace vantrosk {

// Answers 0 and 3 both give 1, so a first run with nothing remembered becomes circular.
int32_t crossSectionChoice(int32_t answer) { return (answer <= 0 || answer > 2) ? 1 : answer; }

CrossSection crossSectionOf(int32_t choice) { return choice == 2 ? CrossSection::Rectangular : CrossSection::Circular; }

int32_t askCrossSection(Console& con, int32_t current) {
    return crossSectionChoice(con.askDigit({"<1> Circular crossection", "<2> Rectangular crossection"}, current));
}

PassageDimensions askTwoPassages(Console& con, DimensionRecord& dims, CrossSection section) {
    if (section == CrossSection::Circular) {
        INPDIA(con, dims.d2, dims.d1);
        // Zeroing the widths clears those of an earlier rectangular run, which are then no longer
        // remembered.
        dims.w1 = 0.0f;
        dims.w2 = 0.0f;
    } else {
        INPDIM(con, dims.w2, dims.d2, dims.w1, dims.d1);
    }
    return {.section = section, .d1 = dims.d1, .w1 = dims.w1, .d2 = dims.d2, .w2 = dims.w2};
}

// The suffix 2 goes with p.larger and 1 with p.smaller; dims and p must describe the same run, or
// the lines disagree.
void twoPassageLines(Console& con, const DimensionRecord& dims, const TwoPassages& p) {
    con.rec(' ').put("  d2= ").F(dims.d2, 13, 6).put("   d1= ").F(dims.d1, 13, 6);
    con.rec(' ').put("  w2= ").F(dims.w2, 13, 6).put("   w1= ").F(dims.w1, 13, 6);
    con.rec(' ').put("Hyd2= ").F(p.larger.Hyd, 13, 6).put(" Hyd1= ").F(p.smaller.Hyd, 13, 6);
    con.put(" d1/d2= ").F(p.ratios.diameterRatio, 13, 6);
    con.rec(' ').put("  a2= ").F(p.larger.a, 13, 6).put("   a1= ").F(p.smaller.a, 13, 6);
    con.put(" a1/a2= ").F(p.ratios.areaRatio, 13, 6);
}

}  // namespace vantrosk
