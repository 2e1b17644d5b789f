// A dialogue as the stage's NPC click runs it: the opener empties the speech and the script
// buttons, the runner runs the NPC's chunk and its npcsay, and the dialog shows what was said;
// the meet-NPC record goes to the loopback field server through the real connection.
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "game/MyInfoState.h"
#include "game/NpcSpeech.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "media/device/jD3DDevice.h"
#include "net/PacketRecords.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Seance.h"
#include "support/FieldSessionTest.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/ScriptWriter.h"
#include "support/TestDisplay.h"
#include "support/NpcDialogSetUp.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The meet-NPC requests among those the server received.
std::vector<Bytes> MeetRequests(const std::vector<fixture::ClientRequest>& all) {
    std::vector<Bytes> out;
    for (const fixture::ClientRequest& r : all)
        if (r.packet.size() >= 4 && r.packet[2] == 125 && r.packet[3] == 0) out.push_back(r.packet);
    return out;
}
std::vector<Bytes> MeetRequests(const fixture::LoopbackFieldPeer& peer) { return MeetRequests(peer.Requests()); }

// Waits for each request in turn until n meet-NPC records have come (or none comes any more).
std::vector<Bytes> WaitMeetRequests(const fixture::LoopbackFieldPeer& peer, size_t n) {
    for (;;) {
        const auto all = peer.Requests();
        auto meets = MeetRequests(all);
        if (meets.size() >= n || !peer.WaitRequests(all.size() + 1, 3000)) return meets;
    }
}

Bytes MeetRecord(int32_t value, uint16_t quest, uint8_t step, uint8_t info) {
    Bytes b = {0x05, 0x01, 125, 0, 20, 0, 0x96, 0x01, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    b.push_back(static_cast<uint8_t>(quest));
    b.push_back(static_cast<uint8_t>(quest >> 8));
    b.push_back(step);
    b.push_back(info);
    return b;
}

class NpcDialogueRun : public fixture::FieldSessionTest {
protected:
    static constexpr int kSampleNpc = 2000001;
    static constexpr int kQuestNpc = 4210002;

    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(display.Ready());
        fixture::ResetMyInfoState();
        std::u16string(u"Hero").copy(g_MyInfoState.m_szName, 4);
        ASSERT_TRUE(fixture::WriteScriptFolder(cwd.Path() / "Script", {kSampleNpc}));
        cwd.Dir().Write("Script/npc_210002.luc",
                        "function npcsay(npc)\n  NPC_SAY(npc, 0, 'Did you find him?')\n"
                        "  if MEET then SET_MEETNPC(MEET_QUEST, 3, 77) end\n"
                        "  if HANDLED then HANDLED() end\nend\n");
        L = OpenScriptState();
        ASSERT_NE(L, nullptr);
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
        g_mapNpcByKind.clear();
        for (jObject_NPC* n : {&sample, &quest}) g_mapNpcByKind[n == &sample ? kSampleNpc : kQuestNpc] = n;
        sample.m_nKind = kSampleNpc;
        sample.m_strScript = "./Script/" + fixture::NpcChunkFileName(kSampleNpc);
        quest.m_nKind = kQuestNpc;
        quest.m_strScript = "./Script/npc_210002.luc";
        g_PktQuestMeetNpc.Init();
    }
    void TearDown() override {
        g_mapNpcByKind.clear();
        fixture::DestroyNpcDialog();
        CloseScriptState();
        g_PktQuestMeetNpc.Init();
        g_bQuestScriptHandled = 0;
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // The stage's click: the speech and the script buttons go, the runner runs, and the dialog
    // shows when something was said or a script button came. Whether it showed.
    bool Click(jObject_NPC& npc) {
        npc.m_strSay.clear();
        g_NpcDialog.SetSpeechText(u"");
        g_NpcDialog.RemoveTempControls();
        EXPECT_FALSE(RunNpcSayScript(L, &npc));
        CGUIControl* last = g_NpcDialog.GetLastControl();
        const bool button = last && last->m_nID >= 40001 && last->m_nID <= 49499;
        g_NpcDialog.SetVisible(!npc.m_strSay.empty() || button);
        return g_NpcDialog.IsVisible();
    }
    void Set(const char* code) { ASSERT_EQ(luaL_dostring(L, code), 0) << lua_tostring(L, -1); }

    fixture::TestDisplay display{640, 480};
    fixture::ScopedCwd cwd{"dialogue"};
    jObject_NPC sample, quest;
    lua_State* L = nullptr;
};

TEST_F(NpcDialogueRun, TheSampleNpcSpeaksAndOffersItsStore) {
    Start();
    fixture::ScopedTextTables texts({{1012131, "Store"}}, {});
    ASSERT_TRUE(Click(sample));
    const std::u16string said = u"Well met, Hero. The road east is safe today.";
    EXPECT_EQ(sample.m_strSay, said);
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), said);
    ASSERT_EQ(g_NpcDialog.GetControlCount(), fixture::kNpcDialogFixedControls + 1);
    auto* store = static_cast<CGUIButton*>(g_NpcDialog.GetControlAt(fixture::kNpcDialogFixedControls));
    EXPECT_EQ(store->m_nID, 49011);
    EXPECT_EQ(store->m_nKeptValue, kSampleNpc);
    EXPECT_EQ(std::u16string(store->m_szText), u"Store");
    // 44 characters wrap at 275 pixels into one line: the button sits at 45 + 15 + 15.
    EXPECT_EQ(store->m_x, 140);
    EXPECT_EQ(store->m_y, 75);

    // In the back buffer at the dialog's place: the speech line and the button's row, and
    // nothing between or below them.
    g_NpcDialog.SetLocation(100, 60);
    display.Device().Clear(0xFF000000u, 1.0f);
    display.Device().BeginScene();
    fixture::RenderNpcDialog();
    display.Device().EndScene();
    auto lit = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint16_t p = 0;
                n += display.Pixel(x, y, &p) && p != 0;
            }
        return n;
    };
    EXPECT_GT(lit(240, 105, 240 + 6, 120), 0);    // the "W" at the speech's start
    EXPECT_EQ(lit(0, 105, 240, 120), 0);          // nothing left of the speech column
    EXPECT_EQ(lit(0, 120, 640, 135), 0);          // the empty row under the speech
    EXPECT_GT(lit(240, 135, 240 + 30, 150), 0);   // "Store"
    EXPECT_EQ(lit(240 + 30, 135, 640, 150), 0);
    EXPECT_EQ(lit(0, 150, 640, 480), 0);
    EXPECT_TRUE(MeetRequests(peer).empty());  // no quest named: no meet-NPC record
}

