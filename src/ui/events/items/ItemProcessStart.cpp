// Start (800014) of the service panel: the checks of the open window mode, then the common run,
// a run of the mode's own, a confirmation, or a request sent at once.
#include "ui/events/items/ItemProcess.h"

#include <iterator>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_NPC.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/GameLookups.h"
#include "ui/GuiUtilities.h"
#include "ui/ItemProcessWindowPending.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/ItemProcessPending.h"
#include "ui/events/items/ItemProcessSteps.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/events/npc/ServicePanel.h"

int32_t& g_nItemProcessKind = g_MyInfoState.m_nPendValue19b;
int32_t& g_nItemProcessTick = g_MyInfoState.m_nPendCount18;
uint8_t& g_bItemProcessBusy = g_MyInfoState.m_byPendFlag18;
ProductSelection g_ProductSelection;

namespace itemprocess {
namespace {

// The runs of the modes that keep their own; modes sharing one name the same entry.
struct OwnRun {
    int mode, run;
};
constexpr OwnRun kOwnRuns[] = {
    {500001, 0},  {500005, 1},  {500006, 1},  {500007, 2},  {500008, 3},  {500009, 4},  {500061, 4},
    {500010, 5},  {500011, 6},  {500013, 7},  {500078, 7},  {500014, 8},  {500015, 9},  {500016, 10},
    {500027, 11}, {500030, 12}, {500040, 13}, {500043, 14}, {500044, 15}, {500057, 16},
};
ServiceRun g_aRuns[17];

// The modes that start without testing any running flag.
constexpr int kUnguarded[] = {500003, 500012, 500031, 500032, 500051, 500062, 500064, 500065};

bool Unguarded(int mode) {
    for (int m : kUnguarded)
        if (m == mode) return true;
    return false;
}

// The common services with a counter test first and the main slot after it.
enum class Gate : uint8_t { None, Counter, GaugeB, GaugeC };
// What must be free before the run starts.
enum class Room : uint8_t { None, Space, EmptySlot };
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

bool GatePasses(Gate gate) {
    switch (gate) {
    case Gate::Counter: return g_byItemServiceCounter != 255;
    case Gate::GaugeB: return g_nEventGauge < 1000;
    case Gate::GaugeC: return g_nEventGauge2 < 1000;
    case Gate::None: break;
    }
    return true;
}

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
    if (!GatePasses(r.gate)) {
        // The counter and first-gauge refusals are warnings; the second gauge's is a refusal.
        if (r.gate == Gate::GaugeC) Notice(r.gateText);
        else Notice(r.gateText, kWarning);
        return;
    }
    const MainItem main = MainSlot(panel);
    if (!main.filled || (r.needItem && main.id != r.needItem)) {
        Notice(r.emptyText);
        return;
    }
    if (!RoomPasses(r, main)) return;
    StartCommonRun(panel, r.kind);
    if (g_bItemServiceNoticeFlag) {
        if (mode == 500004 || mode == 500067) Notice(1140361);
        if (mode == 500068) Notice(1146356);
    }
}

const CommonRow* FindCommon(int mode) {
    for (const CommonRow& r : kCommon)
        if (mode >= r.first && mode <= r.last) return &r;
    return nullptr;
}

}  // namespace

ServiceRun* RunOf(int mode) {
    for (const OwnRun& o : kOwnRuns)
        if (o.mode == mode) return &g_aRuns[o.run];
    return nullptr;
}

void ResetRuns() {
    for (ServiceRun& r : g_aRuns) r = {};
}

}  // namespace itemprocess

ServiceRun* ServiceRunOf(int mode) { return itemprocess::RunOf(mode); }
void ResetServiceRuns() { itemprocess::ResetRuns(); }

void BeginCommonItemProcess(int kind) {
    g_nItemProcessKind = kind;
    g_nItemProcessTick = 0;
    g_bItemProcessBusy = 1;
    g_bServicePanelBusy = 1;
}

void StartItemProcess(CGUIControl* control) {
    using namespace itemprocess;
    if (g_nItemServiceBlock >= 1) {
        Notice(1010179, {255, 50, 50, 1600});
        return;
    }
    if (g_HeldItem.nItemID > 0) g_HeldItem.Reset();
    if (!control || !control->m_pDialog || control->m_pDialog->m_nID != kPanel) return;
    CGUIDialog& panel = *control->m_pDialog;
    const int mode = GetActiveWindowMode();
    if (mode < 500001 || mode > 500086) return;
    if (ServiceRun* run = RunOf(mode)) {
        if (run->bRunning) return;
    } else if (!Unguarded(mode) && g_bItemProcessBusy) {
        return;
    }
    if (const CommonRow* row = FindCommon(mode)) return RunCommon(*row, panel, mode);
    StartModeOfItsOwn(mode, panel, control);
}

void CancelItemProcess(CGUIControl* control) { itemprocess::Cancel(control); }

void OnItemProcessEvent(int, int controlId, CGUIControl*& control) {
    if (controlId == itemprocess::kStart) StartItemProcess(control);
    else if (controlId == itemprocess::kCancel) CancelItemProcess(control);
}
