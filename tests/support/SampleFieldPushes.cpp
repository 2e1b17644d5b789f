#include "support/SampleFieldPushes.h"

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/GroundMessages.h"
#include "support/PlayerRecordWriter.h"
#include "support/PlayerStateMessages.h"
#include "support/SampleMonsterFight.h"

namespace fixture {

namespace {

// Keys of the map's ground items that drops take, clear of the item the map holds on entry.
constexpr int32_t kFirstDropKey = 100;

}  // namespace

SampleKillRewards::SampleKillRewards(const SampleMonsterFight& fight, int32_t playerIndex)
    : m_fight(fight), m_nPlayer(playerIndex), m_nLastHp(fight.HitPoints()), m_i64Exp(SampleCharacter().exp) {}

std::vector<std::string> SampleKillRewards::Serve(LoopbackFieldPeer& peer) {
    std::vector<std::string> log;
    const int hp = m_fight.HitPoints();
    const bool killed = m_nLastHp > 0 && hp == 0;
    m_nLastHp = hp;
    if (!killed) return log;

    // The experience record: the level it leaves (a kill of this size raises none), the new
    // total, no pet's experience and no event bonus.
    m_i64Exp += kExperiencePerKill;
    RecordBodyWriter exp(40);
    exp.Put<uint8_t>(12, SampleCharacter().level).Put<int64_t>(16, m_i64Exp).Put<int32_t>(36, 0);
    peer.SendMessage(GamePacket(91, exp.Bytes()), true);
    log.push_back("the kill gives " + std::to_string(kExperiencePerKill) + " experience, " + std::to_string(m_i64Exp) +
                  " in all");

    const MonsterEntry monster = SampleMonster();
    m_nKey = m_nKey == 0 ? kFirstDropKey : m_nKey + 1;
    peer.SendMessage(GamePacket(74, ItemDropBody({{m_nKey, kDroppedItem, monster.x, monster.y, 1}}, m_nPlayer)), true);
    log.push_back("the sample monster drops item " + std::to_string(kDroppedItem) + " (key " + std::to_string(m_nKey) +
                  ")");
    return log;
}

}  // namespace fixture
