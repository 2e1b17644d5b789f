#pragma once
// The field messages that keep the local player's state and its icon bars current, show the
// server's notices and carry a few per-player display values: the learned skills' slots (115),
// the buffs (119, 120), the server notice (132), the option record (283), the button answer
// (303), the mark values (316) and the stage countdown (358).
#include <cstdint>

#include "net/PacketRecords.h"

class jObject_Player;
namespace statenotice {
// The first player slot in use with the player index, or null.
jObject_Player* FirstRemotePlayer(int32_t index);
}  // namespace statenotice

// The mark values' message: n entries of 20 bytes from 12, at most 300.
constexpr int kMarkValueEntries = 300;
constexpr uint32_t kMarkValueBytes = 12 + 20 * kMarkValueEntries;

void OnLearnedSkills(const PKT_SKILL_LIST& r);
void OnBuffAdded(const PKT_BUFF_ADD& r);
void OnBuffRemoved(const PKT_BUFF_REMOVE& r);
void OnServerNotice(const PKT_JOB_CHANGE& r);
void OnOptionRecord(const PKT_283& r);
void OnButtonAnswer(const PKT_SC_303& r);
// The received bytes decide the entries taken (whole entries only).
void ApplyMarkValues(const uint8_t* record, int received);
void OnStageCountdown(const PKT_SC_358& r);
