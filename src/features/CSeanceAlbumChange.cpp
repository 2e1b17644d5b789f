// The card change window (49209) an NPC opens: the change buttons shown for the change items
// the player carries in inventory page 4, and the change request they send.
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "stage/MyStageCountdowns.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"

namespace {

// Shows the card change window and sends its request. OpenChangeDialog stores the chosen kind in
// m_nChangeKind and shows buttons according to the items held. SendCardChange later needs that
// kind, looks the item up again and sends its page and slot. Both rely on ChangeQuestRunning and
// ChangeItemSlot, so the buttons and the request follow the same item rule.
constexpr int kChangePage = 4, kQuestChangeItem = 8990161, kChangeQuest = 2146;
// Added to a button's control id this gives the item id, both when showing the button and when
// sending its request.
constexpr int kChangeItemOffset = 8940901;
constexpr int kChangeDelaySteps = 40;

bool ChangeQuestRunning() {
    const auto q = g_MyInfoState.m_QuestData.find(kChangeQuest);
    return q != g_MyInfoState.m_QuestData.end() && q->second.state == 1;
}

// The slot of page 4 holding the item with a count above 0; -1 when none does.
int ChangeItemSlot(int itemId) {
    for (int s = 0; s < MyInfoState::kInvenSlots; ++s) {
        const _ITEM_INFO& it = g_MyInfoState.m_aInven[kChangePage - 1][s];
        if (it.nItemID == itemId && it.sCount > 0) return s;
    }
    return -1;
}

}  // namespace

void CSeanceAlbum::OpenChangeDialog(int button, bool open) {
    CGUIDialog& d = m_ChangeDialog;
    if (!open) {
        d.OnFocusOut();
        if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusIn();
        d.SetVisible(false);
        return;
    }
    // Another button id leaves the kind from the last opening in place.
    if (button == 49215) m_nChangeKind = 1;
    if (button == 49216) m_nChangeKind = 2;
    if (ChangeQuestRunning()) {
        if (ChangeItemSlot(kQuestChangeItem) >= 0) {
            for (int i = 0; i < 4; ++i)
                if (CGUIControl* c = d.FindControl(kFirstChangeButton + i)) c->SetVisible(i == 0);
        } else if (CGUIControl* c = d.FindControl(kFirstChangeButton)) {
            c->SetVisible(false);
        }
    } else {
        for (int i = 0; i < 4; ++i)
            if (CGUIControl* c = d.FindControl(kFirstChangeButton + i))
                c->SetVisible(ChangeItemSlot(kFirstChangeButton + i + kChangeItemOffset) >= 0);
    }
    d.UpdateRects();
    if (!d.IsVisible()) d.SetVisible(true);
    if (!d.m_bFocus) BringToFront(d);
}

void CSeanceAlbum::SendCardChange(int button) {
    // Kind 0 means no kind has been chosen yet, so nothing is sent.
    if (m_nChangeKind == 0) return;
    const int item = ChangeQuestRunning() ? kQuestChangeItem : button + kChangeItemOffset;
    const int slot = ChangeItemSlot(item);
    // Page and slot go out as -1 together when the item is not found.
    const int page = slot >= 0 ? kChangePage : -1;
    // Both tabs need room before the request may go out.
    if (!HasFreeTabSlot(4) || !HasFreeTabSlot(2)) {
        ShowMessageBox(GetStringText(1034044), kMessageKind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    if (g_nRepairEnchantCooldown > 0) {
        g_SystemMsg.AddMsg(FormatFilled(SeanceText(1010008), {int64_t{1}}), 255, 50, 50, 1000);
        return;
    }
    PKT_SEANCE_CARD_CHANGE r;
    r.Init();
    r.Set<int32_t>(12, page);
    r.Set<int32_t>(16, slot);
    r.Set<int32_t>(20, m_nChangeKind);
    g_FieldServer.Send(r.Data(), PKT_SEANCE_CARD_CHANGE::kSize);
    m_bChangePending = 1;
    // Set only after a send; while it is above 0, the check above refuses another request.
    g_nRepairEnchantCooldown = kChangeDelaySteps;
}
