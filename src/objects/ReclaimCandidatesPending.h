#pragma once
// TODO(objects): stand-in for the object pools the reclaim passes read (local player, players,
// equipment NPCs, pets). Until the objects land there is no local player and no candidate.
#include <functional>
#include <vector>

class jSprite;

enum class ReclaimPass { Avatar, VLMAvatar, VeskDress, VeskWeapon, PetDeco };

struct ReclaimCandidatesPending {
    // False when the pass must stop (no local player, or no layer for the part code).
    bool bRun = false;
    // Sprites shown by the candidates, in candidate order (null entries are skipped).
    std::vector<jSprite*> vSprites;
};

// Tests install a provider; without one every pass that needs the local player stops.
using ReclaimCandidateProvider = std::function<ReclaimCandidatesPending(ReclaimPass, int partCode)>;
void SetReclaimCandidateProviderPending(ReclaimCandidateProvider provider);
ReclaimCandidatesPending GetReclaimCandidatesPending(ReclaimPass pass, int partCode);
