// TODO(app): the monster-event counter's least form.
#include "protocol/MonsterEventCounterPending.h"

MonsterEventCounter g_MonsterEventCounter;
