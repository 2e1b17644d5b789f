// Start (800014) of the service panel: the checks of the open window mode, then the common run,
// a run of the mode's own, a confirmation, or a request sent at once.
#include "ui/events/items/ItemProcess.h"

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "objects/jObject_NPC.h"
#include "ui/GameChecks.h"
#include "ui/GameLookups.h"
#include "ui/GuiUtilities.h"
#include "ui/ItemProcessWindow.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/ItemProcessSteps.h"
#include "ui/events/npc/ServicePanel.h"

// These are aliases into g_MyInfoState: a write through them changes the player state itself, so
// there is no second copy to keep in step.
int32_t& g_nItemProcessKind = g_MyInfoState.m_nPendValue19b;
int32_t& g_nItemProcessTick = g_MyInfoState.m_nPendCount18;
uint8_t& g_bItemProcessBusy = g_MyInfoState.m_byPendFlag18;
ProductSelection g_ProductSelection;

namespace itemprocess {
namespace {

// The runs of the modes that keep their own. Where the player state plays the run, the flag
// and counter are that process's; the others are the panel's own pairs.
constexpr int kPanelRun = -1;
// Ties a mode to the flag and counter of its run. The process also indexes abyModeFlag in
// RunModeFlag, and pair is read only when process is kPanelRun.
struct OwnRun {
    int mode;
    int process;  // an ItemProcessId, or kPanelRun
    int pair;     // the panel's pair of a kPanelRun
};
// Modes that name the same process or pair share one flag, so 500078 cannot start while 500013
// runs, both being on pair 4. A pair must stay below the length of g_aPanelRuns. A mode without a
// row here is tested against g_bItemProcessBusy instead.
constexpr OwnRun kOwnRuns[] = {
    {500001, kProc370, 0},     {500005, kProc301, 0},     {500006, kProc301, 0},     {500007, kProc130, 0},
    {500008, kPanelRun, 0},    {500009, kProc625A, 0},    {500061, kProc625A, 0},    {500010, kPanelRun, 2},
    {500011, kPanelRun, 3},    {500013, kPanelRun, 4},    {500078, kPanelRun, 4},    {500014, kPanelRun, 5},
    {500015, kProc570, 0},     {500016, kPanelRun, 6},    {500027, kPanelRun, 7},    {500030, kProc686, 0},
    {500040, kPanelRun, 8},    {500043, kProc732, 0},     {500044, kPanelRun, 9},    {500057, kProc740, 0},
};
struct PanelRun {
    uint8_t bRunning = 0;
    int32_t nTick = 0;
};
// Indexed by OwnRun::pair.
PanelRun g_aPanelRuns[10];

const OwnRun* FindOwnRun(int mode) {
    for (const OwnRun& o : kOwnRuns)
        if (o.mode == mode) return &o;
    return nullptr;
}

// The modes that start without testing any running flag.
constexpr int kUnguarded[] = {500003, 500012, 500031, 500032, 500051, 500062, 500064, 500065};

// Asked only for modes that have no row in kOwnRuns, since a flag of the mode's own is tested
// first.
bool Unguarded(int mode) {
    for (int m : kUnguarded)
        if (m == mode) return true;
    return false;
}

// The common services with a counter test first and the main slot after it.
enum class Gate : uint8_t { None, Counter, GaugeB, GaugeC };
// What must be free before the run starts.
enum class Room : uint8_t { None, Space, EmptySlot };
// One row describes the whole start of a common service for the modes first to last, both
// included. A text id of 0 refuses silently, because Notice ignores it: 500018 with an empty main
// slot simply does nothing.
struct CommonRow {
    int first, last;
    Gate gate;
    int gateText;
    int emptyText;     // the main slot empty (or holding another item)
    int32_t needItem;  // the item the main slot must hold (0: any)
    Room room;
    int roomPage, roomText;
    int kind;
};
// FindCommon takes the first row that matches, so ranges must not overlap. One row spans several
// modes: 500054 lies between 500052 and 500056 and therefore starts kind 190.
constexpr CommonRow kCommon[] = {
    {500004, 500004, Gate::None, 0, 1140361, 0, Room::None, 0, 0, 2},
    {500017, 500017, Gate::None, 0, 1074379, 0, Room::None, 0, 0, 2},
    {500018, 500018, Gate::None, 0, 0, 0, Room::None, 0, 0, 3},
    {500020, 500020, Gate::Counter, 1140190, 1140019, 0, Room::None, 0, 0, 2},
    {500024, 500024, Gate::Counter, 1140194, 1140130, 0, Room::None, 0, 0, 2},
    {500035, 500035, Gate::None, 0, 1042029, 0, Room::Space, 0, 0, 100},
    {500036, 500036, Gate::None, 0, 1043027, 8990131, Room::None, 0, 0, 13},
    {500037, 500037, Gate::None, 0, 1042029, 0, Room::Space, 0, 0, 101},
    {500038, 500038, Gate::None, 0, 1042029, 0, Room::Space, 0, 0, 102},
    {500039, 500039, Gate::Counter, 1140191, 1140089, 0, Room::None, 0, 0, 2},
    {500041, 500041, Gate::Counter, 1015103, 1140106, 0, Room::None, 0, 0, 2},
    {500042, 500042, Gate::Counter, 1140193, 1041093, 0, Room::None, 0, 0, 2},
    {500045, 500045, Gate::None, 0, 1042029, 0, Room::EmptySlot, 0, 1016027, 103},
    {500046, 500046, Gate::None, 0, 1042029, 0, Room::EmptySlot, 0, 1016027, 104},
    {500047, 500047, Gate::None, 0, 1074116, 8841011, Room::None, 0, 0, 13},
    {500048, 500048, Gate::GaugeB, 1140033, 1140053, 0, Room::None, 0, 0, 2},
    {500049, 500049, Gate::GaugeC, 1140033, 1052009, 0, Room::None, 0, 0, 2},
    {500050, 500050, Gate::GaugeB, 1140464, 1140468, 0, Room::None, 0, 0, 2},
    {500052, 500056, Gate::None, 0, 1074378, 0, Room::None, 0, 0, 190},
    {500058, 500058, Gate::Counter, 1015102, 1074380, 0, Room::None, 0, 0, 2},
    {500059, 500059, Gate::None, 0, 1042029, 0, Room::Space, 6, 0, 200},
    {500063, 500063, Gate::None, 0, 1042029, 0, Room::Space, 6, 0, 300},
    {500067, 500067, Gate::None, 0, 1140361, 0, Room::None, 0, 0, 2},
    {500068, 500068, Gate::None, 0, 1146355, 0, Room::None, 0, 0, 2},
    {500069, 500069, Gate::None, 0, 0, 8970013, Room::None, 0, 0, 402},
    {500071, 500071, Gate::Counter, 1140421, 1140425, 0, Room::None, 0, 0, 2},
    {500072, 500072, Gate::None, 0, 0, 8970014, Room::None, 0, 0, 404},
    {500073, 500073, Gate::None, 0, 1042029, 0, Room::Space, 0, 0, 100},
    {500074, 500074, Gate::GaugeB, 0, 0, 0, Room::None, 0, 0, 2},
    {500075, 500075, Gate::GaugeB, 1149244, 1149241, 0, Room::None, 0, 0, 2},
    {500076, 500076, Gate::GaugeB, 1149257, 1149254, 0, Room::None, 0, 0, 2},
    {500080, 500080, Gate::GaugeB, 1146282, 1146279, 0, Room::None, 0, 0, 2},
    {500081, 500081, Gate::GaugeB, 1146292, 1146289, 0, Room::None, 0, 0, 2},
    {500082, 500082, Gate::GaugeB, 1146302, 1146299, 0, Room::None, 0, 0, 2},
    {500083, 500083, Gate::GaugeB, 1140486, 1140483, 0, Room::None, 0, 0, 2},
    {500084, 500084, Gate::GaugeB, 1146323, 1146320, 0, Room::None, 0, 0, 2},
    {500085, 500085, Gate::GaugeB, 1146343, 1146340, 0, Room::None, 0, 0, 2},
    {500086, 500086, Gate::GaugeB, 1146365, 1146362, 0, Room::None, 0, 0, 2},
};

// The limits themselves refuse: a counter of 254 passes and 255 does not, a gauge of 999 passes
// and 1000 does not.
bool GatePasses(Gate gate) {
    switch (gate) {
    case Gate::Counter: return g_MyInfoState.m_byItemServiceCounter != 255;
    case Gate::GaugeB: return g_nEventGauge < 1000;
    case Gate::GaugeC: return g_nEventGauge2 < 1000;
    case Gate::None: break;
    }
    return true;
}

// Space asks about the row's roomPage, while EmptySlot searches the tab the main item came from.
// The caller must therefore have found the main slot filled, or main.page would name no tab.
bool RoomPasses(const CommonRow& r, const MainItem& main) {
    switch (r.room) {
    case Room::Space: return HasInventorySpace(r.roomPage);
    case Room::EmptySlot:
        if (FindEmptyInvenSlot(main.page) >= 0) return true;
        Notice(r.roomText);
        return false;
    case Room::None: break;
    }
    return true;
}

void RunCommon(const CommonRow& r, CGUIDialog& panel, int mode) {
    // The gate comes before the slot, so a player at the limit gets the gate's text even when the
    // main slot is empty.
    if (!GatePasses(r.gate)) {
        // The counter and first-gauge refusals are warnings; the second gauge's is a refusal.
        if (r.gate == Gate::GaugeC) Notice(r.gateText);
        else Notice(r.gateText, kWarning);
        return;
    }
    const MainItem main = MainSlot(panel);
    // A wrong item is refused like an empty slot: 500036 needs 8990131, and anything else gives
    // notice 1043027.
    if (!main.filled || (r.needItem && main.id != r.needItem)) {
        Notice(r.emptyText);
        return;
    }
    if (!RoomPasses(r, main)) return;
    StartCommonRun(panel, r.kind);
    // The run is already armed at this point; these notices only accompany it and refuse nothing.
    if (g_MyInfoState.m_bItemServiceNoticeFlag) {
        if (mode == 500004 || mode == 500067) Notice(1140361);
        if (mode == 500068) Notice(1146356);
    }
}

// Null means the mode has no row, and StartItemProcess then hands it to StartModeOfItsOwn.
const CommonRow* FindCommon(int mode) {
    for (const CommonRow& r : kCommon)
        if (mode >= r.first && mode <= r.last) return &r;
    return nullptr;
}

}  // namespace

// Clears the panel's own pairs only; g_bServicePanelBusy and the player state's processes are not
// touched.
void ResetRuns() {
    for (PanelRun& r : g_aPanelRuns) r = {};
}

// The runs the panel keeps itself send nothing when they end: they last as long as the common
// run (the frame after the counter passed 40), then free the panel and bring Start and Close
// back. A run whose busy flag a session reset cleared ends on the spot, without the buttons.
void StepRuns() {
    for (PanelRun& r : g_aPanelRuns) {
        if (!r.bRunning) continue;
        if (!g_bServicePanelBusy) {
            // The counter is left at 1, which does not shorten the next run because StartOwnRun
            // sets it to 0 when it arms one.
            r = {0, 1};
            continue;
        }
        // Tested before the increment: from 0, the first 41 frames raise the counter to 41, and
        // the 42nd finds it above 40 and ends the run.
        if (r.nTick > 40) {
            r = {0, 1};
            g_bServicePanelBusy = 0;
            ShowWindowButtons(false);
            continue;
        }
        ++r.nTick;
    }
}

}  // namespace itemprocess

