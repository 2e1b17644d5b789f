// The VLKeeper board after a move (message 552): the mini-game applies the scores, the new
// board, the deletions and the phase of the side it names.
#include "features/vlkeeper/CVLKeeper.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"

void MyStage::ApplyVLKeeperBoard(const PKT_SC_552& record) {
    if (CVLKeeper* game = g_pVLKeeper) game->ApplyBoard(record.Data());
}
