/*
 * Hands each event or war message to the object that keeps that feature's state, mostly as raw
 * bytes with their length. Handlers that need single values read them through IntAt, which yields
 * 0 for a field beyond the record's end. The two war states share one step that folds the quest
 * tracker. Objects that may not exist are either tested in the handler, as for the league and the
 * raid ranking, or can be asked for beforehand through the functions at the end.
 */
#include "protocol/EventWarMessages.h"

#include <cstring>

#include "core/ScreenSize.h"
#include "features/CADRaidRanking.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CInfinityDungeon.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CTraGrEvent.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"

namespace eventwar {

// Copies the bytes instead of casting the pointer, so the offset need not be aligned. With offset
// 12 a record needs at least 16 bytes; at 15 the result is 0, which a caller cannot tell from a
// real 0.
int32_t IntAt(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}

// A war running: the open quest call window 16053 folds into 16060 at the screen's right edge,
// under the minimap panel.
void FoldQuestCall(int state) {
    // Only state 1 folds the tracker; other states leave it as it is, and nothing here unfolds it.
    if (state == 1) FoldQuestTrackerForWar();
}

}  // namespace eventwar

void OnChaosWarState(const uint8_t* record, int size) {
    const int32_t state = eventwar::IntAt(record, size, 12);
    // The state is stored whatever its value, so a record too short to hold it sets state 0.
    g_ChaosWar.SetState(state);
    eventwar::FoldQuestCall(state);
}

void OnChaosServerWarState(const uint8_t* record, int size) {
    const int32_t state = eventwar::IntAt(record, size, 12);
    g_ChaosServerWar.SetState(state);
    eventwar::FoldQuestCall(state);
}

void OnChaosWarInfo(const uint8_t* record, int size) { g_ChaosWar.OnBoard(record, size); }
void OnChaosWarResult(const uint8_t* record, int size) { g_ChaosWar.OnResult(record, size); }
void OnChaosWarScores(const uint8_t* record, int size) { g_ChaosWar.OnBracketCounts(record, size); }
void OnChaosWarGain(const uint8_t* record, int size) { g_ChaosWar.OnGainPoint(record, size); }
void OnChaosServerWarInfo(const uint8_t* record, int size) { g_ChaosServerWar.OnBoard(record, size); }
void OnChaosServerWarResult(const uint8_t* record, int size) { g_ChaosServerWar.OnResult(record, size); }
void OnChaosServerWarScores(const uint8_t* record, int size) { g_ChaosServerWar.OnCounts(record, size); }
void OnChaosServerWarGain(const uint8_t* record, int size) { g_ChaosServerWar.OnGainPoint(record, size); }
// This handler and the two after it use the window pointer without a test, so they may run only
// while the window exists; ChaosWarRankDialogExists tells.
void OnAttackApplicationResult(const uint8_t* record, int size) {
    g_pChaosWarAttackDialog->OnApplicationResult(record, size);
}
void OnAttackDonationResult(const uint8_t* record, int size) { g_pChaosWarAttackDialog->OnDonationResult(record, size); }
void OnAttackRanking(const uint8_t* record, int size) { g_pChaosWarAttackDialog->OnRanking(record, size); }

void OnDungeonState(const uint8_t* record, int size) {
    const int32_t state = eventwar::IntAt(record, size, 12);
    g_InfinityDungeon.SetState(state);
    // State 4 is the one whose record also carries a result, so the whole record is passed on
    // after the state is set.
    if (state == 4) g_InfinityDungeon.SetResult(record, size);
}

void OnDungeonValues(const uint8_t* record, int size) {
    g_InfinityDungeon.SetFloor(eventwar::IntAt(record, size, 12));
    g_InfinityDungeon.SetReportedValue(eventwar::IntAt(record, size, 16));
    // The two times are not read in offset order: the stage time lies at 24 and the total time at
    // 20.
    g_InfinityDungeon.SetStageTime(eventwar::IntAt(record, size, 24));
    g_InfinityDungeon.SetTotalTime(eventwar::IntAt(record, size, 20));
    // Only the low byte of the field is kept.
    g_InfinityDungeon.SetCashUsed(static_cast<uint8_t>(eventwar::IntAt(record, size, 28)));
}

// The older ranking lists exist only once built; before, the messages are dropped (logged).
void OnDungeonEnterRanking(const uint8_t* record, int size) {
    // Dialog 40000 is hidden only when the list took the page; otherwise it stays as it is.
    if (!g_InfinityDungeonRankLists.OnRankListPage(record, size)) return;
    if (CGUIDialog* d = FindGameDialog(40000)) d->SetVisible(false);
}

void OnDungeonEndRanking(const uint8_t* record, int size) {
    if (!g_InfinityDungeonRankLists.OnRankListEnd(record, size)) return;
    // The row to highlight is the last field read, at offset 964. A record shorter than 968 bytes
    // gives row 0.
    g_InfinityDungeonRankLists.SetHighlightedRow(eventwar::IntAt(record, size, 964));
}

void OnDungeonClearRecords(const uint8_t* record, int size) { g_InfinityDungeon.OnRankingReply(record, size); }

void OnGtEventState(const uint8_t* record, int size) { g_GtEvent.OnStateChange(record, size); }
void OnGtEventJoinResult(const uint8_t* record, int size) { g_GtEvent.OnJoinResult(record, size); }
void OnGtEventMatchUp(const uint8_t* record, int size) { g_GtEvent.OnMatchUp(record, size); }
void OnGtEventResult(const uint8_t* record, int size) { g_GtEvent.OnMatchResult(record, size); }
void OnGtEventRanking(const uint8_t* record, int size) { g_GtEvent.OnRanking(record, size); }
void OnGtEventScore(const uint8_t* record, int size) { g_GtEvent.OnScore(record, size); }
void OnGtEventRemainingTime(const uint8_t* record, int size) { g_GtEvent.OnRemainingTime(record, size); }

// The league's messages wait for it to be created, which 1818 (other than kind 6) does.
void OnLeagueResult(const uint8_t* record, int size) {
    if (g_PvpLeague.IsCreated()) g_PvpLeague.OnMatchReply(record, size);
}

// Has no IsCreated test, unlike the other league handlers: with one, the message that brings the
// league into being would itself be dropped.
void OnLeagueState(const uint8_t* record, int size) { g_PvpLeague.OnStateMessage(record, size); }

void OnLeagueMatchState(const uint8_t* record, int size) {
    if (g_PvpLeague.IsCreated()) g_PvpLeague.OnStateNotice(record, size);
}

void OnLeagueMatch(const uint8_t* record, int size) {
    if (g_PvpLeague.IsCreated()) g_PvpLeague.OnMatchInfo(record, size);
}

void OnLeagueTeamValues(const uint8_t* record, int size) {
    if (g_PvpLeague.IsCreated()) g_PvpLeague.OnMemberValues(record, size);
}

void OnRaidRanking(const uint8_t* record, int size) {
    // Without the ranking object the message is dropped silently.
    if (CADRaidRanking* d = g_pADRaidRanking) d->OnRanking(record, size);
}

void OnRaidRankingResult(const uint8_t* record, int size) {
    if (CADRaidRanking* d = g_pADRaidRanking) d->OnCutLine(record, size);
}

// Lets a caller test the attack window before passing on its messages, whose handlers expect it to
// exist.
bool ChaosWarRankDialogExists() { return g_pChaosWarAttackDialog != nullptr; }
bool TraGrEventExists() { return g_pTraGrEvent != nullptr; }
