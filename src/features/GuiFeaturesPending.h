#pragma once
// TODO(features): the lottery, gamble and Yut-nori features replace these; the toolkit only
// calls and reads them.
#include <cstdint>

#include <string>

#include "features/FeatureCallsPending.h"

// Yut-nori's throw gauge.
void StartYutGauge();
void StopYutGauge(bool onTarget);
bool IsYutGaugeSwinging();
