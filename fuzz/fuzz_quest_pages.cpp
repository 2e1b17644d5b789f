// The NPC dialog's quest talk over arbitrary page lists: speech and offer pages with any of the
// answer markers at any place, answers, a quest state, and a run of clicks on the buttons the
// talk shows (or on the quest button with any code). After every click the kept pages stay
// inside their lists, every button is a quest, accept or back button, and no more buttons are
// shown than the pages and answers allow.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "FuzzBytes.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_NPC.h"
#include "platform/Clock.h"
#include "support/FakeQuestScripts.h"
#include "support/NpcDialogSetUp.h"
#include "ui/NpcDialog.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/npc/QuestConversation.h"
#include "world/NpcRegistry.h"

namespace {

constexpr int kNpc = 4210031;
constexpr int kMaxPages = 12, kMaxClicks = 24;
// Pages pick a marker by its index here and the seeds use the same indexes, so inserting or
// reordering entries changes what the seeds say.
const char16_t* const kMarkers[] = {u"",
                                    u"ANSWER_YES:",
                                    u"ANSWER_NO:",
                                    u"ANSWER_END:",
                                    u"ANSWER_IF_NO:",
                                    u"ANSWER_QUEST_YES:",
                                    u"ANSWER_QUEST_NO:",
                                    u"ANSWER_",
                                    u"PLAYERNAME"};
constexpr int kCodes[] = {0, 49001, 49002, 49003, 49004, 49005, 49006, 49007, 49015, 49016, 49399, 7};

struct Scene {
    Scene() {
        plat::clock::UseVirtualClock(true, 10000);
        scripts.Install(OpenScriptState());
        // The number returned must equal kNpc, the key under which the map holds the scene's NPC.
        if (!g_pLuaState || luaL_dostring(g_pLuaState, "function getNPCid() return 4210031 end") != 0) std::abort();
        npc.m_nKind = kNpc;
        g_mapNpcByKind[kNpc] = &npc;
        fixture::BuildNpcDialog();
    }
    fixture::FakeQuestScripts scripts;
    jObject_NPC npc;
};

// Built once and never deleted, so the NPC pointer kept in g_mapNpcByKind stays valid for the
// whole run.
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

struct Reader : vdfuzz::Bytes {
    // Takes a head byte, a length byte, then letters. The head's low seven bits pick the marker
    // modulo nine and its high bit puts an x in front: 0x81, 2, 0, 1 gives "xANSWER_YES:ab". An
    // input that ends early just shortens the text.
    std::u16string Page() {
        const uint8_t head = Byte();
        std::u16string s;
        if (head & 0x80) s = u"x";  // a marker after the start
        s += kMarkers[(head & 0x7F) % std::size(kMarkers)];
        const int len = Byte() % 24;
        for (int i = 0; i < len && n; ++i) s += static_cast<char16_t>(u'a' + Byte() % 26);
        return s;
    }
    std::vector<std::u16string> Pages() {
        std::vector<std::u16string> out(Byte() % (kMaxPages + 1));
        for (auto& p : out) p = Page();
        return out;
    }
};

// Controls marked m_bKeep are left out, and the type is tested before the cast to a button.
std::vector<CGUIButton*> TalkButtons() {
    std::vector<CGUIButton*> out;
    for (int i = 0; i < g_NpcDialog.GetControlCount(); ++i) {
        CGUIControl* c = g_NpcDialog.GetControlAt(i);
        if (c && !c->m_bKeep && c->m_nType == GUI_CONTROL_BUTTON) out.push_back(static_cast<CGUIButton*>(c));
    }
    return out;
}

// A kept page the click changed lies inside its list; the buttons are the talk's own.
void Check(int quest, int sayBefore, int contentsBefore, size_t says, size_t contents) {
    // The start pages are arbitrary, so one that the click left alone may lie outside its list.
    // With five speech pages a changed one must be 0 to 4; with an empty list just 0 passes.
    const int say = TheScene().npc.m_nSayPage;
    if (say != sayBefore && (say < 0 || static_cast<size_t>(say) >= std::max<size_t>(says, 1))) std::abort();
    const int page = g_nQuestContentsPage;
    if (page != contentsBefore && (page < 0 || static_cast<size_t>(page) >= std::max<size_t>(contents, 1))) std::abort();
    const auto buttons = TalkButtons();
    // The longer list sets the limit, with five to spare: five speech pages and no offer pages
    // allow ten buttons.
    if (buttons.size() > std::max(says, contents) + 5) std::abort();
    for (CGUIButton* b : buttons)
        if (b->m_nID != 40000 + quest && b->m_nID != 49012 && b->m_nID != 49399) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    Reader in{{data, size}};
    const int quest = 1 + in.Byte() % 999;
    // The scene serves every input, so the answers of the one before are dropped here, and its
    // quests and temporary buttons further down.
    s.scripts.Clear();
    const auto says = in.Pages();
    const auto contents = in.Pages();
    s.scripts.lists[{"getNpcSay", quest}] = says;
    s.scripts.lists[{"getContents", quest}] = contents;
    s.scripts.lists[{"getAnswer", quest}] = in.Pages();
    g_MyInfoState.m_QuestData.clear();
    g_MyInfoState.m_QuestData[quest].state = in.Byte() % 3;
    g_MyInfoState.m_byLevel = 100;
    // The cast to signed lets the talk start from a negative page as well as from one far past the
    // end.
    s.npc.m_nSayPage = static_cast<int16_t>(in.U16());
    g_nQuestContentsPage = static_cast<int16_t>(in.U16());
    g_NpcDialog.RemoveTempControls();
    g_NpcDialog.SetVisible(true);
    CGUIButton* first = nullptr;
    g_NpcDialog.AddTextButton(40000 + quest, 140, 100, u"quest", false, &first);
    if (first) first->m_nKeptValue = kCodes[in.Byte() % std::size(kCodes)];
    // Each round uses one byte, even when it lands on the accept button and is skipped, so the run
    // ends with the input or after 24 rounds.
    for (int click = 0; click < kMaxClicks && in.n; ++click) {
        // Fetched anew each round, since the last click may have replaced the buttons and old
        // pointers can't be relied on.
        auto buttons = TalkButtons();
        const uint8_t pick = in.Byte();
        CGUIButton* b = nullptr;
        // Below 200 the byte picks a shown button: 5 with three buttons takes the third. From 200
        // up, or when none is shown, a quest button with a chosen code is added; 201 gives
        // kCodes[9], which is 49016.
        if (!buttons.empty() && pick < 200) {
            b = buttons[pick % buttons.size()];
        } else {
            g_NpcDialog.AddTextButton(40000 + quest, 140, 100, u"again", false, &b);
            if (b) b->m_nKeptValue = kCodes[pick % std::size(kCodes)];
        }
        if (!b) break;
        // The accept button belongs to another handler; the talk owns the rest.
        if (b->m_nID == 49012) continue;
        // Saved before the event because the handler may move either page, and Check has to tell a
        // moved page from an untouched one.
        const int sayBefore = s.npc.m_nSayPage, contentsBefore = g_nQuestContentsPage;
        OnGUIEvent(EVENT_BUTTON_CLICKED, b->m_nID, b);
        Check(quest, sayBefore, contentsBefore, says.size(), contents.size());
    }
    g_NpcDialog.RemoveTempControls();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Writes the bytes in the form Reader takes them, so the two must change together. Letters are
    // stored as offsets from 'a', so just lowercase text comes back unchanged.
    struct Writer {
        std::vector<uint8_t> b;
        void Byte(int v) { b.push_back(static_cast<uint8_t>(v)); }
        // A page: a marker by its index in the table, then up to 23 letters.
        void Page(int marker, const std::string& text) {
            Byte(marker);
            Byte(static_cast<int>(text.size()));
            for (char c : text) Byte(c - 'a');
        }
    };
    auto seed = [out](int quest, std::vector<std::pair<int, std::string>> says,
                      std::vector<std::pair<int, std::string>> contents, int state, std::vector<int> clicks) {
        Writer w;
        w.Byte(quest - 1);
        w.Byte(static_cast<int>(says.size()));
        for (auto& [m, t] : says) w.Page(m, t);
        w.Byte(static_cast<int>(contents.size()));
        for (auto& [m, t] : contents) w.Page(m, t);
        // Two answer pages follow, "yes" and "PLAYERNAMEno".
        w.Byte(2);
        w.Page(0, "yes");
        w.Page(8, "no");
        w.Byte(state);
        // Two zero bytes for each start page; the single zero after them picks the first button's
        // code, kCodes[0].
        w.Byte(0), w.Byte(0), w.Byte(0), w.Byte(0);
        w.Byte(0);
        for (int c : clicks) w.Byte(c);
        out->push_back(w.b);
    };
    seed(5, {{0, "hello"}, {1, "sure"}, {2, "never"}, {0, "after"}, {3, "bye"}}, {}, 1, {0, 1, 0, 0, 1});
    seed(6, {{0, "ask"}, {1, "y"}, {2, "n"}, {4, "shame"}}, {}, 1, {1, 201, 0});
    seed(950, {}, {{0, "offer"}, {0, "more"}, {5, "thanks"}, {6, "pity"}}, 0, {0, 0, 1, 2, 208, 209});
    seed(12, {}, {{1, "first"}, {1, "again"}, {2, "no"}, {4, "if"}}, 0, {0, 1, 2, 3});
}
