// Small stage operations of the keyboard and the GUI handlers: the pick-up key from the back of
// a pet, the name taken from a selected list row, and the choice of a guild-mark picture.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/FileDialog.h"
#include "platform/FileSystem.h"
#include "protocol/GroundItems.h"
#include "stage/MyStage.h"
#include "stage/PickUpRequests.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "world/jProject.h"

namespace {

constexpr int kPickUpActionRidePickUp = 11;
constexpr int kNearReachRidePickUp = 100, kFarReachRidePickUp = 500;

// Half-open on both axes: [p - reach, p + reach).
bool WithinHalfOpenRidePickUp(double v, double centre, int reach) { return v >= centre - reach && v < centre + reach; }

// Null comes back when the dialog or its list control is missing, so both callers test the row
// before reading it. The index is handed to GetItem as it stands.
ListCtrlItem* SelectedRowRidePickUp(int dialog, int list, int index) {
    CGUIDialog* d = FindGameDialog(dialog);
    auto* l = d ? static_cast<CGUIListControl*>(d->GetControl(list, GUI_CONTROL_LISTCONTROL)) : nullptr;
    return l ? l->GetItem(index) : nullptr;
}

// A row with fewer columns than asked gives an empty string instead of an out-of-range read.
std::u16string TextAtRidePickUp(const ListCtrlItem& row, size_t column) {
    return column < row.vecText.size() ? row.vecText[column] : std::u16string();
}

}  // namespace

// Handles at most one ground item per call: the first slot in array order that passes the filters
// and lies within reach, which need not be the nearest one.
void MyStage::PickUpNearbyItem() {
    jObject_MyPlayer* me = m_pMyPlayer;
    if (!g_pProject || !g_pProject->GetMap() || !me || !me->m_bActive || me->m_nState == 2) return;
    // Steering comes before the key test below, so a ridden pet is controlled on every call,
    // whether or not the pick-up key is down.
    if (IsRidingPet()) {
        const jObject_PET* pet = SteeredOwnPet();
        if (pet && pet->m_cMoveClass == 1) ControlRiddenPet();
        else if (pet && pet->m_cMoveClass == 2) ControlFlyingPet();
    }
    if (!g_pInputLayer || !g_pInputLayer->IsActionDown(kPickUpActionRidePickUp)) return;
    const double px = me->GetX(), py = me->GetY();
    for (int i = 0; i < jProject::kItems; ++i) {
        jObject_Item* item = g_pProject->GetItem(i);
        if (!item || !item->m_bActive || !item->m_bShow) continue;
        if (PickUpWarns(*item, 1074234)) continue;
        const int32_t id = item->m_nKind, key = item->m_nServerId;
        // While either board is in state 13 a seal item is passed over and the scan goes on to the
        // next slot. Account grades 1 to 3 are told so.
        if (ground_items::IsSealItemId(id) && (m_EventBoardA.m_nState == 13 || m_EventBoardB.m_nState == 13)) {
            if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
                g_SystemMsg.AddMsg(u"[GM]아이템을 먹을 수 없습니다", 255, 255, 50, 1600);
            continue;
        }
        const bool far = ground_items::IsThrownItemId(id);
        const int reach = far ? kFarReachRidePickUp : kNearReachRidePickUp;
        // With the player at x = 1000 and a reach of 100, an item at 900 is taken and one at 1100
        // is not. Thrown items use 500.
        if (!WithinHalfOpenRidePickUp(item->GetX(), px, reach) || !WithinHalfOpenRidePickUp(item->GetY(), py, reach)) continue;
        // A negative server id is applied locally and no request is sent. This branch and the
        // thrown-item one come before the CanAddItem test, so neither depends on it.
        if (key < 0) {
            pickup::ApplyLocal(*this, key, id);
        } else if (far) {
            pickup::SendRequest(key, id, 1);
        } else if (!g_MyInfoState.CanAddItem(id, item->m_nCount)) {
            g_SystemMsg.AddMsg(GetStringText(1016034), 255, 50, 50, 1600);
        } else if (!IsPickupRestrictedMap() || item->GetAction() == 1) {
            pickup::SendRequest(key, id, 1);
        }
        // Reached even when no request went out, so a full inventory gives one message per call
        // and not one for each item in reach.
        return;
    }
}

// The first visible window in table order decides, even if it has no row at m_sPopupRow. True
// means a row was read; the name may still be empty if the row lacks the column.
bool MyStage::TakeSelectedName(bool both) {
    struct Window {
        int dialog, list;
        size_t column;
    };
    static constexpr Window kWindows[] = {{28017, 28018, 1}, {28013, 28014, 0}, {28015, 28016, 0}};
    bool taken = false;
    for (const Window& w : kWindows) {
        CGUIDialog* d = FindGameDialog(w.dialog);
        if (!d || !d->IsVisible()) continue;
        if (ListCtrlItem* row = SelectedRowRidePickUp(w.dialog, w.list, m_sPopupRow)) {
            m_strTakenName = TextAtRidePickUp(*row, w.column);
            if (both) m_strTakenName2 = m_strTakenName;
            taken = true;
        }
        break;
    }
    // The popup row is used up whatever the outcome, so a later call cannot reuse an old index.
    m_sPopupRow = -1;
    return taken;
}

void MyStage::TakeSearchRowName() {
    if (ListCtrlItem* row = SelectedRowRidePickUp(71300, 71312, m_sMarkedRow)) m_strSearchName = TextAtRidePickUp(*row, 1);
}

void MyStage::ChooseGuildMarkFile() {
    const std::u16string folder = plat::fs::CurrentDir();
    const char16_t* title = GetStringText(1051111);
    // The system dialog here answers a path or a cancel; a cancel changes nothing, so the
    // retry in the guild-mark folder that follows a failed dialog never arises.
    const std::optional<std::u16string> picked = plat::dialog::OpenFile(title ? title : u"", folder);
    if (picked) {
        // The longest accepted path has kGuildMarkPathChars - 1 characters, which leaves room for
        // the terminator. copy() does not write one, so it is added by hand below.
        if (picked->size() >= static_cast<size_t>(kGuildMarkPathChars)) {
            g_Log.Write("guild-mark picture refused: a path of %d characters (at most %d)",
                        static_cast<int>(picked->size()), kGuildMarkPathChars - 1);
        } else {
            picked->copy(m_szGuildMarkPath, picked->size());
            m_szGuildMarkPath[picked->size()] = 0;
            ConvertGuildMark(m_szGuildMarkPath);
        }
    }
    // The folder saved on entry is restored on each outcome, because a file dialog can change the
    // process's current directory.
    plat::fs::SetCurrentDir(folder);
}
