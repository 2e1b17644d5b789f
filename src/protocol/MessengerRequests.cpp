// The messenger request senders: each sends exactly its record's size of a zeroed buffer.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/LaunchArgs.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "platform/Clock.h"
#include "scenes/Scenes.h"

namespace {

// One table row: a request opcode and the number of bytes its record puts on the wire.
struct RequestRow {
    uint16_t opcode;
    int bytes;
};

// The included table is expanded with all row macros mapped to one id-and-size pair, so a request
// gets a row here whichever kind of sender it has. The same table is expanded again further down
// to generate the senders.
constexpr RequestRow kRequestRows[] = {
#define VD_MSG_ROW(id, size) {id, size},
#define VD_MSG_SENDER VD_MSG_ROW
#define VD_MSG_TYPED VD_MSG_ROW
#define VD_MSG_RECORD VD_MSG_ROW
#define VD_MSG_BARE VD_MSG_ROW
#define VD_MSG_OWN VD_MSG_ROW
#include "protocol/MessengerRequestTable.inc"
#undef VD_MSG_SENDER
#undef VD_MSG_TYPED
#undef VD_MSG_RECORD
#undef VD_MSG_BARE
#undef VD_MSG_OWN
#undef VD_MSG_ROW
};

// The defaults other than 0, each a 32-bit little-endian value or a byte.
struct MsgDefault {
    uint16_t opcode;
    int offset;
    // Bytes taken from the start of value; a width of 1 copies its lowest byte, so 255 becomes the
    // single byte 0xFF.
    int width;
    int32_t value;
};
// An opcode may have several rows, as 3204 does. For 3910 the value 65280 lands as the bytes 00 FF
// 00 00 at offsets 8 to 11.
constexpr MsgDefault kMsgDefaults[] = {
    {3120, 4, 4, -1}, {3204, 4, 4, -1}, {3204, 8, 4, 4},   {3216, 4, 4, 4},   {3309, 4, 4, -1},
    {3512, 24, 4, -1}, {3800, 4, 4, -1}, {3906, 8, 1, 255}, {3908, 2, 1, 255}, {3910, 8, 4, 65280},
};

constexpr int64_t kReq3914GapMs = 100;

}  // namespace

// Zeroes the field first, so a null text leaves it empty and a short one leaves no old bytes
// behind it. The last byte is always NUL, which limits the text to fieldBytes - 1 bytes.
void WriteMsgText(void* field, int fieldBytes, const char16_t* wide, int codePage) {
    if (!field || fieldBytes <= 0) return;
    char* out = static_cast<char*>(field);
    std::memset(out, 0, static_cast<size_t>(fieldBytes));
    if (!wide) return;
    WideToAnsi(out, wide, codePage, fieldBytes);
    out[fieldBytes - 1] = '\0';
}

// Unlike WriteMsgText, no terminator is forced: a text as long as the field may end without a NUL.
void WriteMsgTextFull(void* field, int fieldBytes, const char16_t* wide, int codePage) {
    if (!field || fieldBytes <= 0) return;
    // Converted with room for one more byte, so the cut keeps every byte of the field usable.
    std::vector<char> wider(static_cast<size_t>(fieldBytes) + 1, '\0');
    if (wide) WideToAnsi(wider.data(), wide, codePage, fieldBytes + 1);
    std::memcpy(field, wider.data(), static_cast<size_t>(fieldBytes));
}

// Overwrites whatever stands at the default offsets, so it belongs before the caller's own values.
// Rows reaching past size are skipped: for 3204 with size 8, the -1 at 4 is written but the 4 at
// offset 8 is not.
void WriteMsgDefaults(uint16_t opcode, void* record, int size) {
    if (!record) return;
    for (const MsgDefault& d : kMsgDefaults) {
        if (d.opcode != opcode || d.offset + d.width > size) continue;
        std::memcpy(static_cast<uint8_t*>(record) + d.offset, &d.value, static_cast<size_t>(d.width));
    }
}

// 0 means that the table has no such opcode.
int MessengerRequestSize(uint16_t opcode) {
    for (const RequestRow& r : kRequestRows) {
        if (r.opcode == opcode) return r.bytes;
    }
    return 0;
}

// The opcode argument replaces the first two bytes of the copy, so the caller's record need not
// carry it; that is also why lengths under 2 are refused.
bool CMessengerServer::SendCopy(const void* record, int length, uint16_t opcode) {
    if (!record || length < 2 || length > kRequestBytes) return false;
    std::memset(m_RequestBuf, 0, sizeof m_RequestBuf);
    std::memcpy(m_RequestBuf, record, static_cast<size_t>(length));
    std::memcpy(m_RequestBuf, &opcode, sizeof opcode);
    return SendPacket(m_RequestBuf, length);
}

// Turns a table row into a SendReq method that hands the record to SendCopy with the table's size
// and opcode. The result of SendCopy is dropped, so callers do not learn of a failed send.
#define VD_MSG_SENDER(id, size) \
    void CMessengerServer::SendReq##id(const MSG_REQ_##id& record) { SendCopy(&record, size, id); }
#define VD_MSG_TYPED VD_MSG_SENDER
// Rows of these three kinds expand to nothing, so no sender is generated for them here.
#define VD_MSG_RECORD(id, size)
#define VD_MSG_BARE(id, size)
#define VD_MSG_OWN(id, size)
#include "protocol/MessengerRequestTable.inc"
#undef VD_MSG_SENDER
#undef VD_MSG_TYPED
#undef VD_MSG_RECORD
#undef VD_MSG_BARE
#undef VD_MSG_OWN

