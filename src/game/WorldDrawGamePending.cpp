// TODO(game): replaced by MyInfoState.
#include "game/WorldDrawGamePending.h"

#include <string>

int32_t g_anPartyIndex[6] = {};
int g_nOperatorEventCount = 0;
int g_nMarkerMode = 0;
const char16_t* g_pGuildWarEnemyName = nullptr;

bool IsGuildWarEnemy(int32_t, const char16_t* name) {
    return name && g_pGuildWarEnemyName && std::u16string(name) == g_pGuildWarEnemyName;
}

void ResetWorldDrawGame() {
    for (int32_t& i : g_anPartyIndex) i = 0;
    g_nOperatorEventCount = g_nMarkerMode = 0;
    g_pGuildWarEnemyName = nullptr;
}
