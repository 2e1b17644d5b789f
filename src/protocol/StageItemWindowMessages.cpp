// The results of the item window 800000 (961) and of the refining window 71687 (964): the
// window's slots and buttons as the server's answer leaves them.
#include <cstdint>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/PacketRecords.h"
#include "stage/MyStage.h"

namespace {

CGUIDialog* OpenWindow(int id) {
    CGUIDialog* d = FindGameDialog(id);
    // A window that exists but is hidden counts as closed, so a late answer leaves it alone.
    return d && d->IsVisible() ? d : nullptr;
}

void EmptySlot(CGUIDialog& d, int id) {
    if (CGUISlot* s = d.GetSlot(id)) s->SetSlot(-1, -1, -1);
}

}  // namespace

void MyStage::SetItemWindowResult(const PKT_SC_961& r) {
    CGUIDialog* d = OpenWindow(800000);
    if (!d || !d->FindControl(800002)) return;
    const int32_t item = r.Get<int32_t>(12), slot = r.Get<int32_t>(16);
    // An item outside tab 2 leaves slot 800003 as it was; the two slots below are emptied and the
    // pending entries cleared either way.
    if (g_ItemManager.GetInvenTab(item, 1) == 2)
        if (CGUISlot* s = d->GetSlot(800003)) s->SetSlot(item, 2, slot);
    EmptySlot(*d, 800001);
    EmptySlot(*d, 800002);
    g_MyInfoState.ResetSessionState();
    m_anItemWindowPending[0] = m_anItemWindowPending[1] = 0;
}

void MyStage::SetWindow71687Result(const PKT_SC_964& r) {
    CGUIDialog* d = OpenWindow(71687);
    // Any result but 1 returns here, with the slots and pending marks untouched.
    if (!d || r.Get<int32_t>(12) != 1) return;
    for (int id = 71689; id <= 71692; ++id) EmptySlot(*d, id);
    for (int id : {71694, 71695, 71696})
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(true);
    m_abRefinePending[0] = m_abRefinePending[1] = 0;
    const int32_t item = r.Get<int32_t>(16);
    // The window is already reset by now; without an item the earlier refine result fields simply
    // stay.
    if (item <= 0) return;
    m_nRefineResultItem = item;
    m_abyRefineResult[0] = r.Get<uint8_t>(20);
    m_abyRefineResult[1] = r.Get<uint8_t>(21);
    // Set last, once the item and its two bytes are stored.
    m_bRefineResult = 1;
}
