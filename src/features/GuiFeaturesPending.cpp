// TODO(features): replaced by the features.
#include <cstring>
#include <map>
#include <utility>
#include <string>
#include "features/GuiFeaturesPending.h"



namespace {
bool g_bYutSwinging = false;
}

void StartYutGauge() { g_bYutSwinging = true; }
// The onTarget argument is ignored; a stop only clears the flag, so a second stop changes nothing.
void StopYutGauge(bool) { g_bYutSwinging = false; }
bool IsYutGaugeSwinging() { return g_bYutSwinging; }

