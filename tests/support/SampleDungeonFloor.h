#pragma once
// The local field server's sample Vuvovudi Doruvod: the dungeon ranking (845) for the client's
// request (844); the token window's choice (846) warps the player onto the sample floor (theme
// 2001, stage 1): the warp answer (28) at once, the player's entry there (30) once the client's
// stage-entry request (29) has come. The run starts with the entry: the dungeon's title, floor
// banner and play follow (818) with the floor and clocks (819) once a second; a warp to another
// map ends the run (818 state 7).
#include <cstddef>
#include <string>
#include <vector>

#include "support/WorldEntryScript.h"

namespace fixture {

constexpr int16_t kSampleDungeonTheme = 2001, kSampleDungeonStage = 1;

// The ranking the sample sends: own best floor 3 in 754 s, a second record and five runners.
std::vector<uint8_t> SampleDungeonRankingBody();

class SampleDungeonFloor {
public:
    explicit SampleDungeonFloor(const WorldEntryPlan& plan) : m_plan(plan) {}
    // Answers the requests since the last call and steps the run; called every 50 ms. One log
    // line for each thing it sent.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);
    bool Running() const { return m_nStep >= 0; }

private:
    void Start(LoopbackFieldPeer& peer, std::vector<std::string>& log);
    WorldEntryPlan m_plan;
    StageEntryHold m_entry;  // the player's entry on the floor, held for request 29
    size_t m_seen = 0;
    int m_nStep = -1;  // steps of 50 ms since the run started, -1 none
    int m_nFloor = 1;
    int m_nTicks = 0;  // steps since the run started, for its total time
};

}  // namespace fixture
