// The stage's scene slots: the first load, the fade in and out around a stage change, the
// return to character select, the quit, and the stage thread.
#include "features/CGiftDoll.h"
#include "core/CLog.h"
#include "core/CMonitorWnd.h"
#include "core/QuitFlag.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "core/MapNumbers.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "media/jMotion.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "protocol/CMessengerServer.h"
#include "net/CFieldServer.h"
#include "stage/MyStage.h"
#include "stage/StageWorldSprites.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "world/jProject.h"

namespace {

bool WorldLoaded() { return g_pProject && g_pProject->GetMap(); }

// The banner of a map entered from another theme; `current` when the theme has none.
int BannerForNewTheme(int theme, int stage, int current, bool& notice) {
    struct Row {
        int theme, banner;
    };
    // Themes whose banner does not depend on the stage.
    static constexpr Row kPlain[] = {
        {2, 2},   {3, 6},   {4, 5},   {5, 3},   {6, 4},   {7, 8},   {8, 7},   {9, 12},  {11, 15},   {12, 16},
        {13, 18}, {14, 17}, {15, 19}, {16, 9},  {17, 21}, {18, 20}, {19, 22}, {20, 41}, {21, 40},   {22, 25},
        {24, 24}, {25, 23}, {28, 28}, {31, 31}, {32, 32}, {33, 33}, {34, 34}, {37, 48}, {38, 49},   {39, 50},
        {40, 51}, {41, 52}, {42, 42}, {43, 43}, {44, 44}, {45, 45}, {46, 46}, {47, 53}, {48, 47},   {49, 57},
        {50, 56}, {53, 60}, {54, 61}, {55, 64}, {56, 66}, {57, 67}, {60, 70}, {62, 71}, {63, 72},   {65, 73},
        {67, 74}, {68, 75}, {103, 62}, {1011, 38}, {1041, 39},
    };
    for (const Row& r : kPlain)
        if (r.theme == theme) return r.banner;
    switch (theme) {
    case 1:
        if (stage >= 1 && stage <= 4) return 1;
        if (stage == 42) return 13;
        if (stage == 43) return 14;
        return current;
    case 10:
        if (stage >= 1 && stage <= 4) return 10;
        return stage == 5 ? 11 : current;
    case 23: return stage >= 16 && stage <= 18 ? 26 : 25;
    case 26:
        if (stage >= 0 && stage <= 11) return 29;
        return stage >= 12 && stage <= 14 ? 30 : current;
    case 27: return stage != 21 && stage != 22 ? 27 : current;
    case 51:
        if ((stage >= 0 && stage <= 11) || stage == 21 || stage == 22) {
            notice = true;
            return 54;
        }
        return stage == 19 ? 55 : current;
    case 52: return stage == 19 ? 55 : 59;
    case 64:
        if (stage == 92 || stage == 96) return 68;
        if ((stage >= 93 && stage <= 95) || stage == 97) return 69;
        return current;
    default: return current;
    }
}

bool InScene(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The banner of a stage change inside one theme; later rules override earlier ones.
int BannerInTheme(int theme, int stage, int oldStage, int id, bool& notice) {
    if (theme == 23 && InScene(stage, 16, 18) && !InScene(oldStage, 16, 18)) id = 26;
    if (theme == 103 && InScene(stage, 1, 3)) id = 62;
    if (theme == 103 && InScene(stage, 11, 15)) id = 63;
    if (theme == 23 && InScene(oldStage, 16, 18) && !InScene(stage, 16, 18)) id = 25;
    if (theme == 51 && InScene(stage, 0, 22) && stage != 19) notice = true;
    if (theme == 51 && stage == 1 && oldStage == 19) id = 54;
    if (theme == 51 && stage == 19) id = 55;
    if (theme == 1) {
        if (stage == 42) id = 13;
        if (stage == 43) id = 14;
        if ((oldStage == 42 || oldStage == 43) && stage != oldStage && stage != 42 && stage != 43) id = 1;
    }
    if (theme == 10) {
        if (stage == 5) id = 11;
        if (oldStage == 5 && stage != 5) id = 10;
    }
    if (theme == 27 && (oldStage == 21 || oldStage == 22) && stage == 0) id = 27;
    if (theme == 26 && InScene(oldStage, 0, 11) && InScene(stage, 12, 14)) id = 30;
    if (theme == 26 && InScene(oldStage, 12, 14) && InScene(stage, 0, 11)) id = 29;
    return id;
}

}  // namespace

int MyStage::ChooseRegionBanner(int theme, int stage, int oldTheme, int oldStage, int current) {
    bool notice = false;
    const int id = theme != oldTheme ? BannerForNewTheme(theme, stage, current, notice)
                                     : BannerInTheme(theme, stage, oldStage, current, notice);
    if (notice) g_SystemMsg.AddMsg(GetStringText(1015062), 255, 0, 0, 1000);
    return id;
}

void MyStage::Init() {
    if (m_bLoaded) return;
    LoadSpriteByName(m_pSprWorldMap, u"worldmap.spr");
    LoadSpriteByName(m_pSprWorldMapAni, u"worldmap_ani.spr");
    LoadSpriteByName(m_pSprWorldMapTotal, u"worldmaptotal.spr");
    if (LoadUIAnimation(m_pSprWorldMapCurPos, u"worldmap_currentpos.spr", m_pMotWorldMapCurPos,
                        u"worldmap_currentpos.mot") &&
        m_pSprWorldMapCurPos && m_pMotWorldMapCurPos && !m_pWorldMapCurPosObj) {
        m_pWorldMapCurPosObj = new jObject();
        m_pWorldMapCurPosObj->SetSprite(m_pSprWorldMapCurPos);
        m_pWorldMapCurPosObj->m_pMotion = m_pMotWorldMapCurPos;
        m_pWorldMapCurPosObj->SetAction(0);
        m_pWorldMapCurPosObj->SetFrame(0);
        m_pWorldMapCurPosObj->m_bFlag = false;
        m_pWorldMapCurPosObj->m_bFlag2 = false;
        m_pWorldMapCurPosObj->SetLoop(true);
    }
    LoadSpriteByName(m_pSprWorldMapEtc, u"worldmap_etc.spr");
    LoadSpriteByName(m_pSprBuffBoard, u"buff_board.spr");
    LoadStageWorldSprites();
    m_bLoaded = true;
    delete m_pGiftDoll;
    m_pGiftDoll = new CGiftDoll;
    m_pGiftDoll->Create(CGiftDoll::kIconItem, CGiftDoll::kDollItem);

    // A fresh chat window with its welcome line; one the stage did not make is only unhooked.
    m_pChatWindow = std::make_unique<CChatWindow>();
    g_pChatWindow = m_pChatWindow.get();
    g_pChatWindow->Init();
    CChatWindow::AddLineSafe(g_pChatWindow, 7, GetStringText(100210));

    // The portal web component has no host here: it reports itself unavailable, so the stage
    // goes on without it and m_bWebInit stays clear.
    delete m_pSprSeanceLoadingNew;
    m_pSprSeanceLoadingNew = nullptr;
    m_nSeanceLoadingFrame = 255;
    LoadSpriteByName(m_pSprSeanceLoading, u"seance_loading.spr");
    ClearCastleInfo();
    LoadAreaLinks();
    ResetRoute();
    LoadSpriteByName(m_pSprLinkMarker, u"maplink_marker.spr");
    LoadSpriteByName(m_pSprRouteArrow, u"route_arrow.spr");
    LoadSpriteByName(m_pSprChannelSignal, u"img_channel_state_signal.spr");
    LoadSpriteByName(m_pSprResourceLoading, u"ResourceLoading.spr");
    m_ChainCounter.Load();
    LoadHiddenCash();
    // The bars' key caps and which bar slots have a key.
    g_KeyConfig.InitShortcuts();
}

void MyStage::FadeIn() {
    if (!WorldLoaded()) return;
    if (g_nTheme == 0 && g_nStage == 0) g_nScenePhase = 4;
    if (g_nScreenAlpha > 0) g_nScreenAlpha -= 20;
    if (g_nScreenAlpha <= 0) {
        g_byLoadingState = 3;
        g_nScreenAlpha = 0;
        // From here the stage takes the mouse and the keys.
        g_nScenePhase = 4;
        CMonitorWnd::Print("Stage FadeIn End");
        m_nRegionBannerId = ChooseRegionBanner(g_pProject->m_nTheme, g_pProject->m_nStage, g_pProject->m_nPrevTheme,
                                               g_pProject->m_nPrevStage, m_nRegionBannerId);
        if (g_nTheme == 11 && g_nStage >= 31 && g_nStage <= 49) m_nRegionBannerId = 0;
        if (m_nRegionBannerId > 0) {
            m_bRegionBanner = 1;
            m_nRegionBannerTime = 280;
        }
        RestartThread();
    }
    if (g_szPendingNotice[0]) {
        ShowMessageBox(std::u16string(g_szPendingNotice), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        g_szPendingNotice[0] = 0;
    }
}

void MyStage::Return() {
    g_FieldServer.Disconnect();
    g_MessengerServer.Disconnect();
    g_nScene = 3;
    g_nScenePhase = 1;
}

void MyStage::FadeOut() {
    if (g_nScreenAlpha < 255) g_nScreenAlpha += 20;
    if (g_nScreenAlpha < 255) return;
    g_nScreenAlpha = 255;
    // A warp the server accepted waits here, under full cover, until the server names the map
    // (its warp answer): the stage enters no map nobody named.
    if (g_nNextTheme == kNoNextTheme) return;
    if (g_nNextTheme == 0) {
        g_nScene = 5;
        g_nScenePhase = 3;
        ChangeStage(0, g_nNextStage, g_nNextX, g_nNextY);
        return;
    }
    ChangeStage(g_nNextTheme, g_nNextStage, g_nNextX, g_nNextY);
    if (g_nNextTheme == 0) ChangeStage(0, g_nNextStage, g_nNextX, g_nNextY);
}

void MyStage::Quit() { SetGameExit(1); }

int MyStage::RunThread() {
    // The manager is only built here; the main thread swaps it in between two steps, so the
    // one it updates and draws with is never deleted under it.
    auto* fresh = new CParticleManager();
    fresh->Start();
    delete m_pNewParticleManager.exchange(fresh);
    for (int waited = 0; waited < 3000 && !m_bThreadQuit.load(); waited += 50) plat::clock::Sleep(50);
    return 0;
}

void MyStage::RestartThread() {
    m_bThreadQuit = true;
    Stop();
    m_bThreadQuit = false;
    try {
        Start();
    } catch (const NetError&) {
        // Without the thread the stage keeps the particle manager it has.
        g_Log.Write("MyStage: the stage thread could not start; the particle manager is kept");
    }
}

void MyStage::TakeNewParticleManager() {
    if (CParticleManager* fresh = m_pNewParticleManager.exchange(nullptr)) {
        delete m_pParticleManager;
        m_pParticleManager = fresh;
    }
}
