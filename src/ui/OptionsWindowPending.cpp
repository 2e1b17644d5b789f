/*
 * Defines the single shared options store, zeroed until something is written.
 */
#include "ui/OptionsWindowPending.h"

OptionsWindowPending g_OptionsWindowPending;
