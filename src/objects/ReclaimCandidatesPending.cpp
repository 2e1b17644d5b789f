// TODO(objects): replaced by the object pools of the world objects.
#include "objects/ReclaimCandidatesPending.h"

namespace {
ReclaimCandidateProvider g_provider;
}

void SetReclaimCandidateProviderPending(ReclaimCandidateProvider provider) { g_provider = std::move(provider); }

ReclaimCandidatesPending GetReclaimCandidatesPending(ReclaimPass pass, int partCode) {
    if (!g_provider) return {};
    return g_provider(pass, partCode);
}
