#pragma once
// A stage of the test's own over the sample map projects in a scratch folder, with the field
// connection's loopback peer, the headless sound host, the game message box and texts of our
// own for the change's boxes and notices; the program-wide values a change writes are put back.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/CQuestRuntimePanel.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "core/WorldLeaving.h"
#include "protocol/PartyTable.h"
#include "protocol/TradeMessages.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SharedHandlerOps.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/jSprite.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "protocol/CBossClock.h"
#include "protocol/CBossGauge.h"
#include "protocol/CRaidDisplay.h"
#include "protocol/FieldStates.h"
#include "stage/MyStage.h"
#include "stage/MyStageChange.h"
#include "support/FieldSessionTest.h"
#include "support/MessageBoxProbe.h"
#include "support/SampleProject.h"
#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace changefix {

constexpr int kMe = 1234;

// Little-endian bytes of (value, width) fields.
inline std::vector<uint8_t> Le(std::initializer_list<std::pair<int64_t, int>> fields) {
    std::vector<uint8_t> out;
    for (auto [v, n] : fields)
        for (int i = 0; i < n; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}

inline std::vector<std::pair<int32_t, std::string>> ChangeTexts() {
    return {{1150014, "The map could not be entered."},
            {1150079, "This map is not the one asked for."},
            {1100055, "No map of this valley."},
            {1032016, "Finish the trade first."},
            {1030034, "Finish the game first."},
            {1064024, "Not inside a dungeon."},
            {1061010, "Not during the event."}};
}

class StageChange : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(m_changeTexts.Loaded());
        ASSERT_TRUE(fixture::WriteSampleProjects(m_cwd.Path()));
        project = std::make_unique<jProject>();
        project->m_DataFolder = u".";
        g_pProject = project.get();
        stage = std::make_unique<MyStage>();
        fixture::ResetMessageBox();
        Reset();
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
    }
    void TearDown() override {
        stage->WaitStageArrivalReport();
        stage.reset();
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_GUIManager.m_Dialogs.RemoveAll();
        dialogs.clear();
        g_pProject = nullptr;
        project.reset();
        Reset();
        FieldSessionTest::TearDown();
    }
    // The values a change or a leave writes, as a test starts and leaves them.
    static void Reset() {
        g_nTheme = g_nStage = 0;
        g_nNextTheme = g_nNextStage = -1;
        g_nScene = 5;
        g_nScenePhase = 5;
        g_nMyPlayerIndex = kMe;
        g_bLeaving = false;
        g_byUdpRepeatSwitch = 0;
        g_PrevChangeTheme = g_PrevChangeStage = -1;
        g_nTimedQuestActive = 0;
        g_nMemberGrade = 0;
        g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 0;
        g_nTradePartner = -1;
        g_anMiniGamePlayers[0] = g_anMiniGamePlayers[1] = -1;
        PartyTable::SetInParty(false);
        g_MyInfoState.m_wTorchKind = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        g_RaidDisplayA.Reset();
        g_RaidDisplayA.Free();
        g_RaidDisplayB.Reset();
        g_RaidGauge.Free();
        g_RaidGauge.Reset();
        g_BossClock.m_bActive = 0;
        g_BossClock.Free();
        // A panel of its own without sprites: the stage starts and stops it.
        DeleteQuestRuntimePanel();
        g_pQuestRuntimePanel = new CQuestRuntimePanel;
    }
    // The sample stage written as the project file of (theme, stage), its own pair inside as
    // given (the pair the file says it is).
    void WriteMap(int theme, int stage_, int fileTheme, int fileStage) {
        fixture::ProjectSpec spec = fixture::SampleStageProject();
        spec.theme = fileTheme;
        spec.stage = fileStage;
        char name[64];
        std::snprintf(name, sizeof name, "Data/Project/t%d_s%d.prj", theme, stage_);
        m_cwd.Dir().Write(name, fixture::WriteProjectFile(spec));
    }
    void WriteMap(int theme, int stage_) { WriteMap(theme, stage_, theme, stage_); }
    // A dialog of the game, shown, with a background picture of these frames.
    CGUIDialog* AddDialog(int id, const std::vector<fixture::SolidFrame>& frames = {{20, 20, 0x101010}}) {
        auto d = std::make_unique<CGUIDialog>(id);
        d->m_pBackgroundSprite = pictures.emplace_back(fixture::MakeSolidSprite(frames)).get();
        d->SetSize(frames[0].w, frames[0].h);
        d->SetVisible(true);
        CGUIDialog* p = d.get();
        g_GUIManager.m_Dialogs.Add(p);
        dialogs.push_back(std::move(d));
        return p;
    }
    static std::u16string T(int id) { return GetStringText(id); }

    fixture::ScopedCwd m_cwd{"stagechange"};
    fixture::ScopedTextTables m_changeTexts{ChangeTexts(), {}};
    std::unique_ptr<jProject> project;
    std::unique_ptr<MyStage> stage;
    std::unique_ptr<CMSound> sound;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<std::unique_ptr<jSprite>> pictures;
};

}  // namespace changefix
