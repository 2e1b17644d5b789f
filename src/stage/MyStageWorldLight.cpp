// The world tint and the status darkness: one colour that multiplies every world layer,
// chosen each step from the map's and the local player's state by the first rule that holds.
#include <algorithm>

#include "core/MapNumbers.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CWhisperOfMonster.h"
#include "game/MyInfoState.h"
#include "protocol/CRaidDisplay.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

int g_anLightPulse[kLightPulses] = {};

namespace {
struct Tint {
    int& r;
    int& g;
    int& b;
    void All(int v) { r = g = b = v; }
    // Each channel above l drops by d; then every channel at or below l is l.
    void DarkenToward(int l, int d) {
        for (int* c : {&r, &g, &b}) {
            if (*c > l) *c -= d;
            if (*c <= l) *c = l;
        }
    }
    void Brighten(int d) {
        for (int* c : {&r, &g, &b}) *c = std::min(*c + d, 255);
    }
    void Add(int dr, int dg, int db) {
        r = std::min(r + dr, 255), g = std::min(g + dg, 255), b = std::min(b + db, 255);
    }
};

// One step of a pulse that starts rising: up while red is below 255, down while red is above
// `low`; the step that finds the turning value only turns.
void RisingPulse(int& flag, Tint& t, int low, int dr, int dg, int db) {
    if (flag == 0) {
        if (t.r < 255)
            t.Add(dr, dg, db);
        else
            flag = 1;
    } else {
        if (t.r > low)
            t.r -= dr, t.g -= dg, t.b -= db;
        else
            flag = 0;
    }
}

// The castle glow: one channel held at 255, the other two swing between 180 and 255 by 3,
// starting downwards.
void CastleGlow(int& flag, int& fixed, int& a, int& b) {
    if (flag == 0) {
        if (a > 180 && b > 180)
            fixed = 255, a -= 3, b -= 3;
        else
            flag = 1;
    } else {
        if (a >= 255 && b >= 255) {
            flag = 0;
        } else {
            fixed = 255;
            a = std::min(a + 3, 255), b = std::min(b + 3, 255);
        }
    }
}

bool FirstFourTaken(const CEventBoard& board) {
    for (int i = 0; i < 4; ++i)
        if (board.m_abyObjective[i] != 2) return false;
    return true;
}
}  // namespace

