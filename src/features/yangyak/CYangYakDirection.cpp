// The YangYak presentation's state: loading, the starts, and the per-step updates of the
// message box, the picture story, the title and the two timed sequences.
#include "features/yangyak/CYangYakDirection.h"

#include <cstring>
#include <limits>

#include "core/ScreenSize.h"
#include "features/CGtEvent.h"
#include "features/OverlayDialogs.h"
#include "features/ScreenObject.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Takes the pointer by reference, so the member itself becomes null and a repeated Release does
// nothing. The class must be fully defined where this is used, or delete would not run its
// destructor.
template <class T>
void FreeYangYakPart(T*& p) {
    delete p;
    p = nullptr;
}

const char16_t* YangYakText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// Starting width of the story's line, before it jumps to the full screen width.
constexpr int kYangYakNarrowBar = 158;

}  // namespace

// Nulls the sprite pointers without deleting them, so it belongs where nothing is loaded, as in
// the constructor; otherwise Release has to come first. Frame numbers start at -1, which
// DrawMessage reads as "no illustration".
void CYangYakDirection::Reset() {
    m_bMsgVisible = m_bDirActive = 0;
    m_nMsgWidth = m_nTextX = 0;
    m_bMsgAutoClose = 0;
    m_nMsgHold = m_nMsgAlpha = m_nTextAlpha = m_nMsgPhase = 0;
    m_nIllustFrame = m_nNameFrame = m_nPlateFrame = -1;
    m_nBarWidth = 0;
    m_byIllustDir = 0;
    m_nDirState = m_nDirSub = m_nDirCounter = m_nPage = 0;
    m_pDirectionSprite = m_pMessageSprite = m_pIllustSprite = m_pNameSprite = m_pPlateSprite = nullptr;
    m_pTitleSprite = nullptr;
    m_pTitleMotion = nullptr;
    m_pTitle = nullptr;
    std::memset(m_szMsg, 0, sizeof m_szMsg);
    m_bSeqActive = 0;
    m_nSeqTimer = m_nSeqStep = m_nSeq2Step = m_nSeq2Timer = 0;
    std::memset(m_szSeq2Text, 0, sizeof m_szSeq2Text);
}

void CYangYakDirection::LoadSprites() {
    LoadSpriteByName(m_pDirectionSprite, u"Yangyak_Direction.spr");
    LoadSpriteByName(m_pMessageSprite, u"Yangyak_Message.spr");
    LoadSpriteByName(m_pIllustSprite, u"InDun_ILLUST.spr");
    LoadSpriteByName(m_pNameSprite, u"InDun_NAME.spr");
    LoadSpriteByName(m_pPlateSprite, u"InDun_NAMEBG.spr");
    LoadUIAnimation(m_pTitleSprite, u"yangyak_title.spr", m_pTitleMotion, u"yangyak_title.mot");
    // The title object needs both parts. Without it m_pTitle stays null, and Update then skips the
    // timed sequences as well as the title.
    if (m_pTitleSprite && m_pTitleMotion) {
        FreeYangYakPart(m_pTitle);
        m_pTitle = MakeScreenObject(m_pTitleSprite, m_pTitleMotion, true, true, false);
    }
}

void CYangYakDirection::Release() {
    // The title object refers to its sprite and motion: it goes first.
    FreeYangYakPart(m_pTitle);
    FreeYangYakPart(m_pDirectionSprite);
    FreeYangYakPart(m_pMessageSprite);
    FreeYangYakPart(m_pIllustSprite);
    FreeYangYakPart(m_pNameSprite);
    FreeYangYakPart(m_pPlateSprite);
    FreeYangYakPart(m_pTitleSprite);
    FreeYangYakPart(m_pTitleMotion);
}

// Swaps the graphics but leaves the message, story and sequence counters alone, so a running
// message or story carries on where it was.
void CYangYakDirection::Reload() {
    Release();
    LoadSprites();
}

