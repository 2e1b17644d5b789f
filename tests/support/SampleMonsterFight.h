#pragma once
// The local field server's side of a fight with the sample monster: each hit the client reports
// (request 69 for the sample monster's id) takes the reported damage (30 when it reports none)
// from its hit points and is answered with the monster action record (56) of a hit, or, at 0,
// with the kill counted toward the sample kill quest (128) and the record of its death; the
// monster comes back with its full hit points (63) on the first hit after it died. The sample
// kill quest is given in progress when the player enters (121).
#include <cstddef>
#include <string>
#include <vector>

#include "support/GroundMessages.h"

namespace fixture {

class LoopbackFieldPeer;

constexpr int kSampleKillQuest = 2;

class SampleMonsterFight {
public:
    // The quest list that puts the sample kill quest in progress with no kill yet.
    static std::vector<uint8_t> QuestListPacket();
    // The answer records (56, 128, 63) of the hits received since the last call, sent in order;
    // one log line per answer.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);
    int HitPoints() const { return m_nHp; }

private:
    MonsterEntry m_monster = SampleMonster();
    int m_nHp = SampleMonster().hp;
    int m_nKills = 0;
    size_t m_seen = 0;
};

}  // namespace fixture
