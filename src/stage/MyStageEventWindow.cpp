// The integrated event window (dialog 73001): its layout by the rows of its page table, the
// day-count reward page (941), the list page (957), the value page (852) and the donation page's
// gauge.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/ScreenSize.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/events/minigames/Attendance.h"

namespace {

// A page row: the row's id is its button's id, then the row's value (1: the open page; 0-13
// are laid out) and its shown flag.
struct EventPageRow {
    int32_t button, value;
    uint8_t shown;
};
// The row's byte field packs the value into its first four bytes and the shown flag into the
// fifth; memcpy avoids an unaligned read.
EventPageRow ReadPageRow(const TB_INTERGRATIONEVENTUIINFO& r) {
    EventPageRow row{r.nID, 0, r.aby4[4]};
    std::memcpy(&row.value, r.aby4, 4);
    return row;
}

// The page panel each button opens.
int PagePanel(int button) {
    // The panels do not follow the order of the buttons (73012 opens 73905, 73014 opens 73904), so
    // the pairs are spelled out. 0 means no panel, and LayoutEventWindow then shows none.
    switch (button) {
        case 73003: return 73901;
        case 73004: return 73902;
        case 73005: return 73903;
        case 73012: return 73905;
        case 73014: return 73904;
        case 73015: return 73907;
        default: return 0;
    }
}

// A button without an asked flag yields a null pointer and counts as not asked.
bool PageOpenFlag(int button) {
    const bool* asked = PageAskedFlag(button);
    return asked && *asked;
}

void EventShowAt(CGUIDialog& d, int id, int x, int y) {
    if (CGUIControl* c = d.FindControl(id)) {
        c->SetLocation(x, y);
        c->SetVisible(true);
    }
}
void EventShowControl(CGUIDialog& d, int id, bool shown) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(shown);
}

// Whether the page of a button is the open row of the table.
bool IsOpenPageRow(int button) {
    // The callback returns true on the matching row, and a non-null result of Walk is taken as
    // found. Without the table no page counts as open.
    if (!g_pInterGrationEventUIInfoTbl) return false;
    return g_pInterGrationEventUIInfoTbl->Walk([button](const TB_INTERGRATIONEVENTUIINFO& r) {
        const EventPageRow row = ReadPageRow(r);
        return row.button == button && row.shown == 1 && row.value == 1;
    }) != nullptr;
}

}  // namespace

// Centres the window, 50 pixels above the middle, and stacks the buttons of the shown rows in
// table order. It hides nothing itself, so a caller that switches pages runs HideEventPages first.
void MyStage::LayoutEventWindow() {
    CGUIDialog* d = FindGameDialog(73001);
    if (!d) return;
    d->SetVisible(true);
    d->SetLocation(GetScreenWidth() / 2 - d->m_width / 2, GetScreenHeight() / 2 - d->m_height / 2 - 50);
    if (!g_pInterGrationEventUIInfoTbl) return;
    int placed = 0;
    g_pInterGrationEventUIInfoTbl->Walk([&](const TB_INTERGRATIONEVENTUIINFO& r) {
        const EventPageRow row = ReadPageRow(r);
        if (row.shown != 1 || row.value < 0 || row.value > 13) return false;
        if (row.value == 1) {
            if (const int panel = PagePanel(row.button)) EventShowAt(*d, panel, 161, 47);
            // These controls are separate from the panel, and HideEventPages hides them too, so
            // they have to be shown again here.
            if (row.button == 73014)
                for (int id : {73921, 73923, 73924, 73922}) EventShowControl(*d, id, true);
        }
        if (CGUIButton* b = d->GetButton(row.button)) {
            // The counter moves on only for a button that exists, so skipped rows leave no gap:
            // the buttons stand at y 74, 116, 158 and so on.
            b->SetLocation(b->m_x, 74 + 42 * placed++);
            b->SetVisible(true);
            // The mouse-over flag marks the button of the open page and is cleared on the others.
            b->m_bMouseOver = row.value == 1;
        }
        // Returning false keeps the walk going, since each row may place a button.
        return false;
    });
    d->UpdateRects();
}

