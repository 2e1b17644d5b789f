/*
 * Builds tips and writes them as .etb bytes, pairing a tip's values and text with the columns by
 * position.
 */
#include "support/HelpSayWriter.h"

#include "support/EtbWriter.h"

namespace fixture {

HelpTip Tip(int32_t id, const std::u16string& text) {
    HelpTip t;
    t.v[0] = id;
    t.text = text;
    return t;
}

std::vector<uint8_t> WriteHelpSay(const std::vector<HelpTip>& tips) {
    std::vector<EtbColumnSpec> columns = EtbLetterColumns(17, 0);
    // The text column, the last of 17, after v[0] to v[15].
    columns[16].type = 2;
    EtbWriter w(columns);
    for (const HelpTip& t : tips) {
        std::vector<EtbValue> cells;
        for (int32_t value : t.v) cells.emplace_back(value);
        cells.emplace_back(t.text);
        w.AddRow(cells);
    }
    return w.Plain();
}

}  // namespace fixture
