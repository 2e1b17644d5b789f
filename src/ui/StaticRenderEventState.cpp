/*
 * Defines the shared values that the event windows' statics read.
 */
#include "ui/StaticRenderEventState.h"

EventWindowValues g_EventWindowValues;
GuildEventValues g_GuildEventValues;
ProfileCard g_ProfileCard;
