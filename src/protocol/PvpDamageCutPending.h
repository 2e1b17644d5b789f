#pragma once
// TODO(protocol): the damage cut of player combat, which no field message sets yet.
#include <cstdint>

// Taken from every player-skill hit on the local player where player combat is allowed.
extern int g_nPvPDamageCut;
