#pragma once
// What the local field server sends unasked after the sample monster dies, as a field server
// does after a kill: the killer's new experience (91, its level kept) and the monster's drop
// (74) where it fell, owned by the killer. Each kill gives the same experience and drops the
// same flask under a key of its own.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;
class SampleMonsterFight;

class SampleKillRewards {
public:
    static constexpr int64_t kExperiencePerKill = 25;
    // The sample's blue flask, whose picture the item pack holds.
    static constexpr int32_t kDroppedItem = 8820001;

    SampleKillRewards(const SampleMonsterFight& fight, int32_t playerIndex);
    // Sends the rewards of a kill the fight answered since the last call; one log line each.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);
    // The key of the last drop (0 before the first).
    int32_t LastDropKey() const { return m_nKey; }

private:
    const SampleMonsterFight& m_fight;
    int32_t m_nPlayer;
    int m_nLastHp;
    int64_t m_i64Exp;
    int32_t m_nKey = 0;
};

}  // namespace fixture
