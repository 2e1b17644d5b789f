#pragma once
// TODO(stage): two values of the in-game scene that the player state's clock reads: the
// experience rate in percent (MyStage::m_nExpRate, 100 = normal; no message sets it yet) and
// the second preview character, created at start-up for the character windows (none yet).
#include <cstdint>

class jObject_Player;

extern int32_t g_nExpRatePending;
extern jObject_Player* g_pPreviewPlayer2;
