// The server war's values, map tests, messages, per-step counters and join rules.
#include "features/CChaosServerWar.h"

#include <cstring>

#include "core/ChannelState.h"
#include "core/MapNumbers.h"
#include "features/CChaosWar.h"
#include "features/PunishedList.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/GuiUtilities.h"
#include "features/QuestTrackerVisibility.h"
#include "world/jMap.h"
#include "world/jProject.h"

// Keeps the values of one war and decides who may join it. The message handlers copy fixed offsets
// of a received record into the members, and each drops a null or short record before changing
// anything. Update then counts down the gain ticks and steps the banners from the flags that
// OnResult raised. OnClick runs the join rules and ends in a question, a notice or nothing, while
// SendJoinRequest sends the request itself. ResetValues restores the values; Release also frees
// the owned objects.
CChaosServerWar g_ChaosServerWar;

namespace serverwar {

constexpr int kWarChannelIndex = 8, kWarChannelShown = 9, kBracketCap = 99999, kGainTicks = 80;

}  // namespace serverwar

CChaosServerWar::CChaosServerWar() { ResetValues(); }

CChaosServerWar::~CChaosServerWar() { Release(); }

// Lobbies and fields share themes 301-310 and the stage tells them apart: theme 305 is a lobby at
// stage 0, a field at stage 2 and neither at stage 4.
bool CChaosServerWar::IsWarLobby(int theme, int stage) { return theme >= 301 && theme <= 310 && stage == 0; }

bool CChaosServerWar::IsWarMap(int theme, int stage) { return theme >= 301 && theme <= 310 && stage >= 1 && stage <= 3; }

// Touches values only and leaves the owned pointers alone, because Release calls it before
// deleting them. The constructor needs it too, since m_anPunished has no initialiser of its own.
void CChaosServerWar::ResetValues() {
    m_nState = 0;
    std::memset(m_anBracketCount, 0, sizeof m_anBracketCount);
    m_abFull[0] = m_abFull[1] = 0;
    m_bHover = 0;
    m_bCanJoin = 1;
    // -1 marks a free slot; ClearPunished writes the same value.
    for (int32_t& p : m_anPunished) p = -1;
    m_nRemainSec = 0;
    std::memset(m_aszTopName, 0, sizeof m_aszTopName);
    std::memset(m_anTopPoint, 0, sizeof m_anTopPoint);
    m_anTeamScore[0] = m_anTeamScore[1] = m_anBoardValue[0] = m_anBoardValue[1] = 0;
    m_nBoardRank = m_nResultRank = m_nGainValue = m_nBoardValue36 = m_nGainTicks = 0;
    std::memset(m_anResultValue, 0, sizeof m_anResultValue);
    m_bWin = m_bLose = 0;
    m_nBannerTicks = 0;
    m_nBannerFrame = -1;
    m_nBannerAlpha = 255;
    m_nResultMark = -1;
}

void CChaosServerWar::Release() {
    ResetValues();
    // Nothing loads these; were a loading step added, they are freed here.
    delete m_pPunishObj, m_pPunishObj = nullptr;
    // Walks the addresses of the members, so the nulls land in the members themselves and a later
    // Release, such as the destructor's, deletes nothing twice.
    for (jSprite** s : {&m_pIconSprite, &m_pWinSprite, &m_pLoseSprite}) delete *s, *s = nullptr;
    m_nResultRank = 0;
    m_bCanJoin = 1;
}

void CChaosServerWar::OnCounts(const uint8_t* record, int size) {
    if (!record || size < kCountsSize) return;
    for (int i = 0; i < kBrackets; ++i) {
        // Ten counts fill bytes 12 to 51, which puts the join flag at 52. A count of 120000 is
        // stored as 99999.
        const int32_t n = WarIntAt(record, size, 12 + 4 * i);
        m_anBracketCount[i] = n > serverwar::kBracketCap ? serverwar::kBracketCap : n;
    }
    m_bCanJoin = record[52];
}

void CChaosServerWar::OnBoard(const uint8_t* record, int size) {
    if (!record || size < kBoardSize) return;
    m_nRemainSec = WarIntAt(record, size, 12);
    m_anTeamScore[0] = WarIntAt(record, size, 16);
    m_anTeamScore[1] = WarIntAt(record, size, 20);
    m_anBoardValue[0] = WarIntAt(record, size, 24);
    m_anBoardValue[1] = WarIntAt(record, size, 28);
    // One received rank feeds both members, so the result rank follows the latest board; OnResult
    // does not set it.
    m_nBoardRank = m_nResultRank = WarIntAt(record, size, 32);
    m_nBoardValue36 = WarIntAt(record, size, 36);
    for (int i = 0; i < kTopRanks; ++i) {
        // Five 20-byte names fill bytes 40 to 139 and five points bytes 140 to 159, the end of the
        // 160-byte record. An empty name gets text 1015249.
        WarNameFromField(m_aszTopName[i], record + 40 + 20 * i, GetStringText(1015249));
        m_anTopPoint[i] = WarIntAt(record, size, 140 + 4 * i);
    }
}

