// The processes that run a swirl over the window and send when it has played out: 370, the
// check, 732 (both phases), 584, 568, 686 and the rainbow's end.
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/ItemProcessWindow.h"

using namespace itemprocess;

namespace {
// Runs the waiting part of several item processes. A call does nothing for a process whose pending
// flag is clear; otherwise it swings the glow, advances a counter and throws the effect. Once the
// counter is far enough and, in all but the check, no effect object of the awaited kind is active,
// the closing block clears the flag and, except in the check and the rainbow's end, sends a
// request. The counter is left at 1, while a swirl is thrown on the step from 0 to 1, so a new run
// must begin at 0.
constexpr double kSwirlX = 95, kSwirlY = 220;
constexpr int kSwirlFrames = 50;

void SetStaticText(int dialogId, int staticId, const char16_t* text) {
    if (CGUIDialog* d = FindGameDialog(dialogId))
        if (CGUIStatic* st = d->GetStatic(staticId)) st->SetText(text);
}

bool Mode(ItemProcessId p) { return g_ItemProcessWindow.abyModeFlag[p] != 0; }
}  // namespace

void MyInfoState::StepProcess370() {
    if (!m_byPendFlag11 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    // Counting from 0, the closing block can run on the 42nd call at the earliest, and later if a
    // kind 6 object is still active.
    if (m_nPendCount11 > 40 && !AnyInUse(*this, 6)) {
        CGUISlot* c = WindowSlot(800001);
        // Flags and counter stay as they are here, so the slot is tested again on the next call.
        if (!NeedsTab(c, 4)) return;
        PKT_370 r;
        r.Init();
        r.Set<int32_t>(12, ItemAt(*this, c).nItemID);
        r.Set<int32_t>(16, c->m_nSourceIndex);
        r.Set<int32_t>(20, c->m_nSourcePage);
        SendRequest(r.Data(), PKT_370::kSize);
        // Must follow the filling of the record, which reads the item, page and index through the
        // slot.
        EmptySlot(c);
        m_byPendFlag11 = 0;
        m_bItemProcessBusy = 0;
        m_nPendCount11 = 1;
        m_nPendSlot11 = 255;
        if (Mode(kProc370)) ShowWindowButtons(false);
        return;
    }
    if (++m_nPendCount11 == 1) ThrowSwirl(*this, &g_ProcessBudgets.f370, 6, kSwirlX, kSwirlY, kSwirlFrames);
}

void MyInfoState::StepProcessCheck() {
    if (!m_byPendFlag23 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    // Goes by the counter alone, without waiting for the swirl to end.
    if (m_nPendValue23 > 40) {
        CGUISlot* c = WindowSlot(800001);
        // A negative count empties the slot and hides the window; otherwise both stay as they are.
        // The message comes either way.
        if (c && ItemAt(*this, c).sCount < 0) {
            EmptySlot(c);
            CGUIDialog::ClearFocus();
            if (CGUIDialog* d = FindGameDialog(kWindow)) d->SetVisible(false);
        }
        m_byPendFlag23 = 0;
        m_nPendValue23 = 1;
        m_bItemProcessBusy = 0;
        g_SystemMsg.AddMsg(GetStringText(1074355), 255, 50, 50, 1600);
        if (Mode(kProcCheck)) ShowWindowButtons(false);
        return;
    }
    if (++m_nPendValue23 == 1) ThrowSwirl(*this, &g_ProcessBudgets.fCheck, 6, kSwirlX, kSwirlY, kSwirlFrames);
}

void MyInfoState::StepProcess732() {
    // The first phase: ten icons circling the window, then the request at frame 120.
    if (m_byPendFlag12 && m_bItemProcessBusy) {
        MoveGlow(*this, 5);
        bool ended = false;
        if (m_nPendValue12 == 120 && !AnyInUse(*this, 8)) {
            StartSuccessAnimation();
            CGUISlot* c1 = WindowSlot(800001);
            CGUISlot* c2 = WindowSlot(800002);
            CGUISlot* c3 = WindowSlot(800003);
            CGUISlot* c4 = WindowSlot(800004);
            if (!c1 || !c2 || !c3 || !c4 || !NeedsTab(c1, 1)) return;
            PKT_732 r;
            r.Init();
            r.Set<int16_t>(12, static_cast<int16_t>(c4->m_nSourceIndex));
            r.Set<int16_t>(14, static_cast<int16_t>(c1->m_nSourcePage));
            r.Set<int16_t>(16, static_cast<int16_t>(c1->m_nSourceIndex));
            r.Set<int32_t>(20, c1->m_nShownId);
            r.Set<int16_t>(24, static_cast<int16_t>(c2->m_nSourceIndex));
            r.Set<int16_t>(26, static_cast<int16_t>(c3->m_nSourceIndex));
            SendRequest(r.Data(), PKT_732::kSize);
            m_byPendFlag12 = 0;
            m_bItemProcessBusy = 0;
            m_nPendValue12 = 1;
            m_nPendSlot12 = 255;
            if (Mode(kProc732)) ShowWindowButtons(true);
            // Comes after the flag and the busy mark are cleared, so whatever the click sets off
            // finds this phase finished.
            ClickWindowControl(800015);
            // Not a return: the second phase below still gets its turn in this call, while the
            // counter keeps its reset value of 1.
            ended = true;
        }
        if (!ended) {
            ++m_nPendValue12;
            ThrowIcon(*this, g_ProcessBudgets.f732, m_nPendValue12, {1, 127, 138, 3.0f, false, 0, 0, 10, 0.5f});
            // Active effect objects turn to one common point on the call that reaches 120; the
            // request can go out on the next one at the earliest.
            if (m_nPendValue12 == 120) Retarget(*this, 123, 295, 0.0f);
        }
    }
    // The second phase: a swirl over slot 75042 of dialog 75041, then request 983.
    if (!m_byPendFlag13) return;
    // This phase does not depend on m_bItemProcessBusy. When both phases run in one call, the glow
    // moves twice.
    MoveGlow(*this, 5);
    if (m_nPendValue13 > 40 && !AnyInUse(*this, 8)) {
        StartSuccessAnimation();
        PKT_983 r;
        r.Init();
        const CGUISlot* slot = SlotOf(75041, 75042);
        r.Set<uint8_t>(12, slot ? static_cast<uint8_t>(slot->m_nSourceIndex) : 255);
        SendRequest(r.Data(), PKT_983::kSize);
        m_byPendFlag13 = 0;
        m_nPendValue13 = 1;
        return;
    }
    if (++m_nPendValue13 == 1) ThrowSwirl(*this, &g_ProcessBudgets.f732Second, 8, 0, 0, kSwirlFrames);
}

void MyInfoState::StepProcess584() {
    if (!m_abyPendFlag22[0] || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    if (m_nPendValue22 > 40 && !AnyInUse(*this, 6)) {
        CGUISlot* c = WindowSlot(800001);
        if (!NeedsTab(c, 2)) return;
        PKT_584 r;
        r.Init();
        r.Set<int32_t>(12, c->m_nSourcePage);
        r.Set<int32_t>(16, c->m_nSourceIndex);
        SendRequest(r.Data(), PKT_584::kSize);
        m_abyPendFlag22[0] = 0;
        m_nPendValue22 = 1;
        m_nPendSlot18 = 255;
        m_bItemProcessBusy = 0;
        if (Mode(kProc584)) ShowWindowButtons(true);
        // This process does not empty the slot, so the item id is still there for the name.
        SetStaticText(kWindow, 800009, g_ItemManager.GetName(c->m_nShownId));
        m_abyPendFlag22[1] = 1;
        return;
    }
    if (++m_nPendValue22 == 1) ThrowSwirl(*this, &g_ProcessBudgets.f584, 7, kSwirlX, kSwirlY, kSwirlFrames);
}

void MyInfoState::StepProcess568() {
    if (!m_abyPendFlag14[0] || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    if (m_nPendValue14 > 100 && !AnyInUse(*this, 6)) {
        CGUISlot* c = WindowSlot(800001);
        if (!c) return;
        const int tab = TabOf(c->m_nShownId);
        // Same rule as NeedsTab, but with two tabs allowed: a source index of 0 or more passes on
        // its own.
        if (tab != 3 && tab != 4 && c->m_nSourceIndex < 0) return;
        PKT_568 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(c->m_nSourcePage));
        r.Set<uint8_t>(13, static_cast<uint8_t>(c->m_nSourceIndex));
        SendRequest(r.Data(), PKT_568::kSize);
        EmptySlot(c);
        m_abyPendFlag14[0] = 0;
        m_bItemProcessBusy = 0;
        m_nPendValue14 = 1;
        if (Mode(kProc568)) ShowWindowButtons(true);
        return;
    }
    // The slot control draws the item in phases, then shrinks it away.
    const int before = m_nPendValue14;
    // Counter values 54, 60, 66 and 72 give 1, 2, 3 and 4, taken before the increment below.
    if (before == 54 || before == 60 || before == 66 || before == 72) m_nPendValue14b = (before - 48) / 6;
    if (before >= 79 && before <= 89) {
        // Eleven calls take 0.1 each, so a scale of 1.0 is at 0 by the end; the clamp keeps it
        // from going below.
        m_fPendScale14 -= 0.1f;
        if (m_fPendScale14 <= 0.0f) m_fPendScale14 = 0.0f;
    }
    if (++m_nPendValue14 == 1) ThrowSwirl(*this, &g_ProcessBudgets.f568, 6, kSwirlX, kSwirlY, 40);
}

// Follows the same course as StepProcess370, but the request carries page and index as single
// bytes and no item id.
void MyInfoState::StepProcess686() {
    if (!m_byPendFlag10 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    if (m_nPendCount10 > 40 && !AnyInUse(*this, 6)) {
        CGUISlot* c = WindowSlot(800001);
        if (!NeedsTab(c, 1)) return;
        PKT_686 r;
        r.Init();
        r.Set<uint8_t>(12, static_cast<uint8_t>(c->m_nSourcePage));
        r.Set<uint8_t>(13, static_cast<uint8_t>(c->m_nSourceIndex));
        SendRequest(r.Data(), PKT_686::kSize);
        EmptySlot(c);
        m_byPendFlag10 = 0;
        m_bItemProcessBusy = 0;
        m_nPendCount10 = 1;
        m_nPendSlot10 = 255;
        if (Mode(kProc686)) ShowWindowButtons(false);
        return;
    }
    // No budget: the swirl is always thrown.
    if (++m_nPendCount10 == 1) ThrowSwirl(*this, nullptr, 6, kSwirlX, kSwirlY, kSwirlFrames);
}

void MyInfoState::StepRainbowEnd() {
    if (!m_byPendFlag20 || !m_bItemProcessBusy) return;
    MoveGlow(*this, 5);
    if (m_nPendCount20 > 40 && !AnyInUse(*this, 12)) {
        if (m_abyPendFlag21[0] == 2) StartSuccessAnimation();
        m_byPendFlag20 = 0;
        m_nPendCount20 = 1;
        m_nPendSlot20 = 255;
        m_bItemProcessBusy = 0;
        const ItemProcessWindow& w = g_ItemProcessWindow;
        if (w.abyRainbowMode[0] || w.abyRainbowMode[1]) ShowWindowButtons(false);
        // The page is in the low byte and the index above it: 0x0503 is page 3, index 5.
        const int page = w.wRainbowPlace & 0xFF, index = w.wRainbowPlace >> 8;
        _ITEM_INFO item;
        // Read only now, so slot 800001 and the name show what the place holds once the swirl has
        // ended.
        GetItem(&item, static_cast<unsigned>(page), static_cast<unsigned>(index));
        ShowInSlot(WindowSlot(800001), item.nItemID, page, index);
        SetStaticText(kWindow, 800009, g_ItemManager.GetName(item.nItemID));
        for (int id = 800002; id <= 800007; ++id) EmptySlot(WindowSlot(id));
        return;
    }
    if (++m_nPendCount20 == 1) {
        const double x = g_ItemProcessWindow.byWideMode ? 120 : kSwirlX;
        ThrowSwirl(*this, &g_ProcessBudgets.fRainbow, 12, x, kSwirlY, kSwirlFrames);
    }
}
