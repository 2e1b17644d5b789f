// The processes that throw item icons over the window and send at a fixed frame: 301, 130,
// 630, 625 (both forms), 628, 629, 729, 960, 740 and 465.
#include "data/CItemManager.h"
#include "data/PetData.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/GameLookups.h"
#include "ui/ItemProcessWindow.h"

using namespace itemprocess;

namespace {

// The twenty icons that fly from the first slot to the second.
constexpr IconThrow kToSecondSlot{2, 33, 206, 2.0f, true, 173, 206, 20, 0.5f};
// The ten icons that circle the window.
constexpr IconThrow kCircling{1, 102, 163, 3.0f, false, 0, 0, 10, 0.5f};

// a / b x 20, or 0 when b is 0.
float Ratio20(double a, double b) { return b == 0 ? 0.0f : static_cast<float>(a / b * 20.0); }

// Decides in both 625A and 629 whether the extra item's slot byte is sent or a "none" value in its
// place.
bool ExtraChosen() { return g_ItemProcessWindow.extra.nItemID > 0; }

// A slot whose index lies within its page: page 5 always holds 72, the others what they show.
bool IndexOnPage(const CGUISlot* c, bool page5Whole) {
    // A null slot fails here, so callers may dereference the slot once this has returned true.
    if (!c) return false;
    const int limit = page5Whole && c->m_nSourcePage == 5 ? MyInfoState::kInvenSlots : GetInvenSlotCount(c->m_nSourcePage);
    return c->m_nSourceIndex >= 0 && c->m_nSourceIndex < limit;
}

// Advances the counter; calls first() on the first frame, throws and retargets as asked.
template <typename First>
void AdvanceAndThrow(MyInfoState& s, int32_t& counter, float& budget, const IconThrow& t, int retargetFrame,
                     float rx, float ry, float rz, First first) {
    // The counter moves before first() runs, and first() is called on every frame. A callback must
    // therefore test for the first frame itself, either with a flag taken before this call or by
    // comparing the counter with 1. It also has to come before ThrowIcon, because it fills the
    // budget that the throw uses.
    ++counter;
    first();
    ThrowIcon(s, budget, counter, t);
    if (retargetFrame > 0 && counter == retargetFrame) Retarget(s, rx, ry, rz);
}

}  // namespace

// Throws icons from the first slot while counting, then sends both slot indexes once the counter
// is past 40 and no icon numbered 5 is in use. The wait needs that number to match the first value
// of the throw at the end of the method.
void MyInfoState::StepProcess301() {
    if (!m_byPendFlag01 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    CGUISlot* c1 = WindowSlot(800001);
    if (m_nPendValue01 > 40 && !AnyInUse(*this, 5)) {
        CGUISlot* c2 = WindowSlot(800002);
        // A slot that fails leaves the process armed and the counter unchanged, so the same check
        // runs again on the next frame.
        if (!IndexOnPage(c1, true) || !IndexOnPage(c2, true)) return;
        PKT_301 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(c1->m_nSourceIndex));
        r.Set<uint8_t>(13, static_cast<uint8_t>(c2->m_nSourceIndex));
        SendRequest(r.Data(), PKT_301::kSize);
        EmptySlot(c1);
        EmptySlot(c2);
        // The flag and the busy mark are both dropped, so the next frame returns at the top. The
        // counter stays at 1, and the budget is worked out again only if a new run starts it from
        // 0.
        m_byPendFlag01 = 0;
        m_nPendValue01 = 1;
        m_bItemProcessBusy = 0;
        const bool mode1 = g_ItemProcessWindow.abyMode301[0] != 0;
        g_SystemMsg.AddMsg(GetStringText(mode1 ? 1113001 : 1113018), 250, 250, 50, 3000);
        return;
    }
    const bool firstFrame = m_nPendValue01 == 0;
    ++m_nPendValue01;
    if (firstFrame && IndexOnPage(c1, true)) {
        // The first mode byte wins when both are set; with neither, the mode is 0 and the budget
        // is not touched.
        const int mode = g_ItemProcessWindow.abyMode301[0] ? 1 : g_ItemProcessWindow.abyMode301[1] ? 2 : 0;
        _ITEM_INFO x;
        GetItem(&x, 5, static_cast<unsigned>(c1->m_nSourceIndex));
        float& b = g_ProcessBudgets.f301;
        // Each mode has one special item with its own state value and record; other items are
        // looked up as pets. Mode 1 with item 7849011, for instance, goes to the pet lookup, since
        // that id is special only in mode 2. When no record is found the budget keeps its previous
        // value.
        if (mode == 1 && x.nItemID == 7830031) {
            if (const auto* rec = g_ItemManager.FindItem7810000(x.nItemID))
                b = Ratio20(static_cast<uint32_t>(x.anState8[2]), rec->d1);
        } else if (mode == 2 && x.nItemID == 7849011) {
            if (const auto* rec = g_ItemManager.FindItem7810000(x.nItemID))
                b = Ratio20(static_cast<uint32_t>(x.anState9[3]), rec->d2);
        } else if (mode != 0) {
            // Ratio20 turns the share into a number out of 20: a state of 30 against a record
            // value of 60 gives a budget of 10. Nothing caps it, so a state above the record value
            // gives more than 20.
            if (const PetItemRec* rec = g_ItemManager.FindItem9210000(x.nItemID))
                b = Ratio20(x.anState8[2], rec->lines[9].j);
        }
    }
    ThrowIcon(*this, g_ProcessBudgets.f301, m_nPendValue01, {5, 84, 224, 2.0f, true, 190, 224, 20, 0.5f});
}

