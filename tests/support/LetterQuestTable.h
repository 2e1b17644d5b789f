#pragma once
// A letter quest table of the test's own entries in g_pLetterQuestTbl for the life of the
// object; the table that was there before comes back afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "support/FixtureDir.h"

class LetterQuestTbl;

namespace fixture {

struct LetterQuestRow {
    int32_t id = 0;
    int lowLevel = 0, highLevel = 0;
    int32_t value32 = 0;   // the 32-bit value shown in the letter panel
    int value16 = 0;       // the 16-bit value shown with the count
    std::string title, description;
};

class ScopedLetterQuestTable {
public:
    explicit ScopedLetterQuestTable(const std::vector<LetterQuestRow>& rows);
    ~ScopedLetterQuestTable();
    ScopedLetterQuestTable(const ScopedLetterQuestTable&) = delete;
    ScopedLetterQuestTable& operator=(const ScopedLetterQuestTable&) = delete;
    bool Loaded() const;

private:
    FixtureDir m_dir{"letterquest"};
    LetterQuestTbl* m_pTable = nullptr;
    LetterQuestTbl* m_pPrevious = nullptr;
};

}  // namespace fixture
