// TODO(scenes): the crash filter of the messenger and peer connections replaces this.
#include "core/MiniDumper.h"
#include "net/NetPending.h"
#include "platform/Crt.h"

// One crash in ten is reported, and every crash of game-master grades 1-3. The real filter
// first closes the four server connections with close() alone; the stand-in transport holds
// no descriptors to close.
int TopLevelExceptionFilter(const CrashInfo* info) {
    bool report = plat::Rand() % 10 == 0 || (g_nAccountGrade >= 1 && g_nAccountGrade <= 3);
    if (report && g_pMiniDumper) return g_pMiniDumper->WriteDump(info);
    return 0;
}
