/*
 * Defines the one shared object holding the chat commands' dialog state.
 */
#include "ui/ChatCommandUi.h"

ChatCommandUi g_ChatCommandUi;
