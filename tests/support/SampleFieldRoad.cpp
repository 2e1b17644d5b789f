#include "support/SampleFieldRoad.h"

#include <cstdint>
#include <cstring>

#include "net/GameHeader.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/GroundMessages.h"
#include "support/PlayerRecordWriter.h"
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

int32_t FieldRoadInt(const std::vector<uint8_t>& p, size_t at) {
    int32_t v;
    std::memcpy(&v, p.data() + at, sizeof v);
    return v;
}

// The warp reply (134) to a request for that target: 1 accepts it, 0 refuses it.
Packet FieldRoadReply(int32_t result, const WorldEntryPlan& there) {
    return WarpReplyPacket(result, there.theme, there.stage, there.x, there.y);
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
        // The fare the client names (an NPC's paid trip; 0 for a portal) is the server's to take.
        const int32_t fare = FieldRoadInt(p, 20);
        if (fare < 0 || fare > m_purse) {
            const bool sent = peer.SendMessage(FieldRoadReply(0, there), true);
            log.push_back("warp request refused: the fare of " + std::to_string(fare) + " is more than the purse of " +
                          std::to_string(m_purse) + (sent ? "" : ": the refusal could not be sent"));
            continue;
        }
        // The warp reply accepts the request and fades the stage out; the warp answer (the
        // first message of the road into the world, on the target map) loads the map. The
        // player's entry, the monsters and the map's players wait for the client's stage-entry
        // request, the money left after a fare with them.
        const std::vector<Packet> road = WorldEntryMessages(there);
        std::vector<Packet> answer = {road[0], road[1]};
        if (fare > 0) answer.push_back(MoneyPacket(m_purse - fare));
        answer.push_back(GamePacket(66, MonsterAllCreateBody({SampleMonster()})));
        answer.push_back(PlayersOnMapPacket(PlayersOn(there.theme, there.stage)));
        // Each entry of their map brings them into sight anew, their states after them.
        if (there.theme == m_plan.theme && there.stage == m_plan.stage)
            answer.insert(answer.end(), m_plan.othersStates.begin(), m_plan.othersStates.end());
        const bool sent = peer.SendMessage(FieldRoadReply(1, there), true) && m_hold.Answer(peer, answer);
        if (sent && fare > 0) m_purse -= fare;
        if (sent && !HasReached(there.theme, there.stage)) m_reached.emplace_back(there.theme, there.stage);
        log.push_back("warp to " + target + " at (" + std::to_string(there.x) + ", " + std::to_string(there.y) + ")" +
                      (fare > 0 ? ", fare " + std::to_string(fare) + " paid, purse " + std::to_string(m_purse) : "") +
                      (sent ? "" : ": the answer could not be sent"));
    }
    return log;
}

std::vector<MapPlayer> SampleFieldRoad::PlayersOn(int16_t theme, int16_t stage) const {
    // The other players stand where the road into the world put them; every other map is empty.
    if (theme == m_plan.theme && stage == m_plan.stage) return m_plan.others;
    return {};
}

bool SampleFieldRoad::HasReached(int16_t theme, int16_t stage) const {
    for (const auto& map : m_reached)
        if (map.first == theme && map.second == stage) return true;
    return false;
}

}  // namespace fixture
