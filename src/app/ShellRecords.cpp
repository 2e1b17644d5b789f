#include "app/ShellRecords.h"

void PKT_KEEP_ALIVE::Init() {
    magic = 0x0105;
    id = 1824;
    length = 16;
    check = 0x0835;
    sequence = 0;
    grade = -1;
}

bool SetWindowTimer(plat::win::Wnd wnd, uint32_t id, uint32_t periodMs) {
    return plat::win::SetTimer(wnd, id, periodMs);
}
