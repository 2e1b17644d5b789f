/*
 * Shows the raid captions, result banner, particles and music as a set of frame counters and
 * alphas. SetPhase and SetResult start them, Update moves them one frame through Step, and Render
 * draws from them without changing them. The sign of m_nCaptionTimer tells the caption's stage,
 * and a non-zero m_nResultMode keeps the banner running. The code also writes the tint, shake and
 * flash of g_MyStage and switches g_BossClock. The Enter functions load the art and gauges that
 * the Leave functions release; banner and particles are skipped while their sprites are null.
 */
#include "protocol/CRaidDisplay.h"

#include <algorithm>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUISlider.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/sound/CMSound.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "protocol/CBossClock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Counts only the frames at full opacity. The band needs 43 steps to reach 255 and the text 43
// more, starting on the band's last one, so the fade-out begins about 284 frames after SetCaption.
constexpr int kCaptionFrames = 200;
constexpr int kFadeOutFrames = 40;
constexpr int kFlashFrame = 35;
constexpr int kCaptionFont = 2;

const CRaidDisplayBase::Art kArtA = {
    u"Data/OBJ/Other/BloodTree_Particle.spr", u"Data\\OBJ\\Other\\BloodTree_Particle.mot",
    u"Data/OBJ/Other/Explosion.spr",          u"Data\\OBJ\\Other\\Explosion.mot",
    u"Data/OBJ/Other/Explosion2.spr",         u"Data\\OBJ\\Other\\Explosion2.mot",
};
const CRaidDisplayBase::Art kArtB = {
    u"Data/OBJ/Other/Boss2Stone_particle.spr", u"Data/OBJ/Other/Boss2Stone_particle.mot",
    u"./Data/OBJ/Other/Explosion.spr",         u"./Data/OBJ/Other/Explosion.mot",
    u"./Data/OBJ/Other/Explosion2.spr",        u"Data/OBJ/Other/Explosion2.mot",
};
// Both spreads and debrisActions are used as divisors of a remainder, so none may be 0. Display
// A's small explosions fall at x 200 to 349 and y 650 to 829.
const CRaidDisplayBase::Blast kBlastA = {275.0f, 690.0f, 200, 150, 650, 180, 5, 200};
const CRaidDisplayBase::Blast kBlastB = {1745.0f, 410.0f, 1670, 150, 370, 180, 13, 0};

// Indexes into the sprite and motion arrays; the two lists in Load must keep this order.
enum { kDebris, kExplosion, kBigExplosion };

}  // namespace

CRaidDisplayA g_RaidDisplayA;
CRaidDisplayB g_RaidDisplayB;

// --- what both displays share ---

CRaidDisplayBase::CRaidDisplayBase(const Art& art, const Blast& blast, bool evenStep)
    : m_Art(art), m_Blast(blast), m_bEvenStep(evenStep) {}

CRaidDisplayBase::~CRaidDisplayBase() { Free(); }

void CRaidDisplayBase::Load() {
    LoadSpriteByName(m_pSprResult, u"BossResult.spr");
    const char16_t* sprites[3] = {m_Art.debris, m_Art.explosion, m_Art.bigExplosion};
    const char16_t* motions[3] = {m_Art.debrisMotion, m_Art.explosionMotion, m_Art.bigExplosionMotion};
    for (int i = 0; i < 3; ++i) {
        LoadSprite(m_apSprParticle[i], sprites[i]);
        LoadMotion(m_apMotParticle[i], motions[i]);
    }
}

// Nulling each pointer lets this run again, as when the destructor follows a Leave function, and
// makes Render and ThrowParticles skip the art.
void CRaidDisplayBase::Free() {
    delete m_pSprResult;
    m_pSprResult = nullptr;
    for (int i = 0; i < 3; ++i) {
        delete m_apSprParticle[i];
        delete m_apMotParticle[i];
        m_apSprParticle[i] = nullptr;
        m_apMotParticle[i] = nullptr;
    }
}

