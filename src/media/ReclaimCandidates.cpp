#include "media/ReclaimCandidates.h"

#include <utility>

namespace {
ReclaimCandidateProvider& Provider() {
    static ReclaimCandidateProvider provider;
    return provider;
}
}  // namespace

void SetReclaimCandidateProvider(ReclaimCandidateProvider provider) { Provider() = std::move(provider); }

ReclaimCandidates GetReclaimCandidates(ReclaimPass pass, int partCode) {
    const ReclaimCandidateProvider& p = Provider();
    return p ? p(pass, partCode) : ReclaimCandidates{};
}
