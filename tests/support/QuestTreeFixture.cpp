/*
 * Runs the quest windows on the GUI harness, with fake scripts and hand-written quest records.
 * Set-up clears the quest state, installs the scripts and empties the data table by its count
 * alone; the record setters then snapshot an entry before changing it, and tear-down copies the
 * snapshots back. Window building, tab checking and text copying are left to the helpers that the
 * benchmark and fuzz target share. The column searches read the back buffer, so a test must have
 * drawn before it calls them.
 */
#include "support/QuestTreeFixture.h"

#include <algorithm>
#include <cstring>

#include "core/ListTables.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIStatic.h"
#include "game/ScriptEngine.h"
#include "support/QuestWindows.h"
#include "ui/GuiEventWindows.h"

namespace fixture {

namespace {
template <typename T>
std::vector<uint8_t> BytesQuestTreeFixture(const T& v) {
    std::vector<uint8_t> out(sizeof(T));
    std::memcpy(out.data(), &v, sizeof(T));
    return out;
}
}  // namespace

void QuestTreeHarness::SetUp() {
    GuiHarness::SetUp();
    // Must come before the scripts are installed: the reset closes the script state, and would
    // take a freshly opened one with it.
    ResetQuestState();
    m_scripts.Install(OpenScriptState());
    m_savedDataCount = g_TextEntryTable.nCount;
    g_TextEntryTable.nCount = 0;
}

void QuestTreeHarness::TearDown() {
    for (auto& [i, bytes] : m_savedData) std::memcpy(&g_TextEntryTable.entries[i], bytes.data(), bytes.size());
    for (auto& [i, bytes] : m_savedList) std::memcpy(&g_QuestListDialog.entries[i], bytes.data(), bytes.size());
    // Emptied so that no snapshot is kept past the restore.
    m_savedData.clear();
    m_savedList.clear();
    g_TextEntryTable.nCount = m_savedDataCount;
    ResetQuestState();
    GuiHarness::TearDown();
}

CGUIListBoxTree* QuestTreeHarness::MakeQuestListWindow() {
    CGUIListBoxTree* t = AddQuestListWindowControls(MakeDialog(15335, 0, 0, 600, 480));
    EXPECT_NE(t, nullptr);
    return t;
}

CGUIListBoxTree* QuestTreeHarness::MakeQuestWindow() {
    CGUIListBoxTree* t = AddQuestWindowControls(MakeDialog(16000, 400, 0, 300, 300));
    EXPECT_NE(t, nullptr);
    return t;
}

CGUIStatic* QuestTreeHarness::Static(int dialogId, int id) {
    CGUIDialog* d = FindGameDialog(dialogId);
    return d ? d->GetStatic(id) : nullptr;
}

void QuestTreeHarness::CheckTab(int dialogId, int radio) {
    CGUIDialog* d = FindGameDialog(dialogId);
    ASSERT_NE(d, nullptr);
    // A failed ASSERT leaves only this helper; the calling test carries on unless it checks for
    // fatal failures.
    ASSERT_TRUE(CheckQuestTab(d, radio));
}

void QuestTreeHarness::SetDataRecord(int index, int kColumn, int level, int kind, const std::u16string& title,
                                     const std::u16string& description, const std::vector<std::u16string>& steps) {
    ASSERT_TRUE(index >= 0 && index < kListTableEntries);
    TextEntry& e = g_TextEntryTable.entries[index];
    // Only the fields written below change; the rest of the record keeps whatever it held, unlike
    // an entry added through ScopedQuestTables, which is zeroed first.
    m_savedData.emplace_back(index, BytesQuestTreeFixture(e));
    e.aby[1] = static_cast<uint8_t>(level);
    e.awValue[0] = static_cast<uint16_t>(kColumn);
    e.awValue[3] = static_cast<uint16_t>(kind);
    CopyRecordText(e.szTitle, std::size(e.szTitle), title);
    CopyRecordText(e.aszText[0], std::size(e.aszText[0]), description);
    // All four step texts are written each time, so steps not given become empty instead of
    // keeping old text; a fifth step and beyond are ignored.
    for (size_t s = 0; s < 4; ++s) CopyRecordText(e.aszText[1 + s], 512, s < steps.size() ? steps[s] : u"");
    // The count only grows: writing index 5 into an empty table makes it 6, and records 0 to 4
    // then count as present with their existing contents.
    g_TextEntryTable.nCount = std::max(g_TextEntryTable.nCount, index + 1);
}

void QuestTreeHarness::SetQuestListRecord(int questId, int level, const std::u16string& text2) {
    ASSERT_TRUE(questId >= 0 && questId < kListTableEntries);
    // The quest id is the index itself here, with no 1 taken off, and the list's count is left
    // alone.
    QuestListEntry& e = g_QuestListDialog.entries[questId];
    m_savedList.emplace_back(questId, BytesQuestTreeFixture(e));
    e.abySetting[0] = static_cast<uint8_t>(level);
    CopyRecordText(e.szText2, std::size(e.szText2), text2);
}

namespace {
// Text and sprites reach 16 bits by different roundings: a channel may differ by one step.
bool Near(uint16_t a, uint16_t b) {
    // Compared channel by channel, because one step of red changes the packed value by 2048. Red
    // 30 against 31 passes, 29 against 31 does not.
    auto close = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
    return close(a >> 11, b >> 11) && close((a >> 5) & 63, (b >> 5) & 63) && close(a & 31, b & 31);
}
}  // namespace

int QuestTreeHarness::FirstColumn(int x0, int x1, int y0, int y1, uint32_t rgb) const {
    const uint16_t c = Rgb565(rgb);
    // Columns form the outer loop, so the first hit is the leftmost x whatever its row. x1 and y1
    // are exclusive.
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (Near(Px(x, y), c)) return x;
    return -1;
}

int QuestTreeHarness::LastColumn(int x0, int x1, int y0, int y1, uint32_t rgb) const {
    const uint16_t c = Rgb565(rgb);
    // Starts at x1 - 1, the last column inside the band, and walks left, so the first hit is the
    // rightmost.
    for (int x = x1 - 1; x >= x0; --x)
        for (int y = y0; y < y1; ++y)
            if (Near(Px(x, y), c)) return x;
    return -1;
}

}  // namespace fixture
