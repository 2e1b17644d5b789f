#pragma once
// A map with the local player and other players standing on it, for the fuzz targets and
// benchmarks of the peer appliers: each player a body of 21 one-frame actions (every action an
// applier chooses exists), the others in consecutive player slots and, when asked, a pet of
// each of the first ones (pet slot i owned by the i-th index). Enter puts everything in use and
// installs the world as the project, the local player as the client's own; Leave takes it back.
#include <cstdint>
#include <vector>

#include "objects/jObject_MyPlayer.h"
#include "support/EffectArt.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace fixture {

class PeersOnMap {
public:
    PeersOnMap(int32_t myIndex, const std::vector<int32_t>& others, int firstSlot = 0, int pets = 0);
    ~PeersOnMap();
    PeersOnMap(const PeersOnMap&) = delete;
    PeersOnMap& operator=(const PeersOnMap&) = delete;
    // myIndex below 0: no local player.
    void Enter(int32_t myIndex);
    void Leave();

    EffectArt art;
    jMap map;
    jProject project;
    jObject_MyPlayer me;

private:
    int m_first, m_count, m_pets;
};

}  // namespace fixture
