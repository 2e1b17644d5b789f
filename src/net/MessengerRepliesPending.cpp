// TODO(net): the reply table and the community data replace these least bodies.
#include "net/CMessengerServer.h"

void CMessengerServer::HandlePacket(uint16_t opcode, const uint8_t* message, int length) {
    if (opcode == 3000) OnStartReply(message, length);
}

void CMessengerServer::ResetCommunityState() {}

void CMessengerServer::ResetData() {}

void CMessengerServer::OnConnectFailed() {}
