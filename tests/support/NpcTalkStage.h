#pragma once
// A stage of the test's own for the NPC and down keys: a project with a map, the NPC dialog and
// the message box built, the real script state with NPC chunks of our own writer, the headless
// keyboard behind an input layer of the default keys, the virtual clock, and the field
// connection's loopback peer. Everything the keys change is put back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/MapNumbers.h"
#include "core/SceneState.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "gui/MessageBox.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_NPC.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/MyStageNpcState.h"
#include "stage/MyStagePortalState.h"
#include "support/FieldSessionTest.h"
#include "support/MessageBoxProbe.h"
#include "ui/CGUIListBoxTree.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedCwd.h"
#include "support/ScriptWriter.h"
#include "support/NpcDialogSetUp.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace fixture {

class NpcTalkStage : public FieldSessionTest {
protected:
    // DirectInput scan codes of the keys the tests press.
    static constexpr int kSpace = 0x39, kEnter = 0x1C, kUp = 0xC8, kDown = 0xD0, kLeft = 0xCB, kRight = 0xCD;
    static constexpr int kCtrl = 0x1D;
    static constexpr uint32_t kStartMs = 100000;

    void SetUp() override {
        FieldSessionTest::SetUp();
        ResetMyInfoState();
        plat::clock::UseVirtualClock(true, kStartMs);
        plat::input::SetHeadless(true);
        plat::input::ResetForTest();
        m_pSavedLayer = g_pInputLayer;
        layer = std::make_unique<cInputLayer>(false);
        layer->SetupDevices(nullptr);
        // The default keys, as without a key configuration file.
        layer->SetDefaultActionMap();
        for (int i = 0; i < cInputLayer::kMapEntries; ++i) layer->m_anActionMap[i] = layer->m_anDefaultMap[i];
        g_pInputLayer = layer.get();
        layer->Update();
        L = OpenScriptState();
        ASSERT_NE(L, nullptr);
        fixture::DestroyNpcDialog();
        fixture::BuildNpcDialog();
        g_mapNpcByKind.clear();
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 2000, 1000});
        project->m_pMap = &map;
        g_pProject = project.get();
        stage = std::make_unique<MyStage>();
        g_MyCharSelect.SetChannelIndex(0);
        ResetValues();
    }
    void TearDown() override {
        stage.reset();
        g_mapNpcByKind.clear();
        npcs.clear();
        g_NpcDialog.SetVisible(false);
        g_NpcDialog.SetCallback(nullptr);
        g_NpcDialog.m_bFocus = false;
        fixture::DestroyNpcDialog();
        g_MessageBoxDialog.SetVisible(false);
        CloseScriptState();
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        project.reset();
        g_pInputLayer = m_pSavedLayer;
        layer.reset();
        plat::input::ResetForTest();
        plat::clock::UseVirtualClock(false);
        g_MyCharSelect.SetChannelIndex(-1);
        ResetValues();
        ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // The program-wide values the keys read and write, as a test starts and leaves them.
    static void ResetValues() {
        g_bConfirmReady = 0;
        g_nBoxClickTime = 0;
        g_nSpecialMode = 0;
        g_bMountRequestPending = 0;
        g_bGroupItemMode = 0;
        g_SystemMsg = CSystemMsg();
        g_nTheme = g_nStage = 0;
        g_nScreenAlpha = 0;
        g_nScenePhase = 0;
        g_nNextTheme = g_nNextStage = -1;
        g_nNextX = g_nNextY = 0;
        g_pControlMouseOver = nullptr;
        g_bBlackoutPose = 0;
        g_bWarpPending = false;
    }
    // An NPC of the map's registry whose talk script is a chunk of these functions.
    jObject_NPC& AddNpc(int kind, const char16_t* name, const std::vector<ScriptFunction>& functions) {
        const std::string file = "Script/npc_" + std::to_string(kind) + ".luc";
        cwd.Dir().Write(file, ScriptChunk(functions));
        auto& npc = *npcs.emplace_back(std::make_unique<jObject_NPC>());
        npc.m_nKind = kind;
        npc.m_strName = name;
        npc.m_strScript = "./" + file;
        g_mapNpcByKind[kind] = &npc;
        return npc;
    }
    // Exactly these keys down for one poll of the input layer (a key newly down is pressed).
    void Hold(const std::vector<int>& keys) {
        for (int k = 0; k < 256; ++k) plat::input::SetKey(k, false);
        for (int k : keys) plat::input::SetKey(k, true);
        layer->Update();
    }
    // The keys let go, then pressed in the next poll.
    void Press(const std::vector<int>& keys) {
        Hold({});
        Hold(keys);
    }
    // The system lines from the newest back (0 the newest): new lines come in at the bottom.
    static constexpr int Slot(int back) { return CSystemMsg::kLines - 1 - back; }
    static std::u16string Line(int back) {
        const char16_t* t = g_SystemMsg.GetText(Slot(back));
        return t ? std::u16string(t) : std::u16string();
    }
    static void Advance(uint32_t ms) { plat::clock::AdvanceVirtual(ms); }

    ScopedCwd cwd{"npctalk"};
    std::unique_ptr<cInputLayer> layer;
    cInputLayer* m_pSavedLayer = nullptr;
    lua_State* L = nullptr;
    jMap map;
    std::unique_ptr<jProject> project;
    std::unique_ptr<MyStage> stage;
    std::vector<std::unique_ptr<jObject_NPC>> npcs;
    jObject_MyPlayer me;
};

// The quest reward record, its chosen entries and its quest as a test found them, put back when
// it ends: a talk's script fills them.
struct SavedQuestReward {
    SavedQuestReward() {
        std::copy(std::begin(g_QuestReward), std::end(g_QuestReward), entries);
        std::copy(std::begin(g_anRewardSelection), std::end(g_anRewardSelection), selection);
    }
    ~SavedQuestReward() {
        std::copy(std::begin(entries), std::end(entries), g_QuestReward);
        std::copy(std::begin(selection), std::end(selection), g_anRewardSelection);
        g_nRewardQuestId = quest;
    }
    SavedQuestReward(const SavedQuestReward&) = delete;
    SavedQuestReward& operator=(const SavedQuestReward&) = delete;
    QuestRewardEntry entries[4];
    int32_t selection[2];
    int32_t quest = g_nRewardQuestId;
};

}  // namespace fixture
