#pragma once
// TODO(features): the FateWar and the PvP league, as far as monsters' touches read them.
#include "features/FateWarPending.h"
#include "features/FeaturesPending.h"


class CPvpLeague {
public:
    // Kinds 1060051 to 1060055 fight in league matches.
    static bool IsLeagueMonster(int kind) { return kind >= 1060051 && kind <= 1060055; }
};

