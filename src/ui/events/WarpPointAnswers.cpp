// The warp point dialog's answers (kinds 37626, 37629, 37632): saving the current place,
// deleting the chosen one and warping to it, each through request 393.
#include <cstdint>
#include <cstring>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "platform/CodePage.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/WarpPoints.h"
#include "ui/events/features/WarpPointButtons.h"
#include "objects/jObject_MyPlayer.h"
#include "ui/handlers/travel/SmallWindowButtons.h"

// Set to 200 when a warp goes out. While it is above 0, another warp is refused with text 1073025.
int32_t g_nWarpPointWait = 0;
uint8_t g_bWarpPointWaiting = 0;

namespace {

constexpr int kWarpPointDialog = 50301;
constexpr int kInventoryDialog = 11000;
constexpr int kPage3 = 3;

bool IsWarpPointItem(int id) { return id == 8849003 || id == 8849036 || id == 8890201; }

// Page 3 is m_aInven[2]. The slot is not checked here, so callers must keep it within 0 to
// kInvenSlots - 1.
int WarpPointPage3Item(int slot) { return g_MyInfoState.m_aInven[kPage3 - 1][slot].nItemID; }

}  // namespace

// Searches from the top down, so the highest matching slot wins. 255 means that the page holds no
// such item.
uint8_t LastWarpPointItemSlot() {
    for (int slot = MyInfoState::kInvenSlots - 1; slot >= 0; --slot)
        if (IsWarpPointItem(WarpPointPage3Item(slot))) return static_cast<uint8_t>(slot);
    return 255;
}

// The slot is kept in the inventory dialog's user value. It is returned unchecked, or as -1
// without the dialog, so the caller must test its range.
int ItemUseSlot() {
    const CGUIDialog* inventory = FindGameDialog(kInventoryDialog);
    return inventory ? inventory->m_nUserValue : -1;
}

// Fills one record for each kind of action. Only the place equal to filledRow carries its data;
// the others get -1 and an empty name, so a filledRow of -1 sends no place at all. Returns false,
// with nothing sent, when InitRecord fails.
bool SendWarpPointRecord(int action, int row, int filledRow, uint8_t itemSlot) {
    PKT_WARP_POINT r;
    if (!InitRecord(kWarpPointRequest, r.Data(), sizeof r.m_abData)) return false;
    r.Set<int32_t>(12, action);
    r.Set<int32_t>(16, row);
    r.Set<int32_t>(20, 0);
    for (int i = 0; i < SavedWarpPoints::kPlaces; ++i) {
        const bool filled = i == filledRow;
        const SavedWarpPoints& p = g_SavedWarpPoints;
        // Each field is a block of three 4-byte values, widened from 16 bits: place 1 has its
        // theme at 28, stage at 40, x at 52 and y at 64.
        r.Set<int32_t>(24 + 4 * i, filled ? p.anTheme[i] : -1);
        r.Set<int32_t>(36 + 4 * i, filled ? p.anStage[i] : -1);
        r.Set<int32_t>(48 + 4 * i, filled ? p.anX[i] : -1);
        r.Set<int32_t>(60 + 4 * i, filled ? p.anY[i] : -1);
        uint8_t* name = r.Data() + 72 + kWarpPointNameBytes * i;
        std::memset(name, 0, kWarpPointNameBytes);
        if (filled) {
            // The one extra character stays zero, so a name that fills all 128 is still terminated
            // when it is converted.
            char16_t wide[SavedWarpPoints::kNameChars + 1] = {};
            std::memcpy(wide, p.aszName[i], sizeof p.aszName[i]);
            WriteMsgText(name, kWarpPointNameBytes, wide, plat::text::kCpAnsi);
        }
    }
    r.Set<uint8_t>(456, itemSlot);
    r.Set<uint8_t>(457, 0);
    r.Set<uint16_t>(458, 0);
    g_FieldServer.Send(r.Data(), static_cast<int>(sizeof r.m_abData));
    return true;
}

void OnWarpPointAnswer(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 37627:
        HideControlDialog(control);
        OnSavePosition();
        break;
    case 37630: {
        HideControlDialog(control);
        // No row chosen (-1) is 65535 here, so it refuses like a row past the list.
        const int row = static_cast<uint16_t>(g_nWarpPointRow);
        if (row > 2) {
            RefuseBox(1010149);
            break;
        }
        // The removal comes before the rebuild because the dialog's choices are made from the
        // lowered count. The request names the row by its position before the removal.
        RemoveSavedWarpPoint(row);
        SendWarpPointRecord(2, row, -1, LastWarpPointItemSlot());
        g_MyStage.RebuildDialog50301Choices(g_SavedWarpPoints.nCount);
        RefuseBox(1010091);
        break;
    }
    case 37633: {
        HideControlDialog(control);
        if (!g_pMyPlayer) break;
        const int row = static_cast<uint16_t>(g_nWarpPointRow);
        if (g_MyInfoState.m_abyModeFlag[0] > 0) {
            RefuseBox(1082015);
            break;
        }
        if (row > 2) {
            RefuseBox(1010149);
            break;
        }
        if (g_nWarpPointWait > 0) {
            RefuseBox(1073025);
            break;
        }
        // Hidden only after the mode, row and wait tests, so those refusals leave the warp point
        // dialog open. The item refusal below comes after it is closed.
        HideDialogIfShown(kWarpPointDialog);
        // The slot comes from the inventory: one outside the page is no warp point item.
        const int slot = ItemUseSlot();
        // The range tests must stand before the item test, which indexes the page without a check;
        // a missing inventory dialog gives -1 and stops here.
        if (slot < 0 || slot >= MyInfoState::kInvenSlots || !IsWarpPointItem(WarpPointPage3Item(slot))) {
            WhiteNotice(1074129);
            break;
        }
        // The wait starts only once the item is confirmed, so a refused attempt does not delay the
        // next one.
        g_nWarpPointWait = 200;
        g_bWarpPointWaiting = 1;
        SendWarpPointRecord(3, row, -1, static_cast<uint8_t>(slot));
        SendWarpPointRecord(3, row, -1, 255);
        break;
    }
    default: break;
    }
}
