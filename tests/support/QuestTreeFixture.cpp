#include "support/QuestTreeFixture.h"

#include "gui/CGUIRadioButton.h"

#include <algorithm>
#include <cstring>

#include "app/RecordTemplates.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBoxTree.h"
#include "gui/CGUIStatic.h"
#include "gui/QuestEntryPending.h"
#include "ui/GuiEventsPending.h"
#include "ui/HeldItemPending.h"

namespace fixture {

int FakeQuestScripts::Int(const char* function, int questId, int index) {
    ++calls;
    ++callsOf[function];
    auto it = ints.find({function, questId, index});
    return it == ints.end() ? 0 : it->second;
}

std::u16string FakeQuestScripts::Text(const char* function, int questId) {
    ++calls;
    ++callsOf[function];
    auto it = texts.find({function, questId});
    return it == texts.end() ? std::u16string() : it->second;
}

std::vector<std::u16string> FakeQuestScripts::List(const char* function, int questId) {
    ++calls;
    ++callsOf[function];
    auto it = lists.find({function, questId});
    return it == lists.end() ? std::vector<std::u16string>() : it->second;
}

namespace {
void ResetQuestState() {
    ClearQuestEntriesPending();
    g_QuestReadFlags.clear();
    g_nUnreadQuestCount = 0;
    for (QuestListTabState& s : g_QuestListTabStates) s = QuestListTabState{};
    g_nShownQuestIndex = -1;
    std::fill(std::begin(g_QuestReward), std::end(g_QuestReward), QuestRewardEntry{});
    g_QuestTextLinks.clear();
    g_bThreeSlotPanelOpen = false;
    g_LetterQuestProgress = LetterQuestProgressPending{};
    g_nShownLetterQuest = 0;
    g_RouteGuidePending = RouteGuidePending{};
    g_HeldItem = HeldItemPending{};
    std::fill(std::begin(g_apQuestSprites), std::end(g_apQuestSprites), nullptr);
    SetPlayerLevelPending(1);
    g_pQuestScriptsPending = nullptr;
}

template <typename T>
std::vector<uint8_t> Bytes(const T& v) {
    std::vector<uint8_t> out(sizeof(T));
    std::memcpy(out.data(), &v, sizeof(T));
    return out;
}

void CopyText(char16_t* out, size_t cap, const std::u16string& text) {
    const size_t n = std::min(text.size(), cap - 1);
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), out);
    out[n] = 0;
}
}  // namespace

void QuestTreeHarness::SetUp() {
    GuiHarness::SetUp();
    ResetQuestState();
    g_pQuestScriptsPending = &m_scripts;
    m_savedDataCount = g_TextEntryTable.nCount;
    g_TextEntryTable.nCount = 0;
}

void QuestTreeHarness::TearDown() {
    for (auto& [i, bytes] : m_savedData) std::memcpy(&g_TextEntryTable.entries[i], bytes.data(), bytes.size());
    for (auto& [i, bytes] : m_savedList) std::memcpy(&g_QuestListDialog.entries[i], bytes.data(), bytes.size());
    m_savedData.clear();
    m_savedList.clear();
    g_TextEntryTable.nCount = m_savedDataCount;
    ResetQuestState();
    GuiHarness::TearDown();
}

CGUIListBoxTree* QuestTreeHarness::MakeQuestListWindow() {
    CGUIDialog* d = MakeDialog(15335, 0, 0, 600, 480);
    CGUIListBoxTree* t = nullptr;
    EXPECT_TRUE(d->AddListBoxTree(15352, 17, 69, 319, 22, 15, &t));
    t->m_nSBWidth = 16;
    t->m_nBorder = 1;
    t->m_cRowInset = 2;
    t->m_nMargin = 5;
    t->ClearRows();
    t->RemoveAllItems();
    t->UpdateRects();
    CGUIStatic* s = nullptr;
    EXPECT_TRUE(d->AddStatic(15341, 20, 410, nullptr, 0, true, &s));
    s->SetSize(300, 60);
    for (int id : {15342, 15344}) {
        EXPECT_TRUE(d->AddStatic(id, 360, 20 + (id - 15342) * 10, nullptr, 0, true, &s));
        s->SetSize(100, 15);
    }
    EXPECT_TRUE(d->AddSlot(15354, 0, 0, 0, 32, 32, true));
    EXPECT_TRUE(d->AddSlot(15355, 0, 0, 0, 32, 32, true));
    d->UpdateRects();
    return t;
}

