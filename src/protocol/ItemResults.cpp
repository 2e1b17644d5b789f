/*
 * Applies the server's answers about received items, storage pages, the item work window and the
 * stage's item events. Storage goes to g_MyInfoState, waiting requests are settled in
 * g_NpcServicePending, and event state is kept in g_MyStage.m_ItemEvents. OnUpgradeResult and
 * OnCombinationResult settle the work window only while it is visible and its request flag is set,
 * but print their result line either way. OnPickupResult branches twice: the result byte picks a
 * group of cases and the kind byte usually picks the case inside it.
 */
#include "protocol/ItemResults.h"

#include <cstring>

#include "data/CItemManager.h"
#include "data/DataLookups.h"
#include "features/CEventCeremonyPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/WidgetMessages.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "ui/NpcServiceRequests.h"
#include "ui/NpcDialog.h"
#include "ui/StaticRenderState.h"

// The value sent with each storage page, kept as received; 0 until a page arrives.
int32_t g_anStoragePageValue[5] = {};

namespace {

using msgr::Fmt;
using msgr::Notice;
using msgr::SysLine;
using msgr::Text;

constexpr int kItemWorkItemResults = 800000;

void GreenItemResults(int id) { SysLine(Text(id), 50, 255, 50, 1000); }
void RedItemResults(int id) { SysLine(Text(id), 255, 0, 0, 1000); }

void PickupSoundItemResults() { PlayEffectSound(405, u"sound/Ui_Effect/UI_itempickup.wav", 0, 0); }

std::u16string NameOfItemResults(const char16_t* name) { return name ? name : u""; }

// Looks the dialog up on each call and returns null when the dialog or the slot is missing, which
// the helpers below tolerate.
CGUISlot* WorkSlotItemResults(int id) {
    CGUIDialog* d = FindGameDialog(kItemWorkItemResults);
    return d ? d->GetSlot(id) : nullptr;
}
void ShowWorkItemResults(int id, int32_t item, int page, int index) {
    if (CGUISlot* s = WorkSlotItemResults(id)) s->SetSlot(item, page, index);
}
void EmptyWorkItemResults(int id) { ShowWorkItemResults(id, -1, -1, -1); }
void WorkTextItemResults(int id, int textId) {
    CGUIDialog* d = FindGameDialog(kItemWorkItemResults);
    if (CGUIStatic* s = d ? d->GetStatic(id) : nullptr) s->SetText(Text(textId).c_str());
}
bool WorkVisibleItemResults() {
    const CGUIDialog* d = FindGameDialog(kItemWorkItemResults);
    return d && d->IsVisible();
}

// The event texts go to the YangYak presentation's second sequence, shown once its turn comes.
void BannerItemResults(int textId) { g_MyStage.m_YangYakDirector.SetSeq2Text(Text(textId).c_str()); }

void EventResultItemResults(const PKT_SC_217& r, int kind) {
    StageItemEvents& s = g_MyStage.m_ItemEvents;
    // Cleared for every kind, even an unknown one; only kinds 6 to 8 raise it again, after the
    // clock and the value are set.
    s.bEventTimerFlag = 0;
    switch (kind) {
        case 1: case 2:
            s.bEventFlagA = s.bEventFlagB = 0;
            BannerItemResults(kind == 1 ? 1140324 : 1140325);
            return;
        case 3: case 4: case 5:
            s.bEventFlagA = 0;
            s.bEventFlagB = 1;
            s.nEventCounter = 320;
            return;
        case 6: case 7: case 8:
            s.bEventFlagA = 0;
            s.bEventFlagB = 1;
            // The clock is read from this same record.
            OnEventClock(r);
            s.nEventValue = r.Get<int32_t>(16);
            PickupSoundItemResults();
            s.bEventTimerFlag = 1;
            return;
        case 9: case 10: case 11:
            s.bEventFlagB = 0;
            // Three texts in a row: kind 9 shows 1140326 and kind 11 shows 1140328.
            BannerItemResults(1140326 + (kind - 9));
            return;
        default: return;
    }
}

void NpcSwitchItemResults(bool on) {
    // The state is stored even when the dialog does not have the control.
    g_MyStage.m_ItemEvents.bSwitchFlag = on ? 1 : 0;
    if (CGUIControl* c = g_NpcDialog.FindControl(49418)) c->SetVisible(on);
}

void PresentationItemResults(bool second) {
    // Each conditional below names a field and assigns to it, so the A and B presentations keep
    // separate flags and timers of 240.
    StageItemEvents& s = g_MyStage.m_ItemEvents;
    (second ? s.bPresentB : s.bPresentA) = 1;
    (second ? s.nPresentTimerB : s.nPresentTimerA) = 240;
    g_EventCeremonyPanel.ShowKind(second ? CEventCeremonyPanel::kKindPickupOther : CEventCeremonyPanel::kKindPickup);
}

void ReceivedResultItemResults(const PKT_SC_217& r, int kind) {
    const int32_t value = r.Get<int32_t>(16);
    // Played for every kind, before the notice is chosen.
    PickupSoundItemResults();
    switch (kind) {
        case 1: msgr::NoticeText(Fmt(1071007, {int64_t{value}})); return;
        case 2: Notice(1012086); return;
        case 3: Notice(1081001); return;
        case 9: PresentationItemResults(false); return;
        default:
            // Kinds without a case of their own name the item at offset 20 together with the
            // value.
            msgr::NoticeText(Fmt(1074017, {NameOfItemResults(GetItemName(r.Get<int32_t>(20))), int64_t{value}}));
            return;
    }
}

}  // namespace