// Takes the value at +12 and the flag at +16. The open page row and the asked flag are checked
// separately, so both branches may run for one message; storing the same value twice is harmless.
// While a flash plays the message is dropped.
void MyStage::ApplyEventValuePage(const uint8_t* r) {
    if (IsFlashPlaying()) return;
    int32_t value, flag;
    std::memcpy(&value, r + 12, 4);
    std::memcpy(&flag, r + 16, 4);
    CGUIDialog* d = FindGameDialog(73001);
    if (IsOpenPageRow(73005) && d) {
        // Hiding comes before the layout, because the hidden ranges include the panel that the
        // layout shows.
        HideEventPages();
        LayoutEventWindow();
        m_nEventValuePage = value;
        if (CGUIControl* panel = d->FindControl(73903)) EventShowAt(*d, 73903, panel->m_x, 47);
        // Control 71736 was hidden with the other pages just above, so a nonzero flag leaves it
        // hidden here.
        if (!flag) EventShowControl(*d, 71736, true);
    }
    if (PageOpenFlag(73005)) {
        m_nEventValuePage = value;
        if (!flag && d) EventShowControl(*d, 71736, true);
    }
}

void MyStage::HideEventPages() {
    CGUIDialog* d = FindGameDialog(73001);
    if (!d) return;
    // Inclusive id ranges; a single control has the same first and last id. Ids that the dialog
    // lacks are skipped by EventShowControl.
    const struct {
        int first, last;
    } pages[] = {{73901, 73908}, {71106, 71114}, {71149, 71149}, {71736, 71736}, {71682, 71682},
                 {71920, 71923}, {71925, 71964}, {73921, 73949}};
    for (const auto& p : pages)
        for (int id = p.first; id <= p.last; ++id) EventShowControl(*d, id, false);
}

namespace {

// The day-count reward page: its seven slots are the milestones in days.
constexpr int kMilestones[7] = {1, 2, 3, 5, 7, 15, 30};

// Gives -1 for a day count that is no milestone, such as 0 or 4; FillDayRewardPage relies on that.
int MilestoneIndex(int days) {
    for (int i = 0; i < 7; ++i)
        if (kMilestones[i] == days) return i;
    return -1;
}

// A reward row: event number and milestone (16-bit each), the reward item and its count.
struct DayRewardRow {
    int16_t event, milestone;
    int32_t item;
    uint8_t count;
};
DayRewardRow ReadRewardRow(const TB_COMEBACKITEM& r) {
    DayRewardRow row{};
    std::memcpy(&row.event, r.aby4, 2);
    std::memcpy(&row.milestone, r.aby4 + 2, 2);
    std::memcpy(&row.item, r.aby4 + 4, 4);
    row.count = r.aby4[8];
    return row;
}

int32_t At32(const uint8_t* r, int offset) {
    int32_t v;
    std::memcpy(&v, r + offset, 4);
    return v;
}

}  // namespace

ComebackItemTbl* MyStage::DayRewardTable() {
    // A table set on the stage takes precedence. The fallback is a static shared by later calls,
    // so callers must not delete the result.
    if (m_pDayRewardTbl) return m_pDayRewardTbl;
    // The reward table reads its file on its first lookup.
    static ComebackItemTbl table;
    return &table;
}

// Reads m_nDayRewardEvent, which ApplyDayRewardState must set beforehand. The result tells the
// caller whether to go on: false only when the dialog exists but the end time is 0 or less, true
// also when there is no dialog.
bool MyStage::FillDayRewardPage(int32_t days, int32_t last, int64_t endTime) {
    CGUIDialog* d = FindGameDialog(73001);
    if (!d) return true;
    if (m_nDayRewardEvent > 0) {
        ComebackItemTbl* table = DayRewardTable();
        for (int i = 0; i < 7; ++i) {
            CGUISlot* slot = d->GetSlot(71108 + i);
            // The whole table is walked for each slot, so if several rows fit the same event and
            // milestone, the last one stays in the slot.
            table->Walk([&](const TB_COMEBACKITEM& r) {
                const DayRewardRow row = ReadRewardRow(r);
                if (slot && row.event == m_nDayRewardEvent && row.milestone == kMilestones[i])
                    slot->SetSlotWithCount(row.item, -1, -1, row.count);
                return false;
            });
        }
        m_nDayRewardDays = days;
        m_nDayRewardLast = last;
        m_bDayRewardActive = 1;
    } else {
        // An event number of 0 or less resets the page's state, and the caller later sees the
        // zeroed event.
        m_nDayRewardEvent = m_nDayRewardDays = m_nDayRewardLast = 0;
        m_bDayRewardActive = 0;
        g_bComebackPageAsked = false;
    }
    EventShowControl(*d, 71106, false);
    if (last < days) {
        const int i = MilestoneIndex(last);
        // With last = 3 the next milestone is 5: at days = 4 control 71106 stays hidden, at days =
        // 5 it appears. A last of 0 is no milestone and shows it as soon as days is above 0. The i
        // < 6 test keeps the lookup inside the array when last is 30.
        if (last == 1 || i < 0 || (i < 6 && kMilestones[i + 1] <= days)) EventShowControl(*d, 71106, true);
    }
    CGUIStatic* date = d->GetStatic(71149);
    // Emptied first, so that no earlier date remains when there is no end time.
    if (date) date->SetText(u"");
    if (endTime <= 0) return false;
    const plat::clock::LocalTime t = plat::clock::ToLocal(endTime);
    if (date)
        date->SetText(FormatFilled(GetStringText(1140428), {int64_t{t.year}, int64_t{t.month}, int64_t{t.day}}).c_str());
    return true;
}

