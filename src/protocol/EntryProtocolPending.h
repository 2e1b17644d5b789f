#pragma once
// TODO(protocol): what the death message reads of connections not built yet: the messenger's
// two group values (the first at 2 sends the group report).
#include <cstdint>

extern int g_anMessengerGroupValue[2];
