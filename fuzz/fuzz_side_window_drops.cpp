// The side windows, the equipment and feature drop slots and the window-mode drawings on
// arbitrary state: item pages, slot contents, the open mode and the held item, then a sequence
// of clicks on every slot that takes the held item, right clicks through ItemUseByWindowMode,
// and the drawing of every slot and of the interaction window's six texts.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "net/CFieldServer.h"
#include "support/ItemFileWriter.h"
#include "support/ItemServiceTables.h"
#include "ui/CWindowMode.h"
#include "ui/GuiGameRules.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseState.h"
#include "ui/SideWindowItems.h"
#include "ui/SlotRender.h"
#include "ui/SlotRenderWindowModes.h"
#include "ui/StaticRender.h"
#include "ui/events/items/ItemProcess.h"

namespace {

struct Window {
    int id;
    std::vector<int> slots, statics;
};
const Window kWindows[] = {
    {70385, {70393, 70394, 70395, 70396}, {}},
    {70928, {70933}, {70934}},
    {71687, {71689, 71690, 71691, 71692}, {}},
    {75041, {75042, 75045, 75046, 75047, 75048}, {75044, 75049}},
    {70200, {70206}, {}},
    {70210, {70216}, {}},
    {70409, {70412}, {}},
    {70434, {70440}, {}},
    {15302, {15305, 15331}, {15308}},
    {18500, {18511}, {}},
    {18669, {18670}, {}},
    {24305, {24309}, {}},
    {70642, {70661}, {}},
    {70712, {70721}, {}},
    {70000, {71992, 71993, 71997, 72001}, {}},
    {71100, {71108, 71114}, {}},
    {70760, {70762, 70770}, {}},
    {800000, {800001, 800002, 800003, 800004, 800005, 800006, 800007, 800025, 800027},
     {800008, 800009, 800010, 800011, 800012, 800013}},
};

ItemRec8010000 Armour(int32_t id, int level, int32_t group) {
    ItemRec8010000 r = fixture::MakeItem<ItemRec8010000>(id);
    r.level = static_cast<uint8_t>(level);
    r.baseValue = group;
    return r;
}

struct World {
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    std::vector<CGUISlot*> slots;
    std::vector<CGUIStatic*> statics;
    std::unique_ptr<fixture::ScopedItemServiceTables> tables;
    World() {
        RegisterGuiGameHooks();
        RegisterWindowModes(false);
        for (const Window& w : kWindows) {
            auto d = std::make_unique<CGUIDialog>(w.id);
            int x = 0;
            for (int s : w.slots) {
                CGUISlot* slot = nullptr;
                d->AddSlot(s, x, 0, 0, 34, 34, true, &slot);
                if (slot) slots.push_back(slot);
                x += 40;
            }
            for (int s : w.statics) {
                CGUIStatic* st = nullptr;
                d->AddStatic(s, 0, 40, nullptr, 0, true, &st);
                if (st) statics.push_back(st);
            }
            if (w.id == 70928) d->AddInvenListBox(70931, 0, 80, 39, 39, 4, 4);
            g_GUIManager.m_Dialogs.Add(d.get());
            dialogs.push_back(std::move(d));
        }
        fixture::ItemFileWriter items;
        for (int i = 0; i < 24; ++i) items.items.cat1.Append(Armour(8010001 + 10 * i, 20 + 8 * i, 100 + i % 3));
        for (int i = 0; i < 8; ++i) {
            ItemRec9510000 f1 = fixture::MakeItem<ItemRec9510000>(9510001 + 10 * i);
            f1.classCode = static_cast<uint16_t>(i % 4);
            f1.sexLimit = static_cast<uint8_t>(i % 3);
            items.items.cat4.Append(f1);
            ItemRec8610000 f2 = fixture::MakeItem<ItemRec8610000>(8610001 + 10 * i);
            f2.classCode = static_cast<uint16_t>(i % 3);
            items.items.cat8.Append(f2);
            ItemRec8410000 f3 = fixture::MakeItem<ItemRec8410000>(8410001 + 10 * i);
            f3.classCode = static_cast<uint16_t>(i % 3);
            items.items.cat7.Append(f3);
        }
        const std::vector<uint8_t> bytes = items.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        tables = std::make_unique<fixture::ScopedItemServiceTables>(
            std::vector<fixture::RefineRow>{{1, 8800501, 8800502}},
            std::vector<fixture::GrowthTableRow>{{1, 8010001, 30, {8800601, 8800602, 0, 0}, {3, 0, 0, 0}}});
    }
};

// Ids near the ranges the rules know.
constexpr int32_t kBases[] = {8010000, 8110000, 9510000, 8610000, 8410000, 8844000, 8849000, 8800500,
                              8510000, 9220000, 8980100, 6800000, 7810000, 8000000, 8090000, 8211000};

int32_t AnyId(vdfuzz::Bytes& in) { return kBases[in.Byte() % 16] + in.U16() % 256; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    vdfuzz::Bytes in{data, size};
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = true;
    for (auto& page : s.m_aInven)
        for (_ITEM_INFO& it : page) it = _ITEM_INFO{};
    const int items = in.Byte() % 24;
    for (int k = 0; k < items; ++k) {
        _ITEM_INFO& it = s.m_aInven[in.Byte() % 5][in.Byte() % MyInfoState::kInvenSlots];
        it.nItemID = AnyId(in);
        it.sCount = static_cast<int16_t>(in.U16());
        it.sPercent = static_cast<int16_t>(in.U16());
        it.byFlag = in.Byte() & 1;
        it.LookID() = in.Byte() & 1 ? AnyId(in) : 0;
    }
    for (CWindowMode* m : g_WindowModeList) m->m_bOpen = 0;
    if (!g_WindowModeList.empty()) g_WindowModeList[in.Byte() % g_WindowModeList.size()]->m_bOpen = in.Byte() & 1;
    for (auto& d : world.dialogs) d->SetVisible(in.Byte() & 1);
    for (CGUISlot* slot : world.slots) {
        if (in.Byte() & 1) slot->SetSlotEx(AnyId(in), static_cast<int8_t>(in.Byte()), static_cast<int8_t>(in.Byte()),
                                           static_cast<int16_t>(in.U16()), in.Byte() & 1);
        else slot->SetSlot(-1, -1, -1);
    }
    g_bRefineClassA = in.Byte() & 1;
    g_bRefineClassB = in.Byte() & 1;
    g_ProductSelection.nOptionNumber = in.Byte() % 8;
    ResetItemUseState();
    g_nExchangeState = in.Byte() % 5;
    g_nExchangeCost = static_cast<int32_t>(in.U16()) - 100;
    for (int step = 0; step < 32 && in.n > 0; ++step) {
        g_HeldItem.Set(in.Byte() % 4 == 0 ? -1 : AnyId(in), in.Byte() % 14, in.Byte());
        if (in.Byte() % 3 == 0) {
            ItemUseByWindowMode(g_HeldItem.nItemID, static_cast<int8_t>(in.Byte()), static_cast<int8_t>(in.Byte()));
            continue;
        }
        world.slots[in.Byte() % world.slots.size()]->HandleMouse(513, 5, 5, 0, 0);
    }
    for (CGUISlot* slot : world.slots) DrawGameSlot(*slot);
    for (CGUIStatic* st : world.statics) DrawGameStatic(*st);
    g_FieldServer.m_Sent.clear();
    g_HeldItem.Reset();
    g_SimilarItemList.Clear();
    ResetWindowModeSlotWarning();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // An armour piece on page 1, every window shown, the combination and refining slots empty,
    // then clicks on each slot with it held.
    std::vector<uint8_t> armour(300, 0);
    armour[0] = 1, armour[1] = 0, armour[2] = 3, armour[3] = 0, armour[4] = 1;
    for (size_t i = 20; i < 60; ++i) armour[i] = 1;
    out->push_back(armour);
    std::vector<uint8_t> longer(900, 0);
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<uint8_t>(i * 37 + 11);
    out->push_back(longer);
}
