/*
 * Sends kept 16-byte requests only after a test of their header. PreparedRequest::Send and
 * SendRewardRequest both end in SendKeptRequest, which hands a record to the field connection only
 * when IsWholeRequest accepts it. A reward may be refused earlier for lack of inventory room, and
 * that refusal writes no log line.
 */
#include "ui/events/PreparedRequest.h"

#include "core/CLog.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "ui/GameChecks.h"

PreparedRequest g_PreparedRequest;

namespace {

bool IsWholeRequest(const uint8_t (&record)[16]) {
    const GameHeader h = ReadGameHeader(record);
    return h.wMagic == kGameMagic && h.wLength == sizeof record && RecordSize(h.wId) == sizeof record &&
           h.wCheck == GameCheckWord(h.wMagic, h.wId, h.wLength);
}

}  // namespace

bool PreparedRequest::IsValid() const { return IsWholeRequest(abRecord); }

bool PreparedRequest::Send() const { return SendKeptRequest(abRecord); }

bool SendKeptRequest(const uint8_t (&record)[16]) {
    if (!IsWholeRequest(record)) {
        const GameHeader h = ReadGameHeader(record);
        g_Log.Write("Prepared request %u of %u bytes is not a 16-byte request: not sent", static_cast<unsigned>(h.wId),
                    static_cast<unsigned>(h.wLength));
        return false;
    }
    g_FieldServer.Send(record, sizeof record);
    return true;
}

bool SendRewardRequest(int rewardItem, const uint8_t (&record)[16]) {
    // Both ends of the range are included. A reward outside it skips the room test but must still
    // pass the header test.
    if (rewardItem >= 9010000 && rewardItem <= 9209999 && !HasInventorySpace(7)) return false;
    return SendKeptRequest(record);
}
