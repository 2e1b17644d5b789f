// Using items on arbitrary state and input: item pages, storage tabs, the trade state, the open
// window mode and the interaction window's slots, then a sequence of right clicks, presses and
// double clicks on the inventory, storage and trade grids through HandleMouse, and direct mode
// choices of arbitrary ids, slots and pages through ItemUseByWindowMode.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "stage/MyStage.h"
#include "support/ItemFileWriter.h"
#include "support/SampleInventory.h"
#include "ui/CWindowMode.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseByWindowMode.h"
#include "ui/ItemUseState.h"

namespace {

// One set of windows serves every input: it is built on the first one and stays registered
// afterwards, so whatever an input changes in these dialogs must be set again by the next. The
// manager receives the addresses of the members, so a World must not be copied or moved.
struct World {
    CGUIDialog interaction{800000}, storage{24000}, trade{25000};
    CGUIInvenListBox* storageGrid = nullptr;
    CGUIInvenListBox* tradeGrid = nullptr;
    World() {
        RegisterWindowModes(false);
        for (int i = 0; i < 7; ++i) interaction.AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true);
        for (int id : {800009, 800010, 800013}) interaction.AddStatic(id, 10, 60, nullptr, 0, true);
        for (int i = 0; i < 4; ++i) storage.AddRadioButton(24001 + i, 2, 10 + 30 * i, 5, nullptr, 0, true, i == 0);
        storage.SetLocation(300, 10);
        storage.AddInvenListBox(24005, 10, 40, 37, 37, 5, 8, &storageGrid);
        trade.SetLocation(300, 380);
        trade.AddInvenListBox(25005, 10, 10, 37, 37, 4, 3, &tradeGrid);
        trade.AddListBox(25010, 10, 200, 200, 60, nullptr, 0);
        for (CGUIDialog* d : {&interaction, &storage, &trade}) g_GUIManager.m_Dialogs.Add(d);
    }
    // Finds each dialog by address at the moment of removal, since taking one out can shift the
    // positions of the others; one that is no longer listed is skipped.
    ~World() {
        for (CGUIDialog* d : {&interaction, &storage, &trade})
            if (const int at = g_GUIManager.m_Dialogs.IndexOf(d); at >= 0) g_GUIManager.m_Dialogs.Remove(at);
    }
};

// Ids near the ranges the rules know.
constexpr int32_t kBases[] = {8010000, 8800000, 8840000, 8880000, 8890000, 8950600, 9210000, 9230000,
                              7810500, 8510000, 8920000, 8970000, 8980100, 7410000, 8100000, 7920000};

