// The couple marks (messages 536 and 535) through the field message table: the marks reach the
// players they name, the local player's own id included.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/PlayerIndex.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "support/GameFraming.h"
#include "support/TargetWorld.h"

namespace couplemarklisttest {

TEST(CoupleMarkList, TheMarksReachTheNamedPlayersAndTheLocalPlayer) {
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
    EXPECT_EQ(world.me.m_byCoupleMark, 5) << "the list's entry for the local player";
    // One mark for the local player alone, then one for the other player: each keeps its own.
    for (const auto& [id, mark] : {std::pair<int32_t, uint8_t>{ownId, 2}, {otherId, 4}}) {
        std::vector<uint8_t> one(8, 0);
        std::memcpy(one.data(), &id, 4);
        one[4] = mark;
        const std::vector<uint8_t> single = fixture::GamePacket(535, one);
        HandleFieldPacket(535, single.data(), static_cast<int>(single.size()));
    }
    EXPECT_EQ(world.me.m_byCoupleMark, 2);
    EXPECT_EQ(other->m_byCoupleMark, 4);
    g_MyStage.m_pMyPlayer = kept;
    g_nMyPlayerIndex = -1;
}

}  // namespace couplemarklisttest