void MyStage::ApplyDayRewardState(const uint8_t* r) {
    const int32_t days = At32(r, 16), last = At32(r, 20);
    const int64_t endTime = At32(r, 24);
    // Must be stored before the walk, because FillDayRewardPage chooses its branch by it.
    m_nDayRewardEvent = At32(r, 12);
    bool goOn = true;
    if (g_pInterGrationEventUIInfoTbl)
        g_pInterGrationEventUIInfoTbl->Walk([&](const TB_INTERGRATIONEVENTUIINFO& t) {
            const EventPageRow row = ReadPageRow(t);
            if (row.button != 73004 || row.shown != 1 || row.value != 1) return false;
            goOn = FillDayRewardPage(days, last, endTime);
            // A false result from the fill ends the walk at once.
            return !goOn;
        });
    // Leaves before the page's button is touched, so its visibility stays as it was.
    if (!goOn) return;
    if (PageOpenFlag(73004) && !FillDayRewardPage(days, last, endTime)) return;
    if (CGUIDialog* d = FindGameDialog(73001)) EventShowControl(*d, 73004, m_nDayRewardEvent > 0);
}

namespace {

// A list entry as the message lays it out (52 bytes, the calendar row's fields in order).
CalendarDayEntry ReadCalendarEntry(const uint8_t* e) {
    // Copied field by field because the message has gaps after its short fields: the day takes
    // bytes 0-1 and the next field starts at 4, the byte at 12 is followed by a field at 16.
    CalendarDayEntry c;
    std::memcpy(&c.sDay, e + 0, 2);
    std::memcpy(&c.nItemA, e + 4, 4);
    std::memcpy(&c.nItemB, e + 8, 4);
    c.by1 = e[12];
    std::memcpy(&c.nCountA, e + 16, 4);
    std::memcpy(&c.s2, e + 20, 2);
    std::memcpy(&c.nDurationA, e + 24, 4);
    std::memcpy(&c.n3, e + 28, 4);
    c.by4 = e[32];
    std::memcpy(&c.nCountB, e + 36, 4);
    std::memcpy(&c.s5, e + 40, 2);
    std::memcpy(&c.nDurationB, e + 44, 4);
    std::memcpy(&c.n6, e + 48, 4);
    return c;
}

// The entries start at +12 and take 28 * 52 = 1456 bytes, so they end at 1468, where
// ApplyEventListPage reads its page value.
constexpr int kListEntries = 28, kListEntryBytes = 52;

// The list's rows: every entry whose int at +4 is above 0.
void FillEventList(CGUIDialog& d, const uint8_t* r) {
    d.RemoveTempControls();
    auto* list = static_cast<CGUIListBoxMCol*>(d.GetControl(71682, GUI_CONTROL_LISTBOX_MCOL));
    if (!list) return;
    // Clearing first lets the list be filled twice for one message without doubled rows.
    list->ClearList7();
    for (int i = 0; i < kListEntries; ++i) {
        const uint8_t* e = r + 12 + kListEntryBytes * i;
        // The entry's own index is passed, so skipped entries leave gaps in the numbering instead
        // of shifting later ones.
        if (At32(e, 4) > 0) list->AddList7Item(i, ReadCalendarEntry(e));
    }
}

}  // namespace

