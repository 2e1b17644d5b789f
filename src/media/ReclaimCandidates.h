#pragma once
// What the reclaim passes keep: the sprites the world's objects show. The objects sit above the
// media, so the game registers the provider at start-up; without one every pass stops, as it
// does without a local player.
#include <functional>
#include <vector>

class jSprite;

enum class ReclaimPass { Avatar, VLMAvatar, VeskDress, VeskWeapon, PetDeco };

struct ReclaimCandidates {
    // False when the pass must stop (no local player, or no layer for the part code).
    bool bRun = false;
    // Sprites shown by the candidates, in candidate order (null entries are skipped).
    std::vector<jSprite*> vSprites;
};

using ReclaimCandidateProvider = std::function<ReclaimCandidates(ReclaimPass, int partCode)>;
void SetReclaimCandidateProvider(ReclaimCandidateProvider provider);
ReclaimCandidates GetReclaimCandidates(ReclaimPass pass, int partCode);
