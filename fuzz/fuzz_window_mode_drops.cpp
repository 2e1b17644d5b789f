// The interaction window's rules on arbitrary state and input: an arbitrary open window mode,
// slot contents, item pages, item records (rank and level), option lists and opening items,
// then a run of steps from the table below: held items dropped on slots 800001-800007 through
// the slot's mouse handling, right clicks through ItemUseByWindowMode, and the availability
// trials. Each step is one row, so a new rule family adds its row.
#include <cstdint>
#include <vector>

#include "FuzzBytes.h"
#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "support/ItemFileWriter.h"
#include "ui/CWindowMode.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseOpened.h"
#include "ui/ItemUseState.h"
#include "ui/ItemUseTransfer.h"

namespace {

struct World {
    CGUIDialog interaction{800000};
    World() {
        RegisterWindowModes(false);
        interaction.SetLocation(300, 100);
        for (int i = 0; i < 7; ++i) interaction.AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true);
        for (int id = 800008; id <= 800013; ++id) interaction.AddStatic(id, 10, 60, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&interaction);
    }
    ~World() {
        if (const int at = g_GUIManager.m_Dialogs.IndexOf(&interaction); at >= 0) g_GUIManager.m_Dialogs.Remove(at);
    }
};

// Ids near the ranges the rules know.
constexpr int32_t kBases[] = {8010000, 8110000, 8849000, 8921000, 8100000, 7991000, 8863000, 8610000,
                              9510000, 8410000, 8510000, 8530000, 8980000, 8970000, 8810000, 7410000};
int32_t AnyId(vdfuzz::Bytes& in) { return kBases[in.Byte() % 16] + in.U16() % 2048; }
int AnyPage(vdfuzz::Bytes& in) { return static_cast<int>(in.Byte() % 16) - 1; }
int AnySlot(vdfuzz::Bytes& in) { return static_cast<int>(static_cast<int8_t>(in.Byte())); }

void Hold(vdfuzz::Bytes& in) {
    g_HeldItem.Set(AnyId(in) - (in.Byte() % 8 == 0 ? 20000000 : 0), in.Byte(), in.Byte());
}

struct Step {
    void (*run)(World&, vdfuzz::Bytes&);
};
const Step kSteps[] = {
    // A held item dropped on one of the seven slots.
    {[](World& w, vdfuzz::Bytes& in) {
        Hold(in);
        if (CGUISlot* s = w.interaction.GetSlot(800001 + in.Byte() % 7)) s->HandleMouse(513, 5, 5, 0, 0);
    }},
    // A press with whatever the hand already holds.
    {[](World& w, vdfuzz::Bytes& in) {
        if (CGUISlot* s = w.interaction.GetSlot(800001 + in.Byte() % 7)) s->HandleMouse(513, 5, 5, 0, 0);
    }},
    // A right click in the inventory: the caller holds the cell's item for the call.
    {[](World&, vdfuzz::Bytes& in) {
        const int32_t id = AnyId(in);
        const int slot = AnySlot(in), page = AnyPage(in);
        g_HeldItem.Set(id, static_cast<uint8_t>(page), static_cast<uint8_t>(slot));
        ItemUseByWindowMode(id, slot, page);
        g_HeldItem.Reset();
    }},
    // The availability trials of the two rules the availability test asks.
    {[](World&, vdfuzz::Bytes& in) {
        const int32_t id = AnyId(in);
        const int slot = AnySlot(in), page = AnyPage(in);
        PlacesItemInMode500015(id, slot, page);
        PlacesItemInMode500018(id, slot, page);
    }},
    // Another mode opens.
    {[](World&, vdfuzz::Bytes& in) {
        for (CWindowMode* m : g_WindowModeList) m->m_bOpen = 0;
        if (!g_WindowModeList.empty()) g_WindowModeList[in.Byte() % g_WindowModeList.size()]->m_bOpen = 1;
    }},
};

