// The inventory grid on arbitrary state and input: item pages, extra rows, the pet table, the
// pet cells, open window modes and a sequence of mouse messages through HandleMouse, each
// followed by a drawing of the grid on a headless device.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "net/CFieldServer.h"
#include "support/SampleInventory.h"
#include "support/SolidSprite.h"
#include "ui/CWindowMode.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"

namespace {

// Feeds the inventory grid with item state and mouse input decoded from the fuzz bytes. One static
// World owns the headless device and the single icon sprite for the whole process, while globals
// such as g_pD3DDevice and g_mapItemIcon hold plain pointers into it. Each input first overwrites
// the global pages, flags and held item, then builds a window over them, and finally sends up to
// 32 mouse messages with a drawing after each one.
struct World {
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::unique_ptr<jSprite> icon = fixture::MakeSolidSprite({{20, 20, 0x00FF00}});
    World() {
        device->Create(nullptr, 640, 480, true);
        device->SetScreenTransform(640, 480);
        g_pD3DDevice = device.get();
        RegisterWindowModes(false);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    vdfuzz::Bytes in{data, size};
    MyInfoState& s = g_MyInfoState;
    s.m_bLoaded = true;
    // The pages are global and survive from one input to the next, so they are emptied here;
    // otherwise a result would depend on the inputs run before it.
    for (auto& page : s.m_aInven)
        for (_ITEM_INFO& it : page) it = _ITEM_INFO{};
    for (_ITEM_INFO& it : s.m_aEquip) it = _ITEM_INFO{};
    g_mapItemIcon.clear();
    // A few cells of arbitrary pages: the id's low bits pick a class range the rules know.
    static const int32_t kBases[] = {8010000, 8810000, 9210000, 9230000, 7410000, 8410000, 7991011, 1100000};
    const int items = in.Byte() % 24;
    for (int k = 0; k < items; ++k) {
        const int page = in.Byte() % 6;
        // Page 0 is the equipment with its own slot count, and pages 1 to 5 map to m_aInven[0] to
        // m_aInven[4], so page 3 writes m_aInven[2].
        const int slot = in.Byte() % (page == 0 ? MyInfoState::kEquipSlots : MyInfoState::kInvenSlots);
        _ITEM_INFO& it = page == 0 ? s.m_aEquip[slot] : s.m_aInven[page - 1][slot];
        // The offset can reach 65535 and leave the base's own range: 7991011 + 65535 is 8056546,
        // past the base 8010000.
        it.nItemID = kBases[in.Byte() % 8] + in.U16();
        it.sCount = static_cast<int16_t>(in.U16());
        it.byFlag = in.Byte() & 1;
        g_mapItemIcon[it.nItemID].pSprite = world.icon.get();
    }
    // An odd byte gives a value from -100 to 65435, an even one gives 0.
    for (int i = 0; i < 216; ++i) s.m_anPageValue[i] = (in.Byte() & 1) ? static_cast<int32_t>(in.U16()) - 100 : 0;
    g_MyInfoState.m_nSummonedPetCell = static_cast<int8_t>(in.Byte());
    g_MyInfoState.m_nWornPetCell = static_cast<int8_t>(in.Byte());
    g_MyInfoState.m_byMoveBlock = in.Byte() & 1;
    s.m_abyModeFlag[1] = in.Byte() & 1;
    for (CWindowMode* m : g_WindowModeList) m->m_bOpen = 0;
    // The modulo needs a non-empty list. The right side of an assignment is evaluated first since
    // C++17, so the flag's byte comes before the index's byte.
    if (!g_WindowModeList.empty()) g_WindowModeList[in.Byte() % g_WindowModeList.size()]->m_bOpen = in.Byte() & 1;
    for (auto& row : g_QuickSlots)
        for (QuickSlotEntry& e : row) e = {kBases[1] + (in.Byte() & 7), 3, static_cast<int16_t>(in.Byte() % 80)};
    g_HeldItem.Reset();
    g_HeldSelection.Reset();

    fixture::ScopedInventoryWindow inv(in.Byte() & 1 ? 70712 : 11000, 10, 10);
    CGUIInvenListBox* grid = inv.Grid();
    if (!grid) return 0;
    // The tab runs from -1 to 5, so a negative index is tried too.
    inv.SelectTab(static_cast<int>(in.Byte() % 7) - 1);
    for (int t = 0; t < CGUIInvenListBox::kTabs; ++t) grid->m_anTabExtraRows[t] = static_cast<int32_t>(in.U16()) - 0x100;
    grid->m_ScrollBar.SetTrackRange(0, in.Byte() % 16);
    grid->m_ScrollBar.SetTrackPos(in.Byte() % 16);
    static const uint32_t kMessages[] = {512, 513, 514, 515, 516, 517, 522};
    for (int step = 0; step < 32 && in.n > 0; ++step) {
        const uint32_t msg = kMessages[in.Byte() % 7];
        // Points run from 4 pixels before the grid's edge to 251 past it, so hits outside the
        // cells occur as well.
        const int x = grid->m_rcBoundingBox.left - 4 + in.Byte();
        const int y = grid->m_rcBoundingBox.top - 4 + in.Byte();
        // A wheel message carries its signed delta in the high word of wParam; 120 becomes
        // 0x00780000.
        const uintptr_t wp = static_cast<uintptr_t>(in.U16()) << 16;
        grid->HandleMouse(msg, x, y, wp, 0);
        world.device->BeginScene();
        grid->Render();
        world.device->EndScene();
    }
    // Messages recorded while handling the mouse are dropped, so the list does not grow over a
    // long run.
    g_FieldServer.m_Sent.clear();
    g_HeldItem.Reset();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Two items on tab 1, a press on the first and on another cell, a wheel notch.
    out->push_back({2, 1, 3, 0, 1, 0, 1, 0, 0, 1, 4, 0, 2, 0, 1, 0});
    std::vector<uint8_t> longer(600, 0);
    // 37 is odd, so the bytes 11, 48, 85 and so on pass through all 256 values before they repeat.
    for (size_t i = 0; i < longer.size(); ++i) longer[i] = static_cast<uint8_t>(i * 37 + 11);
    out->push_back(longer);
}