void CChaosServerWar::OnResult(const uint8_t* record, int size) {
    if (!record || size < kResultSize) return;
    CloseTopDialog();
    const int32_t winner = WarIntAt(record, size, 12);
    // Without a player object the side is -1, so neither flag is raised and the mark keeps its
    // value. On side 0, a winner value of 1 raises m_bLose and sets the mark to 1.
    const int team = g_pMyPlayer ? g_pMyPlayer->m_chWarSide : -1;
    // The value names the winning side, unlike the Vaded Ezo's win/lose value.
    if (team == 0) {
        (winner == 0 ? m_bWin : m_bLose) = 1;
        m_nResultMark = winner == 0 ? 0 : 1;
    } else if (team == 1) {
        (winner == 1 ? m_bWin : m_bLose) = 1;
        m_nResultMark = winner == 1 ? 1 : 0;
    }
    if (!IsQuestTrackerShown()) SetQuestTrackerHidden(false);
    m_nBoardValue36 = WarIntAt(record, size, 104);
    m_anResultValue[0] = WarIntAt(record, size, 108);
    m_anResultValue[1] = WarIntAt(record, size, 96);
    m_anResultValue[2] = WarIntAt(record, size, 100);
    // The result window has no dialog of its own: its statics (70953-70975) are skipped.
    ClearPunished();
}

void CChaosServerWar::OnGainPoint(const uint8_t* record, int size) {
    if (!record || size < kGainSize) return;
    m_nGainValue = WarIntAt(record, size, 12);
    // A new gain restarts the full 80 steps even while an earlier one is still counting down.
    m_nGainTicks = serverwar::kGainTicks;
}

void CChaosServerWar::SetPunished(int mode, int32_t playerId) {
    // The punishment object is never made, so the list stays as it is.
    if (!g_pProject || !g_pProject->GetMap() || !m_pPunishObj) return;
    ChangePunishedList(m_anPunished, mode, playerId);
}

void CChaosServerWar::ClearPunished() {
    if (m_pPunishObj) m_pPunishObj->m_bShow = false;
    for (int32_t& slot : m_anPunished) slot = -1;
}

void CChaosServerWar::Update() {
    if (m_nGainTicks > 0) --m_nGainTicks;
    if (m_pPunishObj && m_pPunishObj->m_bShow && g_pProject && g_pProject->GetMap())
        m_pPunishObj->Process(g_pProject->GetMap()->GetViewRect());
    StepWarBanner(m_bWin, m_pWinSprite, m_nBannerTicks, m_nBannerFrame, m_nBannerAlpha);
    StepWarBanner(m_bLose, m_pLoseSprite, m_nBannerTicks, m_nBannerFrame, m_nBannerAlpha);
}

void CChaosServerWar::OnMouseMove(int x, int y) {
    if (m_nState == 0 || m_nState == 2 || g_bOnTheme77 || IsWarMap(g_nTheme, g_nStage)) return;
    if (g_MyInfoState.m_byLevel < 40 || !m_pIconSprite) return;
    m_bHover = OnWarJoinIcon(x, y, SpriteFrameW(m_pIconSprite, 0), SpriteFrameH(m_pIconSprite, 0)) ? 1 : 0;
}

// The order of the tests decides which single notice appears: the shared refusals come first, then
// joining being closed, then both sides being full. The map and level tests refuse silently.
void CChaosServerWar::OnClick() {
    const int t = g_nTheme, s = g_nStage;
    if (t == 64 || (t == 1 && s == 96)) return;
    if (g_MyInfoState.m_byLevel < 40) return;
    if (WarJoinRefused(1065204, 1065205)) return;
    if (!m_bCanJoin) return WarNotice(1065211);
    if (m_abFull[0] && m_abFull[1]) return WarNotice(1065203);
    if (m_nState > 0 && !g_bOnTheme77 && !IsWarLobby(t, s)) {
        g_nChannelNumber = serverwar::kWarChannelShown;
        return WarQuestionWithNumber(1065202, serverwar::kWarChannelShown, 28008);
    }
    // In a lobby the question comes up only on channel index 8, the one shown to players as 9; on
    // another channel the click does nothing.
    if (g_MyCharSelect.GetChannelIndex() == serverwar::kWarChannelIndex && IsWarLobby(t, s))
        WarQuestion(1065202, 70976);
}

void CChaosServerWar::SendJoinRequest() {
    if (g_bOnTheme77) return;
    SendWarHeader(786);
}

// State 1 alone is not enough: the player must also stand on a field of that same war, so a
// running server war seen from its lobby gives false.
bool ChaosWarRunningOnMap() {
    return (g_ChaosWar.GetState() == 1 && CChaosWar::IsWarMap(g_nTheme, g_nStage)) ||
           (g_ChaosServerWar.GetState() == 1 && CChaosServerWar::IsWarMap(g_nTheme, g_nStage));
}

bool OnServerWarLobbyOrField() {
    return CChaosServerWar::IsWarLobby(g_nTheme, g_nStage) || CChaosServerWar::IsWarMap(g_nTheme, g_nStage);
}