void MyStage::ApplyEventListPage(const uint8_t* r) {
    if (IsFlashPlaying()) return;
    CGUIDialog* d = FindGameDialog(73001);
    if (!d) return;
    if (IsOpenPageRow(73003)) {
        // The list control is among those hidden here, so it is made visible again after it has
        // been filled.
        HideEventPages();
        LayoutEventWindow();
        // The page value is the number of calendar days already claimed, whose marks the calendar draws.
        g_nCheckedDays = At32(r, 1468);
        FillEventList(*d, r);
        if (auto* list = static_cast<CGUIListBoxMCol*>(d->GetControl(71682, GUI_CONTROL_LISTBOX_MCOL))) {
            list->m_nSelected = 0;
            list->m_ScrollBar.SetTrackRange(0, 4);
            list->SetVisible(true);
        }
        d->UpdateRects();
    }
    // Only refills the list: selection, visibility and g_nCheckedDays are left to the branch
    // above.
    if (PageOpenFlag(73003)) {
        FillEventList(*d, r);
        d->UpdateRects();
    }
}

void MyStage::DrawEventGauge() {
    CGUIDialog* d = FindGameDialog(73001);
    if (!d) return;
    int64_t sum = 0;
    if (m_nEventGaugeItem > 0) {
        const int page = g_ItemManager.GetInvenTab(m_nEventGaugeItem, 1);
        // Tabs count from 1 while the inventory array counts from 0; a tab outside the range
        // leaves the sum at 0.
        if (page >= 1 && page <= MyInfoState::kInvenPages)
            for (const _ITEM_INFO& it : g_MyInfoState.m_aInven[page - 1])
                if (it.nItemID == m_nEventGaugeItem) sum += it.sCount;
    }
    // The count value is told as its ten-thousands and the four digits below them.
    if (CGUIStatic* s = d->GetStatic(73924)) {
        const int64_t count = m_nEventCount < 0 ? 0 : m_nEventCount;
        // 123456 gives "12" and "3456". The tail is not padded: 50007 gives "5" and "7".
        const std::string head = std::to_string(count / 10000), tail = std::to_string(count % 10000);
        s->SetText(FormatFilled(GetStringText(1140505), {std::u16string(head.begin(), head.end()),
                                                          std::u16string(tail.begin(), tail.end())})
                       .c_str());
    }
    if (CGUIStatic* s = d->GetStatic(73921)) {
        const std::string n = std::to_string(sum);
        s->SetText(std::u16string(n.begin(), n.end()).c_str());
    }
    const double t = m_fEventGauge < 0.0 ? 0.0 : (m_fEventGauge > 300.0 ? 300.0 : m_fEventGauge);
    // The full 300 maps to 550 pixels, so 150 gives 275. The bar starts 275 left of the window's
    // middle, which centres it at full length.
    const int length = static_cast<int>(t / 300.0 * 550.0);
    jSprite& bar = g_GUISprites[kEventGaugeSprite];
    RECT frame{0, 0, 0, 0};
    // Nothing is drawn for a zero length or a missing frame; the frame supplies the bar's height.
    if (jSpriteFrame* f = bar.GetFrame(0); length > 0 && f && f->GetSizeRect(&frame))
        bar.DrawStretch(0, d->m_x + d->m_width / 2 - 275, d->m_y + d->m_height / 2 + 160, length,
                        frame.bottom - frame.top, 1, 0xFFFFFFFF);
    CGUIStatic* label = d->GetStatic(73923);
    if (!label) return;
    // A full gauge has no percentage label. Once hidden here, the label is shown again by
    // LayoutEventWindow when 73014 is the open page.
    if (t >= 300.0) {
        label->SetVisible(false);
        return;
    }
    double shown = t;
    int x = d->m_width / 2 - 110;
    // The gauge has three stages of 100, and the label shows the progress within the current one:
    // 150 reads "50.00%" at the second position. The comparisons are strict, so exactly 100 still
    // reads "100.00%" at the first.
    if (t > 200.0) {
        shown = t - 200.0;
        x = d->m_width / 2 + 260;
    } else if (t > 100.0) {
        shown = t - 100.0;
        x = d->m_width / 2 + 80;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", shown);
    label->SetText(std::u16string(text, text + std::strlen(text)).c_str());
    // The label's position is relative to the dialog, unlike the bar's, which adds the dialog's
    // own x and y.
    label->SetLocation(x, d->m_height / 2 + 185);
}
