// TODO(features): replaced by the features that keep these values.
#include "features/TravelFeaturesPending.h"

bool PetLink::s_bLinked = false;
bool g_bDuelAllowedMapPending = true;
int32_t g_nPetFusionState = 0;
RoomPanelPending g_RoomPanelPending;
int CTimedTaskSlots::s_nReports = 0;
int CTimedTaskSlots::s_nLastKind = 0;