void MyStage::UpdateWorldLight(int mode) {
    NoteStep("UpdateWorldLight");
    if (!g_pProject || !g_pProject->GetMap()) return;
    Tint t{m_nWorldTintR, m_nWorldTintG, m_nWorldTintB};
    const int theme = g_nTheme, stage = g_nStage;

    // 1. A darkening status of the local player.
    const uint8_t status = g_MyInfoState.m_byCharState;
    if (status == 3 || status == 12 || status == 67) {
        if (!m_bStatusDarkness && g_MyInfoState.m_bShowEffectsOverride) {
            m_nDarknessIndex = 0;
            m_fDarknessAlpha = 255.0f;
            m_bStatusDarkness = 1;
            return;
        }
        if (!g_MyInfoState.m_bShowEffectsOverride) {
            m_fDarknessAlpha = 225.0f;
            if (mode == 0)
                t.All(20);
            else
                t.DarkenToward(20, 8);
            return;
        }
    }
    // 2. The castle war's main field glows in the colour of the side that took the fifth
    // objective, and dims once the first four fall.
    if (theme == 10 && (stage == 32 || stage == 37)) {
        const CEventBoard& a = m_EventBoardA;
        if (a.m_abyObjective[4] == 2) {
            int& flag = g_anLightPulse[kPulseCastle];
            if (a.m_byOwnerSide == 0)
                t.Brighten(3);
            else if (a.m_byOwnerSide == 2)
                CastleGlow(flag, t.r, t.g, t.b);
            else if (a.m_byOwnerSide == 1)
                CastleGlow(flag, t.b, t.r, t.g);
        } else if (FirstFourTaken(a)) {
            t.DarkenToward(120, 4);
        }
        return;
    }
    // 3. The side battles.
    if (theme == 11 && (stage == 32 || stage == 37 || stage == 42 || stage == 47) && FirstFourTaken(m_EventBoardB)) {
        t.DarkenToward(120, 4);
        return;
    }
    // 4. Dimmed matches.
    const bool duel = m_bDuel && m_PVP.m_nState == -2 && theme != 102;
    const bool gt = IsLeagueArenaMap2() && g_GtEvent.m_nState == 4 && g_GtEvent.m_dwElapsed > 5000;
    const bool league = IsLeagueArenaMap() && (g_PvpLeague.m_nState == 3 || g_PvpLeague.m_nState == 5);
    if (duel || gt || league) {
        if (mode == 0)
            t.All(120);
        else
            t.DarkenToward(120, 4);
        return;
    }
    // 5. A special control state of the local player.
    if (m_pMyPlayer && m_pMyPlayer->m_nControlState > 0) {
        RisingPulse(g_anLightPulse[kPulseControl], t, 220, 1, 3, 3);
        return;
    }
    // 6. The castle's dim light, until the darker background is in.
    if (m_bDimLight) {
        for (int* c : {&t.r, &t.g, &t.b})
            if (*c > 120) *c -= 12;
        if (t.r <= 120 || t.g <= 120 || t.b <= 120) {
            ReloadBackground();
            m_bDimLight = 0;
            m_bDimLightPending = 0;
        }
        return;
    }
    // 7. The event lobby pulses while the event runs.
    if (IsWhisperOfMonsterLobby(theme, stage)) {
        if (g_WhisperOfMonster.m_nPhase == 1 && g_WhisperOfMonster.m_nSubState == 1)
            RisingPulse(g_anLightPulse[kPulseLobby], t, 200, 1, 3, 3);
        return;
    }
    // 8. Dungeons pulse red, but for the three white halls.
    if (IsDungeonTheme(theme)) {
        if (theme == 1961 && stage >= 1 && stage <= 3)
            t.All(255);
        else
            RisingPulse(g_anLightPulse[kPulseDungeon], t, 200, 1, 3, 3);
        return;
    }
    // 9. The big-hit banner flashes.
    if (m_bBigHit && m_nBigHitTime > 120 && !m_bFadePanel) {
        RisingPulse(g_anLightPulse[kPulseBigHit], t, 100, 3, 3, 3);
        return;
    }
    // 10. The fading panel darkens the world.
    if (m_bFadePanel && m_nFadePanelTime > 40) {
        for (int* c : {&t.r, &t.g, &t.b}) *c = std::max(*c - 2, 100);
        return;
    }
    // 11. The raid bosses' moods.
    if ((theme == 23 && (stage == 16 || stage == 17)) || (theme == 35 && (stage == 2 || stage == 3))) {
        const int a = theme == 23 ? g_RaidDisplayA.m_nPhase : 0, b = g_RaidDisplayB.m_nPhaseCounter;
        if (a == 1 || b == 1)
            t.All(std::max(t.r - 5, 125));
        else if (a == 2 || b == 2)
            t.All(std::min(t.r + 5, 255));
        else if (a == 4 || b == 3)
            RisingPulse(g_anLightPulse[kPulseRaid], t, 200, 3, 1, 1);
        return;
    }
    // 12. The blood room brightens with its countdown.
    if (theme == 23 && stage == 15) {
        const float share = static_cast<float>(m_nBloodRoomCountdown) / 76800.0f;
        t.All(static_cast<int>(125.0f + 130.0f * share));
        return;
    }
    // 13. Back to white.
    if (mode == 0) {
        t.All(255);
        return;
    }
    for (int* c : {&t.r, &t.g, &t.b}) {
        if (*c < 255) *c += 8;
        if (*c > 255) *c = 255;
    }
}
