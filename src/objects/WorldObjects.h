#pragma once
// Every pooled world object class, for the code that walks the map project's pools.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/jKite.h"
#include "objects/jObject.h"
#include "objects/jObject_Effect.h"
#include "objects/jSwingOrnament.h"

#include "objects/PlayerParts.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"

#include "objects/jObject_PlayerShadow.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_PET.h"

// The local player is a real class of its own; its header includes this one for the pieces
// above, so it comes last.
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Monster.h"