void OnItemReceived(const PKT_SC_135& r) {
    const int32_t id = r.Get<int32_t>(12), count = r.Get<int32_t>(16);
    if (id <= 0) return;
    std::u16string name;
    // Ids in this range are looked up in the card table; the rest go through the general name
    // lookup, where a null name becomes an empty one.
    if (id >= 6800000 && id <= 6999999) {
        // An id the card table does not know still gets its line, without a name.
        if (const ItemRec6800000* card = g_ItemManager.FindItem6800000(id)) name = card->name.s;
    } else {
        name = NameOfItemResults(GetItemName(id));
    }
    SysLine(Fmt(1074017, {name, int64_t{count}}), 255, 175, 0, 1600);
}

void OnStoragePage(const PKT_SC_170& r) {
    const int32_t page = r.Get<int32_t>(12);
    // The page indexes the arrays below, so it is checked before anything is copied.
    if (page < 0 || page > 4) return;
    static_assert(sizeof g_MyInfoState.m_aStorage[0] == 7360, "a storage page is the message's forty records");
    // The forty records of 184 bytes make 7360 bytes, from offset 16 up to 7376, where the page's
    // value follows. A change in the record's size stops the build at the assertion above.
    std::memcpy(g_MyInfoState.m_aStorage[page], r.Data() + 16, sizeof g_MyInfoState.m_aStorage[page]);
    if (CGUIDialog* w = FindGameDialog(24000)) w->UpdateRects();
    g_anStoragePageValue[page] = r.Get<int32_t>(7376);
    // The page value is the page's time: what the warehouse's expiry line shows and whether its
    // grid is open (the four tabs; the fifth page has none).
    if (page < 4) g_anStorageTabExpiry[page] = g_anStoragePageValue[page];
    // A page with a time is open to the player (for good or until its date); with none it is
    // closed: deposits and withdrawals on it are refused before anything is sent.
    if (page >= 1 && page <= 3) g_MyInfoState.m_anStorageUnlocked[page] = g_anStoragePageValue[page] != 0;
}

// The sent amount replaces the stored one; it is not added to it.
void OnStorageMoney(const PKT_SC_171& r) { g_MyInfoState.m_i64StoreMoney = r.Get<int64_t>(12); }

void OnPickupResult(const PKT_SC_217& r) {
    const uint8_t result = r.Get<uint8_t>(12), kind = r.Get<uint8_t>(13);
    switch (result) {
        case 0: Notice(110021); return;
        case 1: ReceivedResultItemResults(r, kind); return;
        case 77:
            PickupSoundItemResults();
            // For this result the kind byte is no case number but the index of the item within
            // page 4.
            ShowWorkItemResults(800006, r.Get<int32_t>(20), 4, kind);
            for (int id = 800001; id <= 800005; ++id) EmptyWorkItemResults(id);
            return;
        case 101: EventResultItemResults(r, kind); return;
        case 102:
            if (kind == 1) {
                BannerItemResults(1064138);
                NpcSwitchItemResults(true);
            } else if (kind == 2) {
                plat::WcsCopy(g_MyStage.m_YangYakDirector.m_szSeq2Text, Text(1064139).c_str());
                NpcSwitchItemResults(false);
            }
            return;
        default:
            // A result without a case above still starts the second presentation when its kind is
            // 9; other kinds do nothing.
            if (kind == 9) PresentationItemResults(true);
            return;
    }
}

void OnItemResult308(const PKT_SC_308& r) {
    if (r.Get<int32_t>(12) != 0) GreenItemResults(1120002);
    else RedItemResults(1120003);
}