// Replaces whatever message is showing and starts again from phase 1 with everything transparent.
// The hold counts update steps from the moment the text is fully visible, and matters only when
// autoClose is non-zero.
void CYangYakDirection::StartMessage(int illustFrame, int nameFrame, int hold, int plateFrame, uint8_t illustDir,
                                     const char16_t* text, uint8_t autoClose) {
    m_nIllustFrame = illustFrame;
    m_nNameFrame = nameFrame;
    m_nMsgHold = hold;
    m_nPlateFrame = plateFrame;
    m_byIllustDir = illustDir;
    m_bMsgAutoClose = autoClose;
    plat::WcsCopy(m_szMsg, text ? text : u"");
    m_nMsgPhase = 1;
    m_nMsgWidth = m_nMsgAlpha = m_nTextAlpha = 0;
    // Text starts at 295 to clear an illustration on the left, and at 80 when there is none or
    // when direction 255 puts it on the right.
    m_nTextX = (illustFrame == -1 || illustDir == 255) ? 80 : 295;
    m_bMsgVisible = 1;
}

// The counter must restart at 0, because the whole story is timed by exact counter values. It
// shows four pages from firstPage on, as NextPage runs at steps 265, 490 and 730.
void CYangYakDirection::StartDirection(int firstPage) {
    m_nDirState = 1;
    m_nDirSub = 1;
    m_bDirActive = 1;
    m_nDirCounter = 0;
    m_nBarWidth = kYangYakNarrowBar;
    m_nPage = firstPage;
}

void CYangYakDirection::StartTitle() {
    if (m_pTitle) m_pTitle->m_bActive = true;
}

// Leaves m_nSeq2Timer as it is, so a delay has to be set separately; with the timer at 0 the
// message starts in the next Update.
void CYangYakDirection::SetSeq2Text(const char16_t* text) {
    plat::WcsCopy(m_szSeq2Text, text ? text : u"");
    m_nSeq2Step = 2;
}

// The story and the message advance before the sequences do, so anything a sequence starts here
// takes its first step in the next Update. On the excluded map all of it stands still, counters
// included.
void CYangYakDirection::Update() {
    if (IsLeagueArenaMap2()) return;
    UpdateDirection();
    UpdateMessage();
    if (!m_pTitle) return;
    UpdateSequences();
    UpdateTitle();
    // The timer runs only while a step is set. Step 2 shows the text, step 3 waits out another 321
    // updates before the sequence goes idle at 0.
    if (m_nSeq2Step != 0 && --m_nSeq2Timer < 0) {
        if (m_nSeq2Step == 2) {
            StartMessage(4, 44, 320, 5, 0, m_szSeq2Text, 1);
            m_nSeq2Step = 3;
            m_nSeq2Timer = 320;
        } else if (m_nSeq2Step == 3) {
            m_nSeq2Step = 0;
        }
    }
}

// Runs message, story, pause and closing message as steps 2, 3, 4 and 5, then returns to 0. Step 4
// has no case in the switch: it waits for the story to end, not for the timer, which keeps falling
// below zero meanwhile and is set afresh for step 5.
void CYangYakDirection::UpdateSequences() {
    if (!m_bSeqActive || m_nSeqStep == 0) return;
    if (--m_nSeqTimer < 0) {
        switch (m_nSeqStep) {
        case 2:
            StartMessage(-1, 7, 480, 5, 0, YangYakText(1064083), 1);
            m_nSeqStep = 3;
            m_nSeqTimer = 560;
            break;
        case 3:
            // Gives 0, 4 or 8, the first page of one of three sets of four.
            StartDirection(plat::Rand() % 3 * 4);
            m_nSeqStep = 4;
            break;
        case 5:
            StartMessage(-1, 7, 480, 5, 0, YangYakText(1064084), 1);
            m_nSeqTimer = 0;
            m_nSeqStep = 0;
            break;
        default: break;
        }
    }
    if (m_nSeqStep == 4 && !m_bDirActive) {
        m_nSeqTimer = 80;
        m_nSeqStep = 5;
    }
}

// Update has already checked that m_pTitle exists. Action 0 leads into action 1, and after the
// last frame of that the object is rewound to action 0, frame 0, so the next StartTitle plays from
// the beginning.
void CYangYakDirection::UpdateTitle() {
    jObject* t = m_pTitle;
    if (!t->m_bActive) return;
    t->Update();
    t->SetPos(GetScreenWidth() / 2, GetScreenHeight() / 2 - OverlayFrameHeight(m_pTitleSprite, 0) / 2);
    if (t->GetAction() == 0 && t->GetFrameDelay() <= 1) {
        // The else keeps both transitions from happening in one step, so action 1 gets at least
        // one update of its own.
        t->SetAction(1);
    } else if (t->GetAction() == 1 && t->IsLastFrame() && t->GetFrameDelay() <= 1) {
        t->SetAction(0);
        t->SetFrame(0);
        t->m_bActive = false;
    }
}

