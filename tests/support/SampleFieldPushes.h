#pragma once
// What the local field server sends unasked after the sample monster dies, as a field server
// does after a kill: the killer's new experience (91, its level kept) and the monster's drop
// (74) where it fell, owned by the killer. Each kill gives the same experience and drops the
// same flask under a key of its own. The player's pick-up of a drop still lying there (request
// 76 with its key and item) is answered with the pick-up result (77) and the consumables page
// (104) with the flask added to its stack.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;
class SampleMonsterFight;
class SampleItemUseServer;

class SampleKillRewards {
public:
    static constexpr int64_t kExperiencePerKill = 25;
    // The sample's blue flask, whose picture the item pack holds.
    static constexpr int32_t kDroppedItem = 8820001;

    SampleKillRewards(const SampleMonsterFight& fight, SampleItemUseServer& items, int32_t playerIndex);
    // Sends the rewards of a kill the fight answered since the last call and answers the
    // pick-ups asked since then; one log line each.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);

private:
    void AnswerPickUps(LoopbackFieldPeer& peer, std::vector<std::string>& log);

    const SampleMonsterFight& m_fight;
    SampleItemUseServer& m_items;
    int32_t m_nPlayer;
    int m_nLastHp;
    int64_t m_i64Exp;
    int32_t m_nKey = 0;
    // The keys of the drops lying on the ground.
    std::vector<int32_t> m_lying;
    size_t m_seen = 0;
};

}  // namespace fixture
