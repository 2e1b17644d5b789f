#pragma once
// The in-game scene: the one object that runs while the player is in the world. It owns the
// running game's client-side state; each update step runs the game logic, each frame draws it.
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "net/Monitor.h"
#include "protocol/CChainCounter.h"

#include "scenes/Scenes.h"
#include "features/yangyak/CYangYakDirection.h"
#include "stage/AreaLink.h"
#include "stage/StageHitBonus.h"
#include "stage/EventBoard.h"
#include "stage/MyStageWorkers.h"
#include "stage/Pvp.h"
#include "stage/WorldDrawState.h"
#include "stage/PlayerRecordValues.h"
#include "stage/MyStageChangeReport.h"
#include "stage/MyStageMouse.h"
#include "stage/HudPass.h"
#include "stage/StageItemEvents.h"
#include "world/jProjectEnv.h"

class CashShop;
class jObject;
class jObject_NPC;
class jObject_EquipNPC;
class jObject_Effect;
class jObject_Monster;
struct PKT_MONSTER_ACTION;
struct PKT_SC_79;
struct PKT_SC_74;
struct PKT_SC_78;
struct PKT_SC_75;
struct PKT_ITEM_PICKED;
struct PKT_MONSTER_ALL_CREATE;
struct PKT_MONSTER_REGEN;
struct PKT_MONSTER_HP_DOWN;
class jObject_MyPlayer;
class jSprite;
class jMotion;
class jObject_Effect;
class jObject_Player;
class jObject_Item;
class jObject_Instantly_Item;
class jObject_Object;
class jObject_Other;
class jObject_Seance;
class jObject_PET;
struct PeerCondition;
class jObject_PlayerShadow;
struct PKT_PET_263;
struct PKT_UDP_PLAYER_SYNC;
struct PKT_SC_725;
struct PKT_SC_961;
struct PKT_SC_964;
class ComebackItemTbl;
struct PKT_SC_726;
struct PKT_CS_23;
struct PKT_UDP_PLAYER_DEAD;
struct PKT_SC_445;
struct _SKILL_INFO;
struct SkillDataRec;
struct LayerDecoration;
struct SkillStateBytes;
struct PlayerStateEntry;
struct PKT_SC_545;
struct PKT_STAGE_NOTICE;
class CEtbTable;
struct PKT_BOSS_GAUGE;
struct PKT_SC_552;

class CParticleManager;
class PFlashRun;
class jDib16;
class CGUIDialog;
class CChatWindow;
class CGUIControl;
struct PKT_PLAYER_INFO;
struct PKT_PLAYER_EQUIP;
struct PlayerSightEntry;
struct PKT_SC_544;
struct PKT_MSG_701;
struct PKT_MSG_702;
struct PKT_SC_779;
struct PKT_MSG_842;
struct PKT_MSG_959;
struct PKT_MSG_958;
struct PKT_MSG_835;
struct PKT_SC_1044;
struct PKT_SC_911;
struct PKT_SC_1851;
struct PKT_SC_717;
struct PKT_SC_718;
struct PKT_UDP_PLAYER_SYNC;

class MyStage : public CMyChapter, public Thread, public RenderStageState {
public:
    MyStage();
    ~MyStage() override;

