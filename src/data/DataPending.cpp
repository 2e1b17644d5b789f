// TODO(data): replaced by the client data start-up.
#include "data/DataPending.h"

#include "app/SceneDriver.h"
#include "stage/StagePending.h"

namespace {
bool g_failForTest = false;
}

void SetInitGameDataFailsForTest(bool fails) { g_failForTest = fails; }

void LoadNewTablesPending() {}

// The forced failure returns before any slot is written, so the scene table keeps its earlier
// entries.
int InitGameDataPending() {
    if (g_failForTest) return -1;
    g_apScene[0] = &g_MyIntro;
    g_apScene[1] = &g_MyLogin;
    g_apScene[2] = &g_MyCharSelect;
    // Slots 2 and 3 share one scene object, and so its state.
    g_apScene[3] = &g_MyCharSelect;
    g_apScene[4] = &g_MyResource;
    g_apScene[5] = &g_MyStage;
    g_apScene[6] = nullptr;
    return 0;
}
