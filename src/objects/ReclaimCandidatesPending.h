#pragma once
// TODO(objects): stand-in for the object pools the reclaim passes read (local player, players,
// equipment NPCs, pets). Until the objects land there is no local player and no candidate.
#include <functional>
#include <vector>

#include "media/ReclaimCandidates.h"

using ReclaimCandidatesPending = ReclaimCandidates;

// Tests install a provider; without one every pass that needs the local player stops.
void SetReclaimCandidateProviderPending(ReclaimCandidateProvider provider);
ReclaimCandidatesPending GetReclaimCandidatesPending(ReclaimPass pass, int partCode);
