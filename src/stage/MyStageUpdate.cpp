// One update step of the stage: the game logic in its fixed order. Later work in a step sees
// what earlier work changed (the object loop sees the keys read just before it, the particles
// move after the camera). A pending leave freezes the world, the HUD and the keys; only the
// closing work runs then.
#include "features/CEventCeremonyPanel.h"
#include "features/CWedding.h"
#include "features/CGuildWarBoard.h"
#include "features/CTraGrEvent.h"
#include "features/CVLMSoulPanel.h"
#include "features/CTutorial.h"
#include "features/CashShop.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CWhisperOfMonster.h"
#include "features/CKBQuiz.h"
#include "features/oxquiz/COXQuiz.h"
#include "core/MapNumbers.h"
#include "core/SceneState.h"
#include "core/TrafficRecord.h"
#include "features/CDivination.h"
#include "features/duel/CDuelMatch.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/MyInfoState.h"
#include "features/CTeamMatch.h"
#include "media/CParticleManager.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "ui/GameListRecords.h"
#include "ui/events/community/ChatRoomButtons.h"
#include "ui/events/items/InvenButtons.h"
#include "world/jMap.h"
#include "world/jProject.h"

void MyStage::Update() {
    if (!m_bLoaded) Init();
    // The manager the stage thread built is taken over here, between two steps, never while
    // the old one is updated or drawn.
    TakeNewParticleManager();
    UpdateStageChange();
    if (!g_pProject || !g_pProject->GetMap()) return;
    if (m_nLeaveKind <= 0) {
        UpdateClocksAndHud();
        UpdateWorld();
        UpdateTimers();
    }
    UpdateClosingWork();
}

// Clocks, the helper character and the HUD's modes.
void MyStage::UpdateCashShop() {
    NoteStep("UpdateCashShop");
    if (m_pCashShop) m_pCashShop->Update();
}

void MyStage::UpdateClocksAndHud() {
    UpdateHourCounter();
    UpdateResourceReset();
    UpdateDisplayFlag400();
    UpdateServerAckBar();
    CreateHelperCharacter();
    PlaceHelperCharacter();
    UpdateHelperCharacter();
    SendSpeedReport();
    if (m_pMyPlayer && m_pMyPlayer->m_bActive) TickMusaTimer();
    UpdateForcedReturn();
    UpdateCooldownTimers();
    TickChatRoomListCooldown();
    // The darkness picture's index, reset each step before the world light may change it.
    NoteStep("Darkness");
    // The torch the local player carries decides how far the darkness of theme 9 reaches.
    if (m_pSprDarkness) {
        const uint16_t torch = g_MyInfoState.m_wTorchKind;
        m_nDarknessIndex = 0;
        if (g_nTheme == 9 && torch == 1) m_nDarknessIndex = 2;
        if (g_nTheme == 9 && torch == 2) m_nDarknessIndex = -1;
    } else {
        m_nDarknessIndex = -1;
    }
    UpdateFlashTimer();
    if (CDivination::IsOpen()) UpdateDivination();
    UpdateBloodRoomCountdown();
    if (g_nTheme == 23 && (g_nStage == 16 || g_nStage == 17)) {
        UpdateBloodTreeRaid();
        UpdateBloodTreeGauge();
    }
    if (g_nTheme == 35 && (g_nStage == 2 || g_nStage == 3)) UpdateBossRaid();
    if (m_bBossGaugeShown) UpdateBossGauge();
    if (g_MonsterExplosion.m_bActive) UpdateMonsterExplosion();
    UpdateWhisperOfMonster();
    UpdateDimLight();
    UpdateOneShotEffect();
    if (m_bGuideRequest) OpenBeginnerGuides();
}

// Input and the world: keys, objects, camera, particles and the pools' sweeps.
void MyStage::UpdateWorld() {
    UpdateWorldLight(1);
    ProcessKeyInput(m_pMyPlayer);
    NoteStep("UpdateObjects");
    UpdateObjects();
    CheckCastleGates1();
    CheckCastleGates2();
    AutoSummonSeance();
    StepEscape();
    NoteStep("FollowCamera");
    FollowCamera();
    UpdateBuffTimers();
    UpdateSeanceAlbum();
    NoteStep("UpdateVLMSoulPanel");
    g_VLMSoulPanel.Update();
    UpdateQuestRuntimePanel();
    NoteStep("UpdateAttachments");
    g_pProject->UpdateAttachments();
    UpdateWorldMapPanels();
    jMap& map = *g_pProject->GetMap();
    NoteStep("UpdateParticles");
    if (g_pParticleManager) {
        const RECT& view = map.GetViewRect();
        g_pParticleManager->Update(view.right - view.left, view.bottom - view.top,
                                   static_cast<int>(map.GetCameraX()), static_cast<int>(map.GetCameraY()));
    }
    NoteStep("ReleaseStageDeadObjects");
    g_pProject->ReleaseStageDeadObjects();
    NoteStep("SystemMsgTick");
    g_SystemMsg.Tick();
    NoteStep("UpdateMyInfoState");
    g_MyInfoState.Update();
}

