#pragma once
// The lines of a system-message list as the player sees them, less the money line of the
// message that marks the end of a delivery (its text is "money marker" in the tests' tables).
#include <ostream>
#include <string>
#include <vector>

#include "media/misc/CSystemMsg.h"

namespace sysline {

struct Line {
    std::u16string text;
    int r, g, b, life;
    bool operator==(const Line&) const = default;
};
inline void PrintTo(const Line& l, std::ostream* o) {
    *o << std::string(l.text.begin(), l.text.end()) << " (" << l.r << "," << l.g << "," << l.b << "," << l.life << ")";
}
inline std::vector<Line> LinesOf(const CSystemMsg& list) {
    std::vector<Line> out;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (list.m_abUsed[i] && std::u16string(list.GetText(i)) != u"money marker")
            out.push_back({list.GetText(i), list.m_anRed[i], list.m_anGreen[i], list.m_anBlue[i], list.GetLife(i)});
    return out;
}
inline std::vector<Line> MainLines() { return LinesOf(g_SystemMsg); }

}  // namespace sysline
