/*
 * Defines the shared donation total, which starts at zero.
 */
#include "game/EventDonationTotal.h"

float g_fDonationTotal = 0.0f;
