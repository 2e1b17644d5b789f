// The service panel's modes that are more than a row of the common table: common runs with
// checks of their own, runs a mode keeps itself, confirmations, and requests sent at once.
#include <algorithm>
#include <iterator>
#include <optional>

#include "data/ItemServiceRecords.h"
#include "features/CProtectCharm.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/GameLookups.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemProcessWindow.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/ItemProcess.h"
#include "ui/events/items/ItemProcessSteps.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/InvenGridState.h"
#include "ui/events/npc/ServicePanel.h"

namespace itemprocess {

void Notice(int textId, NoticeColour c) {
    if (!textId) return;
    NoticeLine(textId, c.red, c.green, c.blue, c.life);
}

MainItem SlotItem(CGUIDialog& panel, int slotId) {
    MainItem m;
    CGUISlot* slot = panel.GetSlot(slotId);
    if (!slot) return m;
    m.id = slot->m_nShownId;
    m.page = slot->m_nSourcePage;
    m.index = slot->m_nSourceIndex;
    m.filled = m.index >= 0;
    if (m.page >= 1 && m.page <= MyInfoState::kInvenPages && m.index >= 0 && m.index < MyInfoState::kInvenSlots)
        m.record = &g_MyInfoState.m_aInven[m.page - 1][m.index];
    return m;
}

void HideStartAndClose(CGUIDialog& panel) {
    for (int id : {kStart, kClose})
        if (CGUIButton* b = panel.GetButton(id)) b->SetVisible(false);
}

void StartCommonRun(CGUIDialog& panel, int kind) {
    BeginCommonItemProcess(kind);
    g_ItemProcessWindow.abyModeFlag[kProcGeneral] = 1;
    HideStartAndClose(panel);
}

void StartOwnRun(CGUIDialog& panel, int mode) {
    uint8_t* running = ServiceRunFlag(mode);
    int32_t* tick = ServiceRunTick(mode);
    if (!running || !tick) return;
    *running = 1;
    *tick = 0;
    g_bServicePanelBusy = 1;
    if (uint8_t* shown = RunModeFlag(mode)) *shown = 1;
    HideStartAndClose(panel);
}

namespace {

const _ITEM_INFO* Tab(int page) {
    return page >= 1 && page <= MyInfoState::kInvenPages ? g_MyInfoState.m_aInven[page - 1] : nullptr;
}
bool FreeSlotIn(int page) { return HasFreeInventorySlot(Tab(page), page); }
int Count(const MainItem& m) { return m.record ? m.record->sCount : 0; }

// 500001: a tab-4 item near the character's level, at most a hundred of it.
void StartLevelledItem(CGUIDialog& panel, int mode) {
    const MainItem m = MainSlot(panel);
    if (m.page != 4) return Notice(1073086);
    const int gap = static_cast<int>(g_MyInfoState.m_byLevel) - (m.id - 8910000) / 10;
    if (gap <= -21 || gap >= 21) return Notice(1073089);
    if (Count(m) >= 101) return Notice(1073087);
    StartOwnRun(panel, mode);
}

// 500002: an item still in its place, and room in tab 3 for what comes back.
void StartTabThreeService(CGUIDialog& panel) {
    const MainItem m = MainSlot(panel);
    if (!m.filled || !m.record || m.record->nItemID <= 0) return Notice(1074339);
    if (!FreeSlotIn(3)) return RefuseBox(110022);
    StartCommonRun(panel, 1);
}

// 500021: one of six items, each with its fee.
void StartPricedItem(CGUIDialog& panel) {
    constexpr int64_t kFees[] = {5000, 10000, 20000, 50000, 100000, 200000};
    const MainItem m = MainSlot(panel);
    if (!m.filled || m.id < 8863001 || m.id > 8863006) return Notice(1072008);
    if (g_MyInfoState.m_i64Money < kFees[m.id - 8863001]) return RefuseBox(1071016);
    if (!FreeSlotIn(m.page)) return;
    StartCommonRun(panel, 5);
    if (CGUIStatic* s = panel.GetStatic(800009)) s->SetText(GetStringText(300002));
    if (CGUIStatic* s = panel.GetStatic(800013)) s->SetText(GetStringText(300005));
}

// 500065: an item of the 9000000 range; the option pays or opens the purchase window.
void StartOptionService(CGUIDialog& panel) {
    constexpr int64_t kFee = 9000000;
    const MainItem m = MainSlot(panel);
    if (!m.filled || m.id < 9000000 || m.id > 9009999) return Notice(1075004);
    auto* option = dynamic_cast<CGUIComboBox*>(panel.GetControl(kOption, GUI_CONTROL_COMBOBOX));
    const int chosen = option ? option->m_nSelected : 0;
    if (chosen == 1 || chosen == 2) return OpenItemPurchaseWindow(chosen);
    if (chosen != 0 && chosen != -1) return;
    if (g_MyInfoState.m_i64Money < kFee) return Notice(1080138);
    StartCommonRun(panel, 999);
}

// Starts the common run of a mode whose checks are its own.
bool StartCommonOfItsOwn(int mode, CGUIDialog& panel, CGUIControl* control) {
    const MainItem m = MainSlot(panel);
    ItemProcessWindow& w = g_ItemProcessWindow;
    switch (mode) {
    case 500002: StartTabThreeService(panel); return true;
    case 500019:
        if (!m.filled || m.index >= GetInvenSlotCount(m.page)) return Notice(1073055), true;
        StartCommonRun(panel, 4);
        return true;
    case 500021: StartPricedItem(panel); return true;
    case 500026:
        if (m.id < 0 || m.page < 0 || m.index < 0) return Notice(1042029), true;
        if (!HasInventorySpace(2)) return true;
        StartCommonRun(panel, 9);
        return true;
    case 500028: {
        const int key = FirstSlotHolding(3, 8844032);
        if (key < 0) return Notice(1074090), true;
        if (!m.filled) return Notice(1074384), true;
        if (!HasInventorySpace(0)) return true;
        w.nKept10 = key;
        StartCommonRun(panel, 10);
        return true;
    }
    case 500029: {
        const auto* start = dynamic_cast<const CGUIButton*>(control);
        const int32_t kept = start ? start->m_nKeptValue : -1;
        if (kept == -1) return Notice(1074086), true;
        if (!m.filled) return Notice(1074384), true;
        w.nKept11 = kept;
        StartCommonRun(panel, 11);
        return true;
    }
    case 500065: StartOptionService(panel); return true;
    case 500066:
        if (!m.filled || (m.page != 0 && m.page != 1)) return Notice(1042029), true;
        if (!HasInventorySpace(6)) return true;
        if (FirstSlotHolding(3, 8844116) < 0) return RefuseBox(1074599), true;
        StartCommonRun(panel, 401);
        return true;
    case 500070:
        if (!m.filled) return Notice(1074241), true;
        if (m.id != 8890327) return Notice(1080059), true;
        StartCommonRun(panel, 403);
        return true;
    case 500077:
        if (!m.filled) return true;
        if (!FreeSlotIn(3)) return RefuseBox(110022), true;
        StartCommonRun(panel, 405);
        return true;
    case 500079:
        if (!m.filled) return Notice(1146267), true;
        if (!FreeSlotIn(2)) return RefuseBox(110025), true;
        if (!FreeSlotIn(4)) return RefuseBox(110026), true;
        StartCommonRun(panel, 406);
        return true;
    default: return false;
    }
}

// The enhancement's fee by the stone it uses up.
struct Fee {
    int32_t item;
    int64_t money;
};
constexpr Fee kEnhancementFees[] = {{8510011, 800},   {8510021, 1000},  {8510031, 2000},  {8510041, 3000},
                                    {8510051, 5000},  {8510061, 8000},  {8510071, 13000}, {8510081, 21000},
                                    {8510091, 34000}, {8510101, 54000}, {8590003, 13000}, {8590004, 21000},
                                    {8590005, 34000}, {8590006, 54000}, {8510012, 0}};

bool EnhancementCatalyst(int32_t id) {
    return id == 8844018 || id == 8844019 || id == 8844028 || id == 8844029 || (id >= 8844081 && id <= 8844084) ||
           (id >= 8844091 && id <= 8844094);
}

// A kept item (id 1 or more) that is no longer at its remembered place of tab 3.
bool KeptItemMoved() {
    const ItemRef& kept = g_PendingUseItem;
    if (kept.nItemID < 1) return false;
    if (kept.nSlot >= MyInfoState::kInvenSlots) return true;
    return g_MyInfoState.m_aInven[2][kept.nSlot].nItemID != kept.nItemID;
}

// The target already at its highest step: its grade-limit record's maximum plus its own extra steps.
bool AtGradeLimit(const MainItem& target) {
    const std::optional<int> limit = GetGradeLimit(target.id);
    if (!limit || !target.record) return false;
    const int grade = inven_fields::At<int8_t>(*target.record, 4);
    return grade >= *limit + inven_fields::At<int8_t>(*target.record, 23);
}

bool Present(const MainItem& m) { return m.filled && m.record && m.record->nItemID > 0; }

// 500009: a stone of tab 2 raises the step of a tab-1 item; a kept catalyst asks first and pays
// for the stone, without one the money pays its fee.
void StartEnhancement(CGUIDialog& panel, int mode) {
    const int32_t kept = g_PendingUseItem.nItemID;
    if (EnhancementCatalyst(kept)) return AskBox(1073142, 71096);
    if (KeptItemMoved()) return RefuseBox(1083002);
    const MainItem stone = MainSlot(panel), target = SlotItem(panel, kSecond);
    if (!Present(stone) || !Present(target) || stone.page != 2 || target.page != 1) return;
    // The protecting charm shows itself before the fee and the step are looked at.
    if (kept == CProtectCharm::kCharmItem) {
        g_ProtectCharm.SetActive(1);
        g_ProtectCharm.SetAnimating(1);
    }
    if (kept < 1) {
        const Fee* fee = std::find_if(std::begin(kEnhancementFees), std::end(kEnhancementFees),
                                      [&](const Fee& f) { return f.item == stone.id; });
        if (fee == std::end(kEnhancementFees)) return RefuseBox(1083013);
        if (g_MyInfoState.m_i64Money < fee->money) return RefuseBox(1071016);
    }
    if (AtGradeLimit(target)) return RefuseBox(1080114);
    StartOwnRun(panel, mode);
}

// 500061: the recharge takes only its own stone in the main slot, on the enhancement's run.
void StartRecharge(CGUIDialog& panel, int mode) {
    const MainItem stone = MainSlot(panel), target = SlotItem(panel, kSecond);
    if (!Present(stone) || stone.id != 8590008) return RefuseBox(1083013);
    // The run's request needs the item it recharges.
    if (!Present(target)) return;
    StartOwnRun(panel, mode);
}

// Runs a mode keeps itself.
bool StartOwn(int mode, CGUIDialog& panel) {
    const MainItem m = MainSlot(panel);
    switch (mode) {
    case 500001: StartLevelledItem(panel, mode); return true;
    case 500009: StartEnhancement(panel, mode); return true;
    case 500061: StartRecharge(panel, mode); return true;
    case 500007: {
        const MainItem s = SlotItem(panel, kSecond);
        if (!m.filled || !s.filled || m.page != 2 || s.page != 2) return true;
        if (m.index == s.index) return RefuseBox(1080038), true;
        StartOwnRun(panel, mode);
        return true;
    }
    case 500016:
        if (!m.filled) return Notice(1034008), true;
        if (!FreeSlotIn(2)) return true;
        StartOwnRun(panel, mode);
        return true;
    case 500027: {
        // The second slot takes equipment of the two classes the service works on.
        const MainItem s = SlotItem(panel, kSecond);
        const bool fits = (s.id >= 8110000 && s.id <= 8209999) || (s.id >= 9510000 && s.id <= 9609999);
        if (!s.filled || !fits) return true;
        StartOwnRun(panel, mode);
        return true;
    }
    case 500057: {
        // The ink the run uses up at its end is looked for now as well.
        const MainItem s = SlotItem(panel, kSecond);
        if (!m.filled || !s.filled) return Notice(1074381), true;
        if (FirstSlotHolding(3, 8844108) < 0) return RefuseBox(1074382), true;
        StartOwnRun(panel, mode);
        return true;
    }
    case 500030:
        if (m.page != 1) return Notice(1140049), true;
        if (Count(m) != 1) return Notice(1140050), true;
        StartOwnRun(panel, mode);
        return true;
    default: return false;
    }
}

// Whether every one of the five anniversary items is in tab 4.
bool HoldsTheFive() {
    for (int32_t item = 8980092; item <= 8980096; ++item)
        if (FirstSlotHolding(4, item) < 0) return false;
    return true;
}

// Confirmations whose OK continues the service.
bool AskToGoOn(int mode, CGUIDialog& panel) {
    const MainItem m = MainSlot(panel);
    switch (mode) {
    case 500003:
        if (m.page == 4) AskBox(1081010, 70449);
        else Notice(1081015);
        return true;
    case 500025:
        if (!m.filled) return RefuseBox(1113005), true;
        if (FindEmptyInvenSlot(m.page) < 0) return Notice(1016034), true;
        AskBox(1074109, 70604);
        return true;
    case 500032:
        if (m.page != 1) return RefuseBox(1073099), true;
        AskBox(1080143, 70442);
        return true;
    case 500033:
        if (!m.filled) return RefuseBox(1074383), true;
        if (FindEmptyInvenSlot(m.page) < 0) return Notice(1113020), true;
        AskBox(1074108, 70625);
        return true;
    case 500034:
        if (!HoldsTheFive()) return RefuseBox(1140036), true;
        AskBox(1074040, 70627);
        return true;
    case 500051:
        if (m.page == 1) AskBox(1080068, 70218);
        return true;
    // The upgrade service checks its own slots and costs and starts itself; no request of its
    // start is known to the client, so past the catalyst's question the start does nothing.
    case 500012:
        if (g_PendingUseItem.nItemID == 8844031 || g_PendingUseItem.nItemID == 8844017) AskBox(1073142, 71096);
        return true;
    case 500013: return true;
    default: return false;
    }
}

// Request 714: the main item with the product choice an item use left.
void SendProductRequest(const MainItem& m) {
    const ProductSelection p = g_ProductSelection;
    SendFieldRequest(714, {{12, 4, m.id},
                           {16, 4, p.nValue},
                           {20, 1, m.page},
                           {21, 1, m.index},
                           {23, 1, p.byKind == 6 ? 1 : 0}});
}

// 500062: five given items in slots 1-5, all of tab 4, go out in one request 216.
void SendFiveItems(CGUIDialog& panel) {
    constexpr int32_t kItems[5] = {8980174, 8980175, 8980177, 8980178, 8980176};
    int index[5] = {};
    for (int i = 0; i < 5; ++i) {
        const MainItem s = SlotItem(panel, kMain + i);
        if (!s.filled || s.id != kItems[i]) return RefuseBox(1015548);
        index[i] = s.index;
    }
    SendFieldRequest(216, {{12, 2, 77},
                           {14, 1, 4},
                           {15, 1, 4},
                           {16, 1, 4},
                           {17, 1, 4},
                           {18, 1, 4},
                           {19, 1, index[0]},
                           {20, 1, index[1]},
                           {21, 1, index[2]},
                           {22, 1, index[3]},
                           {23, 1, index[4]}});
}

bool SendAtOnce(int mode, CGUIDialog& panel) {
    const MainItem m = MainSlot(panel);
    switch (mode) {
    case 500040: {
        // Nothing else may run on the panel meanwhile.
        if (g_bServicePanelBusy || !g_ProductSelection.bSet || !m.filled) return true;
        const ProductSelection p = g_ProductSelection;
        if (p.byKind == 6 || p.nValue > 0) {
            HideStartAndClose(panel);
            SendProductRequest(m);
        }
        g_ProductSelection = {};
        return true;
    }
    case 500060:
        if (!m.filled || m.id != 8849023) return RefuseBox(1015104), true;
        if (!HasInventorySpace(0)) return Notice(1042029), true;
        SendProductRequest(m);
        g_ProductSelection = {};
        return true;
    case 500062: SendFiveItems(panel); return true;
    default: return false;
    }
}

}  // namespace

void StartModeOfItsOwn(int mode, CGUIDialog& panel, CGUIControl* control) {
    if (StartCommonOfItsOwn(mode, panel, control)) return;
    if (StartOwn(mode, panel)) return;
    if (AskToGoOn(mode, panel)) return;
    SendAtOnce(mode, panel);
}

}  // namespace itemprocess
