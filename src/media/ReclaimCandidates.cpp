/*
 * Keeps one replaceable provider and hands each reclaim query to it, answering with bRun false
 * when none is set.
 */
#include "media/ReclaimCandidates.h"

#include <utility>

namespace {
ReclaimCandidateProvider g_provider;
}

void SetReclaimCandidateProvider(ReclaimCandidateProvider provider) { g_provider = std::move(provider); }

ReclaimCandidates GetReclaimCandidates(ReclaimPass pass, int partCode) {
    if (!g_provider) return {};
    return g_provider(pass, partCode);
}
