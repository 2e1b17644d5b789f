// TODO(objects): the local player, equipment NPC and pet sides come with their objects; the
// other players' side is read from the pool.
#include "objects/ReclaimCandidatesPending.h"

#include "objects/jObject_Player.h"

namespace {
ReclaimCandidateProvider g_provider;
}

void SetReclaimCandidateProviderPending(ReclaimCandidateProvider provider) { g_provider = std::move(provider); }

ReclaimCandidatesPending GetReclaimCandidatesPending(ReclaimPass pass, int partCode) {
    if (!g_provider) return {};
    ReclaimCandidatesPending c = g_provider(pass, partCode);
    // The other players' side is real: what they wear on the pack's layer stays.
    if (c.bRun && pass == ReclaimPass::Avatar) AppendPlayerReclaimCandidates(partCode, c.vSprites);
    return c;
}
