#pragma once
// A string table and a chat-buff table of the test's own rows, loaded into g_pStringTbl and
// g_pChatBuffTbl for the life of the object; the tables that were there come back afterwards.
#include <cstdint>
#include <string>
#include <map>
#include <utility>
#include <vector>

#include "support/FixtureDir.h"

class ChatBuffTbl;
class StringTbl;

namespace fixture {

struct ChatBuffRow {
    int32_t id = 0;
    bool enabled = true;
    std::string text;  // UTF-8
};

class ScopedTextTables {
public:
    ScopedTextTables(const std::vector<std::pair<int32_t, std::string>>& texts, const std::vector<ChatBuffRow>& buffs,
                     const std::map<int32_t, int>& shownKinds = {});
    ~ScopedTextTables();
    ScopedTextTables(const ScopedTextTables&) = delete;
    ScopedTextTables& operator=(const ScopedTextTables&) = delete;
    bool Loaded() const { return m_pStrings != nullptr && m_pBuffs != nullptr; }

private:
    FixtureDir m_dir{"texts"};
    StringTbl* m_pStrings = nullptr;
    StringTbl* m_pPreviousStrings = nullptr;
    ChatBuffTbl* m_pBuffs = nullptr;
    ChatBuffTbl* m_pPreviousBuffs = nullptr;
};

}  // namespace fixture
