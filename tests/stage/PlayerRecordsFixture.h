/*
 * Gives the player record tests a stage with a known body picture and clean globals, and turns the
 * writers' bytes into the records the stage takes. A test fills a writer, has Info, Sight or Equip
 * build the record, passes it to the stage and then looks at the player pool or the globals. The
 * globals outlive a single test, so they are reset both before and after each one.
 */
#pragma once
// The fixture stage with avatar packs of our own (a body, dress, hair and hat of distinct
// colours), the records' writers, and the globals the player records change put back.
#include <gtest/gtest.h>

#include <cstring>

#include "features/CChaosServerWar.h"
#include "features/fatewar/CFateWar.h"
#include "features/CChaosWar.h"
#include "objects/jObject.h"
#include "StageFixture.h"
#include "core/AccountGrade.h"
#include "core/TextUtil.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "stage/PlayerRecordGlobals.h"
#include "game/MyInfoState.h"
#include "net/CUdpClient.h"
#include "support/AvatarPacks.h"
#include "support/PlayerRecordWriter.h"
#include "ui/handlers/growth/PetModes.h"

namespace recordsfix {

// The id the packs hold a picture for; a record with a body that has none creates no player.
constexpr int32_t kBody = 9000001;
constexpr uint16_t kBodyPx = 0xFC00;  // opaque red

class PlayerRecords : public stagefix::StageTest {
protected:
    // A derived fixture calls this first and sets its own globals afterwards, because the reset
    // here would wipe them.
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_TRUE(packs.Ready());
        g_nCodePage = 1252;
        ResetRecordGlobals();
    }
    void TearDown() override {
        // Runs before the base class takes the stage down, so no global still points at a test's
        // objects by then.
        ResetRecordGlobals();
        StageTest::TearDown();
    }
    // Static and free of stage work, so a test can also call it between the rows of a table.
    // Players already in the pool stay there.
    static void ResetRecordGlobals() {
        g_bNewPlayerSeen = 0;
        g_bStealthMode = false;
        g_MyInfoState.m_nBodyId = 0, g_MyInfoState.m_bGmStealthMark = false;
        g_MyInfoState.m_byVlmFlag = 0, g_MyInfoState.m_nPetCombineGate = 0;
        std::memset(g_szMyPlayerName, 0, sizeof g_szMyPlayerName);
        g_nInventoryBlock = g_nInventoryLockMode = 0;
        g_nMyPetValue5 = 0;
        g_bMyPetFused = 0;
        g_nMyFusionItem = 0;
        g_FateWar.m_pPunishObj = nullptr;
        g_FateWar.ClearPunishTargets();
        g_pMyPlayer = nullptr;
        g_ChaosWar.m_pPunishObj = nullptr;
        g_ChaosWar.ClearPunished();
        g_PvpLeague.m_bActive = g_GtEvent.m_bLoaded = 0;
        g_PvpLeague.m_nState = g_GtEvent.m_nState = 0;
        g_FateWar.m_nState = g_ChaosWar.m_nState = g_ChaosServerWar.m_nState = 0;
        g_byMyPcBangType = 0;
        g_nAccountGrade = 0;
        g_MyStage.ResetListControlFields();
        ClearShownPetMode();
        SetPetOptionChecked(false);
    }
    // Packet 30 as the dispatcher hands it over: the record's defaults under the body.
    static PKT_PLAYER_INFO Info(const fixture::PlayerInfoWriter& w) {
        PKT_PLAYER_INFO r;
        // Init must come before the copy: it writes the header and defaults, and the writer's
        // bytes then replace everything from offset 12 on.
        r.Init();
        std::memcpy(r.Data() + 12, w.Bytes().data(), w.Bytes().size());
        return r;
    }
    static PlayerSightEntry Sight(const fixture::PlayerSightWriter& w) {
        PlayerSightEntry e;
        // An entry has no header of its own, so the copy starts at 0 and the writer must supply
        // the full entry size.
        std::memcpy(e.Data(), w.Bytes().data(), sizeof e);
        return e;
    }
    static PKT_PLAYER_EQUIP Equip(const fixture::PlayerEquipWriter& w) {
        PKT_PLAYER_EQUIP r;
        r.Init();
        std::memcpy(r.Data() + 12, w.Bytes().data(), w.Bytes().size());
        return r;
    }
    // Another player's record at (x, y) wearing the fixture body.
    static fixture::PlayerInfoWriter Other(int32_t id, int16_t x = 400, int16_t y = 300) {
        fixture::PlayerInfoWriter w;
        w.Id(id).Name("Other").Pos(x, y).Gender(1).Body(kBody);
        return w;
    }
    int PlayersInUse() {
        int n = 0;
        // The local player is not part of this pool and is not counted.
        for (jObject_Player& p : project->m_Players) n += p.m_bActive ? 1 : 0;
        return n;
    }

    fixture::ScopedAvatarPacks packs{{{kBody, 65, kBodyPx}}};
};

}  // namespace recordsfix
