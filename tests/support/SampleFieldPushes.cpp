#include "support/SampleFieldPushes.h"

#include <algorithm>
#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/GroundMessages.h"
#include "support/PlayerRecordWriter.h"
#include "support/PlayerStateMessages.h"
#include "support/SampleItemUse.h"
#include "support/SampleMonsterFight.h"

namespace fixture {

namespace {

// Keys of the map's ground items that drops take, clear of the item the map holds on entry.
constexpr int32_t kFirstDropKey = 100;
// The pick-up request: 12 the drop's key, 16 its item id, 20 the riding flag.
constexpr uint16_t kPickUpRequest = 76;
constexpr size_t kPickUpRequestSize = 24;

int32_t IntAtFieldPushes(const std::vector<uint8_t>& p, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, p.data() + at, sizeof v);
    return v;
}

}  // namespace

SampleKillRewards::SampleKillRewards(const SampleMonsterFight& fight, SampleItemUseServer& items, int32_t playerIndex)
    : m_fight(fight),
      m_items(items),
      m_nPlayer(playerIndex),
      m_nLastHp(fight.HitPoints()),
      m_i64Exp(SampleCharacter().exp) {}

std::vector<std::string> SampleKillRewards::Serve(LoopbackFieldPeer& peer) {
    std::vector<std::string> log;
    const int hp = m_fight.HitPoints();
    const bool killed = m_nLastHp > 0 && hp == 0;
    m_nLastHp = hp;
    if (killed) {
        // The experience record: the level it leaves (a kill of this size raises none), the new
        // total, no pet's experience and no event bonus.
        m_i64Exp += kExperiencePerKill;
        RecordBodyWriter exp(40);
        exp.Put<uint8_t>(12, SampleCharacter().level).Put<int64_t>(16, m_i64Exp).Put<int32_t>(36, 0);
        peer.SendMessage(GamePacket(91, exp.Bytes()), true);
        log.push_back("the kill gives " + std::to_string(kExperiencePerKill) + " experience, " +
                      std::to_string(m_i64Exp) + " in all");

        const MonsterEntry monster = SampleMonster();
        m_nKey = m_nKey == 0 ? kFirstDropKey : m_nKey + 1;
        peer.SendMessage(GamePacket(74, ItemDropBody({{m_nKey, kDroppedItem, monster.x, monster.y, 1}}, m_nPlayer)),
                         true);
        m_lying.push_back(m_nKey);
        log.push_back("the sample monster drops item " + std::to_string(kDroppedItem) + " (key " +
                      std::to_string(m_nKey) + ")");
    }
    AnswerPickUps(peer, log);
    return log;
}

void SampleKillRewards::AnswerPickUps(LoopbackFieldPeer& peer, std::vector<std::string>& log) {
    const std::vector<ClientRequest> requests = peer.Requests();
    for (; m_seen < requests.size(); ++m_seen) {
        const std::vector<uint8_t>& p = requests[m_seen].packet;
        if (p.size() != kPickUpRequestSize || (p[2] | p[3] << 8) != kPickUpRequest) continue;
        const int32_t key = IntAtFieldPushes(p, 12), id = IntAtFieldPushes(p, 16);
        const auto lying = std::find(m_lying.begin(), m_lying.end(), key);
        // Only a drop still on the ground is taken, and only as the item it is.
        if (lying == m_lying.end() || id != kDroppedItem) continue;
        SampleItemPage& page = m_items.Page3();
        auto cell = std::find_if(page.begin(), page.end(), [](const SampleItemCell& c) { return c.id == kDroppedItem; });
        if (cell == page.end()) cell = std::find_if(page.begin(), page.end(), [](const SampleItemCell& c) { return c.id == 0; });
        if (cell == page.end()) continue;  // no room: the drop stays where it lies
        m_lying.erase(lying);
        cell->id = kDroppedItem;
        ++cell->count;
        PickupResult taken;
        taken.picker = m_nPlayer;
        taken.key = key;
        taken.itemId = id;
        taken.count = 1;
        taken.slot = static_cast<uint8_t>(cell - page.begin());
        peer.SendMessage(GamePacket(77, ItemPickupBody(taken)), true);
        m_items.SendItemPage(peer, 3);
        log.push_back("the player picks up item " + std::to_string(id) + " (key " + std::to_string(key) +
                      "), now " + std::to_string(cell->count) + " in slot " + std::to_string(taken.slot) + " of page 3");
    }
}

}  // namespace fixture
