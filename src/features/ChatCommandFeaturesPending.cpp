// TODO(features): replaced by the league and event windows.
#include "features/ChatCommandFeaturesPending.h"

CGtEvent g_GtEvent;
bool g_bLeagueWaitMapPending = false;
bool IsLeagueWaitMap() { return g_bLeagueWaitMapPending; }