void OnUpgradeResult(const PKT_SC_310& r) {
    NpcServiceRequests& w = g_NpcServicePending;
    if (WorkVisibleItemResults() && w.bUpgrade) {
        // Read before slot 800002 is emptied: the result slot takes the new id from the message
        // but the page and index of the source, or -1 for both without a source slot.
        const CGUISlot* from = WorkSlotItemResults(800002);
        ShowWorkItemResults(800003, r.Get<int32_t>(16), from ? from->m_nSourcePage : -1, from ? from->m_nSourceIndex : -1);
        EmptyWorkItemResults(800001);
        EmptyWorkItemResults(800002);
        // In mode 500010 the three texts are left as they are.
        if (GetActiveWindowMode() != 500010) {
            WorkTextItemResults(800009, 300001);
            WorkTextItemResults(800010, 300000);
            WorkTextItemResults(800013, 1080137);
        }
        w.bUpgrade = 0;
        w.anValue[0] = w.anValue[1] = 0;
    }
    if (r.Get<int32_t>(12) != 0) {
        GreenItemResults(1080106);
        // Repeated here because the block above may have been skipped: a nonzero result empties
        // the source slot even when no request was waiting.
        EmptyWorkItemResults(800002);
    } else {
        RedItemResults(1080107);
    }
}

void OnItemResult313(const PKT_SC_313& r) {
    if (r.Get<int32_t>(12) == 0) {
        RedItemResults(1073011);
        return;
    }
    const int32_t id = r.Get<int32_t>(16);
    // Ids outside these two ranges are not looked up, and the line is then shown with an empty
    // name.
    const bool ranged = (id >= 8910000 && id <= 9009999) || (id >= 9610001 && id <= 9699998);
    const ItemRec8910000* rec = ranged ? g_ItemManager.FindItem8910000(id) : nullptr;
    SysLine(Fmt(100040, {rec ? std::u16string(rec->name.s) : std::u16string()}), 50, 255, 50, 1000);
}

void OnCombinationResult(const PKT_SC_318& r) {
    NpcServiceRequests& w = g_NpcServicePending;
    if (WorkVisibleItemResults() && w.bCombination) {
        const CGUISlot* from = WorkSlotItemResults(800002);
        // The id comes from the source slot itself, unlike in OnUpgradeResult, so this has to
        // happen before that slot is emptied.
        if (from) ShowWorkItemResults(800003, from->m_nShownId, from->m_nSourcePage, from->m_nSourceIndex);
        EmptyWorkItemResults(800001);
        EmptyWorkItemResults(800002);
        WorkTextItemResults(800009, 300001);
        if (w.nOptionIndex == -1) WorkTextItemResults(800013, 1080018);
        w.bCombination = 0;
        w.anValue[0] = w.anValue[1] = 0;
    }
    // Results 0 and 2 give red lines; any other value, 1 included, gives the green one.
    switch (r.Get<int32_t>(12)) {
        case 0: RedItemResults(1080118); return;
        case 2: RedItemResults(1080031); return;
        default: GreenItemResults(1080117); return;
    }
}

void OnItemWorkClosed(const PKT_SC_330& r) {
    // Any value but 1 leaves the window open and shows nothing.
    if (r.Get<int32_t>(12) != 1) return;
    Notice(1010111);
    EmptyWorkItemResults(800001);
    if (CGUIDialog* d = FindGameDialog(kItemWorkItemResults)) {
        d->OnFocusOut();
        // The focus is given up before the dialog is hidden.
        d->SetVisible(false);
    }
}

void OnCodeDialogReply(const PKT_SC_355& r) {
    StageItemEvents& s = g_MyStage.m_ItemEvents;
    const int32_t result = r.Get<int32_t>(12);
    switch (result) {
        case 0:
            s.nCodeDialogState = 0;
            Notice(1074167);
            // Returns at once, so state 0 is kept; the other results, unknown ones included, reach
            // the last line and end at -1.
            return;
        case 1:
            s.nCodeDialogState = 1;
            msgr::NoticeText(Text(1074230), 36027);
            break;
        case 2: {
            s.nCodeDialogState = 2;
            // The stored code and the text in both edit boxes are cleared together, so neither
            // keeps the earlier entry.
            std::memset(s.szCode, 0, sizeof s.szCode);
            Notice(1074284);
            CGUIDialog* d = FindGameDialog(36018);
            for (int id : {36019, 36021})
                if (CGUIIMEEditBox* e = d ? d->GetIMEEditBox(id) : nullptr) e->SetText(u"");
            break;
        }
        case 3:
        case 4:
            s.nCodeDialogState = result;
            Notice(result == 3 ? 1074169 : 1042009);
            break;
        default: break;
    }
    s.nCodeDialogState = -1;
}
