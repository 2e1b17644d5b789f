/*
 * Takes the program down in a fixed order. ShutdownAfterLoop ends the threads and connections
 * first, then lets ShutdownGame free the game's objects, and finally removes the events, the
 * script state and the application object. FreeConfigObjects is shared by ShutdownGame and by the
 * start-up refusals in WinMain, while StopWorkerThreads serves the exit that skips the teardown.
 * Most owned objects are global pointers that are set to null once deleted.
 */
#include "features/fatewar/CFateWar.h"
#include "features/CSeanceAlbum.h"
#include "app/Shutdown.h"

#include "app/BaseSprites.h"
#include "core/CIniFile.h"
#include "core/ResourceConfig.h"
#include "features/boss/CBossHpBar.h"
#include "features/minigame/CMiniGame.h"
#include "features/yut/CYutNori.h"
#include "tables/StringTbl.h"
#include "app/FrameMove.h"
#include "app/WinMain.h"
#include "core/jWinApp.h"
#include "core/CMonitorWnd.h"
#include "core/CTimer.h"
#include "core/SystemHelpers.h"
#include "app/InitGameData.h"
#include "features/CProtectCharm.h"
#include "features/CChaosWar.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CADRaidRanking.h"
#include "features/CGtEvent.h"
#include "features/CInfinityDungeon.h"
#include "features/CPvpLeague.h"
#include "features/CCoupleUI.h"
#include "features/CKBQuiz.h"
#include "features/duel/CDuelMatch.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/CQuestRuntimePanel.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHolders.h"
#include "objects/StartupObjects.h"
#include "features/CDivination.h"
#include "features/CItemProperty.h"
#include "features/CTaehwaLinkBuff.h"
#include "features/CNoticeBox.h"
#include "features/CTraGrEvent.h"
#include "features/CWedding.h"
#include "features/MonsterDictionary.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "game/ScriptEngine.h"
#include "app/FrameRender.h"
#include "app/ScreenGeometry.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/text/jFontManager.h"
#include "media/input/cInputLayer.h"
#include "media/sound/CMSound.h"
#include "media/CCursorSet.h"
#include "media/CParticleManager.h"
#include "net/CFieldServer.h"
#include "protocol/CConnectThread.h"
#include "protocol/CMessengerServer.h"
#include "platform/Thread.h"
#include "scenes/MyResource.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "world/jProject.h"

namespace {
// Takes the pointer by reference, so the global itself becomes null. A later null test then sees
// that the object is gone, and a second call deletes nothing.
template <typename T>
void DeleteAndClear(T*& p) {
    delete p;
    p = nullptr;
}
}  // namespace

// Stops the connect thread without deleting its object, because the process ends right after this
// on the WM_QUIT path.
void StopWorkerThreads() {
    if (g_pConnectThread) g_pConnectThread->Stop();
    StopPresentThread();
}

void FreeConfigObjects() {
    DeleteGameTables();
    DeleteAndClear(g_pResourceCfg);
    DeleteAndClear(g_pFontCfg);
    DeleteAndClear(g_pStringTbl);
}

void ShutdownGame() {
    // The timer is killed only while the application object exists and its window is still valid.
    if (g_pWinApp && plat::win::IsWindow(g_pWinApp->m_hWnd)) plat::win::KillTimer(g_pWinApp->m_hWnd, 1);
    DeleteAndClear(g_pProject);
    DeleteAndClear(g_pParticleManager);
    // The stage and the character selection are global objects, not pointers: their lists are
    // emptied here, and the stage's resources are released further down.
    g_MyStage.ClearGameLists();
    g_MyCharSelect.ClearCharacterList();
    DeleteAndClear(g_pInputLayer);
    ReleaseInterfaceHolders();
    g_YutNori.Release();
    DeleteAndClear(g_pScratchImage);
    ReleaseBaseSprites();
    DeleteItemProperty();
    DeleteTaehwaLinkBuff();
    ReleaseStartupHolders();
    g_MiniGame.Reset();
    g_BossHpBar.Release();
    // The font manager was built on the device in InitEngine, so it goes before the device does.
    DeleteAndClear(g_pFontManager);
    DeleteAndClear(g_pD3DDevice);
    DeleteAndClear(g_pMSound);
    DeleteTraGrEvent();
    DeleteWedding();
    DeleteVLKeeper();
    g_ProtectCharm.Release();
    g_GtEvent.Release();
    g_FateWar.Release();
    g_ChaosWar.Release();
    g_PvpLeague.Release();
    g_CoupleUI.Release();
    DeleteQuestRuntimePanel();
    DeleteKBQuiz();
    DeleteOXQuiz();
    DeleteAndClear(g_pCaptureLib);  // nothing captures here, so no interface to stop
    ReleaseAttackEffects();
    ReleaseAppearancePreview();
    ReleasePreviewDolls();
    g_SeanceAlbum.Release();
    DeleteAndClear(g_pOptions);
    DeleteAndClear(g_pMonitorWnd);
    CTimer::ClearNames();
    // Also called directly by WinMain's refusals, so anything freed there must cope with a
    // start-up that never got as far as the engine.
    FreeConfigObjects();
    g_MyStage.ReleaseResources();
    g_MyStage.ResetDungeonText(false);
    g_MonsterDictionary.Clear();
    DestroyGameDialogs();
    DeleteAndClear(g_pChaosWarAttackDialog);
    // After the dialog list let go of their windows.
    g_InfinityDungeon.Release();
    g_DuelMatch.Release();
    DeleteADRaidRanking();
}

void ShutdownAfterLoop() {
    g_Divination.Release();
    g_NoticeBox.ReleaseSprites();
    if (g_pConnectThread) {
        // Stopped before it is deleted, and before the server connections below are closed, so the
        // thread no longer runs while they go.
        g_pConnectThread->Stop();
        DeleteAndClear(g_pConnectThread);
    }
    g_FieldServer.Disconnect();
    g_MessengerServer.Disconnect();
    // The present thread uses the device and the events: it ends before either goes.
    StopPresentThread();
    // Reads the window handle from g_pWinApp, which is why the application object is deleted only
    // near the end.
    ShutdownGame();
    RestoreDisplayMode();
    DeleteAndClear(g_hFrameReadyEvent);
    DeleteAndClear(g_hPresentDoneEvent);
    CloseScriptState();
    DeleteAndClear(g_pWinApp);
    DeleteLoadingSceneHolders();
}
