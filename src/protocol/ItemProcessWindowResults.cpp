// The answers to the item-processing window's requests (dialog 800000 in window modes 500008,
// 500014 and 500015, and dialog 70385): the result text, the result item into its slot, the
// input slots emptied and the waiting request forgotten.
#include <string>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "protocol/ItemProcessHandlers.h"
#include "protocol/MessengerReplyKit.h"
#include "ui/GuiUtilities.h"
#include "ui/NpcServiceRequests.h"
#include "world/jProject.h"

namespace {

using msgr::Text;

constexpr int kWindowProcessResults = 800000, kSecondWindowProcessResults = 70385, kInventoryProcessResults = 11000;

bool MapLoadedProcessResults() { return g_pProject && g_pProject->GetMap(); }

void RedProcessResults(int id) { msgr::SysLine(Text(id), 255, 50, 50, 1600); }

// A null dialog or a missing slot is ignored, so callers need not test for either.
void ShowInProcessResults(CGUIDialog* d, int slot, int32_t item, int page, int index) {
    if (CGUISlot* s = d ? d->GetSlot(slot) : nullptr) s->SetSlot(item, page, index);
}
// An empty slot is one whose item, page and index are all -1.
void EmptyProcessResults(CGUIDialog* d, int slot) { ShowInProcessResults(d, slot, -1, -1, -1); }
void SetStaticProcessResults(CGUIDialog* d, int id, const std::u16string& text) {
    if (CGUIStatic* s = d ? d->GetStatic(id) : nullptr) s->SetText(text.c_str());
}

// The window when it is shown in the mode (0: any mode).
CGUIDialog* ShownWindowProcessResults(int id, int mode) {
    // A hidden window counts as absent, so an answer that comes after it was closed leaves its
    // slots alone.
    CGUIDialog* d = FindGameDialog(id);
    if (!d || !d->IsVisible()) return nullptr;
    return mode == 0 || GetActiveWindowMode() == mode ? d : nullptr;
}

void ForgetRequestProcessResults() { g_NpcServicePending.anRequest[0] = g_NpcServicePending.anRequest[1] = 0; }

}  // namespace

void SelectResultTab(int tab) {
    CGUIDialog* d = FindGameDialog(kInventoryProcessResults);
    // A tab's radio button is control 11000 + tab, so tab 2 is 11002. Returning when it is already
    // checked avoids a needless event and sound.
    if (!d || !d->IsVisible() || IsRadioChecked(d, kInventoryProcessResults + tab)) return;
    CGUIControl* radio = d->FindControl(kInventoryProcessResults + tab);
    if (!radio) return;
    d->SendEvent(257, true, radio);
    PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
}

void OnProcessResult410(const PKT_SC_410& r) {
    if (!MapLoadedProcessResults()) return;
    NpcServiceRequests& w = g_NpcServicePending;
    // The window is updated only while it waits for this answer; the result line at the end is
    // shown either way.
    if (CGUIDialog* d = ShownWindowProcessResults(kWindowProcessResults, 500008); d && w.bWait500008) {
        const CGUISlot* from = d->GetSlot(800002);
        // The source slot must hold an item of inventory tab 1 with an index inside the inventory,
        // since that index is used for the lookup below.
        if (from && g_ItemManager.GetInvenTab(from->m_nShownId, -1) == 1 && from->m_nSourceIndex >= 0 &&
            from->m_nSourceIndex < MyInfoState::kInvenSlots) {
            _ITEM_INFO now;
            // Reads the inventory again at the source index, so the result slot shows what lies
            // there now and not the id the source slot was showing.
            g_MyInfoState.GetItem(&now, 1, static_cast<unsigned>(from->m_nSourceIndex));
            ShowInProcessResults(d, 800003, now.nItemID, 1, from->m_nSourceIndex);
        }
        EmptyProcessResults(d, 800001);
        // The source slot may be emptied only after it was read above, because from points to the
        // live slot.
        EmptyProcessResults(d, 800002);
        SetStaticProcessResults(d, 800009, Text(300001));
        SetStaticProcessResults(d, 800013, Text(300042));
        g_MyInfoState.ResetSessionState();
        // With the wait cleared, a repeated answer prints its line but leaves the window as it is.
        w.bWait500008 = 0;
        ForgetRequestProcessResults();
    }
    switch (r.Get<int32_t>(12)) {
        case 1: msgr::SysLine(Text(1070008), 50, 255, 50, 1000); return;
        case 0: msgr::SysLine(Text(1070009), 255, 0, 0, 1000); return;
        default: msgr::SysLine(Text(1070007), 50, 255, 50, 1000); return;
    }
}

