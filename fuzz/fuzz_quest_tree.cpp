// The quest trees over arbitrary quest texts: names, detail and step texts of the quest data
// records and of the scripts, any width for the link layout, any tab, selected row, step
// counter, player level and script numbers. The names are parsed and cut for their rows, the
// highlighted row's detail text is laid out into links; every link must stay inside its line
// and the static's left edge, its name within its buffer, and the shown quest must be one that
// exists.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "app/RecordTemplates.h"
#include "app/ScreenGeometry.h"
#include "core/AccountGrade.h"
#include "core/ClientFolder.h"
#include "core/Edition.h"
#include "media/device/BaseSpriteSet.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "ui/QuestList.h"
#include "ui/QuestRecords.h"
#include "media/device/jD3DDevice.h"
#include "platform/Clock.h"
#include "support/FakeQuestScripts.h"
#include "support/LetterQuestTable.h"
#include "support/QuestWindows.h"
#include "support/TestDisplay.h"

namespace {

constexpr int kRecords = 8;  // data records an input may fill
constexpr int kMaxQuests = 12;
constexpr int kListTabs[4] = {15339, 15337, 15338, 15340};
constexpr int kWindowTabs[4] = {16006, 16002, 16003, 16044};

// The clock and the settings everything after reads, set before the scene's members are built.
bool SetUpSettings() {
    plat::clock::UseVirtualClock(true, 10000);
    g_nCodePage = 949;
    g_nResolution = 0;
    return true;
}

struct Scene {
    Scene() {
        if (!display.Ready() || !letters.Loaded()) std::abort();

        listWindow = new CGUIDialog(15335);
        listWindow->SetSize(600, 480);
        listWindow->SetVisible(true);
        listTree = fixture::AddQuestListWindowControls(listWindow);
        questWindow = new CGUIDialog(16000);
        questWindow->SetSize(300, 300);
        questWindow->SetLocation(400, 0);
        questWindow->SetVisible(true);
        questTree = fixture::AddQuestWindowControls(questWindow);
        if (!listTree || !questTree) std::abort();
        g_GUIManager.m_Dialogs.Add(listWindow);
        g_GUIManager.m_Dialogs.Add(questWindow);
        scripts.Install(OpenScriptState());
        if (!g_pLuaState) std::abort();
    }
    bool settings = SetUpSettings();
    fixture::TestDisplay display{320, 240};
    CGUIDialog* listWindow = nullptr;
    CGUIDialog* questWindow = nullptr;
    CGUIListBoxTree* listTree = nullptr;
    CGUIListBoxTree* questTree = nullptr;
    // Letter quests come from their table file: a few names with and without brackets.
    fixture::ScopedLetterQuestTable letters{{{1, 3, 9, 100, 5, "[Letter] one", "to [Town] and [Back]"},
                                             {2, 1, 2, 0, 0, "no bracket", "plain"},
                                             {3, 40, 20, 7, 7, "[[x]]", "[a[b]c] ["}}};
    fixture::FakeQuestScripts scripts;
};

// Kept to the end of the run, whose exit removes the scene's scratch folders.
Scene& TheScene() {
    static Scene s;
    return s;
}

struct Reader : vdfuzz::Bytes {
    int Int() { return static_cast<int16_t>(U16()); }
    // A text of up to `max` units, its length first; a zero unit ends it early as in a record.
    std::u16string Text(size_t max) {
        const size_t want = static_cast<uint16_t>(Int()) % (max + 1);
        std::u16string s;
        for (size_t i = 0; i < want && n >= 2; ++i) {
            const char16_t c = static_cast<char16_t>(p[0] | (p[1] << 8));
            p += 2;
            n -= 2;
            if (!c) break;
            s.push_back(c);
        }
        return s;
    }
};

void CheckLinks(int x, int y) {
    for (const QuestTextLink& l : g_QuestTextLinks) {
        if (l.rc.left > l.rc.right || l.rc.left < x) std::abort();
        if ((l.rc.top - y) % 13 != 0 || l.rc.top < y || l.rc.bottom != l.rc.top + 13) std::abort();
        size_t len = 0;
        while (len < QuestTextLink::kNameChars && l.szName[len]) ++len;
        if (len >= QuestTextLink::kNameChars) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    Reader in{{data, size}};
    // One script state serves every input; the fake scripts' answers are cleared.
    fixture::ResetQuestStateKeepingScripts();
    s.scripts.Clear();
    for (int i = 0; i < kRecords; ++i) std::memset(&g_TextEntryTable.entries[i], 0, sizeof(TextEntry));

    // The link layout alone, at any place and width.
    {
        const int x = in.Int(), y = in.Int(), width = in.Int();
        const std::u16string text = in.Text(600);
        LayoutQuestTextLinks(text.c_str(), x, y, width);
        CheckLinks(x, y);
        g_QuestTextLinks.clear();
    }

    const uint8_t flags = in.Byte();
    const bool listTree = !(flags & 1);
    const int category = (flags >> 1) & 3;
    g_nAccountGrade = (flags >> 3) & 3;
    g_bThreeSlotPanelOpen = flags & 0x20;
    g_nUnreadQuestCount = (flags >> 6) & 3;
    const uint8_t selected = in.Byte();
    g_MyInfoState.m_byLevel = in.Byte();
    g_TextEntryTable.nCount = in.Byte() % (kRecords + 1);
    g_LetterQuestProgress.nQuestId = in.Byte() % 4;
    g_LetterQuestProgress.nState = in.Byte() % 3;
    g_LetterQuestProgress.nCount = in.Int();

    // The quest data records: level, column K (the script quest they belong to), kind, texts.
    for (int i = 0; i < g_TextEntryTable.nCount; ++i) {
        TextEntry& e = g_TextEntryTable.entries[i];
        e.aby[1] = in.Byte();
        e.awValue[0] = static_cast<uint16_t>(in.Int());
        e.awValue[3] = static_cast<uint16_t>(in.Byte() % 8);
        fixture::CopyRecordText(e.szTitle, std::size(e.szTitle), in.Text(80));
        for (auto& t : e.aszText) fixture::CopyRecordText(t, std::size(t), in.Text(520));
    }

    // The tree: quests (ids from a small range so that they meet the records and scripts) and
    // headers with children.
    CGUIListBoxTree* tree = listTree ? s.listTree : s.questTree;
    CGUIDialog* window = listTree ? s.listWindow : s.questWindow;
    s.listWindow->SetVisible(listTree);
    fixture::CheckQuestTab(window, (listTree ? kListTabs : kWindowTabs)[category]);
    tree->ClearRows();
    tree->RemoveAllItems();
    const int quests = in.Byte() % (kMaxQuests + 1);
    int parent = -1;
    for (int q = 0; q < quests; ++q) {
        const uint8_t kind = in.Byte();
        const int questId = ((kind >> 1) & 0x3F) - 4;  // -4..59
        if (kind & 1) {
            parent = tree->AddItem(category, -1, 0, in.Text(40).c_str());
            continue;
        }
        tree->AddItem(category, kind & 0x80 ? -1 : parent, questId, u"");
        if (questId <= 0) continue;
        s.scripts.AddQuest(questId, in.Text(300), in.Int());
        s.scripts.SetInt("getkillMonsterID", questId, in.Byte() % 3);
        s.scripts.SetInt("getkillMonsterCount", questId, in.Byte() % 3);
        s.scripts.SetInt("getRewardSkill", questId, in.Byte() % 3);
        s.scripts.SetInt("getRewardItemKind", questId, static_cast<int8_t>(in.Byte()));
        for (int k = 1; k <= 4; ++k) s.scripts.SetInt("getRewardItem", questId, in.Byte() % 2, k);
        std::vector<std::u16string> info(in.Byte() % 6);
        for (auto& t : info) t = in.Text(300);
        s.scripts.lists[{"getInfo", questId}] = info;
        std::vector<std::u16string> contents(in.Byte() % 4);
        for (auto& t : contents) t = in.Text(300);
        s.scripts.lists[{"getContents", questId}] = contents;
        if (const uint8_t step = in.Byte(); step != 0xFF) GetQuestEntry(questId).info = static_cast<int8_t>(step);
    }
    if (listTree) tree->RefreshRowsOpen();
    else tree->RefreshRows();
    tree->m_nSelected = selected == 0xFF ? -1 : selected % (kMaxQuests + 2);

    s.display.Device().BeginScene();
    tree->Render();
    s.display.Device().EndScene();

    if (listTree) {
        const CGUIStatic* detail = s.listWindow->GetStatic(15341);
        CheckLinks(detail->m_rcBoundingBox.left, detail->m_rcBoundingBox.top);
    }
    const int shown = g_nShownQuestIndex;
    if (shown < -1 || shown >= kListTableEntries) std::abort();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    struct Writer {
        std::vector<uint8_t> b;
        void Byte(int v) { b.push_back(static_cast<uint8_t>(v)); }
        void Int(int v) {
            Byte(v & 0xFF);
            Byte((v >> 8) & 0xFF);
        }
        void Text(const std::u16string& t) {
            Int(static_cast<int>(t.size()));
            for (char16_t c : t) Int(c);
        }
    };
    // One quest per seed in the tab of `category`, with `records` data records whose column K
    // points at script quest 5.
    auto seed = [](int linkWidth, const std::u16string& links, int flags, int records, std::vector<int> questIds,
                   const std::u16string& name, const std::vector<std::u16string>& info, int step) {
        Writer w;
        w.Int(20);
        w.Int(400);
        w.Int(linkWidth);
        w.Text(links);
        w.Byte(flags);
        w.Byte(questIds.size() > 1 ? 1 : 0);  // selected row
        w.Byte(10);                           // player level
        w.Byte(records);
        w.Byte(1);
        w.Byte(2);
        w.Int(3);
        for (int r = 0; r < records; ++r) {
            w.Byte(5 + r);
            w.Int(4);
            w.Byte(r % 6);
            w.Text(u"[Record " + std::u16string(1, static_cast<char16_t>(u'A' + r)) + u"] title");
            w.Text(u"Meet at [Lake] then [Hill[top]] go");
            for (const char16_t* t : {u"step [0]", u"step [1]", u"step 2", u"[step] 3"}) w.Text(t);
        }
        w.Byte(static_cast<int>(questIds.size()));
        for (int q : questIds) {
            if (q == 0) {
                w.Byte(1);
                w.Text(u"Header");
                continue;
            }
            w.Byte((q + 4) << 1);
            w.Text(name);
            w.Int(12);
            for (int v : {1, 2, 0, 2, 1, 1, 0, 1}) w.Byte(v);
            w.Byte(static_cast<int>(info.size()));
            for (const auto& t : info) w.Text(t);
            w.Byte(1);
            w.Text(u"[contents] ANSWER_x");
            w.Byte(step);
        }
        return w.b;
    };
    // The second script tab of the list window, a header with two quests.
    out->push_back(seed(120, u"abcdefgh [Town]\n[b[c]d]", 2 << 1, 2, {0, 5, 6}, u"[Wolf] hunt",
                        {u"s0 [Well]", u"s1", u"ANSWER_x"}, 1));
    // The first script tab: step texts of the data records, a long name cut with "...".
    out->push_back(seed(60, u"[" + std::u16string(80, u'n') + u"]", 1 << 1 | 1 << 3, 3, {5, 5},
                        u"[" + std::u16string(60, u'a') + u"]", {u"i0", u"i1"}, 2));
    // The data tab, the quest window and the letter tab.
    out->push_back(seed(300, u"no tags [here", 0, 4, {0, 1, 2, 3}, u"no bracket", {}, 0));
    out->push_back(seed(200, u"[Town] x [Well]", 1 | 1 << 1, 2, {5}, u"[Bee]", {u"w0"}, 0));
    out->push_back(seed(200, u"", 3 << 1, 0, {1, 2, 3}, u"", {}, 0));
}