// Phase 1 slides the box in, phase 2 fades in the text, phase 3 holds and fades out, and 0 is
// idle.
void CYangYakDirection::UpdateMessage() {
    if (!m_pIllustSprite || !m_pNameSprite || !m_pPlateSprite || !m_bMsgVisible) return;
    switch (m_nMsgPhase) {
    case 1: {
        // Frame 0 sets the slide distance whichever illustration is shown, and DrawMessage uses
        // the same width. With 400, the width reaches 420 after 14 steps, and the 15th sets it
        // back to 400 and moves to phase 2.
        const int full = OverlayFrameWidth(m_pIllustSprite, 0);
        if (full <= m_nMsgWidth) {
            m_nMsgWidth = full;
            m_nMsgPhase = 2;
        } else {
            m_nMsgWidth += 30;
        }
        m_nMsgAlpha = m_nMsgAlpha + 25 > 255 ? 255 : m_nMsgAlpha + 25;
        break;
    }
    case 2:
        m_nTextAlpha += 30;
        if (m_nTextAlpha >= 255) {
            m_nTextAlpha = 255;
            m_nMsgPhase = 3;
        }
        break;
    case 3:
        // Without auto-close the message stays up until another one replaces it or m_bMsgVisible
        // is cleared from outside.
        if (!m_bMsgAutoClose) break;
        if (--m_nMsgHold < 0) {
            m_nMsgAlpha -= 30;
            m_nTextAlpha -= 30;
            // Both values must drop below zero, which takes nine steps from 255 (255 - 270 = -15).
            // One may get there earlier than the other, so drawing has to clamp them.
            if (m_nMsgAlpha < 0 && m_nTextAlpha < 0) {
                m_nMsgAlpha = m_nTextAlpha = 0;
                m_nMsgPhase = 0;
                m_bMsgVisible = 0;
            }
        }
        break;
    default: break;
    }
}

void CYangYakDirection::UpdateDirection() {
    if (!m_pDirectionSprite || !m_pMessageSprite || !m_bDirActive) return;
    // Both machines see the same counter value, state first. They compare it for equality, so it
    // must rise by exactly one per step: a skipped value would leave the story stuck in its state.
    const int n = ++m_nDirCounter;
    UpdateDirectionState(n, GetScreenWidth());
    UpdateDirectionSub(n);
}

// Moves between the panel layouts that DrawDirection draws. States 3, 6 and 10 have no exit here;
// UpdateDirectionSub ends them. The whole run lasts 966 steps, from state 1 to the clearing of
// m_bDirActive.
void CYangYakDirection::UpdateDirectionState(int n, int W) {
    switch (m_nDirState) {
    case 1:
        if (n == 5) m_nBarWidth = W;
        if (n == 10) m_nDirState = 2;
        break;
    case 2: if (n == 13) m_nDirState = 3; break;
    case 3: if (n == 20 || n == 485) m_nDirSub = 1; break;
    case 4:
        if (n == 245) m_nBarWidth = W;
        if (n == 250) m_nDirState = 5;
        break;
    case 5: if (n == 255) m_nDirState = 6; break;
    case 6: if (n == 260) m_nDirSub = 5; break;
    case 7:
        m_nBarWidth = W;
        if (n == 710) m_nDirState = 8;
        break;
    case 8: if (n == 715) m_nDirState = 9; break;
    case 9:
        if (n == 720) m_nBarWidth = kYangYakNarrowBar;
        if (n == 725) m_nDirState = 10, m_nDirSub = 5;
        break;
    case 11:
        m_nBarWidth = W;
        if (n == 950) m_nDirState = 12;
        break;
    case 12: if (n == 955) m_nDirState = 13; break;
    case 13:
        if (n == 960) m_nBarWidth = kYangYakNarrowBar;
        if (n == 965) m_nDirState = 14;
        break;
    case 14: m_bDirActive = 0; break;
    default: break;
    }
}

// A page past the last frame draws nothing; the count only must not wrap.
void CYangYakDirection::NextPage() {
    if (m_nPage < std::numeric_limits<int32_t>::max()) ++m_nPage;
}

