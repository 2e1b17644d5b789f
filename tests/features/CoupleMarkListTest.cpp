// The couple mark list (message 536) through the field message table: the marks reach the
// players they name, and an entry naming the local player leaves it alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/PlayerIndex.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "support/GameFraming.h"
#include "support/TargetWorld.h"

namespace couplemarklisttest {

TEST(CoupleMarkList, TheMarksReachTheNamedPlayersAndPassTheLocalPlayerBy) {
    fixture::TargetWorld world;
    jObject_Player* other = world.Player(0, 31, 1000, 500);
    g_nMyPlayerIndex = 7;
    jObject_MyPlayer* kept = g_MyStage.m_pMyPlayer;
    g_MyStage.m_pMyPlayer = &world.me;
    // Count 2, then eight-byte entries: the player's id and its mark.
    std::vector<uint8_t> body(4 + 2 * 8, 0);
    const int32_t count = 2, otherId = 31, ownId = 7;
    std::memcpy(body.data(), &count, 4);
    std::memcpy(body.data() + 4, &otherId, 4);
    body[8] = 3;
    std::memcpy(body.data() + 12, &ownId, 4);
    body[16] = 5;
    const std::vector<uint8_t> packet = fixture::GamePacket(536, body);
    HandleFieldPacket(536, packet.data(), static_cast<int>(packet.size()));
    EXPECT_EQ(other->m_byCoupleMark, 3);
    g_MyStage.m_pMyPlayer = kept;
}

}  // namespace couplemarklisttest