// Timers and the feature windows.
void MyStage::UpdateTimers() {
    CountDownHandlerLocks();
    UpdateGameTips();
    UpdateBalloonText();
    NoteStep("RegionBanner");
    if (m_bRegionBanner && --m_nRegionBannerTime <= 0) {
        m_bRegionBanner = 0;
        m_nRegionBannerTime = 0;
        m_nRegionBannerId = -1;
    }
    UpdateEmoticonCooldown();
    if (g_MyInfoState.m_nSelectionDelay > 0) --g_MyInfoState.m_nSelectionDelay;
    UpdatePreviewDolls();
    UpdateRefineAnims();
    UpdateWorkGuards();
    UpdateFateWarNotice();
    // The match's fades and exit count run on its maps; its banner fade-in everywhere.
    g_TeamMatch.UpdateStep();
    UpdateBeginnerWindows();
    NoteStep("UpdateDuel");
    g_DuelMatch.UpdateStep();
    NoteStep("EventBoards");
    m_EventBoardA.Update();
    m_EventBoardB.Update();
    if (m_bCashShopOpen) UpdateCashShop();
    if ((g_nTheme == 1 && g_nStage >= 91 && g_nStage <= 96) || (g_nTheme == 64 && g_nStage == 91))
        UpdatePreviewMapEvent();
    UpdateParticleReset();
    UpdateLetter();
    UpdateAllianceProposal();
    UpdateCoupleUI();
    UpdateWedding();
    NoteStep("CeremonyPanel");
    g_EventCeremonyPanel.Update();
    UpdateOXQuiz();
    UpdateKBQuiz();
    g_GuildWarBoard.Update();
    if (g_pTraGrEvent) g_pTraGrEvent->Update();
    UpdateGembleSystem();
    UpdateCashShopButton();
    UpdateShopButtonCountdown();
    UpdateOtherWorkAnim();
    UpdateShouts();
    UpdateMiniGame();
    UpdateCharacterOverlays();
    UpdateHudStack();
    UpdateAlertIcon();
    RefreshMovementValue();
    UpdateMiniGameAnim();
    UpdateMessageBoxAnswer();
    NoteStep("CafeClock");
    if (g_byMyPcBangType == 2) {
        ++m_nCafeClockSteps;
        const int minutes = m_nCafeClockSteps / 2400;
        m_nCafeClockMinutes = minutes % 60;
        m_nCafeClockHours = minutes / 60;
    }
    UpdateOmokBoard();
    UpdateVLKeeperGame();
    UpdateSidePanels();
    UpdateInventoryDrawer();
    UpdateGuideBook();
    UpdateNoticeFade();
    UpdateNpcText();
    CheckQuizTimeouts();
    UpdateShopWalkClose();
    UpdateBigHitBanner();
    if (g_nScene == 5 && g_nScenePhase == 4) UpdateIdleReset();
    UpdateClickHint();
    UpdateHint();
    UpdateBlinkMarks();
    StepItemGlowPulse();
    UpdateChainEffectCounter();
    if (!m_bCashShopOpen) UpdateChainEffectDisplay();
    UpdateMusicRestartCountdown();
    UpdateChatNotice();
    UpdateMinimapLists();
    PlacePopupPanels();
    UpdateReloginCounter();
    UpdateGuideTimers();
    UpdateMiniGameGauge();
    UpdateLinkedMonsters();
    UpdateGiftNotice();
    UpdateBuffBarShift();
    UpdateInputDialog24337();
    UpdateMessengerKeepAlive();
    UpdateYutNori();
    NoteStep("TotalMapMarker");
    if (m_nTotalMapState == 2 && m_pWorldMapCurPosObj) m_pWorldMapCurPosObj->Update();
    UpdateGiftPocket();
    ReleaseGiftPocket();
    UpdateChaosWars();
    UpdateFateWarTraffic();
    if (!m_bCashShopOpen) UpdateDailyMission();
}

// The leave sequence and the closing work, reached by every step that has a map.
void MyStage::UpdateClosingWork() {
    if (m_nLeaveKind > 0) UpdateLeave();
    RestartStoppedMusic();
    UpdateBlackout();
    UpdateGtEvent();
    UpdateInfinityDungeon();
    UpdateQuitCountdowns();
    if ((m_aCastleState[0] > 0 || m_aCastleState[2] > 0) && IsYangYakMap()) {
        NoteStep("StartTrafficRecord");
        StartTrafficRecord(u"YangYak");
    }
    NoteStep("SampleTraffic");
    SampleTraffic();
    SendChannelKeepAlive();
    UpdateChannelListStale();
}

void MyStage::UpdateChaosWars() {
    NoteStep("UpdateChaosWars");
    g_ChaosWar.Update();
    g_ChaosServerWar.Update();
}

void MyStage::UpdateWhisperOfMonster() {
    NoteStep("UpdateWhisperOfMonster");
    g_WhisperOfMonster.Update();
}

// The tutorial maps' own step (the stage calls it on those maps only).
void MyStage::UpdatePreviewMapEvent() {
    NoteStep("UpdatePreviewMapEvent");
    if (g_pTutorial) g_pTutorial->Update();
}

void MyStage::UpdateVLKeeperGame() {
    NoteStep("UpdateVLKeeperGame");
    if (CVLKeeper* game = g_pVLKeeper) {
        game->Update();
        game->TickRankingDelay();
    }
}

void MyStage::UpdateWedding() {
    NoteStep("UpdateWedding");
    if (g_pWedding) g_pWedding->Update();
}

// The after-effect of the local player's transformation cut-in counts down.
void MyStage::TickMusaTimer() {
    NoteStep("TickMusaTimer");
    m_pMyPlayer->TickAfterEffect();
}

// The burst where two bosses died: its effects at the start and every tenth step.
void MyStage::UpdateMonsterExplosion() {
    NoteStep("UpdateMonsterExplosion");
    g_MonsterExplosion.Update();
}

// The two quizzes' windows close ten seconds after they showed.
void MyStage::CheckQuizTimeouts() {
    NoteStep("CheckQuizTimeouts");
    if (g_pOXQuiz) g_pOXQuiz->CheckWinnerListTimeout();
    if (g_pKBQuiz) g_pKBQuiz->UpdateRankingTimeout();
}
