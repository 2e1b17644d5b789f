/*
 * Defines the one global charm object and its empty Draw.
 */
#include "features/ProtectCharmPending.h"

CProtectCharm g_ProtectCharm;

void CProtectCharm::Draw(int, int) {}
