// The field requests that are sent as their callers built them, with the few rules some add.
#include <cstring>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "tables/StringTbl.h"

uint8_t g_bReq108Hold = 0;

namespace {
constexpr int kText965Refused = 1146370;

// A record the sending operation builds itself: header with sequence word 0 and one int.
void BuildIntRecord(uint8_t* r, uint16_t id, uint16_t size, int value) {
    // The caller's array must hold size bytes. The int sits at bytes 12 to 15, hence the test for
    // 16.
    std::memset(r, 0, size);
    WriteGameHeader(r, kGameMagic, id, size, 0);
    if (size >= 16) std::memcpy(r + 12, &value, 4);
}

// Copied out bytewise because a record need not be aligned for a 16-bit read.
int16_t Short(const void* record, int offset) {
    int16_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, 2);
    return v;
}
}  // namespace

// In these one-line senders the number is the record's size in bytes. The pointer carries no size,
// so the caller's record must be at least that long; a null one is dropped by SendFixed.
void CFieldServer::SendReq16(const void* r) { SendFixed(r, 72); }
void CFieldServer::SendReq23(const PKT_CS_23& r) { SendFixed(r.Data(), PKT_CS_23::kSize); }
// The largest size written out here, well under the 4096 bytes SendFixed accepts.
void CFieldServer::SendReq24(const void* r) { SendFixed(r, 432); }
void CFieldServer::SendReq29(const void* r) { SendFixed(r, 24); }
void CFieldServer::SendReq34(const void* r) { SendFixed(r, 24); }
void CFieldServer::SendReq35(const void* r) { SendFixed(r, 20); }
void CFieldServer::SendReq69(const PKT_MONSTER_HIT& r) { SendFixed(r.Data(), PKT_MONSTER_HIT::kSize); }

bool CFieldServer::SendReq70(const void* record) {
    // No damage report while no map is loaded; hit kinds 2 and 9 go out as 0.
    if (!record || g_nTheme == 0) return false;
    // The kind is changed in a local copy, so the caller's record stays as it was.
    uint8_t copy[32];
    std::memcpy(copy, record, sizeof copy);
    const int16_t kind = Short(copy, 16);
    if (kind == 2 || kind == 9) copy[16] = copy[17] = 0;
    // Sent directly rather than through SendFixed, which returns nothing; true means at least one
    // byte left.
    return SendPacket(copy, sizeof copy) > 0;
}

void CFieldServer::SendReq95(const void* r) { SendFixed(r, 16); }
void CFieldServer::SendReq98(const void* r) { SendFixed(r, 16); }

void CFieldServer::SendReq108(const void* r) {
    // A held request is dropped, not queued for later.
    if (g_bReq108Hold) return;
    SendFixed(r, 20);
}

void CFieldServer::SendReq109(const void* r) { SendFixed(r, 16); }
void CFieldServer::SendReq116(const void* r) { SendFixed(r, 16); }

void CFieldServer::SendReq122(const void* r) {
    // Tested here because the key is read from the record after sending. The text starts whatever
    // became of the request.
    if (!r) return;
    SendFixed(r, 16);
    if (g_FieldServerHooks.startNpcText) g_FieldServerHooks.startNpcText(Short(r, 12), 1, 1);
}

void CFieldServer::SendReq123(const void* r) { SendFixed(r, 16); }

void CFieldServer::SendReq124(const void* r) {
    if (!r) return;
    SendFixed(r, 24);
    // Same key offset as request 122, but it starts step 2.
    if (g_FieldServerHooks.startNpcText) g_FieldServerHooks.startNpcText(Short(r, 12), 2, 1);
}

void CFieldServer::SendReq125(const void* r) { SendFixed(r, 20); }
void CFieldServer::SendReq126(const void* r) { SendFixed(r, 24); }
void CFieldServer::SendReq130(const void* r) { SendFixed(r, 16); }

void CFieldServer::SendReq228(int value) {
    uint8_t r[16];
    BuildIntRecord(r, 228, sizeof r, value);
    SendPacket(r, sizeof r);
}

void CFieldServer::SendReq301(const void* r) { SendFixed(r, 16); }

void CFieldServer::SendRideReq(int itemId) {
    // While a ride request is pending, further ones are dropped, those with item 0 included.
    if (g_FieldServerHooks.ridePending && g_FieldServerHooks.ridePending()) return;
    uint8_t r[16];
    BuildIntRecord(r, 314, sizeof r, itemId);
    SendPacket(r, sizeof r);
    // Item 0 is sent but marks nothing as pending, so it does not hold back the next request. The
    // mark is set even if the send failed.
    if (itemId != 0 && g_FieldServerHooks.setRidePending) g_FieldServerHooks.setRidePending(60);
}

void CFieldServer::SendReq406(int first, int second) {
    uint8_t r[20];
    BuildIntRecord(r, 406, sizeof r, first);
    // The second int follows the first at byte 16, which fills the 20 bytes exactly.
    std::memcpy(r + 16, &second, 4);
    SendPacket(r, sizeof r);
}

void CFieldServer::SendReq412(const void* r) { SendFixed(r, 20); }
void CFieldServer::SendReq422(const void* r) { SendFixed(r, 20); }
void CFieldServer::SendReq423(const void* r) { SendFixed(r, 36); }
void CFieldServer::SendReq425(const void* r) { SendFixed(r, 12); }
void CFieldServer::SendReq427(const void* r) { SendFixed(r, 60); }
void CFieldServer::SendReq494(const void* r) { SendFixed(r, 416); }
void CFieldServer::SendReq587(const void* r) { SendFixed(r, 12); }
void CFieldServer::SendReq603(const void* r) { SendFixed(r, 16); }
void CFieldServer::SendReq633(const void* r) { SendFixed(r, 16); }
void CFieldServer::SendReq757(const void* r) { SendFixed(r, 24); }
void CFieldServer::SendReq827(const void* r) { SendFixed(r, 268); }
void CFieldServer::SendReq829(const PKT_CS_829& r) { SendFixed(r.Data(), PKT_CS_829::kSize); }
void CFieldServer::SendReq929(const void* r) { SendFixed(r, 16); }

// The record ends at byte 12, where BuildIntRecord would place its int, so it has a header and no
// body. Request 949 is built the same way.
void CFieldServer::SendReq947() {
    uint8_t r[12];
    WriteGameHeader(r, kGameMagic, 947, 12, 0);
    SendPacket(r, sizeof r);
}

void CFieldServer::SendReq949() {
    uint8_t r[12];
    WriteGameHeader(r, kGameMagic, 949, 12, 0);
    SendPacket(r, sizeof r);
}

void CFieldServer::SendReq965(const void* r) {
    if (!r) return;
    int32_t amount;
    std::memcpy(&amount, static_cast<const uint8_t*>(r) + 20, 4);
    // The amount is the record's last four bytes. 100 still goes out; 101 is refused with both a
    // box and a red message line.
    if (amount > 100) {
        ShowMessageBox(GetStringText(kText965Refused), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        g_SystemMsg.AddMsg(GetStringText(kText965Refused), 255, 0, 0, 1600);
        return;
    }
    SendFixed(r, 24);
}

// As with the other void senders, the caller cannot tell whether the request left; of the numbered
// requests here, only SendReq70 reports it.
void CFieldServer::SendReq1010(const void* r) { SendFixed(r, 16); }
