// TODO(protocol): replaced by the field handlers.
#include "protocol/GuiProtocolPending.h"

int g_nPetFeatureState = 0;
int g_nSealButtonState = 0;
int g_nHint29001Number = 0;
bool g_bMemberListLeaderIsMe = false;
