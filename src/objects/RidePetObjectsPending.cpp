// TODO(objects): replaced by the local player's and the pet's own fields.
#include "objects/RidePetObjectsPending.h"

RidePetObjectsPending g_RidePetObjects;
