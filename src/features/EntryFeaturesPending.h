#pragma once
// TODO(features): the Vuvovudi Doruvod's state and whether the current map is one of its floors,
// until the event keeps them; a death there revives by itself in state 3.
#include <cstdint>

extern int g_nVuvovudiState;
extern bool g_bOnVuvovudiFloor;
