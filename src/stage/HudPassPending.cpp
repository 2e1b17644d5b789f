// TODO(app), TODO(protocol), TODO(game), TODO(features): replaced by their owners' values.
#include "stage/HudPassPending.h"

uint8_t g_bNoIcon6Group = 0;
uint8_t g_bServerKindSwitch = 0;
uint8_t g_abyWarStateBytes[3] = {};
uint8_t g_bWarStateGroupClosed = 0;
uint8_t g_bHudIcon12Feature = 0, g_bHudIcon9Feature = 0, g_bHudIconGroup3Feature = 0;