void MyInfoState::StepProcess130() {
    if (!m_byPendFlag02 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    CGUISlot* c1 = WindowSlot(800001);
    if (m_nPendValue02 > 40 && !AnyInUse(*this, 2)) {
        CGUISlot* c2 = WindowSlot(800002);
        // The slots are dereferenced right after this, so the test has to stay ahead of the
        // record. On failure nothing is reset and the next frame tries again.
        if (!NeedsTab(c1, 2) || !NeedsTab(c2, 2)) return;
        PKT_130 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(c1->m_nSourcePage));
        r.Set<uint8_t>(13, static_cast<uint8_t>(c1->m_nSourceIndex));
        r.Set<uint8_t>(14, static_cast<uint8_t>(c2->m_nSourcePage));
        r.Set<uint8_t>(15, static_cast<uint8_t>(c2->m_nSourceIndex));
        SendRequest(r.Data(), PKT_130::kSize);
        // Only the counter changes, so the process stays armed and counts up to the next send.
        // Because it restarts at 1 and not 0, the budget is not worked out again for that round.
        m_nPendValue02 = 1;
        return;
    }
    // Must be read before AdvanceAndThrow, which raises the counter before the callback looks at
    // it. The retarget frame of 0 passed below switches retargeting off for this process.
    const bool firstFrame = m_nPendValue02 == 0;
    AdvanceAndThrow(*this, m_nPendValue02, g_ProcessBudgets.f130, {2, 53, 210, 2.0f, true, 193, 210, 20, 0.5f}, 0, 0,
                    0, 0, [&] {
                        if (!firstFrame || !NeedsTab(c1, 2)) return;
                        const _ITEM_INFO item = ItemAt(*this, c1);
                        if (const auto* rec = g_ItemManager.FindItem8510000(item.nItemID))
                            g_ProcessBudgets.f130 = Ratio20(item.sPercent, rec->d1[0]);
                    });
}

