#pragma once
// The TaeHwa skill table (taehwaskill.etb in the locale folder): which skills are TaeHwa skills
// and the two values each key answers. Read again at every stage reset.
#include <cstdint>
#include <vector>

// One row of the file; texts end with a zero unit.
struct TaeHwaRow {
    int32_t nA;
    int32_t nSkillID;
    char16_t szC[32];
    int32_t nKey;
    char16_t szE[32];
    int32_t nF;
};
static_assert(sizeof(TaeHwaRow) == 144, "a TaeHwa row is 144 bytes");

class TaeHwaTable {
public:
    static constexpr int kTextCount = 3;
    static constexpr int kFirstTextId = 1015193;

    // Reads "./<locale>/taehwaskill.etb", then fetches the three display texts.
    void Load();
    // Reads the rows of the given file; a file that cannot be read shows a box and leaves
    // the table empty.
    void ReadFile(const char16_t* path);
    // Display text 0-2 (texts 1015193-1015195); any other index gives the empty text.
    const char16_t* GetText(int index) const;

    // True when mode is 1 and the first row keyed by key carries a job skill in column B.
    bool IsJobSkillKey(int mode, int key) const;
    // Some row carries the skill id in column B.
    bool HasSkill(int skillId) const;
    // Column A (as an unsigned 16-bit value) or F of the first row keyed by key; 0 when none.
    int GetColumnA(int key) const;
    int GetColumnF(int key) const;

    const std::vector<TaeHwaRow>& Rows() const { return m_Rows; }

private:
    const TaeHwaRow* FindKey(int key) const;

    std::vector<TaeHwaRow> m_Rows;
    const char16_t* m_apText[kTextCount] = {};
};
