// TODO(protocol): replaced by the field-server protocol.
#include "protocol/ProtocolPending.h"

std::atomic<int> g_nGameClockTicks{0};
void AdvanceGameClock() { ++g_nGameClockTicks; }
