#pragma once
// The state the NPC warp offers keep between a question and its answer.
#include <cstdint>

// The map left through the event-map entrance; the exit leads back there.
extern int16_t g_ReturnTheme;
extern int16_t g_ReturnStage;

// The answer an entry-item question waits on and the item's place (filled before box 49120).
struct PendingEntryAnswer {
    int32_t nAnswer = -1, nPage = -1, nSlot = -1;
};
extern PendingEntryAnswer g_PendingEntryAnswer;