// Returns a pointer to the live flag, which StartOwnRun sets through it. The default case serves
// the kPanelRun rows; a new process in kOwnRuns needs a case of its own here, or it would fall
// through to the panel pair its row names.
uint8_t* ServiceRunFlag(int mode) {
    using namespace itemprocess;
    const OwnRun* o = FindOwnRun(mode);
    if (!o) return nullptr;
    MyInfoState& s = g_MyInfoState;
    switch (o->process) {
    case kProc370: return &s.m_byPendFlag11;
    case kProc301: return &s.m_byPendFlag01;
    case kProc130: return &s.m_byPendFlag02;
    case kProc625A: return &s.m_byPendFlag03;
    case kProc570: return &s.m_byAnimActive;
    case kProc686: return &s.m_byPendFlag10;
    case kProc732: return &s.m_byPendFlag12;
    case kProc740: return &s.m_byPendFlag04;
    default: return &g_aPanelRuns[o->pair].bRunning;
    }
}

// The cases must match those of ServiceRunFlag process by process; otherwise a start would raise
// one run's flag and zero another run's counter.
int32_t* ServiceRunTick(int mode) {
    using namespace itemprocess;
    const OwnRun* o = FindOwnRun(mode);
    if (!o) return nullptr;
    MyInfoState& s = g_MyInfoState;
    switch (o->process) {
    case kProc370: return &s.m_nPendCount11;
    case kProc301: return &s.m_nPendValue01;
    case kProc130: return &s.m_nPendValue02;
    case kProc625A: return &s.m_nPendValue03;
    case kProc570: return &s.m_nAnimTick;
    case kProc686: return &s.m_nPendCount10;
    case kProc732: return &s.m_nPendValue12;
    case kProc740: return &s.m_nPendValue04;
    default: return &g_aPanelRuns[o->pair].nTick;
    }
}

