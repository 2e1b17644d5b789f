#include "support/SampleFieldRoad.h"

#include <cstdint>
#include <cstring>

#include "net/GameHeader.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/GroundMessages.h"
#include "support/SampleWorld.h"

namespace fixture {
namespace {

constexpr uint16_t kWarpRequest = 133;
constexpr size_t kWarpRequestSize = 28;

int16_t FieldRoadShort(const std::vector<uint8_t>& p, size_t at) {
    int16_t v;
    std::memcpy(&v, p.data() + at, sizeof v);
    return v;
}

}  // namespace

std::vector<std::string> SampleFieldRoad::Serve(LoopbackFieldPeer& peer) {
    std::vector<std::string> log;
    if (m_hold.Holding() && m_hold.Serve(peer)) log.push_back("stage entry request answered with the player's entry");
    const std::vector<ClientRequest> all = peer.Requests();
    for (; m_seen < all.size(); ++m_seen) {
        const std::vector<uint8_t>& p = all[m_seen].packet;
        if (p.size() < kGameHeaderSize) {
            log.push_back("field request of " + std::to_string(p.size()) + " bytes, shorter than a header");
            continue;
        }
        const uint16_t id = ReadGameHeader(p.data()).wId;
        log.push_back("field request " + std::to_string(id) + " (" + std::to_string(p.size()) + " bytes)");
        if (id != kWarpRequest) continue;
        if (p.size() != kWarpRequestSize) {
            log.push_back("warp request refused: " + std::to_string(p.size()) + " bytes, not 28");
            continue;
        }
        WorldEntryPlan there = m_plan;
        there.theme = FieldRoadShort(p, 12);
        there.stage = FieldRoadShort(p, 14);
        there.x = FieldRoadShort(p, 16);
        there.y = FieldRoadShort(p, 18);
        const std::string target = std::to_string(there.theme) + "/" + std::to_string(there.stage);
        if (!IsSampleRunMap(there.theme, there.stage)) {
            log.push_back("warp request refused: map " + target + " is not in the sample world");
            continue;
        }
        // The warp answer and the player's entry are the first two messages of the road into
        // the world, on the target map; the entry, the monsters and the map's players wait for
        // the client's stage-entry request.
        const std::vector<Packet> road = WorldEntryMessages(there);
        const bool sent = m_hold.Answer(
            peer, {road[0], road[1], GamePacket(66, MonsterAllCreateBody({SampleMonster()})), PlayersOnMapPacket({})});
        if (sent && !HasReached(there.theme, there.stage)) m_reached.emplace_back(there.theme, there.stage);
        log.push_back("warp to " + target + " at (" + std::to_string(there.x) + ", " + std::to_string(there.y) + ")" +
                      (sent ? "" : ": the answer could not be sent"));
    }
    return log;
}

bool SampleFieldRoad::HasReached(int16_t theme, int16_t stage) const {
    for (const auto& map : m_reached)
        if (map.first == theme && map.second == stage) return true;
    return false;
}

}  // namespace fixture