// A caption that replaces a running one starts again from transparent. Null text still shows the
// empty band, and frames of 0 shows nothing, because Render tests the timer.
void CRaidDisplayBase::SetCaption(const char16_t* text, int frames) {
    m_szCaption[0] = 0;
    if (text) plat::WcsCopy(m_szCaption, text);
    m_nCaptionTimer = frames;
    m_nBandAlpha = m_nTextAlpha = 0;
}

void CRaidDisplayBase::SetCaptionText(int textId, int frames) { SetCaption(GetStringText(textId), frames); }

// The caption timer is left alone, so a caption that is still counting fades in anew instead of
// vanishing.
void CRaidDisplayBase::ClearCaptionState() {
    m_nBandAlpha = m_nTextAlpha = 0;
    m_nResultMode = 0;
    m_nResultAlpha = 0;
}

void CRaidDisplayBase::ClearCaptionAndResult() {
    m_szCaption[0] = 0;
    m_nCaptionTimer = 0;
    ClearCaptionState();
}

// The clamp matters at the end of the fade: 252 would go to 258, which would spill out of the
// alpha byte when Render shifts it.
int CRaidDisplayBase::FadeIn(int alpha) const {
    const int a = m_bEvenStep ? alpha + 6 : static_cast<int>(static_cast<float>(alpha) + 6.375f);
    return std::min(a, 255);
}

// The cast drops the fraction after the subtraction, so display A goes from 255 to 248.625 and
// keeps 248. Near the end 3 would become -3, which the clamp turns into 0.
int CRaidDisplayBase::FadeOut(int alpha) const {
    const int a = m_bEvenStep ? alpha - 6 : static_cast<int>(static_cast<float>(alpha) - 6.375f);
    return std::max(a, 0);
}

void CRaidDisplayBase::Step(bool onResultMap) {
    if (m_nCaptionTimer > 0) {
        m_nBandAlpha = FadeIn(m_nBandAlpha);
        // The text waits for a full band, and takes its first step on the very frame the band gets
        // there.
        if (m_nBandAlpha == 255) m_nTextAlpha = FadeIn(m_nTextAlpha);
        // The hold runs down only with both alphas full. Reaching 0 would hide the caption at
        // once, so the timer jumps to -1, which selects the fade-out branch.
        if (m_nBandAlpha == 255 && m_nTextAlpha == 255 && --m_nCaptionTimer == 0) m_nCaptionTimer = -1;
    } else if (m_nCaptionTimer < 0) {
        m_nBandAlpha = FadeOut(m_nBandAlpha);
        m_nTextAlpha = FadeOut(m_nTextAlpha);
        // From -1 the count reaches -41 after 40 frames, and 0 then ends the drawing. Display A's
        // alphas are at 0 by then, while display B's stop at 255 - 40 * 6 = 15, so it is the timer
        // that hides the band.
        if (--m_nCaptionTimer < -kFadeOutFrames) m_nCaptionTimer = 0;
    }
    if (!m_nResultMode) return;
    m_nResultAlpha = FadeIn(m_nResultAlpha);
    // Runs before the counter is raised, so that frame 0 is seen. The counter also advances away
    // from the result map, so a player who arrives later gets no big explosion, but still the
    // repeating ones.
    if (m_nResultMode == 1 && onResultMap) ThrowParticles();
    // The equality gives one flash per SetResult, for either result mode and on whichever map the
    // player is.
    if (m_nResultFrame == kFlashFrame) {
        g_MyStage.m_bFlash = 1;
        g_MyStage.m_nFlashTime = 0;
    }
    ++m_nResultFrame;
}