void LoadItems(vdfuzz::Bytes& in) {
    fixture::ItemFileWriter w;
    const int n = in.Byte() % 8;
    for (int k = 0; k < n; ++k) {
        const int32_t id = AnyId(in);
        const uint8_t rank = in.Byte(), level = in.Byte();
        if (id >= 8110000 && id <= 8209999) {
            auto r = fixture::MakeItem<ItemRec8110000>(id);
            r.b1 = rank, r.level = level;
            w.items.cat3.Append(r);
        } else if (id >= 8610000 && id <= 8689999) {
            auto r = fixture::MakeItem<ItemRec8610000>(id);
            r.groupKey = rank % 4;
            w.items.cat8.Append(r);
        } else if (id >= 9510000 && id <= 9609999) {
            auto r = fixture::MakeItem<ItemRec9510000>(id);
            r.groupKey = rank % 4;
            w.items.cat4.Append(r);
        } else if (id >= 8510000 && id <= 8609999) {
            auto r = fixture::MakeItem<ItemRec8510000>(id);
            r.d1[0] = static_cast<uint32_t>(static_cast<int32_t>(level) - 10);
            w.items.cat15.Append(r);
        } else {
            auto r = fixture::MakeItem<ItemRec8010000>(id);
            r.b1 = rank, r.level = level;
            w.items.cat1.Append(r);
        }
    }
    const auto bytes = w.Plain();
    g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    vdfuzz::Bytes in{data, size};
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = true;
    for (auto& page : s.m_aInven)
        for (_ITEM_INFO& it : page) it = _ITEM_INFO{};
    for (_ITEM_INFO& it : s.m_aEquip) it = _ITEM_INFO{};
    const int items = in.Byte() % 24;
    for (int k = 0; k < items; ++k) {
        const int page = in.Byte() % 6;
        _ITEM_INFO& it = page == 0 ? s.m_aEquip[in.Byte() % MyInfoState::kEquipSlots]
                                   : s.m_aInven[page - 1][in.Byte() % MyInfoState::kInvenSlots];
        it.nItemID = AnyId(in);
        uint8_t raw[sizeof(_ITEM_INFO) - 4];
        for (uint8_t& b : raw) b = in.n > 0 && in.Byte() % 4 == 0 ? in.Byte() : 0;
        std::memcpy(reinterpret_cast<uint8_t*>(&it) + 4, raw, sizeof raw);
    }
    s.m_i64Money = in.U16() * 100;
    s.m_byLevel = in.Byte();
    LoadItems(in);
    g_MyInfoState.m_cJob1 = static_cast<int8_t>(in.Byte() % 4);
    ResetItemUseState();
    ResetItemUseOpenedState();
    g_nExchangeTotal = static_cast<int32_t>(in.U16() % 600);
    g_nGradeItemPage = AnyPage(in), g_nGradeItemSlot = AnySlot(in);
    g_nFeeItemPage = AnyPage(in), g_nFeeItemSlot = AnySlot(in);
    g_nToolItemPage = AnyPage(in), g_nToolItemSlot = AnySlot(in);
    g_nProductToolID = 8849019 + in.Byte() % 4;
    for (CWindowMode* m : g_WindowModeList) m->m_bOpen = 0;
    if (!g_WindowModeList.empty()) g_WindowModeList[in.Byte() % g_WindowModeList.size()]->m_bOpen = 1;
    for (int i = 0; i < 7; ++i)
        if (CGUISlot* slot = world.interaction.GetSlot(800001 + i)) {
            if (in.Byte() & 1) slot->SetSlot(AnyId(in), AnyPage(in), AnySlot(in));
            else slot->SetSlot(-1, -1, -1);
        }
    g_HeldItem.Reset();
    g_HeldSelection.Reset();
    g_PendingUseItem.Reset();
    constexpr size_t kRows = sizeof kSteps / sizeof kSteps[0];
    for (int step = 0; step < 48 && in.n > 0; ++step) kSteps[in.Byte() % kRows].run(world, in);
    g_HeldItem.Reset();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // The transfer window open on a first item, then a stone dropped on the second slot.
    std::vector<uint8_t> transfer(400, 0);
    transfer[0] = 2;               // two items
    transfer[1] = 1, transfer[3] = 0;
    out->push_back(transfer);
    std::vector<uint8_t> mixed(1200, 0);
    for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = static_cast<uint8_t>(i * 37 + 11);
    out->push_back(mixed);
    std::vector<uint8_t> drops(600, 0);
    for (size_t i = 0; i < drops.size(); ++i) drops[i] = static_cast<uint8_t>(i % 7 == 0 ? 0 : i * 13);
    out->push_back(drops);
}
