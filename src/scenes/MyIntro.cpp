#include "scenes/MyIntro.h"

#include "core/LaunchArgs.h"
#include "core/SceneState.h"
#include "core/QuitFlag.h"
#include "core/ScreenSize.h"
#include "scenes/CMyChapter.h"
#include "media/device/BaseSpriteSet.h"
#include "core/CLog.h"
#include "core/MainThreadCall.h"
#include "scenes/IdClasses.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "protocol/CChannelServer.h"
#include "protocol/LoginState.h"
#include "platform/Clock.h"
#include "scenes/MyLogin.h"
#include "ui/CommonUI.h"

MyIntro g_MyIntro;

MyIntro::~MyIntro() {
    StopThread();
    ReleaseLogo();
}

void MyIntro::ReleaseLogo() {
    delete m_pLogo;
    m_pLogo = nullptr;
}

void MyIntro::StopThread() {
    if (IsRunning()) Stop();
}

void MyIntro::Init() {
    if (m_bInitialised) return;
    LoadSpriteByName(m_pLogo, u"intro.spr");
    m_bInitialised = 1;
    g_MyLogin.ReleaseResources();
    StopThread();
    try {
        Start();
    } catch (const NetError&) {
        // Without the thread the shared sprites stay unloaded; the intro itself goes on.
        g_Log.Write("intro loading thread not started");
    }
}

void MyIntro::FadeIn() { FadeScreenIn(50); }

int MyIntro::Render() {
    if (!m_bInitialised || g_nScreenAlpha >= 255) return 0;
    const int w = GetScreenWidth(), h = GetScreenHeight();
    if (g_pWhiteSprite) g_pWhiteSprite->DrawStretch(0, 0, 0, w, h, 1, 0xFFFFFFFFu);
    if (m_pLogo) {
        const uint32_t colour = (static_cast<uint32_t>(m_nLogoAlpha) << 24) | 0x00FFFFFFu;
        m_pLogo->DrawCenterEx(IsOrxService() ? 1 : 0, w / 2, h / 2, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    }
    return 1;
}

void MyIntro::Update() {
    if (!m_bInitialised) Init();
    --m_nCountdown;
    if (!m_bLogoShown) {
        m_nLogoAlpha += kLogoStep;
        if (m_nLogoAlpha >= 255) {
            m_nLogoAlpha = 255;
            m_bLogoShown = 1;
        }
    }
    if (m_bLogoShown && m_nCountdown <= kFadeFromCountdown) {
        m_nLogoAlpha -= kLogoStep;
        if (m_nLogoAlpha <= 0) {
            m_nLogoAlpha = 0;
            m_nCountdown = 0;
            SetScenePhase(kPhaseFadeOut);
            ReleaseLogo();
        }
    }
    if (m_nCountdown > 0) return;
    if (m_bExtraWait) {
        m_nCountdown = 0;
        SetScenePhase(kPhaseFadeOut);
        ReleaseLogo();
    } else {
        m_nCountdown = kSecondCountdown;
        m_bExtraWait = 1;
    }
}

void MyIntro::FadeOut() {
    StopThread();
    if (!FadeScreenOut(20)) return;
    g_ChannelServer.RequestServerList();
    if (g_bDirectLogin == 1) {
        ++g_nLoadFadeTick;
        SwitchScene(kSceneServerSelect, kPhaseWaitReply);
        g_nLoadFade = 1;
    } else {
        SwitchScene(g_bLoginDialogFallback ? kSceneServerSelect : kSceneLogin, kPhaseChange);
    }
}

void MyIntro::Quit() { SetGameExit(1); }

int MyIntro::Run() {
    plat::clock::Sleep(100);
    // The start-up's work runs on the main thread; a stop of this thread ends the wait for it.
    SetMainThreadCallAbandon([this] { return !IsRunning(); });
    InitCommonUI();
    SetMainThreadCallAbandon({});
    m_nLoaded = 1;
    // The thread ends here; the fade-out's stop joins it. Stopping itself would race with
    // that stop over the same thread object and only spend the stop wait.
    return 0;
}