// Paced by m_nResultFrame: one big explosion on frame 0, one to five small ones every 20 frames
// and a piece of debris every 4, so frame 0 throws all three kinds. It goes on for as long as Step
// calls it.
void CRaidDisplayBase::ThrowParticles() {
    CParticleManager* pm = g_pParticleManager;
    if (!pm) return;
    const int c = m_nResultFrame;
    jSprite* const* spr = m_apSprParticle;
    jMotion* const* mot = m_apMotParticle;
    if (c == 0 && spr[kBigExplosion] && mot[kBigExplosion])
        pm->AddEffect(1046, spr[kBigExplosion], mot[kBigExplosion], 0, m_Blast.bigX, m_Blast.bigY, 1, 0.0f, 0, false,
                      0, 0.0f, 0.0f, 0.0f, 1.0f, 1, true);
    if (c % 20 == 0 && spr[kExplosion] && mot[kExplosion]) {
        const int count = plat::Rand() % 5 + 1;
        for (int i = 0; i < count; ++i) {
            const int x = m_Blast.x + plat::Rand() % m_Blast.xSpread;
            const int y = m_Blast.y + plat::Rand() % m_Blast.ySpread;
            pm->AddEffect(1046, spr[kExplosion], mot[kExplosion], 0, static_cast<float>(x), static_cast<float>(y), 1,
                          0.0f, 0, false, 0, 0.0f, 0.0f, 0.0f, 1.5f, 1, true);
        }
    }
    if (c % 4 == 0 && spr[kDebris] && mot[kDebris] && g_pProject && g_pProject->GetMap()) {
        // Debris follows the camera, unlike the explosions, which have fixed places on the map. On
        // an 800 wide screen x runs from 100 left of the view to 99 past its right edge, so pieces
        // also drift in from the sides.
        const jMap& map = *g_pProject->GetMap();
        const int action = plat::Rand() % m_Blast.debrisActions;
        const int x = static_cast<int>(map.GetCameraX()) + plat::Rand() % (GetScreenWidth() + 200) - 100;
        const float y = map.GetCameraY() - static_cast<float>(m_Blast.debrisRise);
        pm->AddEffect(1045, spr[kDebris], mot[kDebris], action, static_cast<float>(x), y, 1, 10.0f, 0, false, 0, 1.0f,
                      10.0f, -1.0f, 1.0f, 1, false);
    }
}

void CRaidDisplayBase::Render() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    // Negative values count too, or the fade-out would not be seen.
    if (m_nCaptionTimer != 0) {
        // The caption font has to be selected before the width is measured, since the centring
        // depends on it; slot 0 is put back for later text.
        SelectFontSlot(kCaptionFont);
        const int width = g_pFontManager ? g_pFontManager->GetTextWidth(m_szCaption) : 0;
        g_sprFill.DrawStretch(0, 0, 200, W, 35, 1, static_cast<uint32_t>(m_nBandAlpha) << 24);
        if (m_nTextAlpha > 0 && g_pFontManager) {
            g_pFontManager->DrawText((W - width) / 2, 210, m_szCaption, 0x10001, 0.9f,
                                     static_cast<uint32_t>(m_nTextAlpha) << 24 | 0xFF6464u, 255, 0xFF000000u);
            g_pFontManager->Flush();
        }
        SelectFontSlot(0);
    }
    // Mode 1 draws frame 0 and any other non-zero mode frame 1. The alpha goes in the top byte
    // over white, so the picture keeps its own colours.
    if (m_nResultMode && m_pSprResult)
        m_pSprResult->DrawCenterEx(m_nResultMode == 1 ? 0 : 1, W / 2, H / 2, 1, 1.0f, 0.0f,
                                   static_cast<uint32_t>(m_nResultAlpha) << 24 | 0xFFFFFFu, 0.0f, 0.0f);
}

// With the music option off this returns without touching the track that is playing; it does not
// stop it.
void CRaidDisplayBase::PlayMusic(const char* file) {
    if (!g_pMSound || !IsOptionChecked(kOptionMusicCheck)) return;
    g_pMSound->PlayMusic(0, file, OptionSliderValue(kOptionMusicSlider), 1);
}

void CRaidDisplayBase::StopMusic() {
    if (g_pMSound) g_pMSound->StopMusic();
}

// Of the phases here, only display A's phase 1 sets the tint back to 255.
void CRaidDisplayBase::DimWorld() {
    g_MyStage.m_nWorldTintR = g_MyStage.m_nWorldTintG = g_MyStage.m_nWorldTintB = 125;
}

// --- display A: the first raid map ---

