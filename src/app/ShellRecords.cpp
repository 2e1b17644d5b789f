/*
 * Fills a keep-alive record with its 16-byte header length and starting values, and forwards timer
 * starts to the window layer.
 */
#include "app/ShellRecords.h"

#include "net/GameHeader.h"

void PKT_KEEP_ALIVE::Init() {
    WriteGameHeader(this, kGameMagic, 1824, sizeof *this, 0);
    grade = -1;
    padding[0] = padding[1] = 0;
}

bool SetWindowTimer(plat::win::Wnd wnd, uint32_t id, uint32_t periodMs) {
    return plat::win::SetTimer(wnd, id, periodMs);
}
