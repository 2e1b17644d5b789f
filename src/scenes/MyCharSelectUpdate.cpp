// The character-select scene's update step: the opening countdown and music, the effect
// volume by camera height, the particles, the previews, the drifting scenery of the login map,
// the buttons' hover looks and the current sub-screen's step.
#include <cstdlib>

#include "core/MousePosition.h"
#include "media/sound/EffectSound.h"
#include "media/CParticleManager.h"
#include "media/sound/CMSound.h"
#include "protocol/LoginState.h"
#include "platform/Clock.h"
#include "protocol/OptionData.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyCharSelectShared.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr char kSceneMusic[] = "sound/bgm/BGM_NewJob.mp3";
// The update step the drift timers count down by (the scenes run at 40 steps a second).
constexpr float kStepSeconds = 0.025f;
// Counted in update steps, so at 0.025 s a step the 600 steps last about 15 seconds. Steps that
// return early, in the countdown or from a sub-screen handler, are not counted.
constexpr int kChannelMoveLimit = 600;

void StartSceneMusic() {
    if (!g_pMSound) return;
    LoadOptionData();
    g_pMSound->StopMusic();
    g_pMSound->StopChannel(-1);
    const char16_t* off = GetOptionMusicOffText();
    // Only the exact text "1" turns the music off. A null pointer, an empty text or "10" leaves it
    // on.
    const bool musicOff = off && off[0] == u'1' && off[1] == 0;
    // The old sound has been stopped by now in either case. With the option set or a channel move
    // under way the scene therefore stays without music instead of keeping the previous track.
    if (!musicOff && !g_bChannelMove) g_pMSound->PlayMusic(0, kSceneMusic, GetOptionMusicVolume(), 1);
}

// Action 1 while the mouse is on the object, 0 when it leaves; a pressed (2) look is kept.
void HoverLook(jObject& o, const RECT& view, bool setAction) {
    const bool on = o.HitTestPoint(view, g_nMouseX, g_nMouseY);
    const int a = o.GetAction();
    // A pressed look (2) survives only while the mouse stays on the object, because the branch
    // below returns every action but 0 to 0 once the mouse has left.
    if (on && a != 1 && a != 2) {
        setAction ? o.SetAction(1) : o.ChangeAction(1);
    } else if (!on && a != 0) {
        setAction ? o.SetAction(0) : o.ChangeAction(0);
    }
}

// A scenery object drifts to its target and starts again at restartX.
void Drift(jObject& o, float timer, float targetX, float targetY, double restartX) {
    // m_fParam serves as the countdown between two roundings of the position to tenths. With a
    // timer of 0.75 that is about every 30 calls, which keeps small step errors from piling up.
    o.m_fParam -= kStepSeconds;
    if (o.m_fParam <= 0.0f) {
        o.SetPos(RoundTenth(o.GetX()), RoundTenth(o.GetY()));
        o.m_fParam = timer;
    }
    // The call that sets the target does not move the object; stepping begins with a later call.
    // The target arguments count only while no target is set, so a view that scrolls afterwards
    // does not bend a drift already under way.
    if (!o.m_bHasTarget) {
        o.SetTarget(targetX, targetY, 0.0f);
    } else if (o.StepToTarget()) {
        o.SetPos(RoundTenth(restartX), RoundTenth(o.GetY()));
    }
}

bool AmongKinds(int32_t kind, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds)
        if (k == kind) return true;
    return false;
}

}  // namespace

void MyCharSelect::UpdateEffectVolume() {
    if (!g_pMSound || !charsel::HasProject()) return;
    // Camera Y 0 gives 450 / 600, so 75 percent, and -150 gives 50. From 150 upwards the cap below
    // holds it at 100. The percentage scales the player's own setting: setting 100 at 75 percent
    // plays at 75.
    m_fEffectVolumePercent = (g_pProject->GetMap()->GetCameraY() + 450.0f) / 600.0f * 100.0f;
    if (m_fEffectVolumePercent > 100.0f) m_fEffectVolumePercent = 100.0f;
    g_pMSound->SetEffectVolume(static_cast<int>(GetEffectVolume() * 0.01f * m_fEffectVolumePercent));
}