CRaidDisplayA::CRaidDisplayA() : CRaidDisplayBase(kArtA, kBlastA, false) {}

// Stores phase 1 without its music or tint, which come from SetPhase(1). The art stays loaded.
void CRaidDisplayA::Reset() {
    ClearCaptionAndResult();
    m_nPhase = 1;
}

// The frame counter must restart at 0, or the big explosion and the flash would not come again. A
// mode other than 1 or 2 sets no caption, and 0 takes the banner away.
void CRaidDisplayA::SetResult(int mode) {
    m_nResultMode = mode;
    m_nResultAlpha = m_nResultFrame = 0;
    if (mode == 1) {
        SetCaptionText(1111012, kCaptionFrames);
        g_MyStage.m_bCameraShake = 1;
    } else if (mode == 2) {
        SetCaptionText(1111035, kCaptionFrames);
    }
}

// Phase 3 leaves the tint as it was, normally the dimmed one from phase 2. Any phase outside 1 to
// 3 just stops the music and keeps the caption.
void CRaidDisplayA::SetPhase(int phase) {
    m_nPhase = phase;
    switch (phase) {
        case 1:
            g_MyStage.m_nWorldTintR = g_MyStage.m_nWorldTintG = g_MyStage.m_nWorldTintB = 255;
            PlayMusic("sound/bgm/BGM_raid1_1.mp3");
            break;
        case 2:
            DimWorld();
            SetCaptionText(1111009, kCaptionFrames);
            PlayMusic("sound/bgm/BGM_raid1_2.mp3");
            break;
        case 3:
            SetCaptionText(1111002, kCaptionFrames);
            PlayMusic("sound/bgm/BGM_raid1_3.mp3");
            break;
        default: StopMusic(); break;
    }
}

// The map test gates the particles alone; captions, banner and flash advance on every map.
void CRaidDisplayA::Update() { Step((g_nTheme == 23 && g_nStage == 17) || (g_nTheme == 35 && g_nStage == 3)); }

// --- display B: the second raid map and its four gauges ---

CRaidDisplayB::CRaidDisplayB() : CRaidDisplayBase(kArtB, kBlastB, true) {}

// Also zeroes the gauge maxima, so they have to be filled in again before SetGaugeMaxima, and Load
// must run before the display is used.
void CRaidDisplayB::Reset() {
    ClearCaptionAndResult();
    m_nResultFrame = 0;
    m_bActive = 0;
    m_nPhaseCounter = 0;
    for (int& v : m_anGaugeMax) v = 0;
    m_nState = 1;
    FreeGauges();
    Free();
}

void CRaidDisplayB::ClearCaption() { ClearCaptionState(); }

void CRaidDisplayB::Load() {
    CRaidDisplayBase::Load();
    for (int i = 0; i < kGauges; ++i) {
        m_aGauges[i].Reset();
        m_aGauges[i].Load(i == 0 ? u"bossgauge.spr" : u"BossGauge_small.spr");
    }
}

// Only mode 2 stops the boss clock here; for a victory SetPhase(3) does it.
void CRaidDisplayB::SetResult(int mode) {
    m_nResultMode = mode;
    m_nResultAlpha = m_nResultFrame = 0;
    if (mode == 1) {
        SetCaptionText(1064075, kCaptionFrames);
        g_MyStage.m_bCameraShake = 1;
    } else if (mode == 2) {
        SetCaptionText(1064076, kCaptionFrames);
        g_BossClock.m_bActive = 0;
    }
}

