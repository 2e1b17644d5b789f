#pragma once
// The level, stance and form messages: a level-up (93) with its effects and, on the league
// arenas, only our own team's; the stance value of the class skills (97); and a transformation
// (99): state 1 the anger effect and sound, state 3 a form's body and values, other states the
// avatar's body again. The look record (92) is the player records' (PlayerRecordHandlers.h).
#include <cstdint>

struct PKT_SC_93;
struct PKT_SC_97;
struct PKT_WHISPER_OF_MONSTER_99;

// The current form's pair of values (form 5 leaves them).
extern int32_t g_anTransformValue[2];

void OnLevelUpMessage(const PKT_SC_93& record);
void OnStanceMessage(const PKT_SC_97& record);
void OnTransformMessage(const PKT_WHISPER_OF_MONSTER_99& record);
