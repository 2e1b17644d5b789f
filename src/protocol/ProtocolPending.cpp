// TODO(protocol): replaced by the field-server protocol.
#include "protocol/ProtocolPending.h"

void NetworkUpkeep() {}
void LoadOptinData() {}
void SaveTcpTrafficStats() {}