CGUIListBoxTree* QuestTreeHarness::MakeQuestWindow() {
    CGUIDialog* d = MakeDialog(16000, 400, 0, 300, 300);
    CGUIListBoxTree* t = nullptr;
    EXPECT_TRUE(d->AddListBoxTree(16007, 14, 70, 216, 22, 6, &t));
    t->m_nSBWidth = 16;
    t->m_nBorder = 1;
    t->m_cRowInset = 2;
    t->m_nMargin = 5;
    t->ClearRows();
    t->RemoveAllItems();
    CGUIStatic* s = nullptr;
    EXPECT_TRUE(d->AddStatic(16008, 10, 220, nullptr, 0, true, &s));
    s->SetSize(200, 60);
    d->UpdateRects();
    return t;
}

CGUIStatic* QuestTreeHarness::Static(int dialogId, int id) {
    CGUIDialog* d = FindGameDialog(dialogId);
    return d ? d->GetStatic(id) : nullptr;
}

void QuestTreeHarness::CheckTab(int dialogId, int radio) {
    const std::vector<int> tabs = dialogId == 16000 ? std::vector<int>{16006, 16002, 16003, 16044}
                                                    : std::vector<int>{15339, 15337, 15338, 15340};
    CGUIDialog* d = FindGameDialog(dialogId);
    ASSERT_NE(d, nullptr);
    for (int t : tabs) {
        CGUIRadioButton* r = d->GetRadioButton(t);
        // The windows' tabs, sizeless so that they take no presses meant for the tree.
        if (!r) ASSERT_TRUE(d->AddRadioButton(t, 1, 0, 0, nullptr, 0, true, false, &r));
        r->SetChecked(t == radio);
    }
}

void QuestTreeHarness::SetDataRecord(int index, int kColumn, int level, int kind, const std::u16string& title,
                                     const std::u16string& description, const std::vector<std::u16string>& steps) {
    ASSERT_TRUE(index >= 0 && index < kListTableEntries);
    TextEntry& e = g_TextEntryTable.entries[index];
    m_savedData.emplace_back(index, Bytes(e));
    e.aby[1] = static_cast<uint8_t>(level);
    e.awValue[0] = static_cast<uint16_t>(kColumn);
    e.awValue[3] = static_cast<uint16_t>(kind);
    CopyText(e.szTitle, std::size(e.szTitle), title);
    CopyText(e.aszText[0], std::size(e.aszText[0]), description);
    for (size_t s = 0; s < 4; ++s) CopyText(e.aszText[1 + s], 512, s < steps.size() ? steps[s] : u"");
    g_TextEntryTable.nCount = std::max(g_TextEntryTable.nCount, index + 1);
}

void QuestTreeHarness::SetQuestListRecord(int questId, int level, const std::u16string& text2) {
    ASSERT_TRUE(questId >= 0 && questId < kListTableEntries);
    QuestListEntry& e = g_QuestListDialog.entries[questId];
    m_savedList.emplace_back(questId, Bytes(e));
    e.abySetting[0] = static_cast<uint8_t>(level);
    CopyText(e.szText2, std::size(e.szText2), text2);
}

namespace {
// Text and sprites reach 16 bits by different roundings: a channel may differ by one step.
bool Near(uint16_t a, uint16_t b) {
    auto close = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
    return close(a >> 11, b >> 11) && close((a >> 5) & 63, (b >> 5) & 63) && close(a & 31, b & 31);
}
}  // namespace

int QuestTreeHarness::FirstColumn(int x0, int x1, int y0, int y1, uint32_t rgb) const {
    const uint16_t c = Rgb565(rgb);
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (Near(Px(x, y), c)) return x;
    return -1;
}

int QuestTreeHarness::LastColumn(int x0, int x1, int y0, int y1, uint32_t rgb) const {
    const uint16_t c = Rgb565(rgb);
    for (int x = x1 - 1; x >= x0; --x)
        for (int y = y0; y < y1; ++y)
            if (Near(Px(x, y), c)) return x;
    return -1;
}

}  // namespace fixture