// The offset is 0 to 1023, so an id lies at a base or a little above it: base 8950600 with a
// 16-bit value of 1030 gives 8950606.
int32_t AnyId(vdfuzz::Bytes& in) { return kBases[in.Byte() % 16] + in.U16() % 1024; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    vdfuzz::Bytes in{data, size};
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = true;
    // The state is global and outlives an input, so pages, equipment and storage are emptied
    // first; otherwise a result would depend on the inputs run before it.
    for (auto& page : s.m_aInven)
        for (_ITEM_INFO& it : page) it = _ITEM_INFO{};
    for (_ITEM_INFO& it : s.m_aEquip) it = _ITEM_INFO{};
    for (auto& tab : s.m_aStorage)
        for (_ITEM_INFO& it : tab) it = _ITEM_INFO{};
    const int items = in.Byte() % 32;
    for (int k = 0; k < items; ++k) {
        // Page 0 means the equipment, 6 a storage tab, and 1 to 5 the inventory pages at index 0
        // to 4. Two items may land on one slot, where the later overwrites the earlier.
        const int page = in.Byte() % 7;
        _ITEM_INFO* it = nullptr;
        if (page == 0) it = &s.m_aEquip[in.Byte() % MyInfoState::kEquipSlots];
        else if (page == 6) it = &s.m_aStorage[in.Byte() % 4][in.Byte() % 40];
        else it = &s.m_aInven[page - 1][in.Byte() % MyInfoState::kInvenSlots];
        it->nItemID = AnyId(in);
        // The sign is kept, so 0xFFFF becomes a count of -1; zero and negative stacks are wanted
        // here.
        it->sCount = static_cast<int16_t>(in.U16());
        it->sPercent = static_cast<int16_t>(in.U16());
        it->byFlag = in.Byte() & 1;
    }
    for (int i = 0; i < 216; ++i) s.m_anPageValue[i] = static_cast<int32_t>(in.Byte()) - 100;
    s.m_cAmmoSlot = static_cast<int8_t>(in.Byte());
    s.m_byLevel = in.Byte();
    {
        fixture::ItemFileWriter w;
        auto catalyst = fixture::MakeItem<ItemRec8510000>(AnyId(in));
        // Bytes below 10 wrap in the unsigned field: 3 gives -7, stored as 0xFFFFFFF9.
        catalyst.d1[0] = static_cast<uint32_t>(static_cast<int32_t>(in.Byte()) - 10);
        w.items.cat15.Append(catalyst);
        const auto bytes = w.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    }
    // Comes before the assignments below, so nothing it clears can undo a value taken from the
    // input.
    ResetItemUseState();
    g_nExchangeTotal = static_cast<int32_t>(in.U16() % 600);
    for (int32_t& b : g_MyInfoState.m_anStorageUnlocked) b = in.Byte() & 1;
    g_MyStage.m_bDuel = in.Byte() & 1;
    g_MyInfoState.m_abyModeFlag[1] = in.Byte() % 3;
    // The remainder keeps the sign of the byte, so the first value runs from -6 to 6: 250 reads as
    // -6 and stays -6, while 249 reads as -7 and gives 0.
    for (auto& r : g_MyInfoState.m_aswSlotPairA)
        r = REC_CELL16{static_cast<int16_t>(static_cast<int8_t>(in.Byte()) % 7), static_cast<int16_t>(in.Byte() % 80)};
    g_MyInfoState.m_nSummonedPetCell = static_cast<int8_t>(in.Byte());
    g_MyInfoState.m_nWornPetCell = static_cast<int8_t>(in.Byte());
    g_nTheme = in.Byte() % 4 == 0 ? 100 : 1;
    g_nStage = in.Byte() % 50;
    g_MyStage.m_nFusionGuard = g_MyStage.m_nPlaceGuard = in.Byte() & 1 ? 10 : 0;
    for (CWindowMode* m : g_WindowModeList) m->m_bOpen = 0;
    // At most one mode is open, as all were closed just before. The test for an empty list also
    // keeps the remainder from dividing by zero.
    if (!g_WindowModeList.empty()) g_WindowModeList[in.Byte() % g_WindowModeList.size()]->m_bOpen = in.Byte() & 1;
    world.interaction.SetVisible(in.Byte() & 1);
    world.storage.SetVisible(in.Byte() & 1);
    world.trade.SetVisible(g_MyInfoState.GetTradeState() > 0);
    for (int i = 0; i < 7; ++i)
        if (CGUISlot* slot = world.interaction.GetSlot(800001 + i)) {
            // The slots belong to the shared World, so an unused one is set to -1 or it would keep
            // the item of an earlier input.
            if (in.Byte() & 1) slot->SetSlot(AnyId(in), in.Byte() % 7, in.Byte() % 80);
            else slot->SetSlot(-1, -1, -1);
        }
    g_HeldItem.Reset();
    g_ChosenItem.Reset();
    g_PendingUseItem.Reset();

    // This window is local to the input, so its grid is asked for anew each time, while the other
    // two grids live in the World.
    fixture::ScopedInventoryWindow inv(11000, 10, 10);
    CGUIInvenListBox* grids[3] = {inv.Grid(), world.storageGrid, world.tradeGrid};
    if (!grids[0] || !grids[1] || !grids[2]) return 0;
    inv.SelectTab(static_cast<int>(in.Byte() % 7) - 1);
    static const uint32_t kMessages[] = {512, 513, 515, 516};
    for (int step = 0; step < 32 && in.n > 0; ++step) {
        if (in.Byte() % 5 == 0) {
            // An even byte moves the id below zero, since every id AnyId makes is under 20000000:
            // 8010005 becomes -11989995. The slot and page may be negative too.
            ItemUseByWindowMode(AnyId(in) - (in.Byte() & 1 ? 0 : 20000000), static_cast<int8_t>(in.Byte()),
                                static_cast<int8_t>(in.Byte()));
            continue;
        }
        CGUIInvenListBox* g = grids[in.Byte() % 3];
        const uint32_t msg = kMessages[in.Byte() % 4];
        // The point runs from 4 pixels before the grid's corner to 251 past it on each axis, so
        // presses outside the cells occur as well.
        const int x = g->m_rcBoundingBox.left - 4 + in.Byte();
        const int y = g->m_rcBoundingBox.top - 4 + in.Byte();
        // The pointer is moved to the point before the message arrives there, as with a real
        // mouse; if the message is 512 itself, the grid gets two moves.
        g->HandleMouse(512, x, y, 0, 0);
        g->HandleMouse(msg, x, y, 0, 0);
        // Gives the next step an item in hand that need not match any stored one.
        if (in.Byte() & 1) g_HeldItem.Set(AnyId(in), in.Byte() % 12, in.Byte());
    }
    g_FieldServer.m_Sent.clear();
    g_HeldItem.Reset();
    g_ChosenItem.Reset();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A potion on tab 3 and a right click on it, with nothing else open.
    std::vector<uint8_t> potion(420, 0);
    // The first byte places one item, 3 selects the inventory page at index 2, and 0 its first
    // slot; the next three bytes make the id.
    potion[0] = 1, potion[1] = 3, potion[2] = 0, potion[3] = 1, potion[4] = 1, potion[5] = 0;
    out->push_back(potion);
    std::vector<uint8_t> longer(900, 0);
    // As 53 is odd, any 256 bytes in a row hold each byte value once. The first is 7, so seven
    // items are placed.
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<uint8_t>(i * 53 + 7);
    out->push_back(longer);
}