// Takes the opcode from the record's own first two bytes, unlike SendCopy, and sends nothing while
// g_nTheme is 0.
void CMessengerServer::SendRecord(const void* record, int length) {
    if (g_nTheme == 0 || !record || length < 2 || length > kRequestBytes) return;
    std::memset(m_RequestBuf, 0, sizeof m_RequestBuf);
    std::memcpy(m_RequestBuf, record, static_cast<size_t>(length));
    SendPacket(m_RequestBuf, length);
    // A caller's record may hold a password: no copy of it stays behind the send.
    std::memset(m_RequestBuf, 0, static_cast<size_t>(length));
}

void CMessengerServer::SendBareRequest(const MSG_REQ_BARE& record) {
    SendCopy(&record, sizeof record, record.wId);
}

void CMessengerServer::SendReq3102() { SendBareRequest(MSG_REQ_BARE{3102}); }
void CMessengerServer::SendReq3112() { SendBareRequest(MSG_REQ_BARE{3112}); }
void CMessengerServer::SendReq3208() { SendBareRequest(MSG_REQ_BARE{3208}); }
void CMessengerServer::SendReq3600() { SendBareRequest(MSG_REQ_BARE{3600}); }

void CMessengerServer::SendReq3002() {
    MSG_REQ_3002 rec;
    rec.Init();
    rec.Set<uint32_t>(4, g_MyInfoState.dwMyCharNumber);
    rec.Set<uint16_t>(8, static_cast<uint16_t>(g_MyCharSelect.GetChannelIndex()));
    rec.SetText(10, 256, g_szAccountId, g_nCodePage);
    SendPacket(rec.Data(), MSG_REQ_3002::kSize);
}

void CMessengerServer::SendReq3608Option(int offset, bool value) {
    MSG_REQ_3608 rec;
    rec.Init();
    if (offset == 2 || offset == 3) rec.Set<uint8_t>(static_cast<size_t>(offset), value ? 1 : 0);
    SendReq3608(rec);
}

// Works on a copy, so the caller's text keeps its characters.
void CMessengerServer::SendChat(const MSG_REQ_3902& record) {
    MSG_REQ_3902 rec = record;
    // The server keeps letters in comma-separated, quoted rows.
    for (int i = 23; i < 23 + 512; ++i) {
        // The text a,"b" goes out as a--b-, the same length as before, so nothing after it shifts.
        uint8_t& c = rec.m_abData[i];
        if (c == '"' || c == '\'' || c == ',' || c == '\\') c = '-';
    }
    SendCopy(rec.Data(), MSG_REQ_3902::kSize, MSG_REQ_3902::kId);
}

// Does nothing unless dialog 71542 exists and is visible.
void CMessengerServer::SendLogin() {
    const CGUIDialog* room = FindGameDialog(71542);
    if (!room || !room->IsVisible()) return;
    MSG_REQ_3200 rec;
    rec.Init();
    // The channel goes out counted from 1: index 0 is sent as 1.
    rec.Set<uint8_t>(2, static_cast<uint8_t>(g_MyCharSelect.GetChannelIndex() + 1));
    rec.SetName(3, g_MyInfoState.m_szName, g_nCodePage);
    for (int i = 0; i < 4; ++i) rec.Set<uint8_t>(static_cast<size_t>(23 + i), g_MyInfoState.abRoomStatus[i]);
    SendPacket(rec.Data(), MSG_REQ_3200::kSize);
}

void CMessengerServer::SendReq3914() {
    // The tick count wraps every 49.7 days: the gap is taken modulo 2^32, so a wrap never
    // holds the request back for longer than the gap.
    const uint32_t now = plat::clock::TickMs();
    // A negative stored time means that nothing was sent yet, so the first request passes at once.
    // After a send at 5000, a call at 5100 is held back and one at 5101 goes out.
    if (m_nLast3914Ms >= 0 && static_cast<uint32_t>(now - static_cast<uint32_t>(m_nLast3914Ms)) <= kReq3914GapMs)
        return;
    // Stored only when a request goes out, so calls that were held back do not lengthen the wait.
    m_nLast3914Ms = now;
    SendBareRequest(MSG_REQ_BARE{3914});
}

void CMessengerServer::SendReq3933(int value) {
    if (!g_CommunityValues.bProfileCharacter) return;
    MSG_REQ_3933 rec;
    rec.Init();
    rec.SetName(2, g_CommunityValues.szProfileCharacterName, g_nCodePage);
    rec.Set<int32_t>(22, value);
    SendPacket(rec.Data(), MSG_REQ_3933::kSize);
}

// Keeps the name, cut to 19 characters, in the community values and builds the request from that
// kept copy, so both hold the same name. The name is kept even when SendRecord refuses to send.
void CMessengerServer::SendProfileRequest(const std::u16string& name) {
    char16_t (&kept)[20] = g_CommunityValues.szProfileName;
    const size_t n = name.copy(kept, std::size(kept) - 1);
    // Clears the rest of the array, which ends the name and removes the tail of a longer earlier
    // one.
    std::fill(kept + n, std::end(kept), u'\0');
    MSG_REQ_3010 rec;
    rec.Init();
    rec.SetName(2, kept, g_nCodePage);
    SendRecord(rec.Data(), MSG_REQ_3010::kSize);
}
