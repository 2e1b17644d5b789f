/*
 * Holds the one hook table; its null defaults are constant-initialised, so they are in place
 * before any dynamic initialiser runs.
 */
#include "gui/GuiGameHooks.h"

GuiGameHooks g_GuiGameHooks;
