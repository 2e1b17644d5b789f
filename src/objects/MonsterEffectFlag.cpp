/*
 * Gives the shared attack flag its storage, clear at program start.
 */
#include "objects/MonsterEffectFlag.h"

uint8_t g_bEffect6422Active = 0;
