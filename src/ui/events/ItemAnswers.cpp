// The message box answers that use or send what their question kept: the item uses of the
// kept page and slot, the box item's opening, the held item let go, the collector's offer, the vehicle left, the prepared request, the whisper name typed into the box, the skill
// row's item, the divination's answer, the fixed warp of kind 31110 and the name check's way
// back to character select.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "features/CTutorial.h"
#include "ui/events/ReturnWarp.h"
#include "ui/handlers/growth/TaeHwaGrowth.h"
#include "core/ItemRef.h"
#include "features/CDivination.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/FieldSenders.h"
#include "protocol/WarpAnswer.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameChecks.h"
#include "ui/InvenGridState.h"
#include "ui/InvenItemFields.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/PreparedRequest.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/WarpPoints.h"
#include "ui/handlers/items/ItemUseConfirmations.h"
#include "ui/handlers/items/ShopMenuButton.h"
#include "ui/handlers/guild/ChatWhisper.h"

uint8_t g_bTeleportItemUsed = 0;

namespace {

constexpr int kSettingsMenu = 17000;
constexpr int kCharacterSelectButton = 17015;

constexpr int32_t kBoxItem = 8990116;

bool HasEmptySlot(int page) {
    for (const auto& item : g_MyInfoState.m_aInven[page - 1])
        if (item.nItemID <= 0) return true;
    return false;
}

// The sale of the one item the sell question is about: request 35 with its count, refused
// with box 1042044 when the inventory does not hold that count (not loaded, or emptied).
void SellCandidateItem() {
    const ItemRef& item = g_SellCandidate;
    if (item.nItemID == -1 || item.nPage > 5 || item.nSlot >= MyInfoState::kInvenSlots) return;
    const bool counted = item.nPage == 1 || item.nPage == 2 || item.nPage == 5;
    const int16_t count = counted ? g_MyInfoState.m_aInven[item.nPage - 1][item.nSlot].sCount : 0;
    _ITEM_INFO held;
    if (g_MyInfoState.GetItem(&held, item.nPage, item.nSlot)->sCount < count) {
        RefuseBox(1042044);
        return;
    }
    uint8_t record[20];
    if (!InitRecord(35, record, sizeof record)) return;
    const int32_t id = item.nItemID;
    std::memcpy(record + 12, &id, sizeof id);
    record[16] = item.nPage;
    record[17] = item.nSlot;
    std::memcpy(record + 18, &count, sizeof count);
    g_FieldServer.SendReq35(record);
    g_SellCandidate.Reset();
    if (g_pTutorial) g_pTutorial->m_bSellingStepDone = 1;
}

void UseItemAt(int page, int slot) {
    if (slot < 0 || slot > 255) return;
    SendItemUse(page, slot);
}

// The teleport items of page 3 in the order they are taken, the pairs of a group alike; an item
// that may not move is not taken.
constexpr int32_t kTeleportItems[3][2] = {{8890192, 8890200}, {8860111, 8860111}, {8890182, 8860112}};
int FirstTeleportSlot() {
    const auto& page = g_MyInfoState.m_aInven[2];
    for (const auto& group : kTeleportItems)
        for (int slot = 0; slot < MyInfoState::kInvenSlots; ++slot) {
            const int32_t id = page[slot].nItemID;
            if ((id == group[0] || id == group[1]) && !ItemNoMove(page[slot])) return slot;
        }
    return -1;
}

// The held item put down where it came from (both targets 99), after the player's own
// action record when it is not standing still.
void DropHeldItemInPlace() {
    SendOwnMoveUnlessStill();
    SendFieldRequest(108, {{12, 1, g_HeldItem.nPage}, {13, 1, g_HeldItem.nSlot}, {14, 1, 99}, {15, 1, 99}, {16, 4, 0}});
    g_HeldItem.Reset();
}

}  // namespace

// A coordinate of the kept return point as the request's 16-bit cell.
static int ReturnCell(double v) {
    if (!(v > -32768.0)) return -32768;
    if (v > 32767.0) return 32767;
    return static_cast<int>(std::lround(v));
}

// The warp to a kept point: it becomes the warp target and the request keeps its record's fee
// and source.
static void WarpToKeptPoint(int theme, int stage, double x, double y) {
    g_WarpTheme = theme, g_WarpStage = stage;
    g_WarpX = ReturnCell(x), g_WarpY = ReturnCell(y);
    PKT_WARP_REQ r;
    r.Init();
    r.Set<int16_t>(12, static_cast<int16_t>(g_WarpTheme));
    r.Set<int16_t>(14, static_cast<int16_t>(g_WarpStage));
    r.Set<int16_t>(16, static_cast<int16_t>(g_WarpX));
    r.Set<int16_t>(18, static_cast<int16_t>(g_WarpY));
    g_FieldServer.SendWarpReq(r.Data());
}

