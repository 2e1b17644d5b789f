// The full player information of the local player: the new local player, GM stealth, the
// internet-cafe notice, the map's protection and duel rules, the camera, the name copy, the
// toggle-skill cancel and the dialogs it closes.
#include "PlayerRecordsFixture.h"
#include "features/fatewar/CFateWar.h"

#include "core/ScreenSize.h"
#include "media/misc/CSystemMsg.h"
#include "features/CPvpLeague.h"
#include "protocol/ShoutBanner.h"
#include "stage/MyStageMouse.h"

using recordsfix::PlayerRecords;

namespace {

class LocalPlayerInfo : public PlayerRecords {
protected:
    void SetUp() override {
        PlayerRecords::SetUp();
        g_nMyPlayerIndex = 7;
        g_SystemMsg = CSystemMsg();
        // Two running toggles of skill 3 that the new player's cancel sees.
        g_MyInfoState.m_bLoaded = true;
        first.nSkillID = second.nSkillID = 3;
        first.bValue3 = second.bValue3 = true;
    }
    void TearDown() override {
        g_SystemMsg = CSystemMsg();
        first = second = _SKILL_INFO{};
        g_MyInfoState.m_bLoaded = false;
        PlayerRecords::TearDown();
    }
    _SKILL_INFO& first = g_MyInfoState.m_aSkillList[0];
    _SKILL_INFO& second = g_MyInfoState.m_aSkillList[1];
    fixture::PlayerInfoWriter Mine(int16_t x = 640, int16_t y = 500) {
        fixture::PlayerInfoWriter w;
        w.Id(7).Name("Selwyn").Pos(x, y).Gender(2).Body(recordsfix::kBody);
        return w;
    }
    void Apply(const fixture::PlayerInfoWriter& w) {
        PKT_PLAYER_INFO r = Info(w);
        stage->ApplyPlayerInfo(r);
    }
    bool NoticeShown(const std::u16string& text) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && text == g_SystemMsg.m_aszText[i]) return true;
        return false;
    }
};

}  // namespace

TEST_F(LocalPlayerInfo, BuildsTheLocalPlayerAndItsNameCopy) {
    Apply(Mine());
    ASSERT_NE(stage->m_pMyPlayer, nullptr);
    EXPECT_EQ(stage->m_pMyPlayer, project->m_pMyPlayer);
    EXPECT_EQ(stage->m_pMyPlayer->m_nKind, 1002);
    EXPECT_EQ(std::u16string(stage->m_pMyPlayer->m_szName.c_str()), u"Selwyn");
    EXPECT_EQ(std::u16string(g_szMyPlayerName), u"Selwyn");
    EXPECT_EQ(g_MyInfoState.m_nBodyId, recordsfix::kBody);
    EXPECT_EQ(PlayersInUse(), 0);  // not in the other players' pool
    // The cancel stops the first running toggle only.
    EXPECT_FALSE(first.bValue3);
    EXPECT_TRUE(second.bValue3);
}

TEST_F(LocalPlayerInfo, TheGuildTagOnThePlateTakesTheNameColour) {
    struct Case {
        int8_t colour;
        uint32_t argb;
    };
    const Case cases[] = {{0, 0xFF96FA96u}, {1, 0xFFFA9696u}, {2, 0xFFFAFA96u}, {-1, 0xFFFAFA96u}};
    for (const Case& c : cases) {
        fixture::PlayerInfoWriter w = Mine();
        w.Guild("Lanterns").NameColour(c.colour);
        Apply(w);
        ASSERT_NE(stage->m_pMyPlayer, nullptr);
        EXPECT_EQ(stage->m_pMyPlayer->m_Plate.m_dwGuildTagColour, c.argb) << int(c.colour);
    }
}

TEST_F(LocalPlayerInfo, NoLocalPlayerWithoutItsBodyPicture) {
    fixture::PlayerInfoWriter w = Mine();
    w.Body(9000050);
    Apply(w);
    EXPECT_EQ(stage->m_pMyPlayer, nullptr);
    EXPECT_TRUE(first.bValue3);
    EXPECT_TRUE(second.bValue3);
}

TEST_F(LocalPlayerInfo, GmStealthHidesThePlayerWhateverTheRecordSays) {
    struct Case {
        uint8_t stealth, hide;
        int theme, stage;
        uint8_t wantHide;
        bool wantMark;
    };
    const Case cases[] = {
        {1, 0, 1, 1, 1, true}, {0, 0, 1, 1, 0, false}, {0, 1, 1, 1, 1, false},
        // On the duel maps the map rule clears the hide cell again.
        {1, 0, 10, 63, 0, true}, {1, 1, 110, 68, 0, true},
    };
    for (const Case& c : cases) {
        ResetRecordGlobals();
        Entered(c.theme, c.stage, 0, 0);
        g_bStealthMode = c.stealth;
        fixture::PlayerInfoWriter w = Mine();
        w.Hide(c.hide);
        Apply(w);
        ASSERT_NE(stage->m_pMyPlayer, nullptr);
        EXPECT_EQ(stage->m_pMyPlayer->m_cHideState, c.wantHide) << c.theme << "/" << c.stage;
        EXPECT_EQ(g_MyInfoState.m_bGmStealthMark, c.wantMark);
    }
}