TEST_F(NpcDialogueRun, TheMeetRecordGoesOutUntilAQuestFunctionRuns) {
    Start();
    g_MyInfoState.m_QuestData[12].info = 0x1234;  // only its low byte travels
    Set("MEET = true MEET_QUEST = 12");
    ASSERT_TRUE(Click(quest));
    // Later dialogues send it again with the value 0 until a quest-state function runs.
    Set("MEET = false");
    ASSERT_TRUE(Click(quest));
    // A quest-state function in the dialogue keeps the record back.
    lua_register(L, "HANDLED", [](lua_State*) -> int {
        g_bQuestScriptHandled = 1;
        return 0;
    });
    ASSERT_TRUE(Click(quest));
    // A last record after it: once it has arrived, everything before it has.
    lua_pushnil(L);
    lua_setglobal(L, "HANDLED");
    Set("MEET = true MEET_QUEST = 4000");  // a quest not in the quest data: info 0, and not added
    ASSERT_TRUE(Click(quest));
    const auto sent = WaitMeetRequests(peer, 3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], MeetRecord(77, 12, 3, 0x34));
    EXPECT_EQ(sent[1], MeetRecord(0, 12, 3, 0x34));
    EXPECT_EQ(sent[2], MeetRecord(77, 4000, 3, 0));
    EXPECT_EQ(g_MyInfoState.m_QuestData.count(4000), 0u);
    EXPECT_FALSE(peer.StreamBroken());
}

TEST_F(NpcDialogueRun, WithoutAScriptOrWithABrokenOneTheRunnerSaysSo) {
    jObject_NPC mute;
    mute.m_nKind = 4210009;
    EXPECT_TRUE(RunNpcSayScript(L, &mute));
    mute.m_strScript = "./Script/npc_missing.luc";
    EXPECT_TRUE(RunNpcSayScript(L, &mute));
    cwd.Dir().Write("Script/npc_broken.luc", "function npcsay(npc) NPC_SAY(npc, 0, 'x') end end");
    mute.m_strScript = "./Script/npc_broken.luc";
    EXPECT_TRUE(RunNpcSayScript(L, &mute));
    EXPECT_TRUE(RunNpcSayScript(L, nullptr));
    // A script error inside npcsay ends that call only.
    cwd.Dir().Write("Script/npc_error.luc", "function npcsay(npc) NPC_SAY(npc, 0, 'Half') ADD_STORE_BTN('x') end");
    mute.m_strScript = "./Script/npc_error.luc";
    g_mapNpcByKind[4210009] = &mute;
    EXPECT_FALSE(RunNpcSayScript(L, &mute));
    EXPECT_EQ(mute.m_strSay, u"Half");
    EXPECT_EQ(g_NpcDialog.GetControlCount(), fixture::kNpcDialogFixedControls);
}

TEST_F(NpcDialogueRun, TheSeanceCompanionSpeaksThroughItsOwnScript) {
    auto project = std::make_unique<jProject>();
    jProject* previous = g_pProject;
    g_pProject = project.get();
    jObject_Seance* seance = project->m_Seances.Get(0);
    seance->m_bActive = true;
    seance->m_nKind = 6800005;
    cwd.Dir().Write("Script/npc_800005.luc", "function npcsay(npc) NPC_SAY(npc, 0, 'At your side, PLAYERNAME.') end");
    EXPECT_TRUE(RunSeanceSayScript(L, seance));  // no script path yet
    seance->m_strScript = "./Script/npc_800005.luc";
    EXPECT_FALSE(RunSeanceSayScript(L, seance));
    EXPECT_EQ(seance->m_strDialog, u"At your side, Hero.");
    EXPECT_EQ(std::u16string(g_NpcDialog.GetSpeechText()), u"At your side, Hero.");
    seance->m_bActive = false;
    g_pProject = previous;
}

}  // namespace
