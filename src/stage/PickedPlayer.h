#pragma once
// The player the context menu (dialog 36000) was opened for: its name, guild and object id,
// copied when the stage picks the player, so that the menu's buttons never read a player
// object that has left the map meanwhile.
#include <cstdint>

class jObject_Player;

struct PickedPlayerRecord {
    bool bValid = false;
    char16_t szName[21] = {};
    int32_t nGuildId = -1;
    int32_t nObjectId = -1;
    // From a player object (none: the record is emptied).
    void Set(const jObject_Player* player);
    void Clear() { *this = PickedPlayerRecord(); }
};
extern PickedPlayerRecord g_PickedPlayer;
