#pragma once
// The sprites the reclaim passes of the sprite packs must keep: those the local player, the
// other players, the equipment NPCs and the pets show. The objects register the provider;
// without one every pass stops, as it does without a local player.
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
