// TODO(protocol): least request senders of the field connection.
#include "protocol/SendersPending.h"

#include <cstdint>

#include "net/CFieldServer.h"
#include "net/PacketRecords.h"

void SendItemUseReq(int page, int slot) {
    PKT_ITEM_USE r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(page));
    r.Set<uint8_t>(13, static_cast<uint8_t>(slot));
    g_FieldServer.SendPacket(r.Data(), PKT_ITEM_USE::kSize);
}
