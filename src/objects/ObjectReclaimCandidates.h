#pragma once
// The sprites the world's objects show, for the reclaim passes of the sprite-pack list.
#include "media/ReclaimCandidates.h"

ReclaimCandidates CollectReclaimCandidates(ReclaimPass pass, int partCode);
