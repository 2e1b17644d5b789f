// Slots 800002-800007 of the interaction window by window mode: the stone and material slots,
// the equipment transfer window's stone and second item, and the option preview of mode 500040.
#include "ui/SlotMouseMainWindow.h"

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "stage/MyStage.h"
#include "gui/CGUIStatic.h"
#include "ui/GuiUtilities.h"
#include "ui/InvenItemFields.h"
#include "ui/ItemUseCommon.h"
#include "ui/ItemUseOpened.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/ItemProcess.h"

using namespace itemuse;

namespace maindrop {

namespace {

// Mode 500062's four materials, one per slot; each placing empties the result slot 800006.
struct MaterialSlot {
    int slotId;
    int32_t id;
    int refusal;
};
constexpr MaterialSlot kMaterials500062[] = {
    {800002, 8980175, 1140340}, {800003, 8980177, 1140342}, {800004, 8980178, 1140332}, {800005, 8980176, 1140333}};

void Material500062(int slotId, const HeldItem& held) {
    for (const MaterialSlot& m : kMaterials500062) {
        if (m.slotId != slotId) continue;
        if (held.id != m.id) return Line(m.refusal, 255, 50, 50, 2000);
        PlaceHeldZero(slotId);
        return Clear(800006);
    }
}

void Stone500043(int slotId, const HeldItem& held) {
    const bool fits = (slotId == kSlot2 && In(held.id, 8844901, 8844902)) ||
                      (slotId == kSlot3 && In(held.id, 8844903, 8844905)) ||
                      (slotId == kSlot4 && In(held.id, 8844051, 8844054));
    if (slotId > kSlot4) return;
    if (fits) return PlaceHeld(slotId);
    Line(1074330, 255, 0, 0, 1600);
    EmptyHand();
}

// Whether an option fits the material the window expects and the player's class.
bool OptionFits(int32_t option) {
    // The class byte of the option's record (0: any class) against the player's class.
    const int32_t need = g_ItemManager.GetClassValue(option);
    const int32_t cls = g_MyInfoState.m_cJob1;
    switch (g_nProductToolID) {
    case 8849019: return need == cls;
    case 8849020: return In(option, 8610000, 8689999) && (need == cls || need == 0);
    case 8849021: return In(option, 8410000, 8509999) && (need == cls || need == 0);
    default: return false;
    }
}

// The preview character in the window's look, with an option (0: none) worn in the part its
// range dresses: inscriptions the second dress, seals the hat, runes the mantle.
static_assert(kInteractionLookParts == MyStage::kWornItems, "the window keeps one id per worn part");

void DressPreview(int32_t option) {
    MyStage::WornItemSet look;
    for (int i = 0; i < MyStage::kWornItems; ++i) look[static_cast<size_t>(i)] = g_anInteractionLook[i];
    if (In(option, 9510000, 9609999)) look[MyStage::kWornDress2] = option;
    else if (In(option, 8610000, 8689999)) look[MyStage::kWornHat] = option;
    else if (In(option, 8410000, 8509999)) look[MyStage::kWornMantle] = option;
    g_MyStage.DressPlayer(g_pPreviewPlayer, look);
}

// A press on an option slot: a fitting option is chosen (kind 1), any other keeps the plain
// look and, when the slot holds one, says why (kind 3); the slot's option is taken either way.
void OptionPreview(int slotId) {
    if (g_bServicePanelBusy) return;
    const CGUISlot* s = Slot(slotId);
    if (!s) return;
    const int32_t option = s->m_nShownId;
    const int32_t number = slotId - 800001;
    // 800007 shows the plain look; it is chosen for the highlight alone.
    if (slotId == 800007) {
        g_ProductSelection.nOptionNumber = number;
        return DressPreview(0);
    }
    if (OptionFits(option)) {
        DressPreview(option);
        g_ProductSelection = {1, option, 1, number};
        return;
    }
    DressPreview(0);
    if (option > 0) WhiteNotice(g_nProductToolID == 8849019 ? 1130060 : 1074159);
    g_ProductSelection = {1, option, 3, number};
}

}  // namespace

}  // namespace maindrop

using namespace maindrop;

void MainWindowFurtherSlotDrop(CGUISlot& slot) {
    const int slotId = slot.m_nID;
    const HeldItem held = Held();
    if (!HeldPlaceValid(held)) return;
    if (ItemLockState(Rec(held.page, held.slot)) > 0 && held.page != 0) return DropBox(1075006), EmptyHand();
    const int mode = GetActiveWindowMode();
    if (SecondSlotModes(slotId, mode, held)) return;
    if (slotId == kSlot2 && SecondSlotPetModes(mode, held)) return;
    switch (mode) {
    case 500015:
        if (slotId == kSlot2 || slotId == kSlot3) TransferSlotDrop(slotId, held);
        return;
    case 500040: return OptionPreview(slotId);
    case 500043: return Stone500043(slotId, held);
    case 500062: return Material500062(slotId, held);
    case 500078:
        if (slotId == kSlot2 && !Filled(kSlot2) && held.id == 8980325) PlaceHeld(kSlot2);
        return;
    default: return;
    }
}