TEST_F(LocalPlayerInfo, InternetCafeNoticeOnlyForGameMastersOfType2) {
    struct Case {
        uint8_t localType;
        int grade;
        uint8_t recordType;
        bool shown;
    };
    const Case cases[] = {{2, 1, 1, true},  {2, 3, 0, true},  {2, 1, 2, false},
                          {2, 0, 1, false}, {2, 4, 1, false}, {1, 2, 0, false}};
    for (const Case& c : cases) {
        g_SystemMsg = CSystemMsg();
        g_byMyPcBangType = c.localType;
        g_nAccountGrade = c.grade;
        fixture::PlayerInfoWriter w = Mine();
        w.PcBang(c.recordType);
        Apply(w);
        EXPECT_EQ(NoticeShown(u"pcBangType Value Error."), c.shown)
            << int(c.localType) << " " << c.grade << " " << int(c.recordType);
        // The player keeps the account's type, not the record's.
        EXPECT_EQ(stage->m_pMyPlayer->m_byPcBangType, c.localType);
    }
}

TEST_F(LocalPlayerInfo, MapRulesForProtectionAndDuels) {
    struct Case {
        int theme, stage, fateWar;
        uint8_t league;
        int countdown;
        uint8_t duel, duelLong, participant;
    };
    // The duel flags start set: only the last row of the table clears them. The new player's
    // duel-participant flag is set by the duel maps alone.
    const Case cases[] = {
        {10, 63, 0, 0, 80, 1, 1, 1},   {110, 68, 0, 0, 80, 1, 1, 1},  {10, 21, 1, 0, 120, 1, 1, 0},
        {15, 28, 0, 0, 120, 1, 1, 0},  {10, 30, 1, 0, 0, 0, 0, 0},    {1, 1, 0, 0, 0, 0, 0, 0},
        {105, 12, 0, 1, 200, 1, 1, 0}, {106, 1, 0, 1, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        ResetRecordGlobals();
        Entered(c.theme, c.stage, 0, 0);
        g_FateWar.m_nState = c.fateWar;
        g_PvpLeague.m_bActive = c.league;
        stage->m_bDuel = stage->m_bDuelLong = 1;
        Apply(Mine());
        ASSERT_NE(stage->m_pMyPlayer, nullptr);
        const std::string at = std::to_string(c.theme) + "/" + std::to_string(c.stage);
        EXPECT_EQ(stage->m_pMyPlayer->GetCountdown(), c.countdown) << at;
        EXPECT_EQ(stage->m_bDuel, c.duel) << at;
        EXPECT_EQ(stage->m_bDuelLong, c.duelLong) << at;
        EXPECT_EQ(stage->m_pMyPlayer->m_bDuelParticipant, c.participant) << at;
    }
}

TEST_F(LocalPlayerInfo, CameraCentresAbove) {
    Apply(Mine(1000, 700));
    ASSERT_NE(stage->m_pMyPlayer, nullptr);
    EXPECT_FLOAT_EQ(map.GetCameraX(), static_cast<float>(1000 - GetScreenWidth() / 2));
    EXPECT_FLOAT_EQ(map.GetCameraY(), static_cast<float>(700 - GetScreenHeight() / 2 - 90));
}

// The local companions' records come from the local player's own record, value 2 of 0 too, so
// that a later value message can bring them out.
TEST_F(LocalPlayerInfo, TheLocalCompanionRecordsAreKeptFromTheRecord) {
    stage->m_MyPetRecord = stage->m_MyDollRecord = MyStage::CompanionRecord{};
    fixture::PlayerInfoWriter w = Mine();
    w.Pet(9210011, "Biscuit", 4, {3, 0, 5, 6, 7}).Doll(9232001, "Dolly", 2, {8, 0, 9});
    Apply(w);
    struct Want {
        const MyStage::CompanionRecord& record;
        int32_t item;
        const char16_t* name;
        int level, value1, value3;
    };
    for (const Want& w : {Want{stage->m_MyPetRecord, 9210011, u"Biscuit", 4, 3, 5},
                          Want{stage->m_MyDollRecord, 9232001, u"Dolly", 2, 8, 9}}) {
        EXPECT_EQ(w.record.nItem, w.item);
        EXPECT_EQ(std::u16string(w.record.szName), w.name);
        EXPECT_EQ(w.record.nLevel, w.level) << w.item;
        EXPECT_EQ(w.record.anValue[0], w.value1) << w.item;
        EXPECT_EQ(w.record.anValue[2], w.value3) << w.item;
    }
    EXPECT_EQ(stage->m_MyPetRecord.anValue[3], 6);
    // Without an item nothing is kept over the last one.
    Apply(Mine());
    EXPECT_EQ(stage->m_MyPetRecord.nItem, 9210011);
    stage->m_MyPetRecord = stage->m_MyDollRecord = MyStage::CompanionRecord{};
}

TEST_F(LocalPlayerInfo, InventoryLockFollowsTheLockFlag) {
    struct Case {
        int32_t block;
        uint8_t lock;
        int32_t wantBlock, wantMode;
    };
    const Case cases[] = {{1, 0, 0, 0}, {0, 1, 1, 2}, {1, 1, 1, 2}, {1, 2, 1, 7}, {0, 0, 0, 7}};
    for (const Case& c : cases) {
        g_nInventoryBlock = c.block;
        g_nInventoryLockMode = 7;
        fixture::PlayerInfoWriter w = Mine();
        w.Lock(c.lock);
        Apply(w);
        EXPECT_EQ(g_nInventoryBlock, c.wantBlock) << c.block << " " << int(c.lock);
        EXPECT_EQ(g_nInventoryLockMode, c.wantMode) << c.block << " " << int(c.lock);
    }
}

// The start-up's two preview figures take the local player's look from its information: the
// character windows draw them.
TEST_F(LocalPlayerInfo, TheStartUpsPreviewFiguresTakeTheLocalPlayersLook) {
    CreatePreviewDolls();
    ASSERT_NE(g_pPreviewPlayer, nullptr);
    ASSERT_NE(g_pPreviewPlayer2, nullptr);
    jObject_Player* const first = g_pPreviewPlayer;
    CreatePreviewDolls();  // a second start-up keeps the figures
    EXPECT_EQ(g_pPreviewPlayer, first);
    Apply(Mine());
    ASSERT_NE(stage->m_pMyPlayer, nullptr);
    for (jObject_Player* doll : {g_pPreviewPlayer, g_pPreviewPlayer2}) {
        EXPECT_EQ(std::u16string(doll->m_szName.c_str()), u"Selwyn");
        EXPECT_EQ(doll->m_nKind, 1001);
        EXPECT_NE(doll->m_pMotion, nullptr);
        EXPECT_EQ(doll->m_pMotion, stage->m_pMyPlayer->m_pMotion);
    }
    ReleasePreviewDolls();
    EXPECT_EQ(g_pPreviewPlayer, nullptr);
    EXPECT_EQ(g_pPreviewPlayer2, nullptr);
}

// The preview figures are dressed shown, so each piece they put on follows them wherever a
// window places them: the hair stands on the figure, not where it was dressed.
TEST_F(LocalPlayerInfo, ThePreviewFiguresPiecesFollowThemWhereAWindowPlacesThem) {
    constexpr int32_t kHair = 9010000;
    const fixture::ScopedAvatarPacks dressed{{{recordsfix::kBody, 65, recordsfix::kBodyPx}, {kHair, 55, 0xFFE0, 6, 2, 10}}};
    ASSERT_TRUE(dressed.Ready());
    CreatePreviewDolls();
    // The speaker of the shout on the banner wears the same hair; its doll is dressed anew too.
    g_pShoutPreviewPlayer = new jObject_Player;
    g_ShoutBanner.bShown = 1;
    std::memcpy(g_ShoutBanner.abShoutData + (284 - 236), &recordsfix::kBody, 4);
    std::memcpy(g_ShoutBanner.abShoutData + (252 - 236), &kHair, 4);
    struct Release {
        ~Release() {
            ReleasePreviewDolls();
            g_ShoutBanner.Reset();
        }
    } release;
    fixture::WornSet worn;
    worn.hair = kHair;
    Apply(Mine().Worn(worn));
    for (jObject_Player* doll : {g_pPreviewPlayer, g_pPreviewPlayer2, g_pShoutPreviewPlayer}) {
        ASSERT_EQ(doll->m_AvatarHair.m_nItemId, kHair);
        doll->SetPos(427.0, 380.0);
        doll->UpdateAvatarLayers();
        EXPECT_DOUBLE_EQ(doll->m_AvatarHair.m_dX, 427.0);
        EXPECT_DOUBLE_EQ(doll->m_AvatarHair.m_dY, 380.0);
    }
}

// The name-plate and decoration items of the record become the player's kinds by the local
// player state's tables; a decoration item outside them is -1.
TEST_F(LocalPlayerInfo, TheNamePlateAndDecorationItemsGiveTheirKinds) {
    struct Case {
        int32_t plate, decoration;
        int32_t plateKind, decorationKind;
    };
    const Case cases[] = {{8950505, 8950103, 5, 3}, {8950573, 9411001, 38, 16}, {8950117, 8950117, 0, 5}, {0, 0, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        fixture::PlayerInfoWriter w = Mine();
        w.Put<int32_t>(340, c.plate).Put<int32_t>(344, c.decoration);
        Apply(w);
        ASSERT_NE(stage->m_pMyPlayer, nullptr);
        EXPECT_EQ(stage->m_pMyPlayer->m_nNamePlateKind, c.plateKind);
        EXPECT_EQ(stage->m_pMyPlayer->m_nDecorationKind, c.decorationKind);
    }
}