uint8_t* itemprocess::RunModeFlag(int mode) {
    const OwnRun* o = FindOwnRun(mode);
    // kPanelRun is -1 and cannot index abyModeFlag, so panel runs return null and StartOwnRun then
    // sets no window flag.
    if (!o || o->process == kPanelRun) return nullptr;
    return &g_ItemProcessWindow.abyModeFlag[o->process];
}

void ResetServiceRuns() { itemprocess::ResetRuns(); }

void StepServicePanelRuns() { itemprocess::StepRuns(); }

// Raises two flags with different readers: g_bItemProcessBusy holds back further starts of modes
// without a run of their own, and g_bServicePanelBusy holds back Cancel. The counter restarts at 0
// so that each run has its full length.
void BeginCommonItemProcess(int kind) {
    g_nItemProcessKind = kind;
    g_nItemProcessTick = 0;
    g_bItemProcessBusy = 1;
    g_bServicePanelBusy = 1;
}

void StartItemProcess(CGUIControl* control) {
    using namespace itemprocess;
    // Tested before the control is looked at and before the held item is dropped, so a blocked
    // player keeps the held item.
    if (g_MyInfoState.m_nItemServiceBlock >= 1) {
        Notice(1010179, {255, 50, 50, 1600});
        return;
    }
    // From here on the held item is gone even if a later check refuses the start.
    if (g_HeldItem.nItemID > 0) g_HeldItem.Reset();
    if (!control || !control->m_pDialog || control->m_pDialog->m_nID != kPanel) return;
    CGUIDialog& panel = *control->m_pDialog;
    const int mode = GetActiveWindowMode();
    if (mode < 500001 || mode > 500086) return;
    // A mode with its own run is judged by that flag alone. The common flag is read only for the
    // remaining modes, except those listed in kUnguarded.
    if (const uint8_t* running = ServiceRunFlag(mode)) {
        if (*running) return;
    } else if (!Unguarded(mode) && g_bItemProcessBusy) {
        return;
    }
    // The table has precedence: 500004 is settled by its row, while 500009 has none and goes on to
    // StartModeOfItsOwn.
    if (const CommonRow* row = FindCommon(mode)) return RunCommon(*row, panel, mode);
    StartModeOfItsOwn(mode, panel, control);
}

void CancelItemProcess(CGUIControl* control) { itemprocess::Cancel(control); }

// The event code is not looked at; the control id alone decides, and ids other than these two are
// ignored.
void OnItemProcessEvent(int, int controlId, CGUIControl*& control) {
    if (controlId == itemprocess::kStart) StartItemProcess(control);
    else if (controlId == itemprocess::kCancel) CancelItemProcess(control);
}
