#pragma once
// The seasonal events' and mini-games' field messages that do more than hand their record
// over: the FateWar's state, result and scores (1005, 1007, 1006), the punishment of the
// current map's event (1026), the wedding's answers (649, 666) and the duel (669, 674, 676).
#include <cstdint>

#include "net/PacketRecords.h"

void OnFateWarState(const PKT_FATEWAR_STATE& r);
void OnFateWarKill(const PKT_SC_1007& r);
void OnFateWarScores(const PKT_SC_1006& r);
void OnPunishment(const PKT_SC_1026& r);
void OnEnchantPanelClosed(const PKT_SC_666& r);
void OnDuelState(const PKT_PVP_669& r);
void OnDuelOpponent(const PKT_SC_674& r);
void OnDuelResult(const PKT_SC_676& r);

// The FateWar's field among the eight of theme 10 or 15, stages 21-28: 0-7, or -1.
int FateWarFieldIndex(int theme, int stage);