void MyCharSelect::Update() {
    if (!m_bInitialised) Init();
    if (!charsel::HasProject()) return;
    jProject& prj = *g_pProject;
    jMap& map = *prj.GetMap();

    // While the countdown runs nothing else in the scene is updated. The step that finds 1 starts
    // the music first and plays the gong after it, since StartSceneMusic stops sound channels. The
    // next step is the first full one.
    if (m_nIntroCountdown >= 1) {
        if (m_nIntroCountdown == 1 && g_pMSound) StartSceneMusic();
        if (--m_nIntroCountdown == 0) {
            m_bServerScreenShown = true;
            PlayEffectSound(546, u"sound/Ui_Effect/clear_gong.wav");
        }
        return;
    }

    if (g_bPlayLoginMusic) {
        StartSceneMusic();
        g_bPlayLoginMusic = false;
    }
    UpdateEffectVolume();
    const RECT view = map.GetViewRect();
    if (g_pParticleManager)
        g_pParticleManager->Update(view.right - view.left, view.bottom - view.top,
                                   static_cast<int>(map.GetCameraX()), static_cast<int>(map.GetCameraY()));

    const bool characterStage = g_nScene.load() == kSceneCharSelect && g_nScenePhase.load() == kPhaseRun;
    for (jObject_Player& p : prj.m_Players) {
        if (!p.m_bActive) continue;
        const bool settled = p.IsLastFrame() && p.GetFrameDelay() < 2;
        // Leaving mode 3 at once makes the request go out a single time, even when the animation
        // rests on its last frame for more steps or another preview also finishes action 5.
        if (p.GetAction() == 5 && settled && m_nScreenMode == 3) {
            SendScreenRequest(2, 0xFF);
            m_nScreenMode = 2;
        }
        if (p.GetAction() == 8 && settled) p.m_nCountdown = 0;
        p.Process(view);
        if (p.GetAction() == 9) p.m_dwActionClock = plat::clock::Ms();
        p.UpdateAvatarLayers();
        if (characterStage) {
            // Just the preview whose m_nServerId equals the selected slot emits an aura, on about
            // every second step. The others lose their particles, and a negative slot clears them
            // on all previews.
            if (m_nSelectedSlot < 0 || p.m_nServerId != m_nSelectedSlot) p.ClearOwnParticles();
            else if (std::rand() % 2 == 0) p.EmitAura(1, 1, 1.7f);
        }
    }
    prj.ResetFreeObjects1();

    const RECT layer2 = prj.GetBackgroundView(2);
    for (jObject_Object& o : prj.m_ObjectPool2) {
        if (!o.m_bActive) continue;
        if (AmongKinds(o.m_nKind, {3311045, 3311059, 3311060}))
            Drift(o, 0.75f, static_cast<float>(layer2.left + 150), static_cast<float>(o.GetY() - 30), -50.0);
        else
            o.ProcessBounds(layer2.left, layer2.top, layer2.right, layer2.bottom);
    }
    prj.ResetFreeObjects2();
    for (jObject_Object& o : prj.m_ObjectPool4)
        if (o.m_bActive) o.Process(view);
    prj.ResetFreeObjects4();

    const bool mirrorServer = GetServerIndex() == m_nServerMirror;
    for (jObject_Object& o : prj.m_ObjectPool5) {
        if (!o.m_bActive) continue;
        const int32_t k = o.m_nKind;
        // Kinds outside this list and the range 20047 to 20050 are neither processed nor given a
        // hover look in this loop. Two of them are conditional: 20001 needs the mirror server and
        // 20032 needs sub-screen 5.
        const bool plain = AmongKinds(k, {20002, 20009, 20010, 20011, 20012, 20014, 20036, 20051, 20052, 20053}) ||
                           (k == 20001 && mirrorServer) || (k == 20032 && m_nSubScreen == 5);
        if (plain) {
            o.Process(view);
            HoverLook(o, view, false);
        } else if (k >= 20047 && k <= 20050) {
            o.Process(view);
            HoverLook(o, view, true);
        }
    }

    // A handler that returns true ends the whole update here, so the remaining scenery stands
    // still and the channel-move count does not advance in that step. A null handler or an index
    // out of range just lets the step go on.
    if (m_nSubScreen >= 0 && m_nSubScreen < kSubScreens)
        if (ObjectHandler update = m_aUpdateHandler[m_nSubScreen])
            if ((this->*update)(prj.m_ObjectPool5.Get(kButtonPool - 1))) return;

    prj.ResetFreeObjects7();
    for (jObject_Object& o : prj.m_ObjectPool4) {
        if (!o.m_bActive || o.m_nKind != 3311047) continue;
        o.Process(view);
        Drift(o, 0.25f, static_cast<float>(view.left + 700), static_cast<float>(o.GetY()), 1600.0);
    }
    prj.ResetFreeObjects4();

    const RECT layer3 = prj.GetBackgroundView(3);
    for (jObject_Object& o : prj.m_ObjectPool3) {
        if (!o.m_bActive || !AmongKinds(o.m_nKind, {3311044, 3311057, 3311058})) continue;
        o.ProcessBounds(layer3.left, layer3.top, layer3.right, layer3.bottom);
        Drift(o, 2.0f, static_cast<float>(layer3.left + 50), static_cast<float>(o.GetY() - 30), 200.0);
    }

    const RECT layer8 = prj.GetBackgroundView(8);
    for (jObject_Object& o : prj.m_ObjectPool8) {
        if (!o.m_bActive) continue;
        if (o.m_nKind == 3311046) {
            o.Process(view);
            Drift(o, 2.0f, static_cast<float>(view.left + 400), static_cast<float>(o.GetY()), 2000.0);
        } else {
            o.ProcessBounds(layer8.left, layer8.top, layer8.right, layer8.bottom);
        }
    }
    prj.ResetFreeObjects8();

    if (g_bChannelMove) {
        // The count has to pass 600, so starting from 0 the 601st counted step clears the flag.
        // Until then StartSceneMusic plays no music.
        if (++g_nChannelMoveTicks > kChannelMoveLimit) {
            g_nChannelMoveTicks = 0;
            g_bChannelMove = 0;
        }
    }
}
