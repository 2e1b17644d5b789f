/*
 * Reads parcel fields straight out of the stored message bytes, keeping no copy. The accessors all
 * go through ParcelEntry for the index check, so a bad index gives zero or an empty name.
 */
#include "ui/ParcelList.h"

#include <cstring>

#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "net/PacketRecords.h"

const uint8_t* ParcelEntry(int n) {
    if (n < 0 || n >= kParcelEntries) return nullptr;
    return g_MyInfoState.m_Pkt720.Data() + kParcelListOffset + kParcelEntryBytes * n;
}

int32_t ParcelItemId(int n) {
    const uint8_t* e = ParcelEntry(n);
    if (!e) return 0;
    int32_t id = 0;
    std::memcpy(&id, e, sizeof id);
    return id;
}

namespace {
template <class T>
T ParcelField(int n, int offset) {
    // Copying the bytes avoids any alignment demand on the message buffer, and v stays zero when
    // there is no entry.
    T v{};
    if (const uint8_t* e = ParcelEntry(n)) std::memcpy(&v, e + offset, sizeof v);
    return v;
}
}  // namespace

void ParcelSender(int n, char16_t* out, size_t cap) {
    if (!out || cap == 0) return;
    out[0] = 0;
    const uint8_t* e = ParcelEntry(n);
    if (!e) return;
    // The extra zero byte terminates a name that uses all 16 bytes.
    char narrow[kParcelSenderBytes + 1] = {};
    std::memcpy(narrow, e + kParcelSenderOffset, kParcelSenderBytes);
    AnsiToWide(out, narrow, g_nCodePage, static_cast<int>(cap));
}

int64_t ParcelAmount(int n) { return ParcelField<int64_t>(n, kParcelAmountOffset); }

int32_t ParcelSentTime(int n) { return ParcelField<int32_t>(n, kParcelSentOffset); }
