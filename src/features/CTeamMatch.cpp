/*
 * Keeps the state of a team match: phase, faction, scores, and the counters that time the banner,
 * the fades and the exit. OnState and LeaveMatch change the phase, UpdateStep runs the counters
 * down one per call, and Reset returns everything to its idle values. Map tests rest on the
 * current theme and stage.
 */
#include "features/CTeamMatch.h"

#include "core/MapNumbers.h"
#include "media/device/jSprite.h"

int32_t g_nTeamMatchMode = 0;
CTeamMatch g_TeamMatch;

namespace {
// Stops at zero and leaves negative values alone, so a counter idle at -1 stays idle.
void CountDown(int32_t& n) {
    if (n > 0) --n;
}
}  // namespace

CTeamMatch::CTeamMatch() { Reset(); }

CTeamMatch::~CTeamMatch() { delete m_pSprite; }

bool CTeamMatch::IsMatchMap(int kind, int theme, int stage) {
    if (kind != 0 && kind != 1) return false;
    return (theme == 10 || theme == 15) && stage >= 21 && stage <= 28;
}

bool CTeamMatch::IsMatchMap(int kind) { return IsMatchMap(kind, g_nTheme, g_nStage); }

void CTeamMatch::Reset() {
    m_nSide = m_nPhase = m_nBanner = m_nJoinState = m_nFaction = -1;
    for (auto& name : m_szSideName) name[0] = 0;
    m_bShown = 0;
    m_nTimer = -1;
    m_nTimer2 = 0;
    m_nCountdownA = m_nCountdownB = -1;
    m_nExitTicks = -1;
    m_nResult = -1;
    g_nTeamMatchMode = 0;
    ClearFades();
}

void CTeamMatch::ClearFades() {
    m_bBanner = 0;
    m_nBannerIn = m_nBannerOut = 0;
    for (int i = 0; i < 2; ++i)
        m_anFade[i] = m_anPrevScore[i] = m_anScore[i] = m_anFade2[i] = m_anPrevScore2[i] = m_anScore2[i] = 0;
}

void CTeamMatch::OnState(int32_t faction, int32_t phase) {
    m_nPhase = phase;
    // Phase 100 ends in Reset, which puts the phase back to -1. The faction is stored afterwards
    // because Reset would wipe it.
    if (phase == 100) Reset();
    m_nFaction = faction;
}

void CTeamMatch::UpdateStep() {
    if (IsMatchMap(0)) {
        for (int i = 0; i < 2; ++i) CountDown(m_anFade[i]), CountDown(m_anFade2[i]);
        // The banner is switched off once, on the step where its counter goes from 1 to 0.
        if (m_nBannerOut > 0 && --m_nBannerOut == 0) m_bBanner = 0;
        CountDown(m_nExitTicks);
    }
    CountDown(m_nBannerIn);
}

void CTeamMatch::LeaveMatch(int side, int) {
    ++m_nLeaves;
    constexpr int kSideTheme[2] = {10, 15};
    // A negative side is worked out from the theme, 10 giving 0 and 15 giving 1. On any other
    // theme only the leave count changes.
    if (side < 0) side = g_nTheme == kSideTheme[0] ? 0 : g_nTheme == kSideTheme[1] ? 1 : -1;
    if (side < 0 || side > 1) return;
    if (g_nTheme == kSideTheme[side]) m_nPhase = 0;
}
