#include "features/CTenEntryWindow.h"

#include "platform/ByteReader.h"

CTenEntryWindow g_TenEntryWindow;

void CTenEntryWindow::OnGiftList(const uint8_t* record, int size) {
    // The gift doll logs a list of another length; the window keeps what it showed.
    if (!record || size != kListBytes) return;
    for (int i = 0; i < kEntries; ++i) {
        anItemID[i] = vd::ValueAt<int32_t>(record, size, 12 + 4 * i);
        asCount[i] = vd::ValueAt<int16_t>(record, size, 52 + 2 * i);
        anEntryValue[i] = vd::ValueAt<int32_t>(record, size, 72 + 4 * i);
        abyFlag[i] = record[152 + i];
        anSocket[i] = vd::ValueAt<int32_t>(record, size, 172 + 4 * i);
    }
}

void CTenEntryWindow::ShowTooltip(int32_t value, int index) {
    nTipValue = value;
    nTipIndex = index;
}

void CTenEntryWindow::Reset() { *this = CTenEntryWindow(); }
