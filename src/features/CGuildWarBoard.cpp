/*
 * Runs the guild war score board and a queue of banners that play one after another, all timed by
 * counting Update calls. The Queue functions append banners that the list owns; Update works only
 * on the front one, triggers its StartAction on the first step, leads it through its phases and
 * removes it. The two parts meet in the banner kinds: starting kind 0 clears the scores and fades
 * the board in, and removing kind 2 or 3 fades it out.
 */
#include "features/CGuildWarBoard.h"

#include <algorithm>
#include <new>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/UILoaders.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

CGuildWarBoard g_GuildWarBoard;

namespace {

// Phase lengths in update steps; after the last the banner is removed.
constexpr int kTwoNamePhases[] = {160, 120, 40, 120, 40};
constexpr int kOneNamePhases[] = {160, 40, 120, 40};

// A null source gives an empty name, and a longer one is cut to kNameChars - 1 so that the
// terminator fits.
void CopyName(char16_t (&dst)[GuildWarBanner::kNameChars], const char16_t* src) {
    int i = 0;
    if (src)
        for (; i < GuildWarBanner::kNameChars - 1 && src[i]; ++i) dst[i] = src[i];
    dst[i] = 0;
}

int PhaseCount(int kind) { return kind == 3 ? 4 : 5; }
// Has no range check of its own; the phase must be below PhaseCount, which Update tests first.
int PhaseLength(int kind, int phase) { return kind == 3 ? kOneNamePhases[phase] : kTwoNamePhases[phase]; }
bool Accelerated(int kind, int phase) { return kind == 3 ? phase == 0 : phase <= 1; }

}  // namespace

CGuildWarBoard::CGuildWarBoard() { Reset(); }

CGuildWarBoard::~CGuildWarBoard() {
    for (GuildWarBanner* b : m_Banners) delete b;
}

bool CGuildWarBoard::LoadSprite() { return m_Sprite.Load(UIPathByName(u"GuildWarUI.spr")); }

void CGuildWarBoard::Reset() {
    m_bShown = 0;
    m_szFirst[0] = m_szSecond[0] = 0;
    // The list holds raw pointers, so the banners must be deleted before it is cleared.
    for (GuildWarBanner* b : m_Banners) delete b;
    m_Banners.clear();
    m_nPopFirst = m_nPopSecond = 0;
    m_nPrevFirst = m_nPrevSecond = m_nFirst = m_nSecond = 0;
    m_nFadeIn = m_nFadeOut = 0;
}

void CGuildWarBoard::SetNames(const char16_t* first, const char16_t* second) {
    CopyName(m_szFirst, first);
    CopyName(m_szSecond, second);
}

void CGuildWarBoard::SetScores(int first, int second) {
    // The old scores move to the previous pair before being overwritten. Both pop counters restart
    // even if a score is unchanged.
    m_nPrevFirst = m_nFirst, m_nPrevSecond = m_nSecond;
    m_nFirst = first, m_nSecond = second;
    m_nPopFirst = m_nPopSecond = kPopSteps;
}

void CGuildWarBoard::Show(bool show) {
    if (show) {
        m_nFadeIn = kFadeSteps, m_nFadeOut = 0, m_bShown = 1;
    } else {
        // The board stays marked as shown during the fade-out; Update clears the mark when the
        // counter reaches 0.
        m_nFadeOut = kFadeSteps, m_nFadeIn = 0;
    }
}

void CGuildWarBoard::Queue(int kind, const char16_t* first, const char16_t* second) {
    auto* b = new (std::nothrow) GuildWarBanner;
    // If memory runs out, the banner is dropped without a message.
    if (!b) return;
    CopyName(b->szFirst, first);
    CopyName(b->szSecond, kind == 3 ? nullptr : second);
    b->nKind = kind;
    b->nPhase = 0;
    // Phase 0 takes its length here; Update looks up lengths from phase 1 on.
    b->nDuration = b->nCounter = kOpenSteps;
    b->nSpeed = 0;
    b->bFirst = 1;
    m_Banners.push_back(b);
}

void CGuildWarBoard::QueueWarStart(const char16_t* first, const char16_t* second) { Queue(0, first, second); }
void CGuildWarBoard::QueueWarEnd(const char16_t* first, const char16_t* second) { Queue(1, first, second); }
void CGuildWarBoard::QueueResultPair(const char16_t* first, const char16_t* second) { Queue(2, first, second); }
void CGuildWarBoard::QueueResultSingle(const char16_t* name) { Queue(3, name, nullptr); }

void CGuildWarBoard::StartAction(const GuildWarBanner& b) {
    switch (b.nKind) {
        case 0: {
            jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
            if (pet && pet->m_bActive) {
                g_MyInfoState.ToggleRidePet(true);
                pet->SetMode(1);
                g_MyStage.WritePetStateDebug(7);
            }
            g_MyInfoState.m_nGuildWarState = 2;
            if (g_pMyPlayer && g_pMyPlayer->m_bMarker == 1) g_pMyPlayer->DeleteAttachment1();
            g_MyStage.PlayWarMusic();
            SetScores(0, 0);
            Show(true);
            PlayEffectSound(483, u"sound/ETC/divination1.wav");
            break;
        }
        case 1: g_MyStage.PlayStageBGM(g_nTheme, g_nStage); break;
        default: break;
    }
}

void CGuildWarBoard::RemoveFront() {
    GuildWarBanner* b = m_Banners.front();
    // Taken off the list first but deleted last, because its kind is still read in between.
    m_Banners.erase(m_Banners.begin());
    if (b) {
        if (b->nKind == 1) g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
        if (b->nKind == 2 || b->nKind == 3) Show(false);
    }
    delete b;
}

void CGuildWarBoard::Update() {
    if (m_nPopFirst > 0) --m_nPopFirst;
    if (m_nPopSecond > 0) --m_nPopSecond;
    if (m_nFadeOut > 0 && --m_nFadeOut == 0) {
        // The scores are cleared only now, so they do not jump to 0 while the board is still
        // fading.
        SetScores(0, 0);
        m_bShown = 0;
    }
    if (m_nFadeIn > 0) --m_nFadeIn;
    if (m_Banners.empty()) return;
    GuildWarBanner* b = m_Banners.front();
    // A null or unknown entry is dropped before its kind can choose a phase table.
    if (!b || b->nKind < 0 || b->nKind > 3) return RemoveFront();
    if (b->bFirst) {
        b->bFirst = 0;
        StartAction(*b);
    }
    // Speed makes the counter fall faster: an accelerated phase of 120 goes 119, 118, 116, 114,
    // 111. The limit at 0 absorbs the overshoot of the last step.
    b->nCounter = std::max(0, b->nCounter - 1 - b->nSpeed / 2);
    if (b->nCounter > 0) {
        if (Accelerated(b->nKind, b->nPhase)) ++b->nSpeed;
        return;
    }
    b->nSpeed = 0;
    // The count is checked before the table is read: kind 3 is removed when its phase reaches 4.
    if (++b->nPhase >= PhaseCount(b->nKind)) return RemoveFront();
    b->nDuration = b->nCounter = PhaseLength(b->nKind, b->nPhase);
}
