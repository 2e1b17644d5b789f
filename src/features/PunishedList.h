#pragma once
// The wars' lists of punished players (ids, -1 for a free entry): mode 1 adds an id to the
// first free entry, any other mode removes it. A marked player's record comes again each time
// the player comes back into sight, so an id already listed is kept once: copies would crowd
// the list and outlive the one removal that ends the punishment.
#include <cstdint>

template <int N>
void ChangePunishedList(int32_t (&slots)[N], int mode, int32_t playerId) {
    if (mode == 1) {
        for (const int32_t slot : slots)
            if (slot == playerId) return;
        for (int32_t& slot : slots)
            if (slot < 0) {
                slot = playerId;
                return;
            }
        return;
    }
    for (int32_t& slot : slots)
        if (slot == playerId) {
            slot = -1;
            return;
        }
}
