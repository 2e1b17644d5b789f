#include "ui/events/services/ItemUseAnswersPending.h"

#include "ui/events/services/ItemQuantityActionPending.h"

ItemUseAnswersPending g_ItemUseAnswersPending;
ItemQuantityActionPending g_ItemQuantityActionPending;