void OnProcessResult466(const PKT_SC_466& r) {
    if (!MapLoadedProcessResults()) return;
    NpcServiceRequests& w = g_NpcServicePending;
    const int32_t result = r.Get<int32_t>(12), item = r.Get<int32_t>(16);
    const uint8_t tab = r.Get<uint8_t>(20), slot = r.Get<uint8_t>(21);
    if (result == 1) {
        RedProcessResults(1080136);
    } else if (result == 0) {
        RedProcessResults(1080135);
        // The first word marks the record as filled. It is written before the window test, so it
        // is kept even when dialog 70385 is hidden.
        w.anResult70385[0] = 1;
        w.anResult70385[1] = item;
        w.anResult70385[2] = g_ItemManager.GetInvenTab(item, -1);
        w.anResult70385[3] = slot;
    }
    // Other tab values leave the inventory window on its present tab.
    if (tab == 1 || tab == 2) SelectResultTab(tab);
    // Mode 0 accepts the dialog whatever the active window mode is.
    if (CGUIDialog* d = ShownWindowProcessResults(kSecondWindowProcessResults, 0); d && w.bWait70385) {
        ShowInProcessResults(d, 70396, item, tab, slot);
        for (int id = 70393; id <= 70395; ++id) EmptyProcessResults(d, id);
        w.bWait70385 = 0;
        w.nCompanion70385 = 0;
        ForgetRequestProcessResults();
    }
}

void OnProcessRefused(const PKT_SC_492& r) {
    // Only a zero here counts as a refusal; the message is otherwise ignored.
    if (r.Get<uint8_t>(12) != 0) return;
    constexpr int kTexts[] = {1010111, 1074485, 1010153, 1010061};
    const uint8_t reason = r.Get<uint8_t>(13);
    // Reason 3 shows kTexts[2], 1010153. A reason outside 1-4 shows no notice, yet the window is
    // still closed below.
    if (reason >= 1 && reason <= 4) msgr::Notice(kTexts[reason - 1]);
    CGUIDialog* d = FindGameDialog(kWindowProcessResults);
    if (!d) return;
    EmptyProcessResults(d, 800001);
    d->OnFocusOut();
    d->SetVisible(false);
}

void OnProcessResult569(const PKT_SC_569& r) {
    if (!MapLoadedProcessResults()) return;
    const int32_t result = r.Get<int32_t>(12), item = r.Get<int32_t>(16), slot = r.Get<int32_t>(20);
    std::u16string first, second;
    switch (result) {
        case 0: case -1: case -2: case -3: {
            constexpr int kTexts[] = {1074099, 1010150, 110021, 1080138};
            // The results run downwards from 0, so the negated value is the index: -2 gives
            // kTexts[2], 110021. The case labels keep it within 0-3.
            RedProcessResults(kTexts[-result]);
            first = Text(1010127);
            break;
        }
        case 1: {
            first = Text(1010109);
            const char16_t* name = g_ItemManager.GetName(item);
            // A string cannot be built from a null pointer, so an item without a name gets an
            // empty one.
            second = msgr::Fmt(1010014, {std::u16string(name ? name : u"")});
            break;
        }
        // Both texts stay empty, which blanks the two lines of the window below.
        default: break;
    }
    SelectResultTab(1);
    // This answer asks for the right mode but tests no wait flag, unlike those for modes 500008
    // and 500015.
    CGUIDialog* d = ShownWindowProcessResults(kWindowProcessResults, 500014);
    if (!d) return;
    ShowInProcessResults(d, 800001, item, 1, slot);
    SetStaticProcessResults(d, 800009, first);
    SetStaticProcessResults(d, 800013, second);
    NpcServiceRequests& w = g_NpcServicePending;
    w.bDone500014 = 1;
    w.nCounter500014 = 0;
    w.bRequestWait = 0;
}

void OnProcessResult571(const PKT_SC_571& r) {
    if (!MapLoadedProcessResults()) return;
    const int32_t result = r.Get<int32_t>(12), item = r.Get<int32_t>(16), slot = r.Get<int32_t>(20);
    // Results 1 to -5, in that order.
    constexpr int kTexts[] = {1080122, 1080123, 1080108, 1120005, 1080058, 1080139, 1080057};
    // Result 1 gives index 0 and -5 gives index 6, the last text. The range test comes first
    // because other results would index outside the table.
    if (result <= 1 && result >= -5) RedProcessResults(kTexts[1 - result]);
    SelectResultTab(1);
    NpcServiceRequests& w = g_NpcServicePending;
    CGUIDialog* d = ShownWindowProcessResults(kWindowProcessResults, 500015);
    // The result line and the tab change come before this test, so they happen even when the
    // window is closed or waits for nothing.
    if (!d || !w.bWait500015) return;
    ShowInProcessResults(d, 800004, item, 1, slot);
    for (int id = 800001; id <= 800003; ++id) EmptyProcessResults(d, id);
    w.bWait500015 = 0;
    for (int32_t& v : w.anCompanion500015) v = 0;
    ForgetRequestProcessResults();
}
