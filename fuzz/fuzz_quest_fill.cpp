// The quest windows' fills over arbitrary quest lists: script quest entries and quest table
// records of any kind, group, numbers and conditions, counts that claim more than was written,
// any region-name count, quest states, player values, saved tree states and letter modes. Both
// windows are filled by every path (the quest list message's refill, each tab), and the trees
// must keep what the windows promise: no level quest and none of 1474 and 1538 in the quest
// window, nodes at most three deep, a selected row that exists.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "app/RecordTemplates.h"
#include "core/ListTables.h"
#include "core/TextUtil.h"
#include "features/CWorldMap.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "platform/Clock.h"
#include "support/FakeQuestScripts.h"
#include "support/LetterQuestTable.h"
#include "support/QuestWindows.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/GuiGameRules.h"
#include "ui/QuestList.h"
#include "ui/handlers/quests/JournalGroups.h"
#include "ui/handlers/quests/JournalTabs.h"
#include "ui/handlers/quests/JournalTreeState.h"
#include "ui/handlers/quests/QuestTreeFill.h"
#include "ui/handlers/quests/QuestWindowEvents.h"
#include "ui/handlers/quests/QuestWindowLevel.h"

namespace {

// Also the number of entries cleared before each input, so whatever one input writes is gone for
// the next.
constexpr int kEntries = 24;  // entries of each list an input may write
constexpr int kStates = 32;

// Returns a value only so that it can initialise a member. The virtual clock starts at 10000,
// which keeps the fills independent of real time.
bool SetUpQuestFillSettings() {
    plat::clock::UseVirtualClock(true, 10000);
    g_nCodePage = 949;
    return true;
}

// Both windows with their trees, made once and registered with the GUI manager. The constructor
// body runs after all members are initialised, so the scripts and the letter table already exist
// when it installs the scripts.
struct FillScene {
    FillScene() {
        RegisterGuiGameHooks();
        window = new CGUIDialog(16000);
        window->SetSize(300, 400);
        window->SetVisible(true);
        windowTree = fixture::AddQuestWindowControls(window);
        journal = new CGUIDialog(15335);
        journal->SetSize(600, 480);
        journal->SetVisible(true);
        journalTree = fixture::AddQuestListWindowControls(journal);
        if (!windowTree || !journalTree) std::abort();
        for (int id = 16045; id <= 16049; ++id) window->AddStatic(id, 10, 10, nullptr, 0, true);
        for (int id : {15345, 15346, 15347, 15348}) journal->AddStatic(id, 10, 10, nullptr, 0, true);
        for (int id : {15349, 15350, 15351, 15353, 24231}) journal->AddButton(id, 0, 0, nullptr, 0, true);
        journal->AddCheckBox(15359, 0, 0, nullptr, 0, true, false);
        g_GUIManager.m_Dialogs.Add(window);
        g_GUIManager.m_Dialogs.Add(journal);
        scripts.Install(OpenScriptState());
        if (!g_pLuaState) std::abort();
    }
    // Has to stay ahead of the scripts and the letter table: members are initialised in the order
    // of their declaration, and these two are to find the clock and the code page set.
    bool settings = SetUpQuestFillSettings();
    CGUIDialog* window = nullptr;
    CGUIDialog* journal = nullptr;
    CGUIListBoxTree* windowTree = nullptr;
    CGUIListBoxTree* journalTree = nullptr;
    fixture::FakeQuestScripts scripts;
    // The letter tab reads its table file: a few rows with and without brackets.
    fixture::ScopedLetterQuestTable letters{{{1, 3, 9, 100, 5, "[Letter] one", "to [Town]"},
                                             {2, 1, 200, 0, 0, "no bracket", "plain"},
                                             {3, 40, 20, 7, 7, "[[x]]", "[a[b]c] ["}}};
};

FillScene& TheFillScene() {
    static FillScene s;
    return s;
}

struct FillReader : vdfuzz::Bytes {
    // Reads the 16 bits as signed, so FF FF is -1 and counts or levels can be negative.
    int Int() { return static_cast<int16_t>(U16()); }
    // Quest ids near the special ones as often as small ones.
    int QuestId() {
        static const int kSpecial[] = {1474, 1538, 1600, 1617, 1799, 1800, 1833, 194, 60, 1100};
        const uint8_t b = Byte();
        // The top bit selects the special ids: 0x81 gives 1538, while 0x41 gives 1. Id 0 is
        // possible as well.
        return b & 0x80 ? kSpecial[(b & 0x7F) % 10] : b % 64;
    }
};

// Fills the conditions that both kinds of list entry share. It uses 13 input bytes, or 14 when a
// prerequisite quest is named, and the seed writer has to follow the same order.
void WriteConditions(FillReader& in, uint8_t* bytes, uint16_t* words) {
    for (int k = 0; k < 10; ++k) bytes[k] = in.Byte();
    // Ids are stored less one: quest 1474 is written as 1473, and id 0 wraps to 65535.
    words[0] = static_cast<uint16_t>(in.QuestId() - 1);
    words[1] = static_cast<uint16_t>(in.Byte() & 1 ? in.QuestId() - 1 : -1);
    // The remainder of a signed byte keeps its sign, so this gives -3 to 3; 0xFF becomes -1,
    // stored as 65535.
    words[2] = static_cast<uint16_t>(static_cast<int8_t>(in.Byte()) % 4);
}

// Walks the three levels of each category and aborts on the first broken promise. The ban on
// quests 1474, 1538 and 1600 to 1799 holds for the quest window only, and there not in categories
// 0 and 3.
void CheckNodes(const CGUIListBoxTree& tree, bool questWindow) {
    for (int c = 0; c < CGUIListBoxTree::kCategories; ++c)
        for (const auto& top : tree.m_aCategory[c]) {
            auto check = [&](const QuestTreeNode& n) {
                if (n.nDepth > 2) std::abort();
                if (questWindow && c != 0 && c != 3 &&
                    ((n.nQuestId >= 1600 && n.nQuestId <= 1799) || n.nQuestId == 1474 || n.nQuestId == 1538))
                    std::abort();
            };
            check(*top);
            for (const auto& child : top->vChildren) {
                check(*child);
                for (const auto& grand : child->vChildren) {
                    check(*grand);
                    // The depth stored in a node could be wrong, so the links themselves are
                    // checked too: a third-level node has no children.
                    if (!grand->vChildren.empty()) std::abort();
                }
            }
        }
    if (tree.m_nSelected < -1 || tree.m_nSelected >= tree.GetRowCount() + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FillScene& s = TheFillScene();
    FillReader in{{data, size}};
    // Keeps the scripts because the scene installs them only once; their quests are emptied
    // separately on the next line.
    fixture::ResetQuestStateKeepingScripts();
    s.scripts.Clear();
    s.windowTree->RemoveAllItems();
    s.journalTree->RemoveAllItems();
    for (int i = 0; i < kEntries; ++i) {
        // A count may claim more entries than this input writes. The rest of these 24 must then
        // read as zeros, not as quests of an earlier input.
        std::memset(&g_QuestListDialog.entries[i], 0, sizeof(QuestListEntry));
        std::memset(&g_TextEntryTable.entries[i], 0, sizeof(TextEntry));
    }

    g_WorldMapRegionNames.assign(in.Byte() % 26, u"Region");
    MyInfoState& me = g_MyInfoState;
    me.m_byLevel = in.Byte();
    me.m_cJob1 = static_cast<int8_t>(in.Byte());
    me.m_cFaction = static_cast<int8_t>(in.Byte());
    me.m_cTransformer = static_cast<int8_t>(in.Byte());
    me.m_cSex = static_cast<int8_t>(in.Byte());
    g_bJournalLevelFilter = in.Byte() & 1;
    g_nLetterQuestMode = static_cast<int8_t>(in.Byte());
    g_bLevelQuestGoalDone = in.Byte() & 1;

    // The script quest list: the count may claim more than was written (or be negative).
    const int scriptEntries = in.Byte() % (kEntries + 1);
    for (int i = 0; i < scriptEntries; ++i) {
        QuestListEntry& e = g_QuestListDialog.entries[i];
        uint8_t bytes[10];
        WriteConditions(in, bytes, e.awValue);
        e.byFlag = bytes[0];
        // Bytes 1 to 7 go to the settings and byte 9 to its own field. Byte 8 is read from the
        // input but not stored here, which keeps the input layout equal to that of the table
        // records.
        std::memcpy(e.abySetting, bytes + 1, 7);
        e.bySetting9 = bytes[9];
        e.awValue[3] = static_cast<uint16_t>(in.Int());
        // Turns the stored word back into the id, so that the scripts know the same quest as the
        // list: 65535 is read as -1 and gives 0.
        const int q = static_cast<int16_t>(e.awValue[0]) + 1;
        s.scripts.AddQuest(q, u"Q", in.Int());
    }
    // An odd byte replaces the true count by any signed 16-bit number; an even one keeps it.
    g_QuestListDialog.nCount = in.Byte() & 1 ? in.Int() : scriptEntries;

    const int tableEntries = in.Byte() % (kEntries + 1);
    for (int i = 0; i < tableEntries; ++i) {
        TextEntry& e = g_TextEntryTable.entries[i];
        WriteConditions(in, e.aby, e.awValue);
        // Half of the choices are any 16-bit number, the other half 0 to 24, about the range of
        // the region-name count.
        e.awValue[4] = static_cast<uint16_t>(in.Byte() & 1 ? in.Int() : in.Byte() % 25);
        const size_t name = in.Byte() % 70;
        // Writes no more than 63 letters although the length may be up to 69. The entry was zeroed
        // before, so nothing old follows the name.
        for (size_t k = 0; k < name && k < 63; ++k) e.szTitle[k] = u'a' + static_cast<char16_t>(k % 26);
    }
    g_TextEntryTable.nCount = in.Byte() & 1 ? in.Int() : tableEntries;

    const int states = in.Byte() % (kStates + 1);
    for (int i = 0; i < states; ++i) {
        // The ids may repeat; a later state then overwrites the earlier one for the same quest.
        QUESTDATA& q = GetQuestEntry(in.QuestId());
        q.state = in.Byte() % 4;
        q.limitTime = static_cast<int8_t>(in.Byte());
    }
    for (QuestListTabState& t : g_QuestListTabStates) {
        t.rows.resize(in.Byte() % 16);
        for (QuestTreeRowState& r : t.rows) {
            const uint8_t b = in.Byte();
            // One byte makes a saved row: 1 is id 0 and closed, 3 is id 0 and open, 4 is quest 4
            // and selected. Ids other than 0 are thus even, up to 254.
            r.nQuestId = b & 1 ? 0 : b;
            r.bOpen = b & 2;
            r.bSelected = b & 4;
        }
    }

    // The refill comes first and fills both windows from the lists set up above. The tabs then run
    // on the trees and states that it left behind, without a reset in between.
    RefillQuestWindowsAfterList();
    CheckNodes(*s.windowTree, true);
    CheckNodes(*s.journalTree, false);
    // The tab's radio button is dealt with before its fill is called; the journal loop below keeps
    // the same order.
    fixture::CheckQuestTab(s.window, 16002);
    ShowQuestWindowProgressTab();
    fixture::CheckQuestTab(s.window, 16003);
    ShowQuestWindowDoneTab();
    fixture::CheckQuestTab(s.window, 16006);
    ShowAvailableQuests();
    fixture::CheckQuestTab(s.window, 16044);
    ShowLevelQuestTab();
    CheckNodes(*s.windowTree, true);

    const struct {
        int radio;
        void (*show)();
    } tabs[] = {{15339, ShowJournalAvailableTab},
                {15337, ShowJournalProgressTab},
                {15338, ShowJournalDoneTab},
                {15340, ShowJournalLetterTab}};
    for (const auto& t : tabs) {
        fixture::CheckQuestTab(s.journal, t.radio);
        t.show();
        CheckNodes(*s.journalTree, false);
    }
    // Category 1 always holds its header node.
    if (!s.journalTree->FindNodeByQuest(1, 1474)) std::abort();
    // Calls the fill directly, after the letter tab has used the same tree, so it must also cope
    // with what another tab left there.
    FillJournalAvailableQuests();
    CheckNodes(*s.journalTree, false);
    return 0;
}

// Writes bytes in exactly the order in which the fuzz function reads them. A read added, removed
// or moved there needs the same change here, or the seeds turn into noise.
extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    struct Writer {
        std::vector<uint8_t> b;
        void Byte(int v) { b.push_back(static_cast<uint8_t>(v)); }
        void Int(int v) {
            Byte(v & 0xFF);
            Byte((v >> 8) & 0xFF);
        }
        // Listed, levels 1-200, no job, faction, transformation or sex condition; no
        // prerequisite.
        void Offer(int questByte) {
            // These ten bytes are the conditions; the quest byte, a 0 for no prerequisite and 0xFF
            // for the last word follow, 13 bytes in all.
            for (int v : {1, 1, 200, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0}) Byte(v);
            Byte(questByte);
            Byte(0);
            Byte(0xFF);
        }
    };
    // `regions` names, a player of `level`, quests 1..n (bytes 1..n) of kind k % 6 in both lists,
    // the odd ones in progress and the even ones done.
    auto seed = [](int regions, int level, int n, int letterMode, bool claimMore) {
        Writer w;
        w.Byte(regions);
        w.Byte(level);
        for (int v : {0, 0xFF, 0, 0}) w.Byte(v);  // job, faction, transformation, sex
        w.Byte(1);                                 // level filter
        w.Byte(letterMode);
        w.Byte(0);
        w.Byte(n);
        for (int q = 1; q <= n; ++q) {
            w.Offer(q);
            w.Int(q % 6);
            w.Int(q * 7);  // need level
        }
        // With claimMore the script list says 9000 entries while only n were written.
        w.Byte(claimMore ? 1 : 0);
        if (claimMore) w.Int(9000);
        w.Byte(n);
        for (int q = 1; q <= n; ++q) {
            w.Offer(q);
            // The even byte picks the small range for the fifth word, the next byte is that value,
            // and 12 is the length of the title.
            w.Byte(0);
            w.Byte(q % 24);
            w.Byte(12);
        }
        w.Byte(0);
        w.Byte(n);
        for (int q = 1; q <= n; ++q) {
            w.Byte(q);
            // State 1 is in progress and 2 is done; quest 3 alone also gets a limit time, of 30.
            w.Byte(q % 2 ? 1 : 2);
            w.Byte(q == 3 ? 30 : 0);
        }
        for (int t = 0; t < 4; ++t) {
            // Three rows for each tab state: 1 and 3 both give id 0, the second of them open, and
            // 4 gives quest 4 selected.
            w.Byte(3);
            for (int v : {1, 3, 4}) w.Byte(v);
        }
        return w.b;
    };
    out->push_back(seed(23, 30, 12, 0, false));
    out->push_back(seed(3, 60, 20, 2, true));
    out->push_back(seed(0, 17, 5, 1, false));
    // The upper ends: 25 region names and 24 entries are the most that the reads allow, together
    // with a claimed count of 9000.
    out->push_back(seed(25, 200, 24, 7, true));
}
