// TODO(stage): replaced by the stage's dash-target refresh of other players.
#include "stage/RushTargetStagePending.h"

void AimRemoteRushPending(jObject_Player&) {}
