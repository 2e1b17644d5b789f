#include "objects/RegisterObjects.h"

#include "media/ReclaimCandidates.h"
#include "objects/ObjectReclaimCandidates.h"

void RegisterObjectsRules() { SetReclaimCandidateProvider(CollectReclaimCandidates); }
