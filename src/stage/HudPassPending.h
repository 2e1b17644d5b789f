#pragma once
// What the HUD panel pass reads of subsystems not built yet, in its least form, under the names
// the owners will keep.
#include <cstdint>

// TODO(app): the start-up option of the command line that keeps the icon-6 group away.
extern uint8_t g_bNoIcon6Group;
// TODO(protocol): the switch of field message 668 (its value is g_nServerMoveState).
extern uint8_t g_bServerKindSwitch;
// TODO(game): the local player state's three war-state bytes and the flag that closes the
// war-state group.
extern uint8_t g_abyWarStateBytes[3];
extern uint8_t g_bWarStateGroupClosed;
// TODO(features): the feature objects of the icon-12 and icon-9 groups and of the third icon
// group; the pass draws a group only while its object exists.
extern uint8_t g_bHudIcon12Feature, g_bHudIcon9Feature, g_bHudIconGroup3Feature;