// Back to the place the player left for the shop map.
void WarpToReturnPoint() { WarpToKeptPoint(g_ReturnPoint.nTheme, g_ReturnPoint.nStage, g_ReturnPoint.x, g_ReturnPoint.y); }

void OnItemAnswer(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 31006:
        // The revival's way back (kinds 31105 and 31113): where the death message said the
        // player comes back.
        CloseControlDialog(control);
        WarpToKeptPoint(g_nFieldTheme, g_nFieldStage, g_nFieldX, g_nFieldY);
        g_nMessageBoxKind = -1;
        break;
    case 31009:
        CloseControlDialog(control);
        SendWarpTo(23, 1, 1340, 1040, 0, 0);
        break;
    case 36028:
        CloseControlDialog(control);
        // The name check ends on the way to character select, as the menu's button goes.
        if (CGUIDialog* menu = FindGameDialog(kSettingsMenu))
            if (CGUIControl* button = menu->FindControl(kCharacterSelectButton))
                menu->SendEvent(EVENT_BUTTON_CLICKED, true, button);
        break;
    case 37022:
    case 37023:
        CloseControlDialog(control);
        g_Divination.SetEndState(controlId == 37022);
        break;
    case 37030: {
        CloseControlDialog(control);
        // The box item of page 4 needs an empty slot of that page for what it holds.
        const int slot = ItemUseSlot();
        if (slot >= 0 && slot < MyInfoState::kInvenSlots && g_MyInfoState.m_aInven[3][slot].nItemID == kBoxItem &&
            !HasEmptySlot(4)) {
            RefuseBox(1016034);
            break;
        }
        uint8_t record[20];
        if (!InitRecord(311, record, sizeof record)) break;
        const int32_t page = g_nUsePage, kept = slot;
        std::memcpy(record + 12, &page, sizeof page);
        std::memcpy(record + 16, &kept, sizeof kept);
        g_FieldServer.SendPacket(record, sizeof record);
        break;
    }
    case 37035:
        CloseControlDialog(control);
        g_HeldItem.Reset();
        break;
    case 37028:
        CloseControlDialog(control);
        SellCandidateItem();
        break;
    case 37032:
    case 37561:
        CloseControlDialog(control);
        g_PreparedRequest.Send();
        break;
    case 37066:
        // The box stays until a name of two characters or more is typed.
        if (WhisperToTypedName()) CloseControlDialog(control);
        break;
    case 37067:
        CloseControlDialog(control);
        ResetChatTarget();
        break;
    case 37068:
        CloseControlDialog(control);
        UseBoxItem();
        break;
    case 37069:
        CloseControlDialog(control);
        if (HasInventorySpace(0) && g_PendingUseItem.nSlot != 0xFF) UseItemAt(g_nUsePage, g_PendingUseItem.nSlot);
        break;
    case 37070:
        CloseControlDialog(control);
        UseItemAt(g_nUsePage, ItemUseSlot());
        break;
    case 37077:
        OnTaeHwaResetConfirm(g_nTaeHwaResetButton);
        g_nTaeHwaResetButton = -1;
        CloseControlDialog(control);
        break;
    case 37573:
        CloseControlDialog(control);
        ConfirmShopItem();
        break;
    case 37577:
        CloseControlDialog(control);
        // The collector's offer is for the item chosen to sell: its slot is asked for.
        if (g_SellCandidate.nItemID != -1 && g_SellCandidate.nSlot != 0xFF)
            SendFieldRequest(302, {{12, 4, g_SellCandidate.nSlot}});
        break;
    case 37625:
        // Getting off the vehicle the escape key asked about.
        if (g_MyStage.m_KeyPlayer.bVehicle) SendFieldRequest(382, {{12, 1, 0}});
        CloseControlDialog(control);
        break;
    case 37034:
        CloseControlDialog(control);
        DropHeldItemInPlace();
        break;
    case 37605: {
        const int slot = FirstTeleportSlot();
        if (slot >= 0) {
            SendItemUse(3, slot);
            g_bTeleportItemUsed = 1;
        }
        CloseControlDialog(control);
        g_nMessageBoxKind = -1;
        break;
    }
    case 37622:
        HideControlDialog(control);
        UseItemAt(g_nUsePage, ItemUseSlot());
        break;
    case 37609:
        UseBuffItem(control);
        CloseControlDialog(control);
        break;
    default: break;
    }
}
