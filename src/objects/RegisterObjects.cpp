/*
 * Installs the reclaim candidate collector first, then registers the objects' media hooks.
 */
#include "objects/RegisterObjects.h"

#include "media/ReclaimCandidates.h"
#include "objects/ObjectReclaimCandidates.h"
#include "objects/ObjectsMediaHooks.h"

void RegisterObjectsRules() {
    SetReclaimCandidateProvider(CollectReclaimCandidates);
    RegisterObjectsMediaHooks();
}
