#pragma once
// The local field server's part once the player is in the sample world: every request it
// receives is logged by its number, and a portal's warp request (133) is answered with the warp
// reply (134) that accepts it and the warp answer (28) to its target and, once the client's
// stage-entry request (29) has come, the player's entry there (30), the sample monster (66) and
// the players standing on that map (68: the other players of the road into the world on its
// map, nobody elsewhere) with their states (545) after them.
// A warp with a fare (an NPC's paid trip) is paid from the player's purse, as the server keeps
// it: the money message (107) with what is left follows the player's entry; a fare the purse
// cannot pay is refused with the warp reply (134) of a refusal, and nothing is taken.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/WorldEntryScript.h"

namespace fixture {

class SampleFieldRoad {
public:
    // `purse` is the player's money, shared with the other parts of the server that take it.
    SampleFieldRoad(const WorldEntryPlan& plan, int64_t& purse) : m_plan(plan), m_purse(purse) {}
    // Takes the requests the peer has received since the last call: one log line each, then a
    // line for each warp answered or refused. A warp request of another size than 28 bytes, or
    // to a map the sample world does not have, is refused and gets no answer.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);
    // Whether a warp to that map has been answered: the player has gone there at least once.
    bool HasReached(int16_t theme, int16_t stage) const;

private:
    std::vector<MapPlayer> PlayersOn(int16_t theme, int16_t stage) const;
    WorldEntryPlan m_plan;
    int64_t& m_purse;
    size_t m_seen = 0;
    std::vector<std::pair<int16_t, int16_t>> m_reached;
    StageEntryHold m_hold;
};

}  // namespace fixture
