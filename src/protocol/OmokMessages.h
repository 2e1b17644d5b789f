#pragma once
// Five-in-a-row through the field server: the relay message 396 (challenge, acceptance, moves,
// chat lines, the end of a game) and the count of games played today (397), with the replies
// 396 and 398 the client sends while handling them.
#include <cstdint>

#include "net/PacketRecords.h"

void OnOmokRelay(const PKT_OMOK_MOVE& r);
void OnOmokGamesPlayed(const PKT_SC_397& r);
// Request 398: the result (0 won by the sender, 2 drawn or left, 3 ended) told about the opponent.
void SendOmokResult(int32_t opponent, int16_t result);
