/*
 * Runs the current scene as a state machine over two shared values, the scene index and the phase.
 * ChangeScene acts only in phase 0, where it prepares the scene and usually moves the phase on;
 * RunScenePhase sends due requests and then calls the scene method that belongs to the phase.
 * Scene methods may change the index, so it is read again after them. The loading fade is stepped
 * alongside.
 */
#include "app/SceneDriver.h"

#include "core/ResourceConfig.h"
#include "game/MyInfoState.h"
#include "media/text/jFontManager.h"
#include "media/input/cInputLayer.h"
#include "media/sound/CMSound.h"
#include "media/CCursorSet.h"
#include "media/CParticleManager.h"
#include "platform/Clock.h"
#include "protocol/CCharSelServer.h"
#include "scenes/MyResource.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"


namespace {

void LoadChannelSheet() {
    // Without a configuration the sheet is looked for in the current directory.
    std::u16string folder = g_pResourceCfg ? std::u16string(g_pResourceCfg->GetTableFolder()) : std::u16string(u".");
    g_MyCharSelect.LoadChannelExp(folder + u"\\" + u"ChannelExp.etb");
}

// Rise of the loading indicator with the tick always counted.
void FadeRiseCounted() {
    // A fade of 0 stays 0, so something else must start it. From 1 it climbs by 20 to 241, then
    // 261 is cut to 254, where it holds while the tick goes on counting.
    if (g_nLoadFade >= 1 && g_nLoadFade <= 254) g_nLoadFade += 20;
    if (g_nLoadFade >= 254) g_nLoadFade = 254;
    ++g_nLoadFadeTick;
}

}  // namespace

CMyChapter* CurrentScene() {
    int s = g_nScene.load();
    if (s < 0 || s >= kSceneCount) return nullptr;
    return g_apScene[s];
}

// Scene 3 leaves the phase at 0, so a repeated call comes back here and does nothing. Scene 0 goes
// straight to phase 3, and scene 2 gets no Init here.
void ChangeScene() {
    if (g_nScenePhase.load() != 0) return;
    switch (g_nScene.load()) {
    case 0:
        g_MyIntro.Init();
        g_nScenePhase = 3;
        break;
    case 1:
        g_MyLogin.Init();
        g_nScenePhase = 1;
        LoadChannelSheet();
        break;
    case 2:
        g_nScenePhase = 1;
        LoadChannelSheet();
        break;
    case 3:
        break;
    case 4:
        g_MyResource.Init();  // sets its own phase
        break;
    case 5:
        g_MyStage.Init();
        g_MyInfoState.ResetForStage();
        g_nScenePhase = 1;
        break;
    default:
        break;
    }
}

void SendDueSceneRequests() {
    g_CharSelServer.SendDueEnterReq(plat::clock::Ms());
    g_MyStage.SendDueArrivalRequests();
}

void RunScenePhase() {
    // Before any phase: the scene may be waiting for the reply to one of these.
    SendDueSceneRequests();
    CMyChapter* s = CurrentScene();
    int scene = g_nScene.load();
    switch (g_nScenePhase.load()) {
    case 0:
    case 1:
    case 2:
        if (scene == 3 || scene == 5) FadeRiseCounted();
        break;
    case 3:
        if (s) s->FadeIn();
        if (g_nScene.load() == 5) {
            // Falls from 254 in steps of 20 to 14, then -6 is raised to 0. A value of 255 is left
            // alone. The tick below counts even when the fade is over, unlike in phases 4 and 6.
            if (g_nLoadFade > 0 && g_nLoadFade < 255) {
                g_nLoadFade -= 20;
                if (g_nLoadFade <= 0) g_nLoadFade = 0;
            }
            ++g_nLoadFadeTick;
        }
        break;
    case 4: {
        // During the automatic re-login the Update of scene 2 is skipped entirely; the server
        // choice goes out at step 2, as long as the sent flag is clear.
        if (scene == 2 && g_bAutoRelogin.load()) {
            // The server list waits while the automatic re-login picks the server itself.
            if (g_nReloginStep.load() == 2 && !g_bReloginServerSent.load()) g_MyStage.SendReloginServerSelect();
            break;
        }
        if (s) s->Update();
        int after = g_nScene.load();
        if ((after == 3 || after == 5) && g_nLoadFade > 0 && g_nLoadFade < 255) {
            g_nLoadFade -= 20;
            ++g_nLoadFadeTick;
            if (g_nLoadFade <= 0) g_nLoadFade = 0;
        }
        break;
    }
    case 5:
        if (s) s->Return();
        break;
    case 6:
        if (s) s->FadeOut();
        if (g_nScene.load() == 5) {
            if (g_nLoadFade >= 1 && g_nLoadFade <= 254) {
                g_nLoadFade += 20;
                ++g_nLoadFadeTick;
            }
            if (g_nLoadFade >= 254) g_nLoadFade = 254;
        }
        break;
    case 7:
        if (s) s->Quit();
        break;
    default:
        break;
    }
}

// The destination and the restored player values are written first, phase and scene last, so a
// step that sees scene 5 in phase 6 finds the target complete. That step then calls FadeOut on
// scene 5, not on the scene that was current before.
void RequestStageReturn() {
    g_nNextTheme = 1;
    g_nNextStage = 90;
    g_nNextX = 200;
    g_nNextY = 644;
    g_MyStage.ResetSlotTables();
    g_MyInfoState.RestoreSavedPlayerValues();
    if (g_pMSound) g_pMSound->StopExtra();
    g_nScenePhase = 6;
    g_nScene = 5;
}
