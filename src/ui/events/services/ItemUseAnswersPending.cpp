/*
 * Defines the one shared instance, starting from the header's default values.
 */
#include "ui/events/services/ItemUseAnswersPending.h"

ItemUseAnswersPending g_ItemUseAnswersPending;
