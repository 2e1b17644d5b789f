#pragma once
// Writer of helpsay.etb: tip records of columns A-P (ints) and Q (the tip text).
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct HelpTip {
    // A id, B level rule, C level, D class, E job step, F third-job rule, G, H theme, I stage,
    // J variant, K/M/O condition types of L/N/P.
    int32_t v[16] = {0, 0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::u16string text;
};

// A tip of the given id, every condition column -1 (level rule 0, level 1).
HelpTip Tip(int32_t id, const std::u16string& text = u"");
// The plain .etb file of the tips, one row each.
std::vector<uint8_t> WriteHelpSay(const std::vector<HelpTip>& tips);

}  // namespace fixture
