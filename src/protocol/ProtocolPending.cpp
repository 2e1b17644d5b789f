// TODO(protocol): replaced by the field-server protocol.
#include "protocol/ProtocolPending.h"

void NetworkUpkeep() {}
void LoadOptinData() {}
void SaveTcpTrafficStats() {}

std::atomic<int> g_nGameClockTicks{0};
void AdvanceGameClock() { ++g_nGameClockTicks; }

const char16_t* GetOptionMusicOffText() { return u"0"; }
int GetOptionMusicVolume() { return 100; }
