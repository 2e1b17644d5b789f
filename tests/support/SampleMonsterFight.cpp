#include "support/SampleMonsterFight.h"

#include <cstring>

#include "net/PacketRecords.h"
#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/QuestMessages.h"

namespace fixture {

namespace {

template <typename T>
T ReadAt(const std::vector<uint8_t>& p, size_t offset) {
    T v{};
    if (offset + sizeof(T) <= p.size()) std::memcpy(&v, p.data() + offset, sizeof(T));
    return v;
}

constexpr float kSampleMonsterPush = 2.0f;

}  // namespace

std::vector<uint8_t> SampleMonsterFight::QuestListPacket() {
    QuestRecordSpec quest;
    quest.questId = kSampleKillQuest;
    quest.state = 1;
    return GamePacket(121, QuestListBody({quest}));
}

std::vector<std::string> SampleMonsterFight::Serve(LoopbackFieldPeer& peer) {
    std::vector<std::string> log;
    const std::vector<ClientRequest> requests = peer.Requests();
    for (; m_seen < requests.size(); ++m_seen) {
        const std::vector<uint8_t>& p = requests[m_seen].packet;
        if (p.size() != PKT_MONSTER_HIT::kSize || ReadAt<uint16_t>(p, 2) != PKT_MONSTER_HIT::kId) continue;
        if (ReadAt<int16_t>(p, 14) != m_monster.id) continue;
        if (m_nHp <= 0) {
            // The first hit after a death finds the monster back at its place.
            m_nHp = m_monster.hp;
            peer.SendMessage(GamePacket(63, MonsterRegenBody(m_monster)), true);
            log.push_back("the sample monster is back");
            continue;
        }
        const int32_t reported = ReadAt<int32_t>(p, 20);
        const int32_t damage = reported > 0 ? reported : 30;
        m_nHp = damage >= m_nHp ? 0 : m_nHp - damage;
        PKT_MONSTER_ACTION r;
        r.Init();
        r.Set<int8_t>(12, m_nHp > 0 ? 7 : 9);
        r.Set<int32_t>(16, m_monster.id);
        r.Set<int8_t>(24, ReadAt<int16_t>(p, 24) > m_monster.x ? 1 : -1);
        // A small monster's flinch: the push slides it back a few pixels (it slows by 0.3 a
        // step), so that it stays within reach of the next swing from where the player stood.
        r.Set<float>(28, kSampleMonsterPush);
        r.Set<int16_t>(32, m_monster.x);
        r.Set<int16_t>(34, m_monster.y);
        r.Set<int32_t>(48, ReadAt<int16_t>(p, 12));
        r.Set<int32_t>(52, damage);
        r.Set<int32_t>(64, m_nHp);
        r.Set<uint16_t>(88, static_cast<uint16_t>(m_monster.x));
        r.Set<uint16_t>(90, static_cast<uint16_t>(m_monster.y - 40));
        if (m_nHp == 0) {
            // The kill is counted first, so that the death's kill line shows the new count.
            QuestRecordSpec quest;
            quest.questId = kSampleKillQuest;
            quest.state = 1;
            quest.kills = ++m_nKills;
            peer.SendMessage(GamePacket(128, QuestUpdateBody(quest)), true);
        }
        peer.SendMessage(GamePacket(56, std::vector<uint8_t>(r.Data() + 12, r.Data() + PKT_MONSTER_ACTION::kSize)), true);
        log.push_back(m_nHp > 0 ? "the sample monster takes " + std::to_string(damage) + ", " + std::to_string(m_nHp) +
                                      " left"
                                : "the sample monster dies, kill " + std::to_string(m_nKills));
    }
    return log;
}

}  // namespace fixture