void CRaidDisplayB::SetPhase(int phase) {
    // Each phase's gauge that empties (-1 none), its caption, its music; the phases that
    // follow the three bosses count on, the others start the count over.
    struct Row {
        int phase, gauge, caption;
        bool counts;
        const char* music;
    };
    static constexpr Row kRows[] = {
        {0, 1, 1064079, true, "sound/bgm/BGM_raid1_1.mp3"},  {1, 2, 1064080, true, "sound/bgm/BGM_raid1_2.mp3"},
        {2, 3, 1064081, true, "sound/bgm/BGM_raid1_3.mp3"},  {3, 0, 1064082, false, "sound/bgm/BGM_raid1_3.mp3"},
        {10, -1, 1064077, false, "sound/bgm/BGM_change2.mp3"}, {11, -1, 1064078, false, "sound/bgm/BGM_raid1_1.mp3"},
    };
    const Row* row = nullptr;
    for (const Row& r : kRows)
        if (r.phase == phase) row = &r;
    // An unknown phase stops the music and leaves the tint, gauges, caption and phase count as
    // they are.
    if (!row) {
        StopMusic();
    } else {
        DimWorld();
        if (row->gauge >= 0) {
            CBossGauge& g = m_aGauges[row->gauge];
            // Subtracting the gauge's own target brings it to 0 whatever it held.
            g.AddValue(-static_cast<int>(g.GetTarget()));
        }
        // Phases 0, 1 and 2 in a row give 1, 2 and 3; phase 3 then sets the count to 0.
        m_nPhaseCounter = row->counts ? m_nPhaseCounter + 1 : 0;
        if (phase == 3) {
            g_MyStage.m_bCameraShake = 1;
            // SetResult puts up its own victory caption, which the row's caption below replaces,
            // so this call must stay ahead of it.
            SetResult(1);
            g_BossClock.m_bActive = 0;
        }
        SetCaptionText(row->caption, kCaptionFrames);
        PlayMusic(row->music);
    }
    // Keeps the count within 0 to 4: a fifth counted phase in a row wraps to 0.
    if (m_nPhaseCounter > 4) m_nPhaseCounter = 0;
}

void CRaidDisplayB::SetGaugeMaxima() {
    for (int i = 0; i < kGauges; ++i) m_aGauges[i].SetMax(m_anGaugeMax[i], 8);
}

void CRaidDisplayB::StartGauges() {
    for (CBossGauge& g : m_aGauges) g.StartFill(true);
}

void CRaidDisplayB::FreeGauges() {
    for (CBossGauge& g : m_aGauges) g.Free();
}

void CRaidDisplayB::Update() {
    for (CBossGauge& g : m_aGauges) g.Update();
    Step(g_nTheme == 35 && g_nStage == 3);
}

void CRaidDisplayB::Render() {
    // The large gauge lies on top, with the three small ones in a row 25 pixels below it, 182
    // apart.
    static constexpr int kAt[kGauges][2] = {{255, 9}, {255, 34}, {437, 34}, {619, 34}};
    for (int i = 0; i < kGauges; ++i) m_aGauges[i].Render(kAt[i][0], kAt[i][1]);
    CRaidDisplayBase::Render();
}

// --- the stage change ---

void EnterRaidMapB() {
    // Reset is not used here, as it would zero the maxima that SetGaugeMaxima reads below. Load
    // resets every gauge, so the maxima and the fill have to come after it.
    g_RaidDisplayB.ClearCaption();
    g_RaidDisplayB.Load();
    g_RaidDisplayB.SetGaugeMaxima();
    g_RaidDisplayB.StartGauges();
    g_BossClock.m_bActive = 1;
    g_BossClock.Load();
}

void LeaveRaidMapB() {
    // Free belongs to the base class and covers the art alone, so the gauges need their own call.
    g_RaidDisplayB.FreeGauges();
    g_RaidDisplayB.Free();
    g_BossClock.m_bActive = 0;
    g_BossClock.Free();
}

void EnterRaidMapA(int raidMaximum) {
    // This map's gauge is a global outside the display, so it is set up here; its maximum and fill
    // follow the load, as on the other map.
    g_RaidGauge.Reset();
    g_RaidGauge.Load(u"BossGauge.spr");
    g_RaidGauge.SetMax(raidMaximum, 8);
    g_RaidGauge.StartFill(true);
    g_BossClock.m_bActive = 1;
    g_BossClock.Load();
    g_RaidDisplayA.Reset();
    g_RaidDisplayA.Load();
}

void LeaveRaidMapA() {
    g_RaidGauge.Free();
    g_BossClock.m_bActive = 0;
    g_BossClock.Free();
    g_RaidDisplayA.Free();
}
