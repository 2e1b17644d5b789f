#include "ui/events/PreparedRequest.h"

#include "core/CLog.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"

PreparedRequest g_PreparedRequest;

bool PreparedRequest::IsValid() const {
    const GameHeader h = ReadGameHeader(abRecord);
    return h.wMagic == kGameMagic && h.wLength == sizeof abRecord && RecordSize(h.wId) == sizeof abRecord &&
           h.wCheck == GameCheckWord(h.wMagic, h.wId, h.wLength);
}

bool PreparedRequest::Send() const {
    if (!IsValid()) {
        const GameHeader h = ReadGameHeader(abRecord);
        g_Log.Write("Prepared request %u of %u bytes is not a 16-byte request: not sent", static_cast<unsigned>(h.wId),
                    static_cast<unsigned>(h.wLength));
        return false;
    }
    g_FieldServer.Send(abRecord, sizeof abRecord);
    return true;
}