void MyInfoState::StepProcess630() {
    if (!m_byPendFlag09 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    CGUISlot* c1 = WindowSlot(800001);
    // The counter reaches 160 at the end of one frame, which also retargets the icons, and the
    // request follows on the next. A failed slot check returns without counting, so the counter
    // waits at 160 and this exact comparison still holds later.
    if (m_nPendValue09 == 160) {
        CGUISlot* c2 = WindowSlot(800002);
        if (!NeedsTab(c1, 4) || !NeedsTab(c2, 1)) return;
        PKT_630 r;
        r.Init();
        // The second slot goes first in this record, the reverse of the order in StepProcess130.
        r.Set<uint8_t>(12, static_cast<uint8_t>(c2->m_nSourcePage));
        r.Set<uint8_t>(13, static_cast<uint8_t>(c2->m_nSourceIndex));
        r.Set<uint8_t>(14, static_cast<uint8_t>(c1->m_nSourcePage));
        r.Set<uint8_t>(15, static_cast<uint8_t>(c1->m_nSourceIndex));
        SendRequest(r.Data(), PKT_630::kSize);
        m_nPendValue09 = 1;
        return;
    }
    const bool firstFrame = m_nPendValue09 == 0;
    AdvanceAndThrow(*this, m_nPendValue09, g_ProcessBudgets.f630, kToSecondSlot, 160, 103, 295, 0, [&] {
        // Any first item outside tab 4 sets the budget to 0 here, whereas 628 and 629 leave the
        // earlier budget standing in that case.
        if (firstFrame) g_ProcessBudgets.f630 = c1 && TabOf(c1->m_nShownId) == 4 ? 10.0f : 0.0f;
    });
}

void MyInfoState::StepProcess625A() {
    if (!m_byPendFlag03 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    CGUISlot* c1 = WindowSlot(800001);
    if (m_nPendValue03 == 200) {
        CGUISlot* c2 = WindowSlot(800002);
        if (!NeedsTab(c1, 2) || !NeedsTab(c2, 1)) return;
        PKT_625 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(c1->m_nSourcePage));
        r.Set<uint8_t>(13, static_cast<uint8_t>(c1->m_nSourceIndex));
        // 255 means that no extra item goes with the request.
        r.Set<uint8_t>(14, ExtraChosen() ? g_ItemProcessWindow.extra.bySlot : uint8_t{255});
        r.Set<uint8_t>(15, static_cast<uint8_t>(c2->m_nSourcePage));
        r.Set<uint8_t>(16, static_cast<uint8_t>(c2->m_nSourceIndex));
        // Item 7418021 in the second slot outranks the extra item, so it gives 3 even when an
        // extra is chosen. StepProcess625B uses the same field with the value 2.
        r.Set<int32_t>(20, ItemAt(*this, c2).nItemID == 7418021 ? 3 : ExtraChosen() ? 1 : 0);
        SendRequest(r.Data(), PKT_625::kSize);
        m_byPendFlag03 = 0;
        m_nPendValue03 = 1;
        m_bItemProcessBusy = 0;
        if (CGUISlot* c3 = WindowSlot(800003)) {
            // The second slot's item moves to the third, so it must be shown there before the
            // second slot is emptied, or its id and place would be lost. Without a third slot the
            // second keeps its item and the buttons are not touched.
            ShowInSlot(c3, c2->m_nShownId, c2->m_nSourcePage, c2->m_nSourceIndex);
            EmptySlot(c2);
            ShowWindowButtons(true);
        }
        return;
    }
    const bool firstFrame = m_nPendValue03 == 0;
    AdvanceAndThrow(*this, m_nPendValue03, g_ProcessBudgets.f625A, kToSecondSlot, 200, 103, 295, 0, [&] {
        if (!firstFrame || !c1 || TabOf(c1->m_nShownId) != 2) return;
        const _ITEM_INFO item = ItemAt(*this, c1);
        // The share comes from two places: the current percentage from the inventory entry, the
        // full value from the item's record. A missing record leaves the budget as it was.
        if (const auto* rec = g_ItemManager.FindItem8510000(c1->m_nShownId))
            g_ProcessBudgets.f625A = Ratio20(item.sPercent, static_cast<uint32_t>(rec->d1[0]));
    });
}

void MyInfoState::StepProcess625B() {
    if (!m_byPendFlag16 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    if (m_nPendValue16 == 200) {
        CGUISlot* c1 = WindowSlot(800001);
        CGUISlot* c2 = WindowSlot(800002);
        if (!NeedsTab(c1, 3) || !NeedsTab(c2, 1)) return;
        PKT_625 r;
        r.Init();
        // This form has no tab 2 item, so the two bytes that carry its page and index in 625A are
        // filled with 255. The first slot's item takes the place at 14 that 625A gives to the
        // extra item.
        r.Set<uint8_t>(12, 255);
        r.Set<uint8_t>(13, 255);
        r.Set<uint8_t>(14, static_cast<uint8_t>(c1->m_nSourceIndex));
        r.Set<uint8_t>(15, static_cast<uint8_t>(c2->m_nSourcePage));
        r.Set<uint8_t>(16, static_cast<uint8_t>(c2->m_nSourceIndex));
        r.Set<int32_t>(20, 2);
        SendRequest(r.Data(), PKT_625::kSize);
        m_byPendFlag16 = 0;
        m_nPendValue16 = 1;
        m_bItemProcessBusy = 0;
        if (g_ItemProcessWindow.abyModeFlag[kProc625B]) ShowWindowButtons(true);
        // Runs after the flag and the busy mark are cleared, so anything the click starts at once
        // does not find this process still running.
        ClickWindowControl(1);
        return;
    }
    const bool firstFrame = m_nPendValue16 == 0;
    AdvanceAndThrow(*this, m_nPendValue16, g_ProcessBudgets.f625B, kToSecondSlot, 200, 103, 295, 0, [&] {
        if (firstFrame) g_ProcessBudgets.f625B = 20.0f;
    });
}

void MyInfoState::StepProcess628() {
    if (!m_byPendFlag07 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    CGUISlot* c1 = WindowSlot(800001);
    if (m_nPendValue07 == 160) {
        CGUISlot* c2 = WindowSlot(800002);
        if (!NeedsTab(c1, 4) || !NeedsTab(c2, 1)) return;
        PKT_628 r;
        r.Init();
        r.Set<int32_t>(12, c2->m_nSourcePage);
        r.Set<int32_t>(16, c2->m_nSourceIndex);
        r.Set<int32_t>(20, c1->m_nSourcePage);
        r.Set<int32_t>(24, c1->m_nSourceIndex);
        // There is no return after this, so the call below moves the counter on to 161 and the
        // comparison with 160 fails on the next frame. That step is what keeps the request from
        // being repeated every frame.
        SendRequest(r.Data(), PKT_628::kSize);
        // The process stays armed and its counter runs on.
    }
    const bool firstFrame = m_nPendValue07 == 0;
    AdvanceAndThrow(*this, m_nPendValue07, g_ProcessBudgets.f628, kToSecondSlot, 160, 103, 295, 0, [&] {
        if (firstFrame && c1 && TabOf(c1->m_nShownId) == 4) g_ProcessBudgets.f628 = 10.0f;
    });
}

void MyInfoState::StepProcess629() {
    if (!m_byPendFlag08 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    CGUISlot* c1 = WindowSlot(800001);
    if (m_nPendValue08 == 160) {
        CGUISlot* c2 = WindowSlot(800002);
        if (!NeedsTab(c1, 4) || !NeedsTab(c2, 2)) return;
        PKT_629 r;
        r.Init();
        r.Set<int32_t>(12, c2->m_nSourcePage);
        r.Set<int32_t>(16, c2->m_nSourceIndex);
        // The slot byte is read as signed, so 255 would go out as -1, the same value that is sent
        // when no extra is chosen.
        r.Set<int32_t>(20, ExtraChosen() ? static_cast<int8_t>(g_ItemProcessWindow.extra.bySlot) : -1);
        r.Set<int32_t>(24, c1->m_nSourcePage);
        r.Set<int32_t>(28, c1->m_nSourceIndex);
        r.Set<uint8_t>(32, ExtraChosen() ? 1 : 0);
        SendRequest(r.Data(), PKT_629::kSize);
        m_nPendValue08 = 1;
        ShowWindowButtons(true);
        return;
    }
    const bool firstFrame = m_nPendValue08 == 0;
    AdvanceAndThrow(*this, m_nPendValue08, g_ProcessBudgets.f629, kToSecondSlot, 160, 103, 295, 0, [&] {
        if (firstFrame && c1 && TabOf(c1->m_nShownId) == 4) g_ProcessBudgets.f629 = 10.0f;
    });
}

void MyInfoState::StepProcess729() {
    if (!m_byPendFlag05 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 10);
    // A reference to the first element, so the increment inside AdvanceAndThrow and the reset
    // after sending both act on the member itself.
    int32_t& counter = m_anPendValue05[0];
    if (counter == 200) {
        CGUISlot* c1 = WindowSlot(800001);
        CGUISlot* c2 = WindowSlot(800002);
        if (!NeedsTab(c1, 5) || !NeedsTab(c2, 5)) return;
        // A pet with its first per-slot value set takes the first item 7810601 of page 5.
        auto petReady = [&](const CGUISlot* c) {
            const int32_t id = c->m_nShownId;
            const int i = c->m_nSourceIndex;
            const bool pet = (id >= 9210000 && id <= 9210999) || (id >= 9211000 && id <= 9211999);
            // The page values are stored three to a slot: index 4 reads element 12. The range test
            // on the index comes first and keeps the read inside the slots' values.
            return pet && i >= 0 && i < kInvenSlots && m_anPageValue[i * 3] > 0;
        };
        PKT_729 r;
        r.Init();
        r.Set<int32_t>(12, c1->m_nSourceIndex);
        r.Set<int32_t>(16, c2->m_nSourceIndex);
        // Both slots must hold a ready pet; if either does not, the item is not looked up and -1
        // is sent.
        r.Set<int32_t>(20, petReady(c1) && petReady(c2) ? FindItemSlot(7810601, 5) : -1);
        SendRequest(r.Data(), PKT_729::kSize);
        m_byPendFlag05 = 0;
        // Back to 0, unlike the processes that stop at 1, so a new run finds its first frame
        // without the counter being set again.
        counter = 0;
        m_bItemProcessBusy = 0;
        return;
    }
    AdvanceAndThrow(*this, counter, g_ProcessBudgets.f729, kCircling, 200, 103, 295, 0, [&] {
        if (counter == 1) g_ProcessBudgets.f729 = 20.0f;
    });
}

void MyInfoState::StepProcess960() {
    if (!m_byPendFlag17 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    if (m_nPendValue17 == 200) {
        CGUISlot* c1 = WindowSlot(800001);
        CGUISlot* c2 = WindowSlot(800002);
        // The tabs are fixed by this test, which is why the record carries only the two indexes
        // and no pages.
        if (!NeedsTab(c1, 3) || !NeedsTab(c2, 1)) return;
        PKT_960 r;
        r.Init();
        r.Set<int32_t>(12, c1->m_nSourceIndex);
        r.Set<int32_t>(16, c2->m_nSourceIndex);
        SendRequest(r.Data(), PKT_960::kSize);
        m_byPendFlag17 = 0;
        m_nPendValue17 = 1;
        m_bItemProcessBusy = 0;
        return;
    }
    const bool firstFrame = m_nPendValue17 == 0;
    AdvanceAndThrow(*this, m_nPendValue17, g_ProcessBudgets.f960, kToSecondSlot, 200, 103, 295, 0, [&] {
        if (firstFrame) g_ProcessBudgets.f960 = 20.0f;
    });
}

void MyInfoState::StepProcess740() {
    if (!m_byPendFlag04 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 10);
    if (m_nPendValue04 == 200) {
        CGUISlot* c1 = WindowSlot(800001);
        CGUISlot* c2 = WindowSlot(800002);
        // Tests for null before reading the slot and also requires a real index, since each index
        // is cut down to one byte below and a -1 would arrive as 255.
        auto ok = [](const CGUISlot* c) { return c && TabOf(c->m_nShownId) == 1 && c->m_nSourceIndex >= 0; };
        if (!ok(c1) || !ok(c2)) return;
        const int stone = FindItemSlot(8844108, 3);
        // Without an 8844108 on page 3 a message box replaces the request, but the process ends in
        // the same way, so the box is not raised again on the next frame.
        if (stone >= 0) {
            PKT_740 r;
            r.Init();
            r.Set<uint8_t>(12, static_cast<uint8_t>(c1->m_nSourceIndex));
            r.Set<uint8_t>(13, static_cast<uint8_t>(c2->m_nSourceIndex));
            r.Set<uint8_t>(14, static_cast<uint8_t>(stone));
            SendRequest(r.Data(), PKT_740::kSize);
        } else {
            ShowMessageBox(GetStringText(1074382), 31102, 0, 0, 0, 0, 1, 8.0f, 53.0f, -1);
        }
        m_byPendFlag04 = 0;
        m_nPendValue04 = 0;
        m_bItemProcessBusy = 0;
        return;
    }
    AdvanceAndThrow(*this, m_nPendValue04, g_ProcessBudgets.f740, kCircling, 200, 103, 295, 0, [&] {
        if (m_nPendValue04 == 1) g_ProcessBudgets.f740 = 20.0f;
    });
}

void MyInfoState::StepProcess465() {
    // Unlike the other processes here, this one does not look at the busy mark; it works on a
    // dialog of its own and depends on its flag alone.
    if (!m_byPendFlag06) return;
    MoveGlow(*this, 10);
    constexpr int kDialog = 70390;
    CGUISlot* a = SlotOf(kDialog, 70393);
    if (m_nPendValue06 == 200) {
        CGUISlot* b = SlotOf(kDialog, 70394);
        CGUISlot* c = SlotOf(kDialog, 70395);
        if (!IndexOnPage(a, false) || !IndexOnPage(c, false) || !b) return;
        // A middle slot from page 3 is accepted with no index check; one from any other page must
        // lie within the shown slots.
        if (b->m_nSourcePage != 3 && !IndexOnPage(b, false)) return;
        CGUIDialog* d = FindGameDialog(kDialog);
        const CGUICheckBox* first = d ? d->GetCheckBox(70391) : nullptr;
        const CGUICheckBox* second = d ? d->GetCheckBox(70392) : nullptr;
        // A reference to stored state: with neither box checked, or no dialog, the mode of the
        // last request is sent again. If both are checked, the first wins.
        int16_t& mode = g_ProcessBudgets.s465Mode;
        if (first && first->GetChecked())
            mode = 0;
        else if (second && second->GetChecked())
            mode = 1;
        PKT_465 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(a->m_nSourcePage));
        r.Set<uint8_t>(13, static_cast<uint8_t>(a->m_nSourceIndex));
        r.Set<uint8_t>(14, static_cast<uint8_t>(c->m_nSourcePage));
        r.Set<uint8_t>(15, static_cast<uint8_t>(c->m_nSourceIndex));
        r.Set<uint8_t>(16, static_cast<uint8_t>(b->m_nSourceIndex));
        r.Set<int16_t>(18, mode);
        SendRequest(r.Data(), PKT_465::kSize);
        // The process stays armed and its counter runs on.
    }
    const bool firstFrame = m_nPendValue06 == 0;
    AdvanceAndThrow(*this, m_nPendValue06, g_ProcessBudgets.f465, {11, 102, 165, 3.0f, false, 0, 0, 10, 0.1f}, 200,
                    209, 200, 0.2f, [&] {
                        // Only a first item from page 1 or 2 refills the budget; otherwise the
                        // icons draw on whatever an earlier run left.
                        if (firstFrame && a && (a->m_nSourcePage == 1 || a->m_nSourcePage == 2) &&
                            IndexOnPage(a, false))
                            g_ProcessBudgets.f465 = 10.0f;
                    });
}
