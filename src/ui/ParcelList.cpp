#include "ui/ParcelList.h"

#include <cstring>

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
