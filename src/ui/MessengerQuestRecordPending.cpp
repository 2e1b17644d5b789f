// TODO(ui): replaced by the quest windows' handlers.
#include "ui/MessengerQuestRecordPending.h"

MessengerQuestRecordPending g_MessengerQuestRecord;