    // --- the scene slots (MyStageScene.cpp) ---
    void Init() override;
    void FadeIn() override;
    void Return() override;
    void FadeOut() override;
    void Quit() override;
    // One update step (MyStageUpdate.cpp), in the stage's fixed order.
    void Update() override;
    void UpdateClocksAndHud();
    void UpdateWorld();
    void UpdateTimers();
    void UpdateClosingWork();
    // The handlers' short locks (the inventory sort's, the personal shop's), one step each.
    void CountDownHandlerLocks();
    // Empties the three stored notice texts.
    void ClearStoredNotices();
    char16_t m_szStoredNotice[400] = {};
    char16_t m_szStoredNoticeShort[40] = {};
    char16_t m_szStoredNoticeTag[16] = {};
    // In-game keys are read each step by the keyboard handler and the dialogs.
    void OnKeyDown(plat::win::Wnd, uint32_t, uintptr_t, intptr_t) override {}
    void OnKeyUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t) override {}
    // The stage thread: builds a fresh particle manager, which the main thread takes over at
    // the start of its next step (TakeNewParticleManager), then idles for three seconds.
    int Run() override { return RunThread(); }
    int RunThread();
    // Swaps in the manager the stage thread built, if one is waiting; the old one is deleted.
    // Runs on the main thread only, so the manager is never replaced while drawn with.
    void TakeNewParticleManager();
    // Stops the stage thread if it runs and starts it again.
    void RestartThread();
    std::atomic<bool> m_bThreadQuit{false};
    // The region banner picture for entering (theme, stage) from (oldTheme, oldStage), given the
    // id it had; a red notice may go out for the fort theme.
    static int ChooseRegionBanner(int theme, int stage, int oldTheme, int oldStage, int current);
    // --- changing maps (MyStageChange*.cpp), the stage music (MyStageMusic.cpp) and leaving
    // for character select (MyStageCharacterSelect.cpp) ---
    // Moves the local player to (theme, stage) at the pixel (x, y): the old map torn down, the
    // new one loaded, the servers told, the interface laid out again. Theme 0 is entered without
    // the field server. A call while a change runs (or while its failure box waits) does nothing.
    void ChangeStage(int theme, int stage, int x, int y);
    // The change's steps: the old map's sounds, dialogs, tint and darkness (false: the darkness
    // picture is missing); the map's environment record; the two loads (false: refused, the
    // failure box shown); the report to the servers; the map-bound interface; the common tail.
    bool ResetForStageChange(int theme, int stage);
    void CopyEnvRecord(int theme, int stage);
    bool LoadTheme0Stage(int stage, int x, int y);
    bool LoadWorldStage(int theme, int stage, int x, int y);
    void ReportStageArrival(int theme, int stage, int x, int y);
    void LayOutStageInterface(int theme, int stage);
    void LayOutMinimapPanel(int theme, int stage);
    void FinishStageChange(int theme, int stage);
    // The failure box of a change (text 1150014 or 1150079, kind 31103 at (8, 53)); the change
    // stops and the stage is not left blocked: once the box is answered the game goes to
    // character select (CheckStageChangeFailure, each step and each repeat of the fade).
    void ShowStageChangeFailure(int textId);
    void FailStageChange(int textId);
    void CheckStageChangeFailure();
    uint8_t m_bStageChangeFailed = 0;
    // The arrival notices go out from a worker, so their pauses never hold the frame; the field
    // requests after them leave from the main thread: each step and each repeat of the fade
    // pump them (UpdateStageChange, which also looks for a failure box's answer). A caller that
    // must see everything sent waits for it.
    void UpdateStageChange();
    // The field requests of the report once its notices are out; the scene driver calls it
    // every step, whatever the phase: the stage waits for the entry (30) that answers them.
    void SendDueArrivalRequests() { m_ArrivalReport.Pump(); }
    void WaitStageArrivalReport() { m_ArrivalReport.Wait(); }
    StageArrivalReport m_ArrivalReport;
    // The map's environment record: a 32-character wide name and eight ints.
    ProjectEnvEntry m_EnvRecord;
    // Frames until the stage music starts; -1: no delayed start waits.
    int16_t m_wBgmRestartCountdown = -1;
    // First-visit guides: the map each belongs to and how long it shows (seconds); the index and
    // frames left of the one shown (-1 none), and the one shown flag of the guided maps.
    struct StageGuide {
        int16_t nTheme = 0, nStage = 0;
        int32_t nSeconds = 0;
    };
    std::vector<StageGuide> m_StageGuides;
    int16_t m_nGuideIndex = -1;
    int m_nGuideTime = -1;
    uint8_t m_bStageGuideShown = 0;
    // The skill resource value and hit points kept while theme 0 stage 0 lends 100 and 1000.
    int64_t m_Theme0SavedA = 0;
    uint16_t m_Theme0SavedB = 0;
    // The castle maps' explosion animation (owned).
    jSprite* m_pSprExplosion = nullptr;
    jMotion* m_pMotExplosion = nullptr;
    // Chooses the map's music and plays or stops it; the two event overrides.
    void PlayStageBGM(int theme, int stage);
    // The guild window (14714) on its guild side (0) or alliance side (1), shown or, with the
    // toggle, hidden when shown; without a guild box 1051068.
    void ToggleGuildWindow(int side = 0, bool toggle = true);
    void PlayWarMusic();
    void PlayCastleWarMusic();
    // How often the music was chosen (the focus and messenger upkeep are checked by it).
    int m_nBgmCalls = 0;
    // Leaves the world for character select, unless a refusal (exchange, mini-game, dungeon,
    // event) keeps the player in it.
    void GoToCharacterSelect();

    // Set by Init after the first full load; while clear the stage neither updates nor draws
    // and SpawnEffect refuses.
    bool m_bLoaded = false;
    // The local player (the same object as g_pMyPlayer once the stage runs); not owned.
    jObject_MyPlayer* m_pMyPlayer = nullptr;
    // Player combat in progress, and the guard of the guild-war structure kind 1000034.
    bool m_bPlayerCombat = false;
    bool m_bWarStructureGuard = false;
    // While the bonus counter is above 100 the experience bar blinks with the bonus emitter.
    int32_t m_nBonusCounter = 0;
    bool IsBonusAbove100() const { return m_nBonusCounter > 100; }
    // The effect whose step runs: freed by its body, its slot is not handed out again before
    // the step ends (the rest of the body and the hit processing still read it).
    jObject_Effect* m_pEffectInStep = nullptr;
    // The local player's guild id (negative: none), which the war's first guild must match for
    // the monster attack kind 3836 to hit.
    int32_t g_nStageGuildId = -1;

    uint8_t m_bCashShopOpen = 0;
    // The item mall, built and destroyed with the stage.
    CashShop* m_pCashShop = nullptr;
    uint8_t m_bModalUi = 0;
    uint8_t m_bWebInit = 0;
    // The leave request: kind 0 none, 1 character select, 2 quit; carried out by the update.
    int m_nLeaveKind = 0;
    int m_nLeaveCountdown = 200;
    // Owned pictures of the map panels, the buff board, the loading pictures and the signal.
    jSprite* m_pSprWorldMap = nullptr;
    jSprite* m_pSprWorldMapAni = nullptr;
    jSprite* m_pSprWorldMapEtc = nullptr;
    jSprite* m_pSprWorldMapTotal = nullptr;
    jSprite* m_pSprWorldMapCurPos = nullptr;
    jMotion* m_pMotWorldMapCurPos = nullptr;
    jObject* m_pWorldMapCurPosObj = nullptr;
    // The doll that brings waiting gifts (owned).
    class CGiftDoll* m_pGiftDoll = nullptr;
    jSprite* m_pSprBuffBoard = nullptr;
    jSprite* m_pSprSeanceLoading = nullptr;
    jSprite* m_pSprSeanceLoadingNew = nullptr;
    uint8_t m_nSeanceLoadingFrame = 255;
    jSprite* m_pSprChannelSignal = nullptr;
    jSprite* m_pSprResourceLoading = nullptr;
    // The region banner: shown flag, picture number and steps left.
    uint8_t m_bRegionBanner = 0;
    int m_nRegionBannerId = -1;
    int m_nRegionBannerTime = 0;
    int m_nParticleResetCountdown = 0;
    // The darkness picture and its index (2, -1 or 0 on theme 9; -1 without the picture).
    jSprite* m_pSprDarkness = nullptr;
    int m_nDarknessIndex = -1;
    // The internet-cafe clock: steps, minutes and hours.
    int m_nCafeClockSteps = 0, m_nCafeClockMinutes = 0, m_nCafeClockHours = 0;
    // The total-map panel's state (2: open).
    int m_nTotalMapState = 0;
    // The stage's own particle manager (owned), and the one the stage thread has built for the
    // main thread to take over.
    CParticleManager* m_pParticleManager = nullptr;
    std::atomic<CParticleManager*> m_pNewParticleManager{nullptr};
    // The chat window the stage created (g_pChatWindow points at it).
    std::unique_ptr<CChatWindow> m_pChatWindow;
    // The last stage changes asked of ChangeStage (theme, stage, x, y), oldest first.
    struct StageChangeCall {
        int theme, stage, x, y;
    };
    StageChangeCall m_aStageChanges[4] = {};
    int m_nStageChanges = 0;

    // The effects: one step of per-kind behaviour and hit processing (MyStageEffects.cpp),
    // the owner's place and the bow kinds (MyStageEffectOwner.cpp).
    void ProcessEffect(jObject_Effect* effect);
    void GetOwnerPlace(jObject_Effect* effect, double* x, double* y, int8_t* direction, int* action = nullptr);
    static bool IsBowEffectKind(int kind);
    static int GetBowEffectClass(int kind);
    // The object update (MyStageObjects.cpp): the hover ids and counts start afresh, then the
    // effect pass.
    void UpdateObjects();
    int m_nHoverPlayerId = -1, m_nHoverPlayerId2 = -1, m_nHoverShopOwnerId = -1, m_nHoverNpcKind = -1;
    int m_nHoverSeanceId = -1, m_nNearNpcKind = -1, m_nHoverExtraA = -1, m_nHoverExtraB = -1;
    int m_nVisiblePlayers = 0, m_nVisiblePetsA = 0, m_nVisiblePetsB = 0, m_nVisibleSeances = 0;
    // --- the world object loop's state and callees (MyStageObjects.cpp, ObjectLoopStagePending.cpp) ---
    // The two event boards the loop feeds with markers and objective gauges.
    CEventBoard m_EventBoardA, m_EventBoardB;
    // A kind-1000036 monster was seen this step; the boss status picture fades in meanwhile.
    uint8_t m_bBossPresent = 0;
    jSprite* m_pSprBossStatus = nullptr;
    jMotion* m_pMotBossStatus = nullptr;
    // The nearby NPC's talk prompt: shown flags and where the player stood when it came.
    uint8_t m_bNearNpcTalk = 0, m_bNpcTalkShown = 0;
    double m_dNpcTalkX = 0.0, m_dNpcTalkY = 0.0;
    // Hides the other players on the event maps (theme 99 stages 1-2).
    uint8_t m_byEventHide = 0;
    // The duel's arena mode and the two YangYak mode bytes the object loop reads. No message or
    // window is described that sets them, so they keep 0.
    uint8_t m_bDuelArena = 0;
    uint8_t m_abyYangYakMode[2] = {};
    // The global mode value that stops picking while 1; only its reader is described, so it keeps 0.
    int m_nPickMode = 0;
    // A map object's own behaviour by its kind, once a frame after its update, with the number
    // (1-8) of the layer holding it; the ambient sounds of two NPC kinds (MapObjectLogic*.cpp).
    void RunMapObjectLogic(jObject_Object* object, int layer);
    void PlayNpcAmbientSound(jObject_NPC* npc);
    // The object loop's parts: the effect pass, a marker over the local player while something
    // is near, the boss status picture, the nearby NPC's talk prompt, the chat line's focus.
    void UpdateEffects();
    void UpdateProximityMarker(jObject_MyPlayer* me, bool nearby, int kind, int action);
    void UpdateBossStatus();
    void UpdateNpcTalkPrompt(jObject_NPC& npc, jObject_MyPlayer& me);
    static bool ChatLineHasFocus();
    // --- what decides whether the update step's callees run ---
    // The boss gauge is shown.
    uint8_t m_bBossGaugeShown = 0;
    // The boss that g_BossGauge follows, and its set-up: the gauge loaded afresh with the
    // boss's maximum over that many bars (1 or 8), filling, and shown.
    int m_nBossGaugeId = -1;
    void StartBossGauge(int maxValue, int barCount);
    // The raid gauge's maximum (field message 372) and the chain of hits counter.
    int m_nRaidMaximum = 0;
    CChainCounter m_ChainCounter;
    // The boss HP bar's flag, set and cleared by the damage and death records (the bar shows
    // while it is set).
    uint8_t m_bBossHpBar = 0;
    // The timed screen effect a death of kind 1060061 starts: its flag and its time.
    uint8_t m_bTimedScreenEffect = 0;
    int m_nTimedScreenEffectTime = 0;
    // The castle states of the castle-state message: side A state and flag, side B state and flag.
    uint8_t m_aCastleState[4] = {};
    // The world tint and darkness (MyStageWorldLight.cpp): mode 0 sets a rule's colour at once,
    // mode 1 moves toward it.
    void UpdateWorldLight(int mode);
    // The keyboard of the local player (MyStageKeys.cpp).
    void ProcessKeyInput(jObject_MyPlayer* player);
    // The stage's own per-step routines (MyStageTimers*.cpp, MyStageHud*.cpp, MyStageStepRoutines.cpp).
    void UpdateHourCounter(); void UpdateResourceReset(); void UpdateDisplayFlag400(); void UpdateServerAckBar();
    void CreateHelperCharacter(); void PlaceHelperCharacter(); void UpdateHelperCharacter(); void SendSpeedReport();
    void UpdateForcedReturn(); void UpdateCooldownTimers(); void UpdateFlashTimer();
    void UpdateBloodRoomCountdown(); void UpdateDimLight(); void UpdateOneShotEffect();
    void UpdateWorldMapPanels(); void UpdateGameTips(); void UpdateBalloonText(); void UpdateEmoticonCooldown();
    void UpdatePreviewDolls(); void UpdateRefineAnims(); void UpdateWorkGuards(); void UpdateFateWarNotice();
    void UpdateBeginnerWindows();
    void UpdateParticleReset(); void UpdateLetter(); void UpdateCashShopButton(); void UpdateShopButtonCountdown(); void UpdateOtherWorkAnim();
    void UpdateShouts(); void UpdateMiniGame(); void UpdateCharacterOverlays(); void UpdateHudStack();
    void UpdateMiniGameAnim(); void UpdateMessageBoxAnswer(); void UpdateSidePanels();
    void UpdateInventoryDrawer(); void UpdateGuideBook();
    void UpdateNoticeFade(); void UpdateShopWalkClose(); void UpdateBigHitBanner();
    void UpdateIdleReset(); void UpdateClickHint(); void UpdateHint(); void UpdateBlinkMarks(); void UpdateMusicRestartCountdown();
    void UpdateChatNotice(); void UpdateMinimapLists(); void UpdateReloginCounter();
    void UpdateGuideTimers(); void UpdateLinkedMonsters();
    void UpdateGiftNotice(); void UpdateBuffBarShift(); void UpdateInputDialog24337();
    void UpdateMessengerKeepAlive(); void ReleaseGiftPocket(); void UpdateLeave(); void RestartStoppedMusic();
    void UpdateBlackout(); void UpdateQuitCountdowns();
    void SendChannelKeepAlive(); void UpdateChannelListStale();
    // --- the stage's clocks, timed requests and leaving (MyStageTimers*.cpp, MyStageLeave*.cpp)
    // and the field-message methods (MyStageMethods*.cpp) ---
    // The hour mark: steps since the last one (141,600 = 59 minutes) and the hours counted.
    static constexpr int kHourMarkSteps = 141600;
    int m_nHourFrames = 0;
    uint16_t m_wPlayHours = 0;
    // The 15-second bar the field server's acknowledgement starts: start (ms, 0 idle), step 0-60.
    static constexpr uint32_t kTimedBarMs = 15000;
    uint32_t m_dwTimedBarStart = 0;
    int m_nTimedBarStep = 60;
    uint8_t m_bTimedBarActive = 0;
    void StartTimedBar();
    // The speed report: steps until request 537 goes out (-1 idle) and the walk speed it carries.
    int m_nReportCountdown = -1;
    float m_fReportValue = 0.0f;
    // Before the report: the level of the last active entry of skill list 0 (the list of skill 1,
    // whose upkeep the report carries) becomes m_nReportValue; unchanged when none is active.
    void RefreshReportValue();
    // The messenger keep-alive (record 3004 past 12,000 steps) and the reminder's step count.
    static constexpr int kMessengerKeepAliveSteps = 12000;
    int m_nMessengerKeepAlive = 0;
    int m_nReminderSteps = 0;
    // The channel keep-alive's period (ms) and the game tips' (steps).
    static constexpr uint32_t kChannelKeepAliveMs = 20000;
    static constexpr int kGameTipSteps = 7200;
    int m_nGameTipCountdown = kGameTipSteps;
    // The channel list's stale flag was set once, and when (ms).
    uint8_t m_bChannelListStaleSet = 0;
    uint32_t m_dwChannelListStaleTime = 0;
    // The display mode the leave put back to 1024 x 768, to be restored by the next stage.
    int m_nSavedResolution = 0;
    uint8_t m_bFullScreenToggled = 0;
    // The beginner windows wait (steps) before they open once.
    int m_nBeginnerWindowsDelay = 0;
    uint8_t m_bBeginnerWindowsPending = 0;
    // The beginner windows are the guide windows of a low-level player (OpenBeginnerGuides).
    void OpenBeginnerWindows() {
        m_bBeginnerWindowsPending = 0;
        OpenBeginnerGuides();
    }
    // The periodic resource reset every 28,000 steps while the cycle runs.
    static constexpr int kResourceResetSteps = 28000;
    // The resets the cycle has started on the resource-reset worker.
    int m_nResourceResets = 0;
    // The leave: carried out when the countdown runs out (kind 1 to character select, 2 quit).
    void LeaveToCharacterSelect();
    // The relogin login sent on the channel server: the frame's bytes; 0 (nothing sent) when
    // the connection refused them.
    static int SendReloginLogin();
    // A link target's answer request 396 when the box auto-answers (-1 none).
    int m_nLinkTargetId = -1;
    // The local player's two link bytes (255 none) and its link flag. Only the mini-games' resets
    // to 255 are described as writers, so they stay unlinked.
    uint8_t m_abyLinkBytes[2] = {255, 255};
    uint8_t m_bLinkFlag = 0;
    // The box opened for reply 37653 (-1 none) and when (ms).
    int m_nBoxReplyId = -1;
    uint32_t m_dwBoxReplyTime = 0;
    // The big-hit banner's picture ("VozirirBigHit.spr"; its flag and frames with the duel's).
    std::unique_ptr<jSprite> m_pSprBigHit;
    void StartBigHit(int argument);
    void ReleaseBigHit();
    void StopFadePanel();
    // --- the field-message methods (MyStageMethods*.cpp) ---
    // One message of the method table: checked against its row (length, fields) and applied;
    // false, with a log line, when the id has no row or the message is refused.
    bool ApplyFieldMessage(int id, const uint8_t* packet, int received);
    void ApplyNoticeCode(const uint8_t* record);
    void ApplyDoBuff(const uint8_t* record);
    void ShowResultMessage485(const uint8_t* record);
    void SetReportCountdown(const uint8_t* record);
    void StartBigHitMessage(const uint8_t* record);
    void ApplyKeeperResult(const uint8_t* record);
    void SendGuildLetter(const uint8_t* record);
    void ApplyCastleState(const uint8_t* record);
    void ShowCastleInfo(const uint8_t* record);
    void ApplyPlayerFlag796(const uint8_t* record);
    void ApplyGuildState797(const uint8_t* record);
    void ApplyQuestWindowMode(const uint8_t* record);
    void ShowNumber948(const uint8_t* record);
    void ApplyQuestNpcStep(const uint8_t* record);
    void ApplyQuestClear2030(const uint8_t* record);
    void StartQuestClearPanel();
    void ApplyEventBoard411(const uint8_t* record);
    void ApplyEventBoard419(const uint8_t* record);
    void ClearCastleInfo();
    // The timed stage notice (code, frames left, alpha) and the input lock of code 5.
    int m_nNoticeCode = 0, m_nNoticeTime = 0, m_nNoticeAlpha = 0;
    uint8_t m_bInputLock3 = 0;
    // The quest NPC step (0 none, 1-4).
    int16_t m_nQuestNpcStep = 0;
    // What dialog 24317 shows of the castles.
    struct CastleInfo {
        char16_t aszNames[10][20];
        int32_t anValues[10];
        int32_t anTotals[4];
    };
    CastleInfo m_CastleInfo = {};
    // The do-buff services: the icon, seven names and expiry stamps (seconds; 0 or below: not
    // active), and the stage's do-buff value.
    static constexpr int kDoBuffServices = 7;
    struct DoBuffRecord {
        uint8_t bLoaded = 0;
        std::unique_ptr<jSprite> pSprite;
        char16_t aszNames[kDoBuffServices][128] = {};
        int32_t anExpiry[kDoBuffServices] = {};
        int32_t nValue = 0;
        // Where the HUD shows the icon (shown flag, centre, frame, alpha). The record's draw reads
        // them but nothing described places the icon, so they keep these start values.
        uint8_t bShown = 1;
        int x = 0, y = 0, nFrame = 0;
        uint8_t byAlpha = 255;
    };
    DoBuffRecord m_DoBuff;
    // The feature windows' and events' per-step updates.
    void UpdateDivination(); void UpdateWhisperOfMonster();
    void UpdateSeanceAlbum(); void UpdateQuestRuntimePanel(); void UpdateCashShop();
    void UpdatePreviewMapEvent(); void UpdateCoupleUI(); void UpdateWedding(); void UpdateOXQuiz();
    void UpdateKBQuiz(); void UpdateGembleSystem(); void UpdateOmokBoard(); void UpdateVLKeeperGame();
    void CheckQuizTimeouts(); void UpdateMiniGameGauge(); void UpdateYutNori();
    void UpdateGiftPocket(); void UpdateChaosWars(); void UpdateFateWarTraffic(); void UpdateDailyMission();
    void UpdateGtEvent(); void UpdateInfinityDungeon();
    // The raid displays', the gauges' and the chain counter's per-step updates (MyStageWidgets.cpp).
    void UpdateBloodTreeRaid(); void UpdateBloodTreeGauge(); void UpdateBossRaid(); void UpdateBossGauge();
    void UpdateChainEffectCounter(); void UpdateChainEffectDisplay();
    // The local player's cut-in after-effect and the monster explosion burst (g_MonsterExplosion).
    void TickMusaTimer(); void UpdateMonsterExplosion();
    // --- the Flash state and the six values of a player (MyStageSupport.cpp) ---
    // A movie plays: kept only while the stage's movie runner exists and runs.
    void SetFlashPlaying(bool on);
    uint8_t m_bFlashPlaying = 0;
    // The stage's movie runner (owned); StopStageFlash deletes it.
    PFlashRun* m_pFlashRun = nullptr;
    // Element i (0-5) of the six 16-bit skill-target values of a player or the local player,
    // unsigned; -1 for another index, no object or another kind of object.
    static int GetPlayerValue6(jObject* object, int i);
    // --- the map's background (MyStageBackground.cpp) ---
    // The castle picture of theme 42 stages 1-5 during a castle phase (other maps keep theirs),
    // else the map's own picture, fitted to the screen.
    void ReloadBackground();
    // A castle side in its phase (state 1-3, flag clear), or either flag 1.
    bool IsCastlePhase() const;
    // --- spawning from the map's object list (MyStageSpawnById.cpp) ---
    // The record of that id placed in object pool 1-8, shown, its action started; null without a
    // loaded map, a record, a free slot or its pictures.
    jObject_Object* SpawnMapObjectById(int id, int action, double x, double y, int pool, int8_t direction);
    // The steps run, in order, while a caller (a test) lends a list; nothing is kept otherwise.
    std::vector<const char*>* m_pStepTrace = nullptr;
    void NoteStep(const char* step) {
        if (m_pStepTrace) m_pStepTrace->push_back(step);
    }
    // The skill-effect creators' placement of an effect of a kind at a place for an owner on a
    // layer (MyStageKindEffect.cpp).
    jObject_Effect* SpawnKindEffect(int owner, int kind, int x, int y, int8_t direction, uint8_t layer);
    // --- effects the stage creates by kind (MyStageCharEffects.cpp, MyStageMonsterEffects.cpp,
    // MyStageDamageNumber.cpp, MyStageTableEffect.cpp) ---
    // A character effect (kinds 2001-3000 and 178-181) of an owner, its side copied from the
    // owner; with extras the kind's set-up and, in view, its sound. Null while effects are hidden.
    jObject_Effect* CreateCharEffect(int ownerId, int kind, int x, int y, int8_t direction, uint8_t layer,
                                     int hostForm, uint8_t extras);
    // The peer appliers' form: kinds 2001-3000 only, facing +1, shown even while effects are
    // hidden; no side copied.
    jObject_Effect* CreateCharEffectEx(int ownerId, int kind, int x, int y, uint8_t hostFormFlag, uint8_t layer);
    // An effect of any kind with pictures, without set-up or sound.
    jObject_Effect* CreatePlainEffect(int ownerId, int kind, int x, int y, int8_t direction, uint8_t layer);
    // An effect (3001-4000, 6001-7000) at the first monster slot holding the id, active or not.
    jObject_Effect* CreateMonsterEffect(int monsterId, int kind, int value);
    // An attack effect (4001-4500) at the pet of the owner, with the pet's attack sound.
    jObject_Effect* CreatePetAttackEffect(int ownerId, int kind, int value);
    // An attack effect (8000-8999) at the Seance of the owner, carrying the owner's values and
    // name, with the Seance's attack sound.
    jObject_Effect* CreateSeanceAttackEffect(int ownerId, int kind, int value);
    // A pet's other effect (5001-5200) at the origin, facing 0: the pet places it.
    jObject_Effect* CreatePetOtherEffect(int kind);
    // The floating number of a style (0-10) at (x, y): its digits, symbol and icon as kind-1002
    // particles. False when effects are hidden or the style is unknown.
    bool ShowDamageNumber(int style, int value, int x, int y, uint8_t layer, float speedX, float speedY,
                          uint8_t iconKind);
    // The effects of a special monster action of a skill-table record (9001, 9004).
    void SpawnTableEffect(jObject* owner, int id, int level);
    // The (x, y) offsets of the 9004 set, shuffled at every use.
    int m_anTableEffectOffsets[20][2] = {
        {-180, 0},  {-160, 40}, {-140, 80}, {-120, 120}, {-100, 160}, {-80, 20}, {-60, 60}, {-40, 100}, {-20, 140},
        {0, 180},   {20, 10},   {40, 50},   {60, 90},    {80, 130},   {100, 170}, {120, 30}, {140, 70}, {160, 110},
        {180, 150}, {200, 190}};
    // --- lookups and map rules (MyStageLookups.cpp) ---
    // A player among the 250 slots (the local player for its own id, unfiltered) and a monster
    // among the 60 passing the filter bits: 1 in use, 2 visible, 4 state not 1, then 8 and 16.
    jObject* FindPlayer(int id, int flags);
    jObject_Monster* FindMonster(int id, int flags);
    // Whether the local player may attack other players here; with a name, during a guild war
    // that player must be an enemy.
    bool IsPvPAllowed(const char16_t* name);
    static bool CheckMapRule(int kind, int theme, int stage);
    static bool IsOrdinaryMap();
    static bool IsUnrestrictedItem(int itemId);
    static bool IsCancellableBuff(int buffId);
    static int GetKindCounterStep(int kind);
    static bool IsIdIn100To8999(int value) { return value >= 100 && value <= 8999; }
    static int FindDurationIndex(int value);
    // Days since the stamp of the consumables page's item at the slot (0-364, the year not
    // compared); -1 for an empty slot, a negative stamp or one the calendar cannot convert.
    int GetItemDaysElapsed(int slot);
    static int DaysElapsedBetween(int64_t stamp, int64_t now);
    static int ItemAgeNoticeText(int days);
    static int ItemAgeNoticeText2(int days);
    void ShowItemAgeNotice(int days);
    void ShowItemAgeNotice2(int days);
    int m_nDateItemSlot = -1;
    // The stage's flag of the first of the local player state's entry protections; SpawnMyPlayer
    // clears it with that protection.
    bool m_bEntryGuardStage = false;
    // The castle-war state (2 and more: the castle war runs); set by the castle messages.
    int m_nCastleWarState = 0;
    // The event kind each of the two event boards holds (-1 none).
    int m_anEventBoardKind[2] = {-1, -1};
    // --- the camera (MyStageCamera.cpp) ---
    void FollowCamera();
    uint8_t m_bCameraShake = 0;
    uint8_t m_bInputLock1 = 0;
    // --- the small drawing helpers (MyStageDrawHelpers.cpp); the pictures are owned ---
    // The blackout screen's waiting text with its dots, which step with the frame counter.
    void DrawWaitingText();
    // The centre message over a dark band across the middle of the screen.
    void DrawCenterMessage();
    std::u16string m_szCenterMessage;
    // Digits of a value 0-999 centred on x (kind 0 only, the big-digit sheet loaded).
    void DrawBigNumber(int kind, int x, int y, int value, uint8_t alpha, float scale);
    // Guide arrow kind 0-7 centred at (x, y), stepping through its five frames.
    void DrawGuideArrow(int kind, int x, int y);
    void DrawFadingPanel();
    // The picture of m_chScreenMode (none while negative) over the whole screen.
    void DrawScreenPicture();
    bool IsScreenPictureOnly() const { return m_chScreenMode == 0 || m_chScreenMode == 1; }
    // The status icons shown before a caller's icon in the icon row, the caller naming the
    // icons it counts by their positions (a1 = 1, a4 = 4 ...); at least 0. Each icon is 46 wide.
    int CountIconSlots(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int a10, int a11,
                       int a12, int a13, int a14);
    // The event records' three icon bytes, their flags by number and the stage's own icon flag,
    // which the icon row counts. No event message is described that fills them, so they stay 0.
    uint8_t m_abyEventIconBytes[3] = {};
    uint8_t m_abyEventFlags[16] = {};
    uint8_t m_byIconFlag = 0;
    // The helper character (in screen space) and its tooltip while hovered.
    void DrawHelper();
    void DrawHelperTooltip();
    // The local player's speech balloon with the chosen balloon text.
    void DrawPlayerBalloon();
    // A guide text box at (x, y).
    void DrawGuideText(const char16_t* text, int x, int y);
    // Now and then a falling leaf or petal of the stage's own particles from the top edge.
    void AddFallingParticles();
    // The mark over dialog 18020, while its mark test passes.
    void DrawDialogMark();
    // The capture status box beside dialog 17047.
    void DrawCaptureStatus();
    // The icon of the item held on the mouse, at the mouse.
    void DrawDragIcon();
    // The hint window: flag 1 shows the hint number for 1200 frames, flag 0 hides it (0: none).
    void ShowHint(int hint, int flag);
    int m_nHint = 0, m_nHintFrames = 0;
    // The quest trigger list: an entry of (quest id, state) of the given kind is started. No
    // loader of the list is described, so it starts empty and nothing is started.
    struct QuestTrigger {
        int nQuestId = 0, nState = 0, nKind = 0;
        bool bStarted = false;
    };
    std::vector<QuestTrigger> m_aQuestTriggers;
    void StartQuestTrigger(int questId, int state, int kind);
    // Hint boxes of the controls under the mouse.
    void DrawHoverHints();
    // The NPC illustration scene with its revealed line.
    void DrawNpcIllustration();
    // The mark test of dialog 18020 and the hint count of dialogs 11000 and 24000: only their
    // readers are described, so they keep their start values.
    bool m_bDialogMarkTest = false;
    int m_nHoverHintCount = 0;
    jSprite* m_pSprBigNumber = nullptr;  // f_number1.spr
    jSprite* m_pSprGuideArrow = nullptr;
    jSprite* m_pSprFadePanel = nullptr;
    uint8_t m_nFadePanelAlpha = 0;
    jSprite* m_pSprScreenPicture = nullptr;
    int8_t m_chScreenMode = -1;
    // --- support operations (MyStageSupport.cpp) ---
    static bool IsBuffUpkeepMap();
    static bool IsCashShopPassKey();
    void RemovePlayerEffects(int id);
    // --- spawning (MyStageSpawn.cpp): null without a map, with a full pool or a null picture ---
    jObject_Effect* SpawnEffect(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                uint8_t hostForm, int8_t direction);
    jObject_Item* SpawnItem(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                            int8_t direction);
    jObject_Instantly_Item* SpawnInstantItem(jSprite* sprite, jMotion* motion, int kind, int action, double x,
                                             double y, int8_t direction);
    jObject_Object* SpawnMapObject(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                   int pool, int8_t direction);
    jObject_Monster* SpawnMonster(int kind, int action, double x, double y, uint8_t layer, int8_t direction);
    jObject_Player* SpawnPlayer(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                int8_t direction);
    jObject_Other* SpawnOtherObject(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                    int8_t direction);
    jObject_MyPlayer* SpawnMyPlayer(jSprite* sprite, jMotion* motion, int kind, int action, double x, double y,
                                    int8_t direction);
    // The skill effects of the local player and of another player (src/game/SkillEffectCreation.cpp):
    // kinds 1001-2000 and 10000-10999 only, the caster's combat values copied, the kind's sound
    // in view; the plain twins take any kind, without either.
    jObject_Effect* CreateMySkillEffect(jObject* caster, int kind, int value, int playSound, int useGiven,
                                        int counter);
    jObject_Effect* CreatePlayerSkillEffect(jObject_Player* caster, int kind, int value, int playSound);
    jObject_Effect* CreateMyPlainEffect(jObject* caster, int kind, int value, int8_t facing);
    jObject_Effect* CreatePlayerPlainEffect(jObject_Player* caster, int kind, int value, int8_t facing);
    // --- skill target searches ---
    // (MyStageTargets*.cpp) A skill, an automatic attack or a pet attack asks which monsters and
    // players stand in the box ahead of its caster and has the caster's target record filled:
    // reach is the box's depth past its near edge, below and above offset its lower and upper
    // edges from the caster's y, count bounds a list, mode picks a list, the nearest or the
    // farthest. True when something was written. They read the pools and write only the record
    // (and the aim point of the At forms).
    bool CollectMonsterTargets(jObject_MyPlayer* caster, int reach, int count, int below, int above, int mode);
    bool CollectMonsterTargetsAt(jObject_MyPlayer* caster, int reach, int count, int below, int above, float* tx,
                                 float* ty, int mode);
    bool CollectPetMonsterTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode);
    bool CollectPetAttackTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode);
    bool CollectPlayerTargets(jObject_MyPlayer* caster, int reach, int count, int below, int above, int mode);
    bool CollectPlayerTargetsAt(jObject_MyPlayer* caster, int reach, int count, int below, int above, float* tx,
                                float* ty, int mode);
    bool CollectPetPlayerTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode);
    // Monsters and players together: the nearer (or farther) of the best of each, or one list.
    bool CollectSkillTargets(jObject_MyPlayer* caster, int reach, int count, int below, int above, int mode);
    bool CollectSkillTargetsAt(jObject_MyPlayer* caster, int reach, int count, int below, int above, float* tx,
                               float* ty, int mode);
    bool CollectPetSkillTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode);
    bool CollectMixedTargets(jObject_MyPlayer* caster, int reach, int count, int below, int above, int mode);
    bool CollectPetMixedTargets(jObject_PET* pet, int reach, int count, int below, int above, int mode);
    // The same four for the local player's Seance, into its target record, by the local
    // player's rules; the mixed form enters players as 10000 + their number.
    bool CollectSeanceMonsterTargets(jObject_Seance* caster, int reach, int count, int below, int above, int mode);
    bool CollectSeancePlayerTargets(jObject_Seance* caster, int reach, int count, int below, int above, int mode);
    bool CollectSeanceSkillTargets(jObject_Seance* caster, int reach, int count, int below, int above, int mode);
    bool CollectSeanceMixedTargets(jObject_Seance* caster, int reach, int count, int below, int above, int mode);
    // The target a code names (above 9999 a monster, else a player number) found again, with
    // its gap and place written into the record.
    bool RefreshLockedTarget(jObject_MyPlayer* caster, int code);
    bool RefreshPlayerLockedTarget(jObject_Player* caster, int code);
    // The first target not yet in the record, for entry s (0-5); mode 5 or 6.
    bool FindNextMonsterTarget(jObject_MyPlayer* caster, int reach, int unused, int below, int above, int s, int mode);
    bool FindNextPlayerTarget(jObject_MyPlayer* caster, int reach, int unused, int below, int above, int s, int mode);
    bool FindNextTarget(jObject_MyPlayer* caster, int reach, int unused, int below, int above, int s, int mode);
    bool FindNextPvPTarget(jObject_MyPlayer* caster, int reach, int unused, int below, int above, int s, int mode);
    // Up to six targets, nearest first (count is not read).
    bool ListNearestMonsters(jObject_MyPlayer* caster, int reach, int count, int below, int above);
    bool ListNearestPlayers(jObject_MyPlayer* caster, int reach, int count, int below, int above);
    bool ListNearestMixed(jObject_MyPlayer* caster, int reach, int count, int below, int above);
    // A pet's targets among other players or their pets, into its attack record.
    bool FindPlayerTargetsAhead(jObject_PET* searcher, int reach, int count, int below, int above, int mode);
    bool FindPetTargetsAhead(jObject_PET* searcher, int reach, int count, int below, int above, int mode);
    bool FindPetTargetsAheadOfPlayer(jObject_MyPlayer* searcher, int reach, int count, int below, int above,
                                     int mode);
    // Sends the server selection for the remembered server and channel; sets g_bReloginServerSent.
    void SendReloginServerSelect();
    void ResetSlotTables() {}
    void ClearGameLists() {}
    // The stage's own objects that hang on the GUI manager go while it still lives: the helper
    // character and the choice window (its dialog leaves the manager's list).
    void ReleaseResources();
    // A chat line pressed in a list while the name-entry dialog 37770 is up: its sender goes
    // into that dialog's edit box. Kept here until the stage and the edit box exist.
    void PickChatName(const char16_t* line) { m_szPickedChatLine = line ? line : u""; }
    std::u16string m_szPickedChatLine;
    // The stage's child web window (one at a time; MyStageWebWindow.cpp): opened hidden over
    // the game window at the client origin + (x, y), the offset kept for moving it with the
    // main window; moved only for the event-centre page; closed with the icons' press states.
    void OpenWebWindow(const char* page, int x, int y);
    void MoveWebWindow(int x, int y);
    void CloseChildWeb();
    plat::win::Wnd m_hWebWindow = 0;
    int m_nWebWindowX = 0, m_nWebWindowY = 0;
    // A Flash movie of the "zChina" folder over the game window (a plain file name only).
    void PlayFlashMovie(const char16_t* name);
    // The web component's cookie-refresh callback: its trace line only.
    static void OnCookieRefresh(int32_t code);
    // The guide book opener: open (built, with that selection and page state) or close it.
    void ToggleGuideBook(int tab, int entry, int windowState);
    // --- guild marks (MyStageGuildMark.cpp) ---
    // A delivered 16 x 16 RGB565 mark becomes the local guild's texture and a cached bitmap
    // under ./UserData/GuildMark (an older number's file renamed first); a cached one is loaded
    // by mark name, the messenger asked when none is cached. The file picker of the upload.
    bool SaveGuildMark(const uint16_t* pixels, int guildId);
    bool LoadGuildMark(const char16_t* markName);
    static void PickFileWithDialog(char16_t* path);
    static constexpr int kGuildMarkNameChars = 2 + 1 + 43 + 1;
    jDib16* m_pGuildMark = nullptr;
    char16_t m_szGuildMarkName[kGuildMarkNameChars] = {};
    int32_t m_nGuildMarkNameTail = 0;
    jDib16* m_pGuildMark2 = nullptr;
    // A Flash movie plays on the stage (SetFlashPlaying).
    bool IsFlashPlaying() const { return m_bFlashPlaying != 0; }
    // --- gate rules, escape, toggle skills, buff cancel and appearance choice ---
    // (MyStageGateRules.cpp, MyStageToggleSkills.cpp, MyStageBuffCancel.cpp,
    // MyStageAppearanceChoice.cpp)
    // The standing gates of a fought castle war (its state byte of the castle states 3) hold
    // the local player back.
    void CheckCastleGates1();
    void CheckCastleGates2();
    // The Seance is summoned by itself while the switch is on (a chat command flips it).
    bool m_bAutoSeance = false;
    void AutoSummonSeance();
    // The summon key's form: the same steps without the switch.
    void SummonSeanceByKey();
    // The escape countdown: 200 update steps with its box, then the player stands 10 higher.
    void StartEscape();
    void StepEscape();
    void FinishEscape();
    bool m_bEscape = false;
    int m_nEscapeCount = 0, m_nEscapeX = 0, m_nEscapeY = 0;
    // Toggle skills: the transformation flag suspends one set, the cancel switches running
    // ones off (with all false only the first found), a slot of the second icon bar flips one.
    void ApplyToggleSuspension();
    void CancelToggleSkills(bool all);
    void UseIconBar2Toggle(int controlId);
    void ToggleSkill(int skillId);
    // The cancel button over the buff icon under the mouse.
    void ShowBuffCancelButton(int iconId, int x, int y);
    int m_nBuffCancelId = 0;
    bool m_bBuffCancelShown = false;
    uint8_t m_bToggleSameSkill = 0, m_bToggleArmed = 0;
    // Set while skill 1 is on (the transformed form suspends it).
    uint8_t m_bSkillOneOn = 0;
    // The cancel button's sprite and object, replaced at each show and owned here.
    struct BuffCancelButton {
        BuffCancelButton() = default;
        ~BuffCancelButton();
        BuffCancelButton(const BuffCancelButton&) = delete;
        BuffCancelButton& operator=(const BuffCancelButton&) = delete;
        jSprite* pSprite = nullptr;
        jMotion* pMotion = nullptr;
        jObject_Object* pObject = nullptr;
    };
    BuffCancelButton m_BuffCancelButton;
    // A running buff cancelled from its icon.
    void CancelBuff(int skillId);
    // The appearance choice: chosen ids from the other gender's lists, previews from the own.
    void ResetAppearanceChoice();
    void StepFirstAppearance(int delta);
    void StepSecondAppearance(int delta);
    void StepThirdAppearance(int delta);
    void StepPreviewFirst(int delta);
    void StepPreviewSecond(int delta);
    void SendAppearanceChoice();
    int32_t m_nAppearanceFirst = 0, m_nAppearanceSecond = 0, m_nAppearanceThird = 0;
    int16_t m_sAppearanceFirstStep = 0, m_sAppearanceSecondStep = 0, m_sAppearanceThirdStep = 0;
    int32_t m_nAppearancePreview = 0;
    int16_t m_sAppearancePreviewStep = 0;
    int16_t m_sAppearanceSlot = 0;
    // The countdown (frames) of the menu bar's shop button 29001, set on a change into the shop
    // map and lowered by each update step; and the two minimap alert flags.
    int m_nQuickButtonCountdown = 0;
    bool m_bMinimapAlert = false, m_bMinimapAlert2 = false;
    int m_nFlashKind = 0;
    // Release the pet (and the kind-3 pet) of the player with that kind id; counted here, with
    // the last kind id, until the stage finds and resets the pets.
    void ReleasePlayerPet(int32_t playerKind) { ++m_nPetReleases, m_nLastPetOwner = playerKind; }
    void ReleasePlayerKind3Pet(int32_t playerKind) { ++m_nKind3PetReleases, m_nLastKind3PetOwner = playerKind; }
    int m_nPetReleases = 0, m_nKind3PetReleases = 0;
    int32_t m_nLastPetOwner = 0, m_nLastKind3PetOwner = 0;
    // The pet-state developer file (MyStageMethods.cpp): the last value and the calls are kept.
    void WritePetStateDebug(int value);
    int m_nLastPetState = 0, m_nPetStateWrites = 0;
    // The relogin's character-select step (login step 3), on the main thread: the channel
    // connection closes, the character-select server takes the stored account and the stage
    // is entered again; a failed connect returns to the server list.
    void ReloginCharSelect();
    // --- dressing (MyStageDress*.cpp) ---
    // The worn-item set in its order; an id outside its layer's ranges (0, -1) leaves it empty.
    enum WornItem : int {
        kWornWeapon, kWornDress, kWornDress2, kWornMantle, kWornHair, kWornHat, kWornEye, kWornFace, kWornFace2,
        kWornHairAcc, kWornWeaponAcc, kWornItems
    };
    using WornItemSet = std::array<int32_t, kWornItems>;
    // Each clears the layers it owns and wears every id inside its layer's ranges (the hat in
    // place of the hair); false, nothing changed, for no object.
    bool DressEquipNPC(jObject_EquipNPC* npc, const WornItemSet& items);
    bool DressEquipNPC(jObject_EquipNPC* npc, int weapon, int dress, int dress2, int mantle, int hair, int hat,
                       int eye, int face, int face2, int hairAcc, int weaponAcc);
    // The local player's, then its wedding costume on the wedding hall.
    bool DressMyPlayer(jObject_MyPlayer* player, const WornItemSet& items);
    // Another player's wedding costume on the wedding maps, by its wedding role.
    void DressPlayerWedding(jObject_Player* player);
    // The seven VLM layers by the player's VLM level (m_nMusaLevel, 1-200; others load nothing).
    bool DressMyPlayerVlm(jObject_MyPlayer* player);
    bool DressPlayerVlm(jObject_Player* player);
    // The layered look for the player's line: the VLM dressing in the second line, the worn
    // items in the normal one.
    void ApplyMyPlayerJobLook(jObject_MyPlayer* player);
    void ApplyPlayerJobLook(jObject_Player* player);
    // Another player's whole outfit: every layer cleared, each id inside its layer's ranges
    // worn, the player shown whole with its accessory and mantle posed, then the map's
    // costume; false for no player.
    bool DressPlayer(jObject_Player* player, const WornItemSet& items);
    bool DressPlayer(jObject_Player* player, int weapon, int dress, int dress2, int mantle, int hair, int hat,
                     int eye, int face, int face2, int hairAcc, int weaponAcc);
    // One monster action record (packet 56, or one a client-side monster built) applied to the
    // monsters of its id (src/protocol/MonsterAction*.cpp).
    void ApplyMonsterHit(const PKT_MONSTER_ACTION& record);
    // --- ground items, monsters and the local player's hit tests (src/protocol/GroundItem*,
    // src/protocol/Monster*, MyStageHitTests.cpp) ---
    // The field server's ground items: the list of a map entered (79), a monster's drop (74),
    // one dropped item (78), an item being taken (75) and a pick-up's result (77). Nothing
    // without a world or a map.
    void OnGroundItemList(const PKT_SC_79& record);
    void OnItemDrop(const PKT_SC_74& record);
    void OnItemAppear(const PKT_SC_78& record);
    void OnItemTaken(const PKT_SC_75& record);
    void OnItemPickup(const PKT_ITEM_PICKED& record);
    // The field server's monsters: the whole population of a map entered (66), one (re)spawn
    // (63) and a damage number over a monster (67).
    void OnMonsterAllCreate(const PKT_MONSTER_ALL_CREATE& record);
    void OnMonsterRegen(const PKT_MONSTER_REGEN& record);
    void OnMonsterHpDown(const PKT_MONSTER_HP_DOWN& record);
    // The effect that stays above an instant item (its previous one deleted); null without an
    // item (MyStageAttach.cpp).
    jObject_Effect* AttachItemEffect(jObject_Instantly_Item* item, jSprite* sprite, jMotion* motion, int kind,
                                     int action);
    // The stall style of a personal-shop kind: -1 below 0, 1 for 0-3, k - 2 above.
    static int GetStallStyle(int kind);
    // A buff of the buff bar protects the local player from an attack of that type.
    bool IsAttackBlockedByBuff(uint8_t attackType) const;
    // Buff 31202 is shown and the local player's skill 31202 is above level 10.
    bool IsGuardBuffAboveLevel10() const;
    // --- end of ground items and monsters ---
    jSprite* m_pEmberSprite = nullptr;
    jMotion* m_pEmberMotion = nullptr;
    // --- companions (MyStageCompanions.cpp) and their values (MyStagePetDollValue.cpp) ---
    // Each loads the model into the project's shared lists, replaces the owner's companion of
    // that kind and links the new one to the owner; null (silently) when refused: no map, a bad
    // id or value, no owner or name, no model or item record, a map that allows none.
    jObject_Seance* CreateSeance(int kind, int seanceByte, jObject* owner, bool mine);
    jObject_PET* CreatePet(int item, const char16_t* name, int level, int value1, int value2, int value3, int value4,
                           int value5, int option, jObject* owner, bool mine, int8_t direction = 1);
    jObject_PET* CreateDoll(int item, const char16_t* name, int level, int value1, int value2, int value3,
                            jObject* owner, bool mine, int8_t direction = 1);
    // A companion's record as its owner keeps it, to bring the companion back from.
    struct CompanionRecord {
        int32_t nItem = 0;
        char16_t szName[20] = {};
        int32_t nLevel = 0;
        int32_t anValue[5] = {};
        int32_t nOption = 0;
    };
    // The values a companion object carries (by pool slot; the pets have no cells of their own).
    struct CompanionValues {
        int32_t anValue[5] = {};
        int32_t nOption = 0;
    };
    static constexpr int kCompanionSlots = 250;
    // The local pet and doll records (written by the local player information) and the stored
    // records of the other players by player slot.
    CompanionRecord m_MyPetRecord, m_MyDollRecord;
    CompanionRecord m_aPlayerPetRecord[kCompanionSlots], m_aPlayerDollRecord[kCompanionSlots];
    CompanionValues m_aPetValues[kCompanionSlots], m_aDollValues[kCompanionSlots];
    // The stored records of a player (its slot in the player pool); null for no player.
    CompanionRecord* PlayerPetRecord(const jObject_Player* player);
    CompanionRecord* PlayerDollRecord(const jObject_Player* player);
    // The values of a pet or doll object (null for an object outside its pool).
    CompanionValues* PetValues(const jObject_PET* pet);
    CompanionValues* DollValues(const jObject_PET* doll);
    // The packed time value the pet information last gave; a pet takes it when attached.
    int32_t m_nPetPackedTime = 0;
    // Messages 263 and 445: a new value 2 for a player's pet or doll; a positive one brings a
    // gone companion back from its record.
    void ApplyPetValue(const PKT_PET_263& record);
    void ApplyDollValue(const PKT_SC_445& record);
    // Shown on the stage's stalls and as the quest marks (exclamation, progress, complete);
    // the resource scene's pictures, not owned.
    jSprite* m_pShopSignSprite = nullptr;
    jSprite* m_apQuestMarkSprite[3] = {};
    jMotion* m_apQuestMarkMotion[3] = {};
    int m_nStageKindA = 0, m_nStageKindB = 0;
    // The weather kind (3 and 4 raise run dust); no weather routine is described that would
    // switch it, so it stays 0.
    int m_nWeatherKind = 0;
    // The player shadows: packet 391's handler (src/protocol/PlayerShadowMessage.cpp) and the
    // creation in the shadow pool.
    void OnPlayerShadow(const uint8_t* packet, int length);
    jObject_PlayerShadow* SpawnPlayerShadow(jSprite* sprite, jMotion* motion, int kind, int action, double x,
                                            double y, int8_t facing, jObject* owner, uint8_t useSlot0);
    // The skill execution of the local player (src/game/SkillExecutionFrame.cpp): whether the
    // use was carried out, and the damage its case computed (kept until a case computes another).
    bool ExecuteSkill(_SKILL_INFO* entry, const SkillDataRec* record, int listCode, int index, int bySeance);
    bool m_bSkillDone = false;
    int m_nSkillDamage = 0;
    // The flat damage bonus of a projectile kind above the bullets (0 for kinds without one).
    static int GetProjectileBonus(int kind);
    // While set the local player's movement uses the fixed speed 9.5; the player's action clears it.
    bool m_bFixedSpeed = false;
    // --- the appearance rules of the player records (MyStageAppearance*.cpp) and the player
    // state entry (MyStagePlayerState.cpp); each rule has a form for another player and one for
    // the local player, and a null player changes nothing ---
    // The hat a fused pet imposes, written into the worn-item set's hat; false (nothing
    // changed) while the cash shop is open or for a pet outside the hat table.
    bool ApplyFusedPetHat(int32_t* worn, int32_t petItem) const;
    // The transformation of the player's stored mode and kind: mode 3 a monster model, mode 6 a
    // special form; other modes nothing.
    void ApplyTransformation(jObject_Player* player);
    void ApplyTransformation(jObject_MyPlayer* player);
    // Mode 3: the kind's model through LoadTransformBody (kind 6 hides the player with
    // hide byte 2); false when nothing was changed.
    bool ApplyTransformModel(jObject_Player* player, int kind);
    bool ApplyTransformModel(jObject_MyPlayer* player, int kind);
    // Mode 6: kinds 1 and 2 the VLM form at level 200 and 65, kinds 3 and 4 the boy and girl
    // models with their fixed costumes.
    void ApplySpecialForm(jObject_Player* player, int kind);
    void ApplySpecialForm(jObject_MyPlayer* player, int kind);
    // The VLM form from the stored VLM fields (the avatar item's model when it has one), dressed
    // by level, the VLM layer at that effect level.
    void ApplyVlmForm(jObject_Player* player, int vlmEffectLevel);
    void ApplyVlmForm(jObject_MyPlayer* player, int vlmEffectLevel);
    // The soul item's aura in the front effect slot (kind 0 for an item outside the table).
    void ApplySoulAura(jObject_Player* player, int32_t soulItem);
    void ApplySoulAura(jObject_MyPlayer* player, int32_t soulItem);
    // Effect levels, extra byte and effect mode pair of the weapon, weapon-accessory and dress
    // layers; the local player's pair takes the account's internet-cafe type.
    void ApplyLayerDecoration(jObject_Player* player, const LayerDecoration& deco);
    void ApplyLayerDecoration(jObject_MyPlayer* player, const LayerDecoration& deco);
    // Stores the wedding role; in the wedding hall (101, 3) a groom or bride of the matching
    // gender faces and wears the hall's costume.
    void ApplyWeddingHall(jObject_Player* player, int role);
    void ApplyWeddingHall(jObject_MyPlayer* player, int role);
    // The state effect of a kind and value (16-bit) in the back slot, stored in the player.
    void ApplyStateEffect(jObject_Player* player, int kind, int value);
    void ApplyStateEffect(jObject_MyPlayer* player, int kind, int value);
    // The effect item's effect (extra or back slot), stored in the player.
    void ApplyEffectItem(jObject_Player* player, int32_t item);
    void ApplyEffectItem(jObject_MyPlayer* player, int32_t item);
    // The skill states of a full player information, replayed through the skill-state
    // handlers as the messages the field server would send; and the subset of a
    // players-in-sight entry with its own value sets and message 391.
    void ReplaySkillStates(const SkillStateBytes& bytes);
    void ReplaySightSkillStates(const SkillStateBytes& bytes);
    // One entry of message 545: re-applies the state of a player in sight (never creates one).
    void ApplyPlayerState(const PlayerStateEntry& entry);
    // Every entry of message 545 that the bytes received hold, with a player id of 0 or more;
    // the entries applied.
    int ApplyPlayerStateList(const PKT_SC_545& record, int received);

    // --- effects a carrier owns, the players' effect lists, the icon bars and the skill clock
    // (MyStageAttach.cpp, MyStagePlayerEffects.cpp, MyStageIconBars.cpp, MyStageBuffTimers.cpp) ---
    // Each attach builds a fresh object at its carrier (to one decimal place), looping, hidden,
    // facing +1, stamped with the time, and stores it in one slot of the carrier, deleting the
    // slot's previous occupant. A null carrier gives null and changes nothing.
    jObject_Effect* AttachMyPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                         int action, bool front);
    jObject_Effect* AttachPlayerEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind, int action,
                                       bool front);
    jObject_Effect* AttachMyPlayerExtraEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                              int action);
    jObject_Effect* AttachPlayerExtraEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind,
                                            int action);
    jObject_Object* AttachMyPlayerEmoticon(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind,
                                           int action);
    jObject_Object* AttachPlayerEmoticon(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind,
                                         int action);
    // The map's object-list record of that id in the local player's emoticon slot; null (the slot
    // kept) without a loaded map, a record or its pictures.
    jObject_Object* AttachMyPlayerMapObject(jObject_MyPlayer* player, int id, int action);
    jObject_Effect* AttachMonsterStatusEffect(jObject_Monster* monster, jSprite* sprite, jMotion* motion, int kind,
                                              int action);
    jObject_Effect* AttachMonsterOverlayEffect(jObject_Monster* monster, jSprite* sprite, jMotion* motion, int kind,
                                               int action, uint8_t overlay);
    // Seance and NPC marks stand 90 pixels above their carrier.
    jObject_Effect* AttachSeanceEffect(jObject_Seance* seance, jSprite* sprite, jMotion* motion, int kind, int action);
    jObject_Effect* AttachSeanceMark(jObject_Seance* seance, jSprite* sprite, jMotion* motion, int kind, int action);
    jObject_Effect* AttachNpcMark(jObject_NPC* npc, jSprite* sprite, jMotion* motion, int kind, int action);
    // A looping effect in a player's own list, which holds one effect per kind: a second of a
    // kind is deleted and the one already held returned. The flag is the callers' and unused.
    jObject_Effect* AddPlayerEffect(jObject_Player* player, jSprite* sprite, jMotion* motion, int kind, int action,
                                    int flag = 0);
    // The buff bar (dialog 18621, slots 18622 + i, at most kBuffIcons) and the skill-state bar
    // (dialog 32100, slots 32101 + i, at most kSkillStateIcons) with their remaining and full
    // times in MyInfoState::m_anBuffIcon / m_anSkillStateIcon; an id comes once, at the end. A
    // new id on a full bar is refused with a log line, so icons and times stay in step.
    static constexpr int kBuffIcons = 27;
    static constexpr int kSkillStateIcons = 10;
    void AddBuffIcon(int id, int time);
    void RemoveBuffIcon(int id);
    void LayoutBuffIcons();
    bool HasBuffIcon(int id) const;
    void AddSkillStateIcon(int id, int time);
    void RemoveSkillStateIcon(int id);
    // The toggle bar (dialog 18609): the check box 18610, then slots 18610 + i.
    void AddIconBar2Icon(int id);
    void RemoveIconBar2Icon(int id);
    // The clock of the learned skills, once per step: cooldowns, passive and timed skills,
    // repeating periods, skill 1's mana upkeep and the two bars' countdowns.
    void UpdateBuffTimers();
    // Set when the toggle bar is laid out after an add.
    uint8_t m_bShowHelper = 0;
    // Skill 1's level while its upkeep runs.
    int m_nReportValue = 0;
    // --- the frame drawing (MyStageRender*.cpp) ---
    // The whole in-game picture, back to front: the screen state, the world layers, the
    // interface and overlay passes, then the screen-state tail. Nothing before the first load.
    int Render() override;
    void RenderWorld();
    // The interface pass; false when the frame ends inside it (no local player, the wedding
    // shout on theme 101).
    bool RenderInterface();
    void RenderOverlay();
    void RenderTail();
    void DrawBoardGameScreen();
    // The black bars beside and below a map view smaller than the screen.
    void DrawLetterbox();
    // The region banner's fade in, hold and fade out, with the theme's attribute below it.
    void DrawRegionBanner();
    // Whether an effect passes the event-room and duel-field filters (and, off the duel
    // field, the view test of itself or its attached object).
    bool IsEffectShown(jObject_Effect& effect, const RECT& view) const;
    // Draws an effect in its colour rule, storing the colour first.
    static void DrawEffectColoured(jObject_Effect& effect, const RECT& view);
    // One layer (0 centre popup, 1 arrow, 2 state bar) of board 0 (A) or 1 (B); the flag marks
    // the tracking board (EventBoardDraw.cpp).
    void DrawEventDisplay(int board, int layer, int flag);
    // The kind-2271 effects over the dialogs: each one in use whose self or child is in view,
    // the child first (a child of kind 999990000 keeps its own alpha), unless effects are hidden.
    void DrawScreenOverlay();
    // The search list of dialog 70773 from a selection-list message as it arrived (records
    // that fit the bytes received, at most 200; empty ids skipped), on its first page.
    void FillSelectionList(const uint8_t* packet, int received);
    // Skill 33403's duration (table entry 82 + level) while its state is on (message 1851
    // sets it, SetShieldValue).
    int GetSkill33403Time();
    // The world-map panel of a region and the total world map (MyStageWorldMap.cpp,
    // MyStageTotalMap.cpp); the panel's opening request.
    void DrawWorldMap(int theme, int stage);
    void DrawTotalMap();
    void OpenWorldMap();
    static int WorldMapRegionFrame(int theme, int stage);
    // A dialog of the game is there and visible; the control of that id in a visible dialog
    // when it is visible, marked mouse-over and holds the mouse point (null otherwise).
    static bool IsDialogShown(int dialog);
    static CGUIControl* ControlUnderMouse(int dialog, int control);
    // None of the blocking dialogs 70692, 70712 and 70773 is visible.
    static bool NoBlockingDialog();
    // A text box with a title and a body line at (x, y) in font slot 6 (a null text is left out).
    static void DrawHintBox(int x, int y, const char16_t* title, uint32_t titleColour, float titleScale,
                            const char16_t* body, uint32_t bodyColour);
    // The colour by which all world layers are tinted.
    int m_nWorldTintR = 255, m_nWorldTintG = 255, m_nWorldTintB = 255;
    // The local player's hidden-state field (the world and the interface wait while it is set)
    // and the gauge value. No writer of either is described (the player's own hide state, which
    // the hiding skills set, is not this one: the world would vanish with them), so they keep 0.
    uint8_t m_byMyHiddenState = 0;
    int m_nMyGaugeValue = 0;
    // The white screen flash and its frame time.
    uint8_t m_bFlash = 0;
    int m_nFlashTime = 0;
    // The name tags and their four option ints.
    uint8_t m_bNameTags = 0;
    int m_anNameTagOptions[4] = {};
    // The darkness overlay's alpha.
    float m_fDarknessAlpha = 225.0f;
    // A stage change runs (the local player's balloon waits meanwhile).
    uint8_t m_bChangingStage = 0;
    // The helper character on the interface, its switches and its hover point.
    jObject* m_pHelperObj = nullptr;
    uint8_t m_bHelperHide = 0, m_bHelperHighlight = 0, m_bHelperHover = 0;
    int m_nHelperHoverX = 0, m_nHelperHoverY = 0;
    // The wedding shout and the event-room guide (state and start, ms).
    uint8_t m_bWeddingShout = 0;
    int m_nEventRoomState = 0;
    int64_t m_nEventRoomStart = 0;
    // The fading panel: shown flag and time left (frames); the stage's panel-block count.
    uint8_t m_bFadePanel = 0;
    unsigned m_nFadePanelTime = 0;
    int m_nPanelBlockCount = 0;
    // The world-map panel's state (0 closed); the region it shows is the world map's own.
    int m_nWorldMapState = 0;
    // The item whose use opened the world map to choose a place (-1 none) and the place chosen.
    int32_t m_nMapItemId = -1, m_nMapItemTheme = 0, m_nMapItemStage = 0;
    // The centre message's and the falling particles' time left.
    int m_nCenterMessageTime = 0, m_nFallingParticleTime = 0;
    // The notice line: shown flag, count, value and frames shown.
    uint8_t m_bNotice = 0;
    int m_nNoticeCount = 0, m_nNoticeValue = 0, m_nNoticeFrames = 0;
    // The two kill counters (current, target) with their shown flags: green and red.
    uint8_t m_bGreenKills = 0, m_bRedKills = 0;
    int m_anGreenKills[2] = {}, m_anRedKills[2] = {};
    // The chat-hint flag, the system-message switch and the cursor-hide flag.
    uint8_t m_bChatHint = 0, m_bSysMsgSwitch = 0, m_bCursorHide = 0;
    // The local player's map-kind byte (10: the special map's notice).
    uint8_t m_byMyMapKind = 0;
    // The mark count of dialog 18020.
    int m_nMarkCount = 0;
    // The NPC illustration scene: the line queue, the scene mode, the two pending targets, the
    // NPC, the characters shown and the prompt.
    std::u16string m_szIllustLine, m_szIllustName, m_szIllustPrompt;
    int m_nIllustQueue = 0, m_nIllustMode = 0, m_nIllustNpc = 0, m_nIllustShown = 0;
    int m_anIllustPending[2] = {-1, -1};
    // The balloon texts of the local player, the chosen one and its time left.
    std::u16string m_aszBalloonTexts[8];
    int m_nBalloonIndex = 0, m_nBalloonTime = 0;
    // Pictures the frame loads on first use (owned).
    std::unique_ptr<jSprite> m_pSprRegionTitle, m_pSprThemeAttribute, m_pSprPvpStart, m_pSprPvpResult;
    std::unique_ptr<jSprite> m_pSprLeaveWait, m_pSprWeddingShout, m_pSprCastleState;
    std::unique_ptr<jSprite> m_pSprHelperDigits[2], m_pSprHelperDigitsBack[2];
    std::unique_ptr<jSprite> m_pSprDialogMark;
    std::unique_ptr<jSprite> m_pSprIllustBack, m_pSprIllustNpc, m_pSprIllustNameBack, m_pSprIllustName;
    // A picture the frame loads from its file on first use: tried once (bit `which` of the
    // tried mask), so a missing file is not searched for again every frame.
    jSprite* FrameSprite(std::unique_ptr<jSprite>& slot, int which, const char16_t* fileName);
    uint32_t m_uFrameSpritesTried = 0;

    // --- the player records (MyStagePlayerInfo.cpp, MyStagePlayerInfoLocal.cpp,
    // MyStageSightPlayers.cpp, MyStagePlayerEquip.cpp) ---
    // The full information of one player: the local player's id rebuilds the local player,
    // another creates that player unless it is in sight. The record is changed in place (hidden
    // parts, the fused-pet hat).
    void ApplyPlayerInfo(PKT_PLAYER_INFO& record);
    void ApplyMyPlayerInfo(PKT_PLAYER_INFO& record);
    void ApplyMyPlayerCompanions(const PKT_PLAYER_INFO& record, PlayerRecordValues& values);
    // One entry of the players-in-sight list: creates the player unless it is in sight.
    void ApplySightPlayer(PlayerSightEntry& entry);
    // Dresses the sight entries' players from their stored worn items, once, before they are drawn.
    void DressSightPlayers();
    // A player changed worn items, pet, doll or Seance.
    void ApplyPlayerEquip(PKT_PLAYER_EQUIP& record);
    void ApplyMyPlayerEquip(PKT_PLAYER_EQUIP& record);
    void ApplyOtherPlayerEquip(PKT_PLAYER_EQUIP& record);
    // The first player slot in use (both in-use bytes) with the id, or null.
    jObject_Player* FindPlayerInSight(int id);
    // What a player keeps of its records (null for an object that is no player of the stage).
    PlayerRecordValues* RecordValuesOf(const jObject* player);
    PlayerRecordValues m_aPlayerRecords[250];
    PlayerRecordValues m_MyPlayerRecord;
    // The duel flags, the local pet's mode (0-3, -1 none) and when the local player's last
    // information came (ms).
    uint8_t m_bDuel = 0, m_bDuelLong = 0;
    // Set while the board mini-game plays a duel: by its table message and when a delayed duel
    // opens.
    uint8_t m_bKeeperDuel = 0;
    // The opponent whose look the VLKeeper state message copies for the game's opponent figure
    // (-1 none); the game window draws no such figure, so only the id is kept.
    int32_t m_nKeeperOpponentLook = -1;
    // The experience rate in percent (100 normal; above 100 the HUD's experience bar sparkles).
    // No message of the client carries a rate, so it stays normal.
    int32_t m_nExpRate = 100;
    // The three window flags that keep the wedding preview away. No window of the client sets
    // them, so the preview is only held off by the cash-shop map.
    uint8_t m_abWeddingWindowFlags[3] = {};
    // The text of a VLKeeper state message: the rest of its 80 bytes from offset 28.
    static constexpr int kVLKeeperTextBytes = 52;
    int8_t m_chPetMode = -1;
    uint32_t m_dwLastPlayerInfoTime = 0;
    // A balloon record (text at 12, player id at 44, balloon item at 48) puts the item's balloon
    // with the text over the local player or a player in sight; an empty text takes it away.
    // The local player's balloon item as found in its page (slot -1: not found).
    void SetPlayerBalloon(const PKT_SC_544& record);
    int32_t m_nActiveBalloonItem = 0, m_nActiveBalloonSlot = -1;
    // A 192-byte appearance record (the layout of message 92) put on the local player's figure as
    // that message's applier puts it; a transformed figure keeps its body. Nothing without a
    // local player.
    void ApplyCharInfo(const uint8_t* charInfo);
    // The event-room guide NPC (4314022) says the text for 300 frames, fading in; nothing
    // when the map has no such NPC (MyStageNpcBalloon.cpp).
    void SetNpcBalloonText(const char16_t* text);
    // --- the duel display, the stage's workers and the world tint (Pvp*.cpp,
    // MyStageWorkers.cpp, MyStageWorldLight.cpp) ---
    PVP m_PVP{this};
    Dialog_FileOpen m_FileOpen;
    ResourceReset m_ResourceReset;
    // The duel's clock in update steps (40 a second): frames left and the duel's length.
    int m_nDuelTimeLeft = 0, m_nDuelTimeTotal = 0;
    // Set once the full darkness of a darkening status is on; the state handling clears it.
    int m_bStatusDarkness = 0;
    // The castle dim light and its request (the castle-state message sets the request).
    uint8_t m_bDimLight = 0, m_bDimLightPending = 0;
    // The big-hit banner and its frames left.
    uint8_t m_bBigHit = 0;
    int m_nBigHitTime = 0;
    // Lowered by the update while above 40; the blood room's tint follows it.
    int m_nBloodRoomCountdown = 0;
    // --- entering the world: the warp answer's and the player entry's stage state, the
    // player-sync broadcast and the removal of players (MyStageEntry*.cpp) ---
    // The local player-sync datagram to the map (once, twice more off the relayed combat maps,
    // four more when the server relays peer messages on a player-combat map); only when the
    // world, its map and a local player carrying that index exist.
    void BroadcastPlayerSync(int index);
    // The local player's sync datagram as the broadcast sends it; false without a world, a map
    // or a local player carrying that index.
    bool BuildPlayerSync(int index, PKT_UDP_PLAYER_SYNC& out);
    // Its head only: the player's index, place, speed, direction, guild and affiliation values.
    bool BuildPlayerSyncHead(int index, PKT_UDP_PLAYER_SYNC& out);
    // The affiliation grade the sync carries: 1-3 for items 8,990,078/079/081 on page 4, 4 for
    // item 8,210,011 on page 0, else 0.
    static int GetAffiliationGrade();
    // The start state of the first map: flag on, eight counters 0, the 24 entries of the active
    // quick-slot table saved to the backup table and the first 20 emptied (-1).
    void ResetStartState();
    uint8_t m_bStartState = 0;
    int32_t m_anStartCounters[8] = {};
    // A player left the server: the local index marks the local player unused, another the
    // in-use player slot holding it. Nothing without a world and its map.
    void RemovePlayer(int index);
    // A player left the map: its slot freed and the effects it owns with it.
    void RemoveRemotePlayer(int index);
    // The map-change banner: countdown (steps), shown flag, picture value; the first-entry flag
    // of the move from theme 0 to (99, 1); the forced-banner flag; the banner option.
    int m_nMapBannerCountdown = 0;
    uint8_t m_bMapBanner = 0;
    int m_nMapBannerValue = 0;
    uint8_t m_bFirstEntry = 0, m_bForcedBanner = 0, m_bMapBannerOption = 0;
    // Starts the banner for a move from the current theme to theme: both themes 1,000 or less and
    // neither 77, the themes differing (or forced) and the option on (or forced).
    void StartMapBanner(int theme, int stage, bool forced);
    // The entry kind (2: the naming dialog may open), the entry bits (0x1, 0x10, 0x100), the view
    // distance word, the view-restore counter and the pending-countdown flag.
    int m_nEntryKind = 0;
    uint32_t m_dwEntryBits = 0;
    uint16_t m_wViewDistance = 0;
    int m_nViewRestoreCounter = 0;
    uint8_t m_bPendingCountdown = 0;
    // The event flag (kept on theme 99 stages 1-2 and on (1, 90) entries), the battle-map flag,
    // the cash-shop map flag, the match flag of theme 35 and the stage's shop flag.
    uint8_t m_bEventFlag = 0, m_bBattleMap = 0, m_bCashShopMap = 0, m_bMatchFlag = 0, m_bShopFlag = 0;
    // The two banner options.
    uint8_t m_abBannerOptions[2] = {};
    // The three scene flags the castle-war entry refuses on (the first two 1065037, the third
    // 1050035); no message or window sets them.
    uint8_t m_abCastleEntryFlag[3] = {};
    // The lock byte that holds a buff item back; nothing sets it.
    uint8_t m_bBuffItemLock = 0;
    // The stage's mode value of message 483.
    int32_t m_nStageModeValue = 0;
    // The saved appearance values of the last entry on theme 0.
    int32_t m_anEntryLooks[2] = {};
    // The pending death mark (index, two bytes) that message 72 clears.
    int32_t m_nDeathMarkIndex = -1;
    uint8_t m_abyDeathMark[2] = {255, 255};
    // A death on the dungeon themes asked for the dungeon revive window. No Part gives that
    // window's id or contents, so only the ask is kept.
    uint8_t m_bDungeonReviveShown = 0;
    // --- helper tips (MyStageHelperTips.cpp) ---
    // Walks the 150 tip records and shows (or hides) the tips whose conditions hold now.
    void CheckHelperTips();
    // Shows tip i (flag 1: the helper dialog visible for 1,200 frames with record i current) or
    // hides the helper dialog (flag 0).
    void ShowHelperTip(int index, int flag);
    static constexpr int kHelperTipFrames = 1200;
    int m_nHelperTip = -1;
    uint8_t m_bHelperTipShown = 0;
    int m_nHelperTipFrames = 0;

    // --- route guidance (MyStageRoute.cpp, AreaLink.*) ---
    // Reads arealink.dat of the locale table folder; a missing file leaves the graph as it was.
    void LoadAreaLinks();
    // Searches the graph from the current map to the target and writes the direction line.
    void FindRoute();
    // Guidance off, next map none, target -1/-1, NPC name empty.
    void ResetRoute();
    // The ways of starting guidance: a world-map record (with its NPC name when withName), the
    // selected row of the NPC search, a clicked quest goal (of the quest list window; of the
    // quest window, whose goals nothing fills) and a clicked name.
    void SetRouteTarget(const struct _WORLDMAP_INFO* record, bool withName, const char16_t* name);
    // The same for a map given by theme and stage (the world map's chosen record).
    void SetRouteTarget(int theme, int stage, bool withName, const char16_t* name);
    // The world map's confirmed pick: the route to the record's map, its text kept with the
    // flag; nothing without a record.
    void RunPendingPrompt(const struct _WORLDMAP_INFO* record, bool keepText, const char16_t* text) {
        if (record) SetRouteTarget(record, keepText, text);
    }
    void RouteToSearchResult();
    void RouteToQuestGoal(int mode, int index);
    void RouteToQuestGoalEx(int mode, int index);
    void RouteToName(int mode, const char16_t* text);
    // Sets the target map and the NPC name (at most kRouteNpcChars - 1 characters).
    void SetRouteNpc(const char16_t* name);
    std::vector<_AREA_LINK> m_vecAreaLink;
    std::deque<_AREA_LINK*> m_queRoute;
    _AREA_LINK* m_pRouteNext = nullptr;
    int m_nRouteTheme = -1, m_nRouteStage = -1;
    bool m_bRouteGuide = false;
    static constexpr int kRouteNpcChars = 64;
    char16_t m_szRouteNpc[kRouteNpcChars] = {};
    // The byte the game master's route command gives beside the target (255 when none).
    uint8_t m_byRouteValue = 255;
    // The search-result row chosen before RouteToSearchResult; below 0 none.
    int32_t m_nRouteSearchRow = -1;
    // --- map link labels and the guide arrow (MyStageLinkLabels.cpp) ---
    void DrawMapLinkLabels();
    void DrawRouteGuideArrow();
    jSprite* m_pSprLinkMarker = nullptr;
    jSprite* m_pSprRouteArrow = nullptr;

    // --- the keyboard: key model, entry checks, sections and quick slots ---
    // ProcessKeyInput (declared with the update step's callees) runs the entry checks, then the
    // sections in their fixed order; each section answers true when the call ends there.
    // The entry checks in order: false when the keys may not act in this step.
    bool PassKeyEntryChecks(jObject_MyPlayer* player);
    // The sections run are noted here, in order, while a caller (a test) lends a list.
    std::vector<const char*>* m_pKeyTrace = nullptr;
    void NoteKeySection(const char* section);
    // The window, chat, Escape and developer key sections (MyStageKeys*.cpp).
    bool ProcessCaptureAndChatKeys(jObject_MyPlayer* player);
    bool ProcessDeadEscapeKey(jObject_MyPlayer* player);
    bool ProcessDeveloperSwitches(jObject_MyPlayer* player);
    bool ProcessCashShopKeys(jObject_MyPlayer* player);
    bool ProcessWhisperOfMonsterKeys(jObject_MyPlayer* player);
    bool ProcessViewModeKeys(jObject_MyPlayer* player);
    bool ProcessGameBlockKeys(jObject_MyPlayer* player);
    // The quiz of the hall holds the player there (no key but Enter is handled).
    static bool IsOXQuizHolding();
    static bool IsKBQuizHolding();
    bool ProcessEscapeKey(jObject_MyPlayer* player);
    bool ProcessWindowKeys(jObject_MyPlayer* player);
    bool ProcessEnterAndTabKeys(jObject_MyPlayer* player);
    bool ProcessDeveloperKeys(jObject_MyPlayer* player);
    // The chat is active (the chat keys set it); the pet ride and the blocked states read it.
    uint8_t m_bChatActive = 0;
    // The second of the stage's three input-lock bytes (the first and third are kept above).
    uint8_t m_bInputLock2 = 0;
    // Section 14: the quick-slot keys (actions 14-31 and 59).
    bool ProcessQuickSlotKeys(jObject_MyPlayer* player);
    // The entry of the quick-slot key pressed in this step (actions 14-31, then 59); false
    // when none was pressed.
    static bool FindQuickSlotKey(int* row, int* column);
    // An item entry's refusals, rules and use; true when the call ends there.
    bool UseQuickSlotItem(jObject_MyPlayer* player, int row, int column, bool whisperWaiting);
    // After the entry's stack was used up: every entry of that stack moves to the next stack of
    // the same item in the page, or is cleared, and request 168 reports the entry.
    void RepointQuickSlots(int row, int column);
    // A red line into the trade window's list 25010, laid out and scrolled to its end (while a
    // trade is open).
    static void AddTradeNotice(int textId);
    // Update steps left of the pet-fusion, placement and item-8890214 guards.
    int m_nFusionGuard = 0, m_nPlaceGuard = 0, m_nGuard8890214 = 0;
    // The tutorial key flags the guide reads (the first three by guide state, two by key).
    uint8_t m_abTutorialKeyFlags[5] = {};
    // The inventory slot a quick-slot question or window is about (-1 none), and for the item
    // and message windows the item and its page.
    int m_nQuickSlotItemSlot = -1;
    int32_t m_nQuickSlotItemId = 0;
    int m_nQuickSlotItemPage = -1;
    // The practice stage's run mode, toggled by the first quick-slot key there; walking reads it.
    uint8_t m_bRunMode = 0;
    // Update steps the local player has stood idle with a pose value or an action phase left
    // over; past 40 the value returns to 0 (MyStageIdleReset.cpp).
    uint16_t m_wIdleSteps = 0;
    // The player's own skill request from a list and index, with the card flag
    // (src/game/SkillUseRules.cpp); the calls are counted and the last one kept for the keys'
    // checks. A booked use sets the skill delay.
    void UseSkill(int list, int index, int card);
    int m_nUseSkillCalls = 0;
    int m_anLastUseSkill[3] = {-1, -1, -1};
    int m_nSkillDelay = 0;
    // The stage's action lock; at 1 the player's skill requests wait. Nothing is described that
    // sets it, so it stays 0.
    int m_nActionLock = 0;

    // --- key actions: rest, mount, pick-up, attack and tools; walking, climbing and jumps ---
    // Section 6: the pet-ride key.
    bool ProcessPetRideKey(jObject_MyPlayer* player);
    // Section 12: the vehicle arrows, the blocked-state keys and the toggle-skill cancel.
    bool ProcessBlockedStateKeys(jObject_MyPlayer* player);
    // Section 15: rest, mount switch, seance, pick-up, buff bars, attack and gathering keys.
    bool ProcessActionKeys(jObject_MyPlayer* player);
    // Section 16, first part: the climbing direction.
    bool ProcessClimbKeys(jObject_MyPlayer* player);
    // Section 16, last part: jumping and walking.
    bool ProcessJumpAndWalkKeys(jObject_MyPlayer* player);
    // The action section's rules in their order (MyStageKeyActions.cpp, MyStageAction*.cpp);
    // those that answer true end the call.
    bool ProcessRestKey(jObject_MyPlayer& player);
    bool ProcessMountKey(jObject_MyPlayer& player);
    void ProcessSeanceKeys(jObject_MyPlayer& player);
    void ProcessPickUpKey(jObject_MyPlayer& player);
    void ToggleBuffBars();
    void ProcessAttackKey(jObject_MyPlayer& player);
    // Busy value 0, idle, on the ground, not guarding and not knocked back.
    bool IsMyPlayerFree(const jObject_MyPlayer& player) const;
    // The mount switch turns every toggled skill of the quick slots and of list 10 off with its
    // icons, one skill at a time.
    void SwitchOffToggleSkills(jObject_MyPlayer& player);
    void SwitchOffToggleSkill(jObject_MyPlayer& player, _SKILL_INFO& skill);
    // The pick-up of one object: true when it was taken and the scan ends. An object whose
    // countdown runs warns once (line textId) and is skipped that time.
    bool PickUpWarns(jObject& object, int textId);
    bool PickUpInstantItem(jObject_Instantly_Item& item, jObject_MyPlayer& player);
    bool PickUpItem(jObject_Item& item, jObject_MyPlayer& player);
    // The tools of the attack key: the fishing rod, a gathering tool and tool 9300021.
    void UseFishingRod(jObject_MyPlayer& player);
    void UseGatheringTool(jObject_MyPlayer& player);
    void UseToolKey(jObject_MyPlayer& player);
    // The basic attack of the attack key with the equipped weapon, and the attack-suppress flag
    // (m_bNpcTalkShown) that the double-jump skills arm before it.
    void StartBasicAttack(jObject_MyPlayer& player);
    void ArmAttackSuppress(jObject_MyPlayer& player);
    // The targets of a key attack: the skill search on maps that allow PvP, else the monsters
    // and, when none was found, the players (one target, 50 below, 70 above; kind 0 melee and
    // bows, 1 guns, 4 thrown).
    void CollectKeyAttackTargets(jObject_MyPlayer& player, int reach, int kind);
    // Steps before the next fishing or gathering request (200 after each); this and the
    // quick slots' guards are lowered once in every update step (UpdateWorkGuards).
    int m_nFishGuard = 0, m_nGatherGuard = 0;
    void CountDownToolGuards();
    // The guide counter of the first guide map (theme 1 stage 90).
    int m_nGuideCounter = 0;
    // --- other players over UDP: sync, death and kite flight (protocol/PeerSync.cpp) ---
    // The record sizes were checked by the UDP client; the kite forms take the 48-byte moves.
    void ApplyPlayerSync(const PKT_UDP_PLAYER_SYNC& record);
    void SendSyncReply(int playerIndex);
    void ApplyPlayerDead(const PKT_UDP_PLAYER_DEAD& record);
    void ApplyKiteMove(const uint8_t* record);
    void ApplyKiteMove2(const uint8_t* record);
    // --- other players and shadows over UDP: movement (protocol/PeerMoves.cpp) ---
    // Each takes the whole datagram (header first; the UDP client checked its size) and drops
    // one that names nobody on the map, or carries a float that is no number.
    void ApplyPlayerMove(const uint8_t* datagram);
    void ApplyPlayerMoveTo(const uint8_t* datagram);
    void ApplyPlayerSpeed(const uint8_t* datagram);
    void ApplyPlayerJump(const uint8_t* datagram);
    void ApplySPlayerWarp(const uint8_t* datagram);
    void ApplyPlayerPose(const uint8_t* datagram);
    // Attacks, skills and spells (protocol/PeerAttacks.cpp): a player in action 20 is never
    // matched; the local player in action 20 ignores them.
    void ApplyPlayerAttack(const uint8_t* datagram);
    void ApplyPlayerSkill(const uint8_t* datagram);
    void ApplyPlayerSpell(const uint8_t* datagram);
    // The players' pets (protocol/PeerPets.cpp): the moves, jumps and warps only from the local
    // player, the focus player or off the match maps (theme 102, stages 1-32).
    void ApplyPetMove(const uint8_t* datagram);
    void ApplyPetMoveTo(const uint8_t* datagram);
    void ApplyPetMoveBird(const uint8_t* datagram);
    void ApplyPetMoveBirdTo(const uint8_t* datagram);
    void ApplyPetJump(const uint8_t* datagram);
    void ApplyPetAttack(const uint8_t* datagram);
    void ApplyPetDamage(const uint8_t* datagram);
    void ApplyPetDead(const uint8_t* datagram);
    void ApplyPetWarp(const uint8_t* datagram);
    // A pet's place, facing and speed with the walk it gives; no datagram reaches it (the UDP
    // client ignores id 266).
    void ApplyPetSync(const uint8_t* datagram);
    // A condition message (protocol/PeerConditions.cpp) and the condition table it shares with
    // the hit messages: the time, effect and push of a code on a player (local or remote).
    void ApplyPlayerCondition(const uint8_t* datagram);
    void ApplyCondition(jObject* player, const PeerCondition& condition);
    // A player's reaction to another player's hit (protocol/PeerDefence.cpp), with the follow-ups
    // of the local player's own hits, and the hit result a hit player's client works out
    // (protocol/PeerDamage.cpp): hit motion, push, hit time, numbers, effects, condition and
    // counter strikes.
    void ApplyPlayerDefence(const uint8_t* datagram);
    void ApplyPlayerDamage(const uint8_t* datagram);
    // Keeps another player riding its pet on the pet (ride flag set) or lets it off.
    void SyncPetRider(jObject_PET* pet, uint8_t ride);
    // A chat line of a player on the own map (protocol/PeerChat.cpp).
    void ApplyChatLine(const PKT_CS_23& record);
    // An emoticon over a player (countdown 200, at x + 30 * direction, y - 70), a character
    // effect on one, and the pet messages that need only the lookup (protocol/PeerEmotes.cpp).
    void ApplyEmoticon(const uint8_t* record);
    void ApplyTargetEffect(const uint8_t* record);
    void ApplyPetSpeed(const uint8_t* record);
    void ApplyKind3PetSpeed(const uint8_t* record);
    // The pet skill, defence and spell messages: the pet is looked up, nothing more.
    void ApplyPetLookup(const uint8_t* record);
    void ApplyPetSay(const uint8_t* record);
    void ApplyPetStateByte(const uint8_t* record);
    // --- operations the message handlers share (protocol/StageOperations.cpp) ---
    // The body of transformation kind 1-10 or 12-17 read from "<sprite>.spr" and
    // "<motion>.mot" into that kind's holders; false when a file cannot be read. Any other kind
    // loads nothing and answers true.
    // The form of message 99 and the monster model of a player record's transformation both
    // come from here. A kind is read into the same holders each time, so players already shown
    // in that form keep valid pointers; the getters answer null until a read succeeded.
    bool LoadTransformBody(const char16_t* spriteName, const char16_t* motionName, int kind);
    jSprite* GetTransformBodySprite(int kind);
    jMotion* GetTransformBodyMotion(int kind);
    static constexpr int kTransformBodyKinds = 18;  // index = kind (1-10, 12-17)
    jSprite* m_apTransformBodySprite[kTransformBodyKinds] = {};
    jMotion* m_apTransformBodyMotion[kTransformBodyKinds] = {};
    uint8_t m_abTransformBodyLoaded[kTransformBodyKinds] = {};
    // Aura A (codes 13-15) or aura B of the player at offset 12 by the code at 16: a code
    // ending in 5 shows it, any other clears its flag; for the local player only with the
    // aura's skill learned, and a code ending in 3 also takes the skill's icons away.
    void ApplyAuraToggle(const uint8_t* record);
    static constexpr int kPeerAuraSlots = 250;
    uint8_t m_bMyAuraA = 0, m_bMyAuraB = 0;
    // What the look, level and form messages leave on the stage (src/protocol/LookLevelForm.cpp):
    // the local player's last look in the cash-shop map, the level-up flag, the level-194 mark
    // and the level-up banner with their countdowns, the HUD refresh flag and the anger flag.
    static constexpr int kLookBytes = 192;
    uint8_t m_abySavedLook[kLookBytes] = {};
    uint8_t m_bLevelUp = 0, m_bLevel194 = 0, m_bHudRefresh = 0, m_bAnger = 0;
    int m_nLevel194Countdown = 0, m_nLevelUpBanner = 0, m_nAngerCountdown = 0;
    uint8_t m_abPeerAuraA[kPeerAuraSlots] = {}, m_abPeerAuraB[kPeerAuraSlots] = {};
    // On every 40th frame: up to 1000 hit points drained (never below 1), reported to the
    // peers, the server's UDP address and the field server; the amount.
    int DrainHitPoints(int frame);
    // --- window operations of the handlers (protocol/StageWindowOperations.cpp) ---
    // The messenger's chat-room window shown or hidden; shown, it takes its wide form with the
    // member list and the focus in its chat line. Either way the room notice is logged once and
    // the friends marked for invitation are asked in.
    void ToggleMessengerChatWindow();
    // For a local player of level 3-10 off the tutorial map (theme 1, stage 96): the skill
    // window at (204, 50) (not in the second line) and the character window at (0, 50) on top
    // with its hint statics hidden; the stage update calls it while the request byte is set,
    // which it clears.
    void OpenBeginnerGuides();
    static constexpr int kFirstGuideWindow = 12000, kSecondGuideWindow = 10000;
    uint8_t m_bGuideRequest = 0;
    // The local player's affiliation grade as the last sync or kite move named it.
    int32_t m_nMyAffiliationGrade = 0;
    // The local player steers its pet (pet control); a ridden pet's sync answer reads it.
    uint8_t m_bPetControl = 0;
    // The own pet (in use and not down) is steered by the player, or ridden
    // (stage/MyStagePetControl.cpp).
    bool IsPetControlActive() const;
    bool IsRidingPet() const;
    // Once per frame while riding: the walking pet's jump, drop and sideways run, and the flying
    // pet's climb and flight; Down over a warp area announces it.
    void ControlRiddenPet();
    void ControlFlyingPet();
    // The riding item (first unlocked one of its page): gets off, or asks the server for the ride.
    void TogglePetRide();
    // The own pet while a map is loaded and the input layer is there; null otherwise.
    jObject_PET* SteeredOwnPet() const;
    void AnnounceWarpAreaAt(jObject_PET& pet, double x, double y);
    // The pick-up key while riding (MyStageRidePickUp.cpp): the ridden pet steered first, then
    // the first item in reach, in slot order, taken or asked for.
    void PickUpNearbyItem();
    // The name of the selected row of the open name list (28018 of window 28017, 28014 of
    // 28013, 28016 of 28015, the first visible) into the taken name, and also the second when
    // both; the selected row is then none. False when no name list was open or it had no
    // such row (nothing taken).
    bool TakeSelectedName(bool both);
    // The second text of the search window's marked row of list 71312 into the search name.
    void TakeSearchRowName();
    std::u16string m_strTakenName, m_strTakenName2, m_strSearchName;
    // The guild-mark picture chosen in the file dialog, then converted; a cancel changes
    // nothing and the current folder is kept.
    void ChooseGuildMarkFile();
    static constexpr int kGuildMarkPathChars = 300;
    char16_t m_szGuildMarkPath[kGuildMarkPathChars] = {};
    // The jump and walking parts of section 16 (MyStageMove*.cpp).
    void ProcessJumpKey(jObject_MyPlayer& player);
    void StartHighJump(jObject_MyPlayer& player);
    void StartDoubleJump(jObject_MyPlayer& player);
    // True when the handler ends in the walking rules (a wedding arrow, the timed scene).
    bool ProcessWalkKeys(jObject_MyPlayer& player);
    void CloseWalkingWindows();
    void CloseWalkingItemWindow();
    // The walk speed of the rules for the player, given the one it has now (kept by a mounted
    // player without the walking skill); the skill rules' result also goes to m_fReportValue.
    float ComputeWalkSpeed(const jObject_MyPlayer& player, float current);
    // The channelled skills, whose casting an arrow key cancels.
    static bool IsChannelledSkill(int skillId);
    // The local player's fields the keys read and write beyond the player object's own; those no
    // message is described to set keep these start values.
    struct KeyPlayerFields {
        uint8_t byHold = 0;              // above 0 stops walking and ends the action keys
        int32_t nDefence = 0;            // 1 while guarding
        uint8_t bVehicle = 0;            // 1 on a vehicle
        int32_t anVehicleAxis[2] = {};   // horizontal, vertical: -2, 0 or 2
        uint8_t bRope = 0, abClimb[2] = {};
        uint8_t bMounted = 0, bSecondMount = 0;
        int32_t nMountTimer = 0;
        uint8_t byStatus = 0, byLock = 0;
        uint8_t bDoubleJumpLock = 0;
        uint8_t byFreeCast = 0;          // above 0 makes jump skills free
        uint8_t bySlowForm = 0;          // 8, 12 and 28 halve the walk speed
        uint8_t abSlow[3] = {};
        uint8_t byAttackSpeed = 0;
        uint8_t bBasicAttack = 0;        // the motion is a basic attack
        int32_t anCostumeEffect[2] = {}; // copied from the equipped weapon
    } m_KeyPlayer;
    // The local player state's values the keys read beyond the state record's own; those no
    // message is described to set keep these start values.
    struct KeyGameState {
        uint8_t byForm = 0;              // form value 0-255
        int32_t nMountValue = 0;         // above 0: a mount to ride
        int32_t nMountItem = 0;
        int32_t nMountBlock = 0;         // above 0 the mount key does nothing
        int32_t nShopValue = 0;          // dialog 15000's shop value
        bool bRestAllowed = true, bAttackAllowed = true, bBusyWindow = false;
        int32_t nJobNext = 0;            // the job value that follows the job
        bool bPickUpGate = true;
        int32_t nAmmoItem = 0;           // the ammunition or throw item id
        int32_t nAmmoCount = 0, nAmmoKind = 0;
        bool bThrowUsable = false;       // the throw item suits the job
        uint8_t bCashAttackItem = 0;     // the cash-shop attack item is set
        uint8_t bySpecialForm = 0;       // theme 1 stage 96's special form
        uint8_t byAttackSpeed = 0;
        int32_t nRollDamage2 = 0;        // the second damage roll (bows)
        int32_t anWeaponCostume[2] = {}; // the equipped weapon's costume-effect pair
        int32_t nLoginPortalKind = 0;
        uint8_t bGmSkillUse = 0;
        int32_t nShopState = 0, nExchangeState = 0;
    } m_KeyGame;
    // The warehouse lock that keeps dialog 70385 open while walking and the warehouse index it
    // waits on. No window is described that sets the lock, so it stays clear. The movement keys'
    // lock of the tutorial maps is the tutorial object's (features/CTutorial.h).
    uint8_t m_bWarehouseLock = 0;
    int m_nPendingWarehouseIndex = -1;
    // The wedding's card window is open: the couple's arrows and the window keys wait for it.
    bool WeddingWindowShown() const;
    // The local player's wedding role (1 groom, 2 bride, anything else none).
    static int MyWeddingValue();
    // The timed scene (remaining count and kind): walking ends the keys while it runs; the local
    // pet's busy flag. Only their readers are described, so they keep their start values.
    int m_nTimedSceneCount = 0;
    uint8_t m_byTimedSceneKind = 0;
    uint8_t m_bPetBusy = 0;

    // --- NPC dialogue, talk keys, portals and warps ---
    // Starts a conversation (mode 0 the NPC under the mouse, 1 the NPC the player stands at);
    // true when the NPC dialogue was shown.
    bool OpenNpcDialog(int mode);
    // Section 13: message box and NPC dialogue navigation with Space, Enter and the arrows.
    bool ProcessNpcDialogKeys(jObject_MyPlayer* player);
    // Section 16, between climbing and jumping: the down key (portals, defence, hop down) and
    // the castle-war position report.
    bool ProcessDownKey(jObject_MyPlayer* player);
    // The NPC the mode names: the hovered NPC's kind while an NPC is under the mouse (0), the
    // NPC the player stands at (1); 0 otherwise.
    int PickNpcKind(int mode);
    // The local player's fields of the NPC and down keys beyond the other key sections: the
    // refusal counter (above 0 refuses conversations), the stance value, the state value (3
    // blocks guarding), and the defence hold with its value.
    struct NpcKeyPlayerFields {
        int nRefusalCounter = 0;
        int nStance = 0;
        int nStateValue = 0;
        uint8_t bDefenceHold = 0;
        float fDefenceValue = 0.0f;
    };
    NpcKeyPlayerFields m_NpcKeyPlayer;
    // The confirm key: when the last one was taken and when the dialogue opened (ms).
    uint32_t m_nLastConfirmTime = 0, m_nNpcDialogTime = 0;
    // A conversation runs (the arrows then move over the answers).
    uint8_t m_bNpcTalk = 0;
    // The highlighted answer (control index, -1 none) and its id; the move state (1 ready, 2
    // moved in this press); the arrows' lock; the nearest-to-the-top pick for the next step.
    int m_nHighlight = -1, m_nHighlightId = 0, m_nMoveState = 1;
    uint8_t m_bNavLock = 0, m_bPickNearest = 0;
    // The section's parts: Space or Enter on a shown dialogue or box (true when one took it),
    // the talk key, and the arrows while a conversation runs.
    bool ConfirmNpcDialogKey();
    void StartNpcTalkKey();
    void NavigateNpcDialogKeys();
    void NavigateNpcGrid();
    void NavigateNpcAnswers();
    // The dialogue's first answer control: the one after its speech text.
    static int NpcFirstAnswerIndex();
    void SetNpcHighlight(int index);
    void ClearNpcHighlight();
    // The portals: one portal the player stands in (a duel or the gamble window lets the scan
    // go on), the scan of the map's portals (true when one was taken), the map rules (true when
    // a rule answered instead of the warp) and the warp itself.
    enum class PortalResult { Passed, Refused, Taken };
    PortalResult TryPortal(jObject_MyPlayer& player, const struct GateArea& portal);
    bool ScanPortals(jObject_MyPlayer& player);
    bool ApplyPortalMapRules(int targetTheme, int targetStage);
    void WarpThroughPortal(jObject_MyPlayer& player, int theme, int stage, int x, int y);
    // The castle-war portal rules, which show their own notices (MyStageStepRoutines.cpp).
    bool CanUsePortal(int theme, int stage);
    // A portal warp was asked of the field server.
    uint8_t m_bWarpRequested = 0;
    // --- Escape, window, chat and developer keys (MyStageKeysEscape.cpp, MyStageKeysWindow.cpp,
    // MyStageKeysDeveloper.cpp) ---
    // The Escape rules after the blocks; true when the call ends.
    bool ProcessEscapeRules(jObject_MyPlayer& player);
    // Closes the topmost closable dialog with its clean-up: 1 closed, 0 none, -1 kept (the call
    // ends).
    int CloseTopmostWindow();
    bool CleanUpClosedDialog(int id);
    void ResetWorldMapPicks();
    // The key-window flag and one click of a menu-bar button, as the mouse would.
    void ClickMenuBarButton(int id);
    // The window and message-box keys after the Escape rules.
    bool ProcessLateWindowKeys(jObject_MyPlayer& player);
    bool ProcessEnterKeys(jObject_MyPlayer& player);
    void ProcessTabKeys();
    void CycleChatFilter();
    void ProcessGroupItemKeys();
    void StepCursorMode();
    // The developer keys of sections 3, 7 and 10; true when the call ends.
    bool ProcessDeveloperSection7();
    bool ProcessDeveloperSection10();
    // The developer keys of the handler's end (section 17).
    bool ProcessDeveloperEndKeys();
    // The world-map picks and the two selection indices that close with the panel.
    int m_anWorldMapPick[3] = {-1, -1, -1};
    int m_anWorldMapSelect[2] = {-1, -1};
    // The pop-up object (owned) and its shown flag; the web window flag and the three web-page
    // icons' press states (3: the page is open).
    uint8_t m_bPopupObject = 0;
    std::unique_ptr<jObject> m_pPopupObject;
    uint8_t m_bWebWindow = 0;
    int m_anWebIconPress[3] = {};
    // The preview mode that keeps Escape from the windows, and the picked player of the
    // character view (-1 none).
    uint8_t m_bPreviewMode = 0;
    int m_nPickedPlayerId = -1;
    jObject_Player* m_pPickedPlayer = nullptr;
    // The quick-slot bars are laid out again after a window closed (emblem flag).
    uint8_t m_bEmblemRelayout = 0;
    int m_nQuickSlotRelayouts = 0;
    // A window key clicked a menu-bar button; the chat armed by a first Enter; the emoticon's
    // steps left; the view mode 0-2; the side window minimised and its flag.
    uint8_t m_bKeyWindow = 0, m_bChatArmed = 0;
    int m_nEmoticonCooldown = 0;
    int m_nViewMode = 0;
    uint8_t m_bSideWindowMinimised = 0, m_bSideWindowFlag = 0;
    // --- the HUD panel pass and the icon row (MyStageHudPass.cpp, MyStageHudIconRow.cpp) ---
    // The feature panels and icons of the HUD in their order and conditions, once a frame; the
    // HUD text font in direct server mode.
    void DrawHudPanels();
    void SelectHudFont();
    // The icons of the row: each at right end - 46 x the icons shown before it, with a hit box
    // of a third of its frame to each side.
    void PlaceHudIcon5();
    void PlaceHudIcon6();
    void PlaceHudIcon8();
    void PlaceHudIcon9();
    void PlaceHudIcon11();
    void PlaceHudIcon12();
    void UpdateAlertIcon();
    void RefreshMovementValue();
    // An icon at a slot of the row, its hit box from frame 0 of boxSprite (none: unchanged).
    static void PlaceHudRowIcon(HudRowIcon& icon, int slot, jSprite* boxSprite);
    // The popup's anchor from the remembered anchor point, and the kind that set it.
    void SetHudPopupAnchor(int kind);
    // The row's icons by kind (1-12); icon 6's second picture and its frame; icon 5's alpha and
    // its two switches; icon 12's animated object (not owned).
    HudRowIcon m_aHudIcon[13];
    HudRowIcon m_HudIcon6Second;
    int m_nHudIcon6SecondFrame = 0;
    uint8_t m_byHudIcon5Alpha = 255, m_bHudIcon5Suppressed = 0, m_bHudIconLayerHidden = 0;
    jObject* m_pHudIcon12Object = nullptr;
    // The popup's anchor (set by icons 9 and 12 from the remembered anchor point) and the kind
    // that set it last.
    int m_nHudAnchorX = 0, m_nHudAnchorY = 0, m_nHudPopupX = 0, m_nHudPopupY = 0, m_nHudActiveKind = 0;
    HudAlertIcon m_AlertIcon;
    // The stage's fixed icon position (-1: none, the row lays itself out), the hidden-HUD byte
    // and the movement value of the periodic movement report.
    int8_t m_chIconPosition = -1;
    uint8_t m_byHiddenHud = 0;
    int m_nMovementValue = 0;
    // Whether the feature objects of the icon-12 and icon-9 groups exist: the pass places an icon
    // only then. No feature the client has names or makes these objects, so they stay unplaced.
    uint8_t m_bHudIcon12Feature = 0, m_bHudIcon9Feature = 0;
    // --- the HUD icon animations and tooltips (MyStageHudIconAnims.cpp) ---
    void AnimIconA();
    void AnimMapIcon1();
    void AnimMapIcon2();
    void AnimStateIcon();
    void AnimTimerIcon1();
    void AnimTimerIcon2();
    void PlaceMapIcon1();
    void PlaceMapIcon2();
    void DrawPanelIconA();
    void DrawDoBuffIcon();
    void TipIconA();
    void TipMapIcon1();
    void TipMapIcon2();
    void TipStateIcon();
    void TipTimerIcon1();
    void TipTimerIcon2();
    void TipDoBuffIcon();
    // The family in the HUD pass's order: the animations, the icons, then the tooltips.
    void DrawHudIconFamily();
    // Icon A with its panel state (0-3, dialog 29516 advances it) and icon A2; the minimap, state
    // and timer icons; the do-buff icon's hover. Their pictures are not owned.
    HudAnimIcon m_IconA, m_IconA2{0, 1.0f}, m_MapIcon1{0, 0.8f}, m_MapIcon2{0, 0.8f}, m_StateIcon, m_TimerIcon1,
        m_TimerIcon2;
    int m_nIconAPanelState = 0;
    int m_nDoBuffHover = 0;
    jSprite* m_pSprMapIcon1 = nullptr;
    jSprite* m_pSprMapIcon2 = nullptr;
    // The tooltips' switches: icon A's extra lines (five stored lines), the HUD event and busy
    // flags, the state icon's three state bytes and the timer tooltip's event number.
    uint8_t m_bIconAExtraLines = 0, m_bHudEventFlag = 0, m_bHudBusy = 0;
    std::u16string m_aszIconALines[5];
    uint8_t m_abyStateIconBytes[3] = {};
    int m_nTimerEventNumber = 0;
    // --- the developer overlay (MyStageDeveloperOverlay.cpp) ---
    void DrawDeveloperOverlay();
    // The stage's sampled pixel value the overlay shows first.
    uint32_t m_dwSampledPixel = 0;
    // --- the messenger pages (MyStageMessengerPages.cpp) ---
    void OpenMessengerWindow(CGUIDialog* dialog, int page, bool toggle);
    void ShowCommunityPage(CGUIDialog* dialog, int page, bool toggle, const char16_t* name = nullptr);
    // The community window's open and restricted values.
    uint8_t m_bCommunityWindowOpen = 0, m_byCommunityRestricted = 0;
    // The messenger window's 1280-byte member list.
    uint8_t m_abMessengerMembers[1280] = {};
    // --- the letter boxes, the letter icon and the alliance answer (MyStageMessengerLetters.cpp) ---
    // A letter of a box: whether it carries an item, and the item. The letters reply empties a
    // box; none of the messenger's replies says which letter carries an item, so none shows one.
    struct LetterBoxEntry {
        uint8_t bHasItem = 0;
        int32_t nItemId = 0;
    };
    static constexpr int kLetterBoxes = 2, kLetterBoxEntries = 40;
    LetterBoxEntry m_aLetterBox[kLetterBoxes][kLetterBoxEntries];
    void ClearLetterBox(int box);
    // A new letter: the letter icon flies from above the top left toward the mail corner.
    void StartLetterIcon();
    // An alliance proposal left unanswered is answered yes 10,000 ms after it arrived.
    void NoteAllianceProposal();
    void UpdateAllianceProposal();
    uint8_t m_bAllianceProposalPending = 0;
    uint32_t m_dwAllianceProposalTime = 0;
    // --- the pick-up results' event values and the code dialog's state ---
    StageItemEvents m_ItemEvents;
    // --- the guild-mark conversion (MyStageGuildMarkConvert.cpp) ---
    // A picture becomes the 16 x 16 mark (RGB565, column by column), its texture and the preview
    // "./Guild/Test.bmp"; false, the previous mark kept, when it cannot be loaded or its texture
    // cannot be made.
    bool ConvertGuildMark(const std::u16string& path);
    uint16_t m_awGuildMarkBlock[256] = {};
    jDib16* m_pGuildMarkImage = nullptr;
    // --- small HUD operations (MyStageSmallHud.cpp) ---
    // The stage's movie drawn while it plays; the movie deleted and its playing state off.
    void DrawStageFlash();
    void StopStageFlash();
    // The name input dialog 37770 toggled; shown, its edit box emptied and focused.
    void OpenNameInputDialog();
    // The search dialog's list filled with the NPCs of the world-map records whose names hold
    // the text (a row of the NPC and its map each); message 160101 when none does.
    void SearchWorldMapNames(const std::u16string& text);
    // The tooltips of the guild messenger's entry page: an entry's item under the mouse, or the
    // record's name over the picture.
    void DrawMessengerEntryTip();
    // The minimap's pop-up list panels (28013, 28015, 28017) kept under (or, in the bottom
    // layout, over) the minimap by its layout's frame; left by the mouse off their button, they
    // close with both sub-panels.
    void PlacePopupPanels();
    // --- the skill announcement bubble (MyStageSkillAnnouncement.cpp) ---
    // The announced skill (its list and index as MyInfoState::GetSkillSlot numbers them, -1
    // none), the announce-on flag and the countdown of drawn frames the bubble still shows.
    // Nothing announces a skill yet: they stay at none until the skill code sets them.
    int m_nAnnouncedSkillList = -1, m_nAnnouncedSkillIndex = -1;
    uint8_t m_bSkillAnnounceOn = 0;
    int m_nSkillAnnounceCountdown = 0;
    // With the flag set, the announced skill's bubble, on maps above theme 0 and never for the
    // changed form's lists 5-7.
    void DrawSkillAnnouncement(bool draw);
    // The skill's name shouted over the local player while the countdown lasts (counted down
    // by one a call, never below 0).
    void DrawSkillAnnouncementBubble(int list, int index);
    // --- the HUD upkeep and small world rules (MyStageHud*.cpp) ---
    // The hidden HUD groups of the forced return, by group.
    enum HudGroup { kHudBar, kHudBar19000, kHudSkillState, kHudMinimap, kHudChat, kHudD38000, kHudD50400, kHudD22100,
                    kHudD18020, kHudGroups };
    uint8_t m_abHudRemembered[kHudGroups] = {};
    uint8_t m_byForcedReturnSteps = 0;
    // The bottom stack's slide and the panel animation (-1 .. 8).
    int m_nHudSlideState = 0, m_nHudSlideIndex = 0;
    int m_nPanelAnimState = 0, m_nPanelAnimIndex = 0;
    // The side panel 71542 is open (its slide control moves toward 332).
    uint8_t m_bSidePanelOpen = 0;
    // The character window's slide and wide flags and its tab flag.
    uint8_t m_bCharSlide = 0, m_bCharWide = 0, m_bCharTab2 = 0;
    // The tab a finished slide shows (1 or 2); no tab switch of the window is described, so 0.
    int m_nCharTabShown = 0;
    // The map panels: slide position and step (shared), the animation frame 0-79, the open
    // flag, the hovered record and its rest time, the two buttons' hover and the total map's
    // hovered region; the alternate mode doubles a button's hover value.
    int m_nMapSlidePos = 0, m_nMapSlideStep = 0, m_nMapAnimFrame = 0;
    uint8_t m_bWorldMapOpen = 0, m_bMapAltMode = 0;
    const struct _WORLDMAP_INFO* m_pWorldMapHover = nullptr;
    int m_nWorldMapHoverTime = 0, m_nMapButtonA = 0, m_nMapButtonB = 0, m_nTotalMapHover = 0;
    void StepMapPanels();
    void StepWorldMapPanel(int frameWidth);
    void StepTotalMapPanel(int frameWidth);
    int WorldMapFrameWidth() const;
    // The minimap pop-up hover and the list throttle (steps).
    uint8_t m_bMinimapPopupHover = 0;
    int m_nMinimapListThrottle = 0;
    int m_nMinimapListRequests = 0;
    // Blink and pulse marks.
    uint16_t m_wBlinkAlpha = 0, m_wPulseAlpha = 0;
    uint8_t m_bBlinkUp = 1, m_bPulseUp = 1;
    // The chat notice.
    uint8_t m_bPendingChatNotice = 0;
    int8_t m_cChatNoticeKind = 0;
    int m_nChatNoticeValue = -1;
    // The helper's sprites and motion (owned) and its box.
    jSprite* m_apSprHelperNpc[8] = {};
    jMotion* m_pMotHelper = nullptr;
    void ReleaseHelperCharacter();
    int m_rcHelper[6] = {};
    // The helper's click box (left, top, right, bottom of m_rcHelper).
    RECT HelperBox() const { return RECT{m_rcHelper[2], m_rcHelper[3], m_rcHelper[4], m_rcHelper[5]}; }
    int m_nHelperPicture = 0;
    // The wedding shout's time, the one-shot effect (owned), the balloon text's timer and index.
    int m_nWeddingShoutTime = 0;
    jObject* m_pOneShotEffect = nullptr;
    int m_nBalloonTextTimer = 0, m_nBalloonTextIndex = 0;
    // --- the per-step routines (MyStageStepRoutines.cpp) ---
    int m_nStageNoticeTime = 0, m_nStageNoticeLength = 0, m_nStageNoticeAlpha = 0, m_nStageNoticeKind = 0;
    int m_ptStageNoticeFocus[2] = {};
    // --- stage notices, the NPC text overlay and the dungeon HUD (MyStageNotices.cpp) ---
    // A notice's colour style (0-2), its dungeon-text id (-1 the own text) and the own text.
    int m_nStageNoticeStyle = 0, m_nStageNoticeId = -1;
    std::u16string m_szStageNoticeText;
    // The countdown notice: started and told flags and the theme it started on.
    uint8_t m_bCountdownStarted = 0, m_bCountdownTold = 0;
    int m_nCountdownTheme = -1;
    NpcTextState m_NpcText;
    DungeonHudState m_DungeonHud;
    // The three notice sprite sets (portraits, name plates, frames) a dungeon-text row names by
    // frame (its G, H and I); no file is named for them, so they stay empty and draw nothing.
    enum NoticeSpriteSet { kNoticePortraits, kNoticePlates, kNoticeFrames, kNoticeSpriteSets };
    jSprite* m_apSprNotice[kNoticeSpriteSets] = {};
    // Set: the dungeon HUD leaves the YangYak event layer out.
    uint8_t m_bYangYakLayerHidden = 0;
    // The YangYak event's story presentation, run each step and drawn each frame.
    CYangYakDirection m_YangYakDirector;
    // The stage's data tables, in file row order (MyStageTextTables.cpp).
    std::vector<InDunEntry> m_vecDungeonText;
    std::vector<NpcTextEntry> m_vecNpcText;
    std::vector<HiddenCashEntry> m_vecHiddenCash;
    // A stage-notice record (481): types 1, 2, 5, 6 a notice, 3 and 4 the boss gauge on and off.
    void ApplyStageNotice(const PKT_STAGE_NOTICE& record);
    // A wide text as a notice of that type (the record built in the client code page).
    void ShowNoticeText(const std::u16string& text, int type);
    // Message 541's countdown value: the notice once per start, cleared by a value below 1.
    void ApplyCountdownNotice(const PKT_BOSS_GAUGE& record);
    // Message 552: the VLKeeper board after a move (MyStageVLKeeperBoard.cpp).
    void ApplyVLKeeperBoard(const PKT_SC_552& record);
    // The map event's darkness over the world, as message 505 last set it (MyStageMapEvent.cpp).
    void DrawMapEventDarkness();
    // Message 483: its int (at 12) becomes the stage's mode value (MyStageResultMessages.cpp).
    void SetStageModeValue(const uint8_t* record, int size);
    // Message 597: the message box of its result code (int at 12).
    void ShowResultBox(const uint8_t* record, int size);
    // Message 550: the red system line of its code (MyStageResultMessages.cpp).
    void ShowResultNotice(const uint8_t* record, int size);
    // Message 553: the VLKeeper board's turn (MyStageVLKeeperBoard.cpp).
    void ApplyVLKeeperTurn(const uint8_t* record, int size);
    // Message 598: the chat notice's kind (byte at 12) and value (int at 16).
    void SetEventPair(const uint8_t* record, int size);
    // Message 606: nothing on the stage.
    void SetEventFlag(const uint8_t* record, int size);
    void StartNpcText(int key, int step, int kind);
    void UpdateNpcText();
    void DrawDungeonHud();
    // The first dungeon-text row of that id, or null.
    const InDunEntry* FindDungeonText(int id) const;
    void LoadDungeonText(const std::u16string& path);
    void LoadNpcText(const std::u16string& path);
    void LoadHiddenCash();
    // The rows of a loaded table appended to their list.
    void ReadDungeonTextRows(const CEtbTable& table);
    void ReadNpcTextRows(const CEtbTable& table);
    void ReadHiddenCashRows(const CEtbTable& table);
    void ResetDungeonText(bool keep);
    void ResetNpcText();
    uint8_t m_bDrawerMoving = 0, m_bDrawerOpen = 0;
    // Message 743's selection bytes, one per kind of the inventory's side list (its records, page
    // and shown copies are the dialog builder's): a negative one disables the entry's static.
    static constexpr int kDrawerEntries = 12;  // the side list's kinds
    int8_t m_acDrawerSlotState[kDrawerEntries] = {};
    static constexpr int kNameTabEntries = 250;
    int m_nNameTabCount = 0;
    int m_anNameTabList[kNameTabEntries] = {};
    int m_nCastleKey = -1;
    void LayoutInventoryDrawer();
    void HandleDialog70593Tab();
    void CycleResolution();
    // The size of a sprite's frame; 0 without the sprite, the frame or its picture.
    static int SpriteFrameWidth(jSprite* sprite, int frame);
    static int SpriteFrameHeight(jSprite* sprite, int frame);
    // The fields the list control, the busy checks and the dialogs keep on the stage: the rows
    // whose menus opened, the friend menu's timer, the busy tests' values and the
    // item-registration mode with its running flag and layout count.
    int16_t m_sPopupRow = 0, m_sMarkedRow = 0;
    int8_t m_cFriendMenuRow = 0;
    int16_t m_sFriendMenuTimer = 0;
    int8_t m_byBusyFlagS1 = 0, m_byBusyFlagS2 = 0;
    int32_t m_nBusyCounterT = 0, m_nShopNpcSkip = 0, m_nBusyFlagE = 0, m_nBusyStateM = 0;
    bool m_bEventObjectBusy = false;
    bool m_bRegistrationMode = false, m_bRegistrationRunning = false;
    int m_nRegistrationLayouts = 0;
    void ResetListControlFields() {
        m_sPopupRow = m_sMarkedRow = 0, m_cFriendMenuRow = 0, m_sFriendMenuTimer = 0;
        m_byBusyFlagS1 = m_byBusyFlagS2 = 0;
        m_nBusyCounterT = m_nShopNpcSkip = m_nBusyFlagE = m_nBusyStateM = 0;
        m_bEventObjectBusy = m_bRegistrationMode = m_bRegistrationRunning = false;
        m_nRegistrationLayouts = 0;
    }

    // --- the mouse slots (MyStageMouse*.cpp) ---
    void OnMouseMove(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnLButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnLButtonDblClk(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnRButtonDown(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    void OnRButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) override;
    // The release routine both release slots end in.
    void RouteButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    // True when the button slots ignore the mouse (the full gate, or the release routine's).
    bool IsMouseGated(bool releaseOnly) const;
    // The dialog of that id gets the message when it is visible; false when it is not.
    bool GiveMouse(int dialog, plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
    // The album rule: true when the album is open (one of its windows got the message).
    bool GiveMouseToAlbum(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
    void GiveMouseToGuiManager(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
    // Where each message went (dialog ids, stagemouse::kTo*), while a caller lends a list.
    std::vector<int>* m_pMouseTrace = nullptr;
    void NoteMouse(int where) { if (m_pMouseTrace) m_pMouseTrace->push_back(where); }
    // The whisper start to a name (the wedding and shout displays); button B hides list 20008.
    void StartWhisper(const char16_t* name, bool hideList);
    // The left release's world clicks and the right release's player inspection.
    void ClickWorld(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);
    void ClickWorldMapPanel(int x, int y);
    void ClickPlayerOrStall();
    void InspectPlayer();
    void ShowShoutItemWindow();
    void ApplyKeyConfigTabs(intptr_t lp);
    void OpenInboxFromLetter();
    void OpenWebEventPage();
    // The held item, held skill, second held item and held emoticon become empty.
    static void CancelMouseDrags();
    bool m_bGuideOpen = false;
    class CChoiceWindow* m_pChoiceWindow = nullptr;
    // A choice window closed by its own button: kept, hidden, until it is no longer under its
    // event (the next one retired or the stage's end deletes it).
    class CChoiceWindow* m_pRetiredChoiceWindow = nullptr;
    class CEncyclopedia* m_pGuideBook = nullptr;
    uint8_t m_bLButtonHeld = 0, m_bRButtonHeld = 0;
    float m_fNameTagWidth = 160.0f, m_fNameTagHeight = 120.0f;
    uint8_t m_bWeddingPress = 0;
    uint8_t m_bMapPick = 0;
    int m_nMapPickStage = 0;
    uint8_t m_abHoverPopup[4] = {};
    HudButton m_btnMiniGame, m_btnPvp, m_btnPvp2, m_btnThirtyMinEvent, m_btnCoinEvent, m_btnDonateStone, m_btnTag,
        m_btnAttendance, m_btnZorniEvent, m_btnWebEvent;
    // The icon sprites whose presence enables the PvP, thirty-minute, donate-stone and portal
    // event icons, as the resource loader found them (not owned; the tag icon's is
    // m_pSprTagIcon).
    jSprite *m_pSprPvpIcon = nullptr, *m_pSprPvpIcon2 = nullptr, *m_pSprThirtyMinIcon = nullptr,
            *m_pSprDonateStoneIcon = nullptr, *m_pSprZorniIcon = nullptr;
    // The duel-board mini-game's running flag, which blocks the PvP icons: the client has no
    // duel board, so none runs.
    uint8_t m_bDuelBoardRunning = 0;
    // The web-event icon opens the page at once on its first click, then at most every 3000 ms.
    uint8_t m_bWebEventAtOnce = 1;
    uint8_t m_bBuffCancelPressed = 0;
    int m_nBuffCancelSlot = 0;
    int m_nPickedShopOwnerId = -1;
    const class jObject_SHOPNPC* m_pPickedShop = nullptr;
    // --- the feature panel fillers (MyStagePanelFillers*.cpp): each takes the message as it
    // arrived and reads nothing past it ---
    void FillEntryList(const uint8_t* packet, int received);
    // The mail list (900): the first count of its 200 entries that hold a letter.
    void FillMailList(const uint8_t* record, int count);
    void RefreshRecipeSelection();
    // After a bought look (message 951): the appearance window's list of the pressed kind again,
    // and its preview in the look now worn.
    void RefreshAppearanceList();
    void SelectRecipeItem();
    void SelectRecipeItem2();
    void SetItemPanelSlots(int mode);
    void ClearItemPanelSlots();
    void SetItemPanelTexts(int mode);
    // The dispatcher's names for the recommended-cash panel (800018) fillers above.
    void SetCashRecommendSlots(int kind) { SetItemPanelSlots(kind); }
    void SetCashRecommendTexts(int kind) { SetItemPanelTexts(kind); }
    // What the leaving sequences forget of the last selection: a word and a pointer 0, two
    // ids -1, a kind byte 255 and a 128-byte name.
    struct SelectionBlock {
        uint16_t wValue = 0;
        const void* pTarget = nullptr;
        int32_t nFirstId = -1, nSecondId = -1;
        uint8_t byKind = 255;
        uint8_t abName[128] = {};
    } m_SelectionBlock;
    void ResetSelectionBlock();
    void FillHistoryList(const uint8_t* packet, int received);
    void FillRankingList(const uint8_t* packet, int received);
    void ApplyTagState(const uint8_t* packet, int received);
    void UpdateTagIconScale();
    void DrawTagIcon();
    void DrawTagTooltip();
    void RefreshRecipeList(const uint8_t* packet, int received);
    float m_fTagRatio = 0.0f;
    // icon_Tag.spr, as the resource loader found it (not owned).
    jSprite* m_pSprTagIcon = nullptr;
    static constexpr int kGroupedEntries = 10;
    GroupedListEntry m_aGroupedEntries[kGroupedEntries];
    // The two values of message 792 that the history window draws.
    int32_t m_anHistoryValues[2] = {};
    // --- the dialog operations (MyStageDialogOps*.cpp) ---
    void OpenDialog71300Page14();
    // The messenger window in mode 1 or 2 from the keys; nothing tells more of the modes than
    // that the window shows, so it shows with the mode as its page value and keeps the flag.
    void ShowDialog71300(int mode, int flag);
    int32_t m_nDialog71300Flag = 0;
    void ShowOptionsPage(class CGUIDialog* options, int kind);
    // The follow dialog's name (37771): refused when short, filtered or naming a game master,
    // otherwise request 593 with the follow mode byte m_bySelectedSlot.
    void SendFollowRequest();
    void PrefillDialog37770(const char16_t* line);
    void ToggleDialog24337();
    // The search window shown afresh: edit box 24339 preset to text 160100, list 24342 emptied.
    void OpenDialog24337();
    void ShowDialog29526(int entry, int flag);
    int ShowOperationFee(int kind, int slot, int special, int count);
    void RebuildDialog50301Choices(int entries);
    void SendMessengerRequest3206();
    // Adds the chat commands' information text (100300) to the chat window.
    void ShowChatInfoText();
    void AddChatLine100310();
    void MarkButton(int id);
    void ReleaseInputLock2();
    void ReleaseOpenEffect();
    void ReleaseInDunSprites();
    void ClearItemListA();
    void ClearItemListB();
    uint8_t m_bySelectedSlot = 0;
    // --- the look-change previews (MyStageLookPreview.cpp) ---
    // The gender dialog's three choices (eye, hair, third row) and the style dialogs' one
    // choice, each with its index in its list; nValue is what request 594 carries first.
    struct LookPreview {
        int32_t nValue = 0;
        int32_t anGenderId[3] = {};
        int anGenderIndex[3] = {};
        int32_t nStyle = 0;
        int nStyleIndex = 0;
    };
    LookPreview m_LookPreview;
    // The eye and hair style lists of each gender (0: gender byte 1, 1: gender byte 2), as the
    // stage's data files give them; empty until loaded.
    std::vector<int32_t> m_anEyeStyles[2], m_anHairStyles[2];
    void ResetGenderPreview();
    // Each moves its index by step (-1 or +1), held at both ends of its list, and takes the
    // list's value there.
    void StepGenderEye(int step);
    void StepGenderHair(int step);
    void StepGenderLadder(int step);
    void StepHairStyle(int step);
    void StepEyeStyle(int step);
    // Row 0 the eyes, 1 the hairs; the style dialogs' one choice or the gender dialog's row.
    void StepLookList(int row, int step, bool ownGender);
    // Request 594 with the gender dialog's three choices.
    void SendGenderChange();
    std::u16string m_szDialog24337Text;
    int m_nDialog29526Time = 0;
    // The entry whose text dialog 29526 draws.
    int m_nDialog29526Entry = 0;
    int m_nOperationFee = 0;
    std::u16string m_szMessengerTarget;
    uint8_t m_bMarkedButton = 0;
    int m_nMarkedButtonId = 0;
    int m_anInputLock2[3] = {};
    StageItemListEntry m_aItemListA[40], m_aItemListB[40];
    jSprite* m_pSprOpenEffect = nullptr;
    jMotion* m_pMotOpenEffect = nullptr;
    jObject* m_pOpenEffectObj = nullptr;
    jSprite* m_apSprInDun[4] = {};
    // --- message appliers (MyStageHoldAvatar.cpp, MyStageEventAppliers.cpp, MyStageCountdownBanner.cpp) ---
    // Each takes the message's record (header included; the row guarantees its size).
    void ApplyHoldState(const uint8_t* record);
    void ApplyAvatarChangeResult(const uint8_t* record);
    static int AvatarChangeResultText(int result);
    void ShowWeddingPreview(const uint8_t* record);
    void ApplyVLKeeperState(const uint8_t* record);
    void ShowServerNotice(int kind, int group);
    // The end of the countdown banner's mode: the mode bytes, the 16-byte mode block and the
    // banner text cleared, the player told.
    void ClearSpecialMode();
    // Message 588's 70 entries: the groups (item ids 9650071-9650161 of this server or of all)
    // in the ten grouped entries and combo box 70142, each with the entries of its key; the
    // shop button's alert armed. The record is kept whole.
    void ApplyItemGroupList(const uint8_t* record);
    // The kill progress of the local player's quests toward a monster kind (message 704), and the
    // monster-event counter of the kind; a death also refreshes the quest list per quest.
    void ShowQuestKillProgress(const uint8_t* record);
    void CountQuestKills(int32_t kind, bool refreshList);
    void ShowQuestKillLine(int questId, int have);
    static constexpr int kItemGroupRecordBytes = 8132;
    std::vector<uint8_t> m_abItemGroupRecord;
    int m_nItemGroupCount = 0;
    std::u16string m_strCountdownBanner;
    uint8_t m_byCountdownBannerMode = 0, m_byCountdownBannerMode2 = 0;
    // The warp reply's theme-77 entry flags and theme-27 entrance (1 or 2; 0 none).
    uint8_t m_abTheme77Entry[2] = {};
    int32_t m_nTheme27Entrance = 0;
    // The main HUD panel, the quest helper in either of its forms: restored with 0 it is shown
    // at its place, with 1 hidden (the interface hiding, with its league-arena exception).
    bool IsHudPanelShown() const;
    void RestoreHudPanel(int mode);
    uint8_t m_abSpecialModeBlock[16] = {};
    // The countdown banner (two frames) with its firecrackers around the local player.
    void DrawCountdownBanner();
    void ApplyPlayerMark(const uint8_t* record);
    bool IsAwayFromMarkPoint() const;
    int m_anMarkPoint[2] = {};
    jSprite* m_pSprCountdownBanner = nullptr;  // not owned
    uint8_t m_bCountdownHidden = 0, m_bCountdownEnded = 0, m_bFirecrackers = 0;
    unsigned m_nCountdownCounter = 0;
    int m_nCountdownA = 0, m_nCountdownB = 0;
    // --- a player's visible states and the stage's timed state (src/protocol/StageObjectMessages.cpp) ---
    void SetPlayerStateFlags(const PKT_MSG_701& record);
    void SetSkillGauge(const PKT_MSG_702& record);
    void SetAuraState1(const PKT_SC_779& record);
    void SetAuraState2(const PKT_MSG_842& record);
    void SetAuraState3(const PKT_MSG_959& record);
    void SetGuardValue(const PKT_MSG_958& record);
    void SetStanceMark(const PKT_MSG_835& record);
    void SyncPlayerPosition(const PKT_SC_1044& record);
    void SetDisplayValue(const PKT_SC_911& record);
    void SetShieldValue(const PKT_SC_1851& record);
    void StartTimedState(const PKT_SC_717& record);
    void SetMatchAnswer(const PKT_SC_718& record);
    // The timed state (1 running) with its counter and start (ms); the match state (above 1
    // takes answers) and the answer byte.
    int m_nTimedState = 0, m_nTimedCounter = 0;
    uint32_t m_dwTimedStart = 0;
    int m_nMatchState = 0;
    uint8_t m_byMatchAnswer = 0;
    // --- an item picked up and its flight (src/protocol/StagePickupMessages.cpp) ---
    void ApplyPickupGroup(const PKT_SC_726& record);
    void ApplyInstantItemPickup(const PKT_SC_725& record);
    // The item's skill played on a player: skill id and level, and the message's two shorts.
    void PlayItemSkill(jObject* player, int32_t skill, int32_t level, int16_t a, int16_t b);
    // --- the item window's and the refining window's results (src/protocol/StageItemWindowMessages.cpp) ---
    // 961: the processed item back in slot 800003 (tab-2 items), the two material slots
    // emptied, the session's values reset and the window's two pending values cleared.
    void SetItemWindowResult(const PKT_SC_961& record);
    // 964: the refining window's slots emptied and its buttons shown again; a positive item is
    // kept with its two bytes for the result display.
    void SetWindow71687Result(const PKT_SC_964& record);
    int32_t m_anItemWindowPending[2] = {};
    uint8_t m_abRefinePending[2] = {};
    int32_t m_nRefineResultItem = 0;
    uint8_t m_abyRefineResult[2] = {};
    uint8_t m_bRefineResult = 0;
    // --- the stage's event list (MyStageEventList.cpp) ---
    // The events waiting for the player's click on an event panel, oldest first.
    std::deque<int32_t> m_EventList;
    // The click on an event panel that closes: the oldest waiting event is taken as seen.
    // Nothing while the list is empty.
    void OnEventClick();
    // --- the integrated event window (MyStageEventWindow.cpp) ---
    // Dialog 73001 shown and centred 50 pixels up, the open page's panel and the shown rows'
    // buttons one under another.
    void LayoutEventWindow();
    // The name the window's page buttons know the same layout by.
    void LayoutAttendanceWindow() { LayoutEventWindow(); }
    // Every page's controls of the window hidden (its buttons stay).
    void HideEventPages();
    // The value page (message 852): its value kept, its confirm button shown unless the flag is.
    void ApplyEventValuePage(const uint8_t* record);
    int32_t m_nEventValuePage = 0;
    // The day-count reward page (message 941): the milestones' rewards in their slots, the
    // claim button by the days counted and the milestone last claimed, the end date.
    void ApplyDayRewardState(const uint8_t* record);
    // One fill of the reward page; false when the end time stops the operation.
    bool FillDayRewardPage(int32_t days, int32_t last, int64_t endTime);
    // The reward rows (event number, milestone, item, count); a test sets its own.
    ComebackItemTbl* DayRewardTable();
    ComebackItemTbl* m_pDayRewardTbl = nullptr;
    int32_t m_nDayRewardEvent = 0, m_nDayRewardDays = 0, m_nDayRewardLast = 0;
    uint8_t m_bDayRewardActive = 0;
    // The list page (message 957): its 28 entries' shown rows in list 71682 and the claimed days.
    void ApplyEventListPage(const uint8_t* record);
    // The donation page's gauge (0-300) with its label in three stages, the count value told in
    // two parts and the inventory's sum of the donated item; each frame while its panel shows.
    void DrawEventGauge();
    static constexpr int kEventGaugeSprite = 1107;
    double m_fEventGauge = 0.0;
    int64_t m_nEventCount = 0;
    int32_t m_nEventGaugeItem = 0;
    // The title list (message 928): list 800101 refilled in the title table's order, grey
    // while a title is not held, else by its grade; the total kept and shown.
    // --- what the field connection reads and sets of the stage ---
    // Set while the local player's avatar holds the stage as a map is entered; the status
    // report, the pick-ups and the player details wait while it is set.
    uint8_t m_bStageHold = 0;
    // The first and second mode bytes and the cost mode (2: skill costs waived) that the status
    // report sends. No message or window of the client sets them, so the report sends 0.
    uint8_t m_byStageModeA = 0, m_byStageModeB = 0, m_byStageCostMode = 0;
    // The word and the int of the stage that the connection start clears.
    uint16_t m_wStageStartWord = 0;
    int32_t m_nStageStartInt = 0;

    void ApplyTitleList(const uint8_t* record);
    // The title window's list marks the row of the title the local player wears (none while it
    // wears none).
    void MarkWornTitle(const jObject_MyPlayer& me);
    int32_t m_nTitleListValue = 0;
    // The selection list's entries, one per row of list 800101 as the title list fills it: the
    // title's status byte as its availability mark (0 or '0': not held) and the title's id.
    struct SelectionListEntry {
        char cAvailable = 0;
        int32_t nEntryId = -1;
    };
    std::vector<SelectionListEntry> m_aSelectionEntries;
    // The skill-learning window's list: the open tab's learnable skills by required level; the
    // number of rows. The tab (2, 3 or 4) is the window's, set by its tab handler.
    int FillLearnSkillList();
    int LearnSkillJobMask() const;
    int m_nLearnSkillTab = 2;
    // The display state an announcement with its effect starts (flag, update steps left).
    uint8_t m_bAnnounceDisplay = 0;
    int m_nAnnounceDisplayTime = 0;
    // The instance dungeon entry the entry dialog shows (0 none), told by the dialog.
    void SetIndunEntry(int entryId) { m_nIndunEntry = entryId; }
    int m_nIndunEntry = 0;
};
extern MyStage g_MyStage;

// The frame's screen states and countdowns, written by the field-server handlers, the dialogs
// and the stage's input and update code; the frame reads them.
extern int g_bStageBlackout;
extern uint8_t g_bBlackoutPose, g_bBlackoutPoseApplied;
// The interface's two preview figures of the local player, made at start-up and dressed by
// the local player's information: the first as the player shows (its transformation too), the
// second without the transformation, drawn instead while the first is in the VLM form.
extern jObject_Player* g_pPreviewPlayer;
extern jObject_Player* g_pPreviewPlayer2;
// The forced-return mode (0 off, 1, 2): it hides the HUD, stops the keys and the other players'
// companions until the warp is asked for.
extern int g_nForcedReturnMode;
void CreatePreviewDolls();
void ReleasePreviewDolls();
// The selected page-5 item (item id, page, slot; -1, 255, -1 for none) that the item pages keep.
struct SelectedItem {
    int32_t nItemID = -1;
    int32_t nPage = 255;
    int32_t nSlot = -1;
};
extern SelectedItem g_SelectedPage5Item;
extern uint8_t g_bBoardGameScreen;
extern uint8_t g_bPvpCountdown, g_bPvpResult;
extern int g_nPvpResultFrame;
extern unsigned g_nPvpCountdownTime;
extern int g_nHelperCount;
// The service byte (1 and 2 show the leave screen's extra line).
extern uint8_t g_byServiceKind;

// The alpha (0-255) of each control of the toggle bar, by control index; the slots draw with it.
constexpr int kToggleBarControls = 32;
extern int g_anToggleIconAlpha[kToggleBarControls];
// A child effect of the host effect (its previous child released); an effect in the local
// player's own list (one per kind, as MyStage::AddPlayerEffect). Null without a host.
jObject_Effect* AttachCharacterEffect(jObject_Effect* host, jSprite* sprite, jMotion* motion, int kind, int action);
jObject_Effect* AddMyPlayerEffect(jObject_MyPlayer* player, jSprite* sprite, jMotion* motion, int kind, int action,
                                  int flag = 0);

// The world tint's pulse directions (0 the pulse's first direction), process-wide and never
// reset: a pulse picks up where it left off on the next map.
enum LightPulse { kPulseCastle, kPulseControl, kPulseLobby, kPulseDungeon, kPulseBigHit, kPulseRaid, kLightPulses };
extern int g_anLightPulse[kLightPulses];

// The worn items drawn rotating (mantles).
bool IsSpinningItem(int itemId);

// Whether the display is at least as large as the game's screen (true when it does not answer).
bool IsDisplayLargeEnough();

// A dungeon theme (1000-2000); 0 or less asks about the current theme.
bool IsDungeonTheme(int theme);

// The current theme is one of the YangYak maps: 1101-1110, 1121-1131 or 2001-2010.
bool IsYangYakMap();

// The developer cursor mode 0-3 (2: the camera follows the mouse) and the shake pattern's step.
extern int g_nCursorMode;
extern int g_nShakeStep;

// The account's internet-cafe type (2 runs the cafe clock). No message of the servers carries
// it, so it stays 0: no cafe.
extern uint8_t g_byMyPcBangType;

// The loading picture's state: 3 once the stage has faded in.
extern uint8_t g_byLoadingState;
// A notice the field-server handlers leave for the stage to show once the world is there.
extern char16_t g_szPendingNotice[512];


#include "core/MapNumbers.h"
