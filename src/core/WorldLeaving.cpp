/*
 * Defines the shared leaving flag, which starts out false.
 */
#include "core/WorldLeaving.h"

bool g_bLeaving = false;