// Animates the speech panel: 1 to 4 for the upper one, 5 to 8 for the lower. The cycle is run
// through twice, and the two counter values in a case belong to the first and second pass, such as
// 25 and 490.
void CYangYakDirection::UpdateDirectionSub(int n) {
    switch (m_nDirSub) {
    case 1:
        if (n == 25) m_nDirSub = 2;
        if (n == 490) NextPage(), m_nDirSub = 2;
        break;
    case 2: if (n == 30 || n == 495) m_nDirSub = 3; break;
    case 3: if (n == 35 || n == 500) m_nDirSub = 4; break;
    case 4:
        // First pass: hands over to the lower panel. On the second pass, which enters at 500, only
        // the test for 705 can match.
        if (n == 240) m_nDirSub = 5, m_nDirState = 4, m_nBarWidth = kYangYakNarrowBar;
        if (n == 705) m_nDirState = 7;
        break;
    case 5: if (n == 265 || n == 730) NextPage(), m_nDirSub = 6; break;
    case 6: if (n == 270 || n == 735) m_nDirSub = 7; break;
    case 7: if (n == 275 || n == 740) m_nDirSub = 8; break;
    case 8:
        if (n == 480) m_nDirState = 3, m_nDirSub = 1;
        if (n == 945) m_nDirState = 11;
        break;
    default: break;
    }
}

int CYangYakDirection::PlanPetals(int W, int H, int cameraX, int cameraY, YangYakPetal out[3]) {
    // Drawn before the one-in-four test, so it uses up a random number even when no petal follows.
    // Reordering the draws would change the results for a given seed.
    const int effect = 155 + plat::Rand() % 6;
    if (plat::Rand() % 4 != 0) return 0;
    // One set of motion values is shared by all petals of the step: sway 0.6 to 1.5 either way,
    // fall 1.5 to 2.4, drift 0.12 to 0.3, spin about 2.3 to 5.3.
    float sway = static_cast<float>(6 + plat::Rand() % 10) / 10.0f;
    if (plat::Rand() % 2 == 0) sway = -sway;
    const float fall = static_cast<float>(15 + plat::Rand() % 10) / 10.0f;
    const float drift = static_cast<float>(1 + plat::Rand() % 10) / 50.0f + 0.1f;
    const float spin = static_cast<float>(1 + plat::Rand() % 10) / 3.0f + 2.0f;
    // A screen narrower than the spread draws from a range of one, never a modulo by zero.
    const auto below = [](int n) { return plat::Rand() % (n > 0 ? n : 1); };
    const auto petal = [&](float x, float y, int variant) {
        YangYakPetal p;
        p.effect = effect, p.x = x, p.y = y, p.variant = variant;
        p.sway = sway, p.fall = fall, p.drift = drift, p.spin = spin;
        return p;
    };
    int n = 0;
    const int x0 = cameraX + below(W);
    // May start up to 200 above the view; at a height of 768 the offset runs from -200 to 567.
    const int y0 = cameraY + below(H) - 200;
    out[n++] = petal(static_cast<float>(x0), static_cast<float>(y0), plat::Rand() % 3);
    // One time in four two more petals start just outside the view, up to 100 beyond the left edge
    // and up to 99 beyond the right. At a height of 768 their vertical offset lies between 200 and
    // 667.
    if (plat::Rand() % 4 == 0) {
        const int x1 = cameraX + plat::Rand() % 100 - 100;
        const int y1 = cameraY + below(H - 300) + 200;
        out[n++] = petal(static_cast<float>(x1), static_cast<float>(y1), 2);
        const int x2 = W + cameraX + plat::Rand() % 100;
        const int y2 = cameraY + below(H - 300) + 200;
        out[n++] = petal(static_cast<float>(x2), static_cast<float>(y2), 2);
    }
    return n;
}

void CYangYakDirection::SpawnPetals() {
    int cameraX = 0, cameraY = 0;
    if (g_pProject && g_pProject->GetMap()) {
        const RECT& view = g_pProject->GetMap()->GetViewRect();
        cameraX = view.left, cameraY = view.top;
    }
    YangYakPetal petals[3];
    // Planned before the manager is checked, so the random draws are the same whether or not the
    // petals can be shown.
    const int n = PlanPetals(GetScreenWidth(), GetScreenHeight(), cameraX, cameraY, petals);
    if (!g_pParticleManager) return;
    for (int i = 0; i < n; ++i) {
        const YangYakPetal& p = petals[i];
        g_pParticleManager->AddEffect(1026, GetEffectSprite(p.effect), GetEffectMotion(p.effect), 0, p.x, p.y, 1,
                                      p.drift, static_cast<uint32_t>(p.variant), true, 0, p.sway, p.fall, p.spin,
                                      1.0f, 1, false);
    }
}
