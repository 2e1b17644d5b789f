// The VLKeeper board after a move (message 552): the mini-game applies the scores, the new
// board, the deletions and the phase of the side it names; and a player's time value (553).
#include <cstdint>
#include <cstring>

#include "features/vlkeeper/CVLKeeper.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"

void MyStage::ApplyVLKeeperBoard(const PKT_SC_552& record) {
    if (CVLKeeper* game = g_pVLKeeper) game->ApplyBoard(record.Data());
}

void MyStage::ApplyVLKeeperTurn(const uint8_t* r, int n) {
    CVLKeeper* game = g_pVLKeeper;
    if (!game || n < 24) return;
    int32_t time = 0, player = 0;
    std::memcpy(&time, r + 12, 4);
    std::memcpy(&player, r + 20, 4);
    game->ApplyTime(time, player);
}
