#pragma once
// TODO(game): the party's six member slots (player ids, -1 for none) and the vision masks; the
// minimap panel reads them.
#include <cstdint>

class jSprite;

extern int32_t g_PartyList[6];
extern jSprite* g_pMaskSprite;
