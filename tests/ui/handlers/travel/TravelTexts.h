#pragma once
// The travel handlers' tests: each text id of a table shows as "text <id>", so that a refusal is
// known by the text it shows; and the one system line of a text with its colour and life.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "media/misc/CSystemMsg.h"

namespace travel_test {

inline std::u16string T(int id) {
    const std::string n = "text " + std::to_string(id);
    return std::u16string(n.begin(), n.end());
}

// The rows of the ids, then the extra rows as they are.
inline std::vector<std::pair<int32_t, std::string>> TextRows(std::initializer_list<int> ids,
                                                             std::vector<std::pair<int32_t, std::string>> extra = {}) {
    for (int id : ids) extra.push_back({id, "text " + std::to_string(id)});
    return extra;
}

// The slot of the line that shows the text's id; -1 when none does.
inline int LineOf(int id) {
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg.m_abUsed[i] && T(id) == g_SystemMsg.GetText(i)) return i;
    return -1;
}

inline void ExpectLine(int id, int r, int g, int b, int life, const std::string& what) {
    const int line = LineOf(id);
    ASSERT_GE(line, 0) << what;
    EXPECT_EQ(g_SystemMsg.m_anRed[line], r) << what;
    EXPECT_EQ(g_SystemMsg.m_anGreen[line], g) << what;
    EXPECT_EQ(g_SystemMsg.m_anBlue[line], b) << what;
    EXPECT_EQ(g_SystemMsg.m_anLife[line], life) << what;
}

}  // namespace travel_test
