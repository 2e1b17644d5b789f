/*
 * Rebuilds the shared record from empty on each Set, so a null player leaves it invalid; names
 * stop at 20 units, keeping the terminator.
 */
#include "stage/PickedPlayer.h"

#include <algorithm>

#include "objects/jObject_Player.h"

PickedPlayerRecord g_PickedPlayer;

void PickedPlayerRecord::Set(const jObject_Player* player) {
    Clear();
    if (!player) return;
    bValid = true;
    const char16_t* name = player->m_szName.c_str();
    size_t n = 0;
    while (name && name[n] && n < 20) ++n;
    std::copy(name, name + n, szName);
    nGuildId = player->m_nGuildId;
    nObjectId = player->m_nServerId;
}
