#pragma once
// Fishing (225) and the collecting activity (306) of the local player and the other players on
// the map, with the last states the HUD shows.
#include <cstdint>

struct PKT_FISHING_225;
struct PKT_SC_306;

extern uint8_t g_byFishingStage;
extern uint8_t g_byCollectState;

void OnFishing(const PKT_FISHING_225& r);
void OnCollecting(const PKT_SC_306& r);
