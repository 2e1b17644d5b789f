// The timed-item messages: each stores its values in the timed-item fields and keeps the buff
// icon bar in step. Most follow one rule with their own layout (a row of kRows); 665, 711,
// 712, 1841 and 1842 have rules of their own.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateTimedItems.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace timedbar {

namespace {
// Decodes timed-item messages into fields of MyInfoState and adds or removes the matching icons on
// the buff bar. ApplyTimedItem picks the handler: messages with rules of their own go to an Apply
// function, the rest to ApplyRow, driven by a row of kRowsTimedItems that gives record offsets,
// target members and icon rule. The timedbar helpers count and change icons, partly through
// g_MyStage and partly on the dialog itself. Handlers read the number of icons before they touch
// the bar, since Remove needs the count from before the change. The torch messages have their own
// entry points but share Drop and the frame rate of 40 per second.
constexpr int kBuffBar = 18621, kFirstIcon = 18622;
}

// Counts all controls of the bar, whatever they show. Handlers pass it to Remove as an upper bound
// for the icons of one id.
int IconCount() {
    CGUIDialog* d = FindGameDialog(kBuffBar);
    return d ? d->GetControlCount() : 0;
}

int IconsOf(int32_t id, int n) {
    CGUIDialog* d = FindGameDialog(kBuffBar);
    if (!d) return 0;
    // A negative n means the whole bar; otherwise only the first n slots are searched. Slot ids
    // run on from kFirstIcon, so slot 3 is control 18625.
    const int count = n < 0 ? d->GetControlCount() : n;
    int held = 0;
    for (int i = 0; i < count; ++i)
        if (const CGUISlot* s = d->GetSlot(kFirstIcon + i); s && s->m_nShownId == id) ++held;
    return held;
}

void Show(int32_t id, int n) {
    // Adds only when no searched slot shows the id, so a repeated message does not stack a second
    // icon.
    if (IconsOf(id, n) == 0) g_MyStage.AddBuffIcon(id, 0);
}

void Remove(int32_t id, int heldBefore) {
    // One call for each icon that may have been held; a count of 0 leaves the bar alone.
    for (int i = 0; i < heldBefore; ++i) g_MyStage.RemoveBuffIcon(id);
}

void Drop(int32_t id) {
    CGUIDialog* d = FindGameDialog(kBuffBar);
    if (!d) return;
    // The count is fixed before the loop: read again after a removal it could shrink and end the
    // loop before the last control ids were looked at.
    const int count = d->GetControlCount();
    // Controls are removed from the dialog directly here, whereas Remove goes through g_MyStage.
    for (int i = 0; i < count; ++i)
        if (const CGUISlot* s = d->GetSlot(kFirstIcon + i); s && s->m_nShownId == id) d->RemoveControl(kFirstIcon + i);
}

}  // namespace timedbar

namespace {

using timedbar::Drop;
using timedbar::IconCount;
using timedbar::IconsOf;
using timedbar::Remove;
using timedbar::Show;

bool Known(int32_t id) { return g_ItemManager.FindItem8800000(id) != nullptr; }

bool OneOfTimedItems(int32_t id, std::initializer_list<int32_t> set) {
    for (int32_t v : set)
        if (v == id) return true;
    return false;
}

// Seconds into frames; a time too large for the frame count is held at its largest.
int32_t SecondsToFrames(int32_t seconds) {
    // Multiplied in 64 bits and then clamped: 60 seconds become 2400 frames, and anything above
    // 53,687,091 seconds is held at INT32_MAX.
    const int64_t f = static_cast<int64_t>(seconds) * 40;
    return f > INT32_MAX ? INT32_MAX : f < INT32_MIN ? INT32_MIN : static_cast<int32_t>(f);
}

// kS4 and kS12 belong to message 711 and share no id: kS4 items follow its first time, kS12 items
// its second.
constexpr std::initializer_list<int32_t> kS4 = {8871701, 8871715, 8890450, 8890568};
constexpr std::initializer_list<int32_t> kS12 = {8871713, 8871717, 8871723, 8871734, 8871736, 8871738,
                                                 8871740, 8871744, 8890476, 8890621, 8890622, 8890641};
// The items of message 712 that use its second time.
constexpr std::initializer_list<int32_t> kS6 = {8871714, 8871718, 8871724, 8871735, 8871737, 8871739};
// For message 665 with first job grade 3, the items whose icon follows the time of timer 87.
constexpr std::initializer_list<int32_t> kG17 = {8890060, 8890061, 8890171, 8890172, 8890173, 8890188,
                                                 8890297, 8890298, 8890300, 8890301, 8890361, 8890377,
                                                 8890396, 8890458, 8890475, 8890537, 8890548};
// The icons that message 87 treats as exclusive: when one becomes active, all of these are removed
// before the new one is added. kGroupB does the same for message 88.
constexpr int32_t kGroupA[] = {8890060, 8890061, 8890048, 8843211, 8843212, 8890099, 8890129, 8843213, 8890246,
                               8890277, 8890280, 8843214, 8890361, 8890396, 8890458, 8890475, 8890537, 8890548};
constexpr int32_t kGroupB[] = {8890062, 8890063, 8890049, 8843221, 8843222, 8890100,
                               8890128, 8843223, 8890217, 8890224, 8890245, 8843224};

// None skips the lookup, After looks in the 8800000 table, and Range7810000 looks in the 7810000
// table. Except for message 713, the check comes after the values are stored.
enum class Check : uint8_t { None, After, Range7810000 };
// How the icon follows the values: Standard adds it if absent or removes it, Group also clears its
// rivals, Refresh replaces the icon with a new one, and RemoveOnce makes a single removal call.
enum class Rule : uint8_t { Standard, Group, Refresh, RemoveOnce };

// Where one message puts its values. A width of 0 means the message has no such field; an
// item offset of 0 means the fixed item id.
struct TimedRow {
    uint16_t id;
    // Names ending in At are byte offsets in the message record; value, time, timeCopy and extra
    // are byte offsets inside MyInfoState, written through Member.
    uint8_t valueAt, valueWidth;  // byte or u16
    size_t value;
    uint8_t timeAt;
    // Because 0 means "no copy", a member at offset 0 of MyInfoState could not serve as timeCopy.
    size_t time, timeCopy;  // timeCopy 0: none
    uint8_t extraAt, extraWidth;  // s16 (widened) or int
    size_t extra;
    uint8_t itemAt;
    int32_t fixedItem;
    Check check;
    Rule rule;
    bool positiveTime;  // a negative time is stored as 0
    const int32_t* group;
    uint8_t groupCount;
};

}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
namespace {

// The offset is taken by member name, so the table follows changes in the layout of MyInfoState. A
// member's type must still fit the width its row writes: 1 or 2 bytes for value, 4 for time and
// extra.
#define VD_AT(m) offsetof(MyInfoState, m)
constexpr TimedRow TimedItemRow(uint16_t id, uint8_t vw, size_t value, size_t time, uint8_t itemAt, int32_t fixed, Check c,
                     Rule rule = Rule::Standard) {
    // Fixes the common layout: value at byte 12, time at byte 16. Pass either itemAt or a fixed
    // id, since a non-zero itemAt wins.
    return {id, 12, vw, value, 16, time, 0, 0, 0, 0, itemAt, fixed, c, rule, false, nullptr, 0};
}
// For messages without a value: the width of 0 makes ApplyRow judge the icon by time alone.
constexpr TimedRow T(uint16_t id, uint8_t timeAt, size_t time, uint8_t itemAt, Check c = Check::After,
                     Rule rule = Rule::Standard) {
    return {id, 0, 0, 0, timeAt, time, 0, 0, 0, 0, itemAt, 0, c, rule, false, nullptr, 0};
}
constexpr TimedRow WithExtra(TimedRow r, uint8_t width, size_t extra) {
    // The extra field is at byte 24 in every row built this way; only its width differs.
    r.extraAt = 24;
    r.extraWidth = width;
    r.extra = extra;
    return r;
}
constexpr TimedRow InGroup(TimedRow r, const int32_t* group, uint8_t count) {
    // Overrides whatever rule the row was built with, so it belongs outermost when helpers are
    // nested.
    r.rule = Rule::Group;
    r.group = group;
    r.groupCount = count;
    return r;
}

// Message ids must be unique here, because ApplyTimedItem stops at the first match. Two messages
// may share a target: 1828 and 1829 both write m_nTimer1828Time. Rows 750 and 777 are spelled out
// because the helpers cannot set timeCopy or positiveTime.
constexpr TimedRow kRowsTimedItems[] = {
    TimedItemRow(82, 2, VD_AT(m_wTimer82Value), VD_AT(m_nTimer82Time), 20, 0, Check::After),
    WithExtra(TimedItemRow(83, 2, VD_AT(m_wTimer83Value), VD_AT(m_nTimer83Time), 20, 0, Check::After), 4,
              VD_AT(m_nTimer83Extra)),
    TimedItemRow(84, 2, VD_AT(m_wTimer84Value), VD_AT(m_nTimer84Time), 0, 8840031, Check::None),
    TimedItemRow(85, 1, VD_AT(m_byTimer85Value), VD_AT(m_nTimer85Time), 0, 8840051, Check::None),
    TimedItemRow(86, 1, VD_AT(m_byTimer86Value), VD_AT(m_nTimer86Time), 0, 8840061, Check::None),
    InGroup(WithExtra(TimedItemRow(87, 2, VD_AT(m_wTimer87Value), VD_AT(m_nTimer87Time), 20, 0, Check::After), 4,
                      VD_AT(m_nTimer87Extra)),
            kGroupA, sizeof kGroupA / sizeof kGroupA[0]),
    InGroup(WithExtra(TimedItemRow(88, 2, VD_AT(m_wTimer88Value), VD_AT(m_nTimer88Time), 20, 0, Check::After), 4,
                      VD_AT(m_nTimer88Extra)),
            kGroupB, sizeof kGroupB / sizeof kGroupB[0]),
    TimedItemRow(89, 2, VD_AT(m_wTimer89Value), VD_AT(m_nTimer89Time), 20, 0, Check::After),
    WithExtra(TimedItemRow(507, 2, VD_AT(m_wTimer507Value), VD_AT(m_nTimer507Time), 20, 0, Check::After, Rule::Refresh), 2,
              VD_AT(m_nTimer507Extra)),
    WithExtra(TimedItemRow(508, 2, VD_AT(m_wTimer508Value), VD_AT(m_nTimer508Time), 20, 0, Check::After, Rule::Refresh), 2,
              VD_AT(m_nTimer508Extra)),
    TimedItemRow(619, 2, VD_AT(m_wTimer619Value), VD_AT(m_nTimer619Time), 20, 0, Check::After),
    TimedItemRow(620, 2, VD_AT(m_wTimer620Value), VD_AT(m_nTimer620Time), 20, 0, Check::After),
    T(645, 20, VD_AT(m_nTimer645Time), 16, Check::Range7810000),
    T(647, 16, VD_AT(m_nTimer647Time), 12),
    T(713, 16, VD_AT(m_nTimer713Time), 20),
    {750, 0, 0, 0, 16, VD_AT(m_nTimer750Time), VD_AT(m_nTimer750Copy), 0, 0, 0, 12, 0, Check::After, Rule::Standard,
     false, nullptr, 0},
    {777, 0, 0, 0, 16, VD_AT(m_nTimer777Time), 0, 0, 0, 0, 12, 0, Check::After, Rule::Standard, true, nullptr, 0},
    T(843, 16, VD_AT(m_nTimer843Time), 12),
    T(920, 16, VD_AT(m_nTimer920Time), 12),
    T(975, 12, VD_AT(m_nField103), 16, Check::After, Rule::RemoveOnce),
    T(1828, 16, VD_AT(m_nTimer1828Time), 12),
    T(1829, 16, VD_AT(m_nTimer1828Time), 12),
};
#undef VD_AT

}  // namespace
#pragma GCC diagnostic pop

namespace {

// 713 checks its item before it stores anything.
bool ChecksFirst(uint16_t id) { return id == 713; }

// Reads a field from any offset without needing alignment. A field that does not fit wholly in the
// record reads as zero: 4 bytes at offset 24 of a 26-byte record give 0, not a partial value.
template <typename T>
T AtTimedItems(const uint8_t* record, size_t size, size_t offset) {
    T v{};
    if (offset + sizeof(T) <= size) std::memcpy(&v, record + offset, sizeof(T));
    return v;
}

// Raw access by offset; only offsets made with VD_AT from MyInfoState are meaningful here.
uint8_t* Member(MyInfoState& s, size_t offset) { return reinterpret_cast<uint8_t*>(&s) + offset; }

void ApplyRow(MyInfoState& s, const TimedRow& row, const uint8_t* rec, size_t size) {
    const int32_t item = row.itemAt ? AtTimedItems<int32_t>(rec, size, row.itemAt) : row.fixedItem;
    // Taken before any icon changes, so the icon that the Group rule adds below is not in it; that
    // rule counts again with IconsOf.
    const int held = IconCount();
    auto known = [&] {
        switch (row.check) {
            case Check::None: return true;
            case Check::After: return Known(item);
            case Check::Range7810000: return g_ItemManager.FindItem7810000(item) != nullptr;
        }
        return false;
    };
    if (ChecksFirst(row.id) && !known()) return;
    if (row.rule == Rule::Group) g_MyStage.AddBuffIcon(item, 0);

    int32_t value = 0;
    if (row.valueWidth == 1) {
        const uint8_t v = AtTimedItems<uint8_t>(rec, size, row.valueAt);
        *Member(s, row.value) = v;
        value = v;
    } else if (row.valueWidth == 2) {
        const uint16_t v = AtTimedItems<uint16_t>(rec, size, row.valueAt);
        // Copied as bytes because the member is known only by its offset; exactly two bytes are
        // written, so neighbouring members stay intact.
        std::memcpy(Member(s, row.value), &v, 2);
        value = v;
    }
    int32_t time = AtTimedItems<int32_t>(rec, size, row.timeAt);
    if (row.positiveTime && time < 0) time = 0;
    std::memcpy(Member(s, row.time), &time, 4);
    if (row.timeCopy) std::memcpy(Member(s, row.timeCopy), &time, 4);
    if (row.extraWidth) {
        // The two-byte form is read as signed and widened, so 0xFFFF is stored as -1; the member
        // is always written as four bytes.
        const int32_t e = row.extraWidth == 2 ? AtTimedItems<int16_t>(rec, size, row.extraAt) : AtTimedItems<int32_t>(rec, size, row.extraAt);
        std::memcpy(Member(s, row.extra), &e, 4);
    }
    // An unknown item ends the work here, with its values already stored; only the icon update is
    // skipped.
    if (!ChecksFirst(row.id) && !known()) return;

    // With a value field, either a non-zero value or a running time keeps the icon: value 5 with
    // time 0 is active. Without one, only the time counts.
    const bool active = row.valueWidth ? (value != 0 || time > 0) : time > 0;
    switch (row.rule) {
        case Rule::Standard:
            if (active) Show(item);
            else Remove(item, held);
            // The icons of these items follow timer 843 whatever their own values say.
            if (row.id == 82 && item >= 8890267 && item <= 8890275) {
                // This second decision overrides the one just made: an active 82 message still
                // loses its icon when timer 843 has run out.
                if (s.m_nTimer843Time > 0) Show(item);
                else Remove(item, held);
            }
            break;
        case Rule::RemoveOnce:
            if (active) Show(item);
            else g_MyStage.RemoveBuffIcon(item);
            break;
        case Rule::Refresh:
            if (!active) {
                Remove(item, held);
            } else {
                // The old icon is dropped first, so the item ends with a newly added icon; Show
                // would have kept the existing one.
                Drop(item);
                g_MyStage.AddBuffIcon(item, 0);
            }
            break;
        case Rule::Group:
            if (value == 0 && time <= 0) {
                // Removing the id takes every icon of it at once; the icon slots go with them.
                Remove(item, IconsOf(item));
            } else {
                // Clears the whole group before adding: if 8890060 is shown and 8890061 arrives by
                // message 87, only the new one remains from the group.
                for (uint8_t k = 0; k < row.groupCount; ++k) g_MyStage.RemoveBuffIcon(row.group[k]);
                g_MyStage.AddBuffIcon(item, 0);
            }
            break;
    }
}

// Both slots at once; the first job grade decides which time the icon follows.
void Apply665(MyInfoState& s, const uint8_t* rec, size_t size) {
    const int32_t item = AtTimedItems<int32_t>(rec, size, 24);
    // Unlike ApplyRow with most of its rows, an unknown item leaves both timers untouched.
    if (!Known(item)) return;
    const int held = IconCount();
    s.m_wTimer87Value = AtTimedItems<uint16_t>(rec, size, 12);
    s.m_wTimer88Value = AtTimedItems<uint16_t>(rec, size, 14);
    s.m_nTimer87Time = AtTimedItems<int32_t>(rec, size, 16);
    s.m_nTimer88Time = AtTimedItems<int32_t>(rec, size, 20);
    s.m_nTimer87Extra = AtTimedItems<int16_t>(rec, size, 28);
    s.m_nTimer88Extra = AtTimedItems<int16_t>(rec, size, 30);
    bool shown;
    // With job grade 3, items in kG17 follow timer 87 and other items are shown whatever the time.
    // With other grades timer 88 decides for every item.
    if (s.m_cJob1 == 3) shown = OneOfTimedItems(item, kG17) ? s.m_nTimer87Time > 0 : true;
    else shown = s.m_nTimer88Time > 0;
    if (shown) Show(item);
    else Remove(item, held);
}

void Apply711(MyInfoState& s, const uint8_t* rec, size_t size) {
    const int32_t item = AtTimedItems<int32_t>(rec, size, 12);
    if (!Known(item)) return;
    const int held = IconCount();
    s.m_wTimer711Value1 = AtTimedItems<uint16_t>(rec, size, 20);
    s.m_wTimer711Value2 = AtTimedItems<uint16_t>(rec, size, 24);
    s.m_wTimer711Value3 = AtTimedItems<uint16_t>(rec, size, 28);
    // Chooses which of the two times this message writes; the other keeps its earlier value.
    const bool second = OneOfTimedItems(item, kS12);
    (second ? s.m_nTimer711Time2 : s.m_nTimer711Time) = AtTimedItems<int32_t>(rec, size, 16);
    s.m_wTimer711Value4 = AtTimedItems<uint16_t>(rec, size, 40);
    s.m_wTimer711Value5 = AtTimedItems<uint16_t>(rec, size, 44);
    // Only listed items can switch off, each by the time it uses: 8890450 with time 0 is removed,
    // while an item in neither list is shown even then.
    const bool off = (OneOfTimedItems(item, kS4) && s.m_nTimer711Time <= 0) || (second && s.m_nTimer711Time2 <= 0);
    if (off) Remove(item, held);
    else Show(item);
}

void Apply712(MyInfoState& s, const uint8_t* rec, size_t size) {
    const int32_t item = AtTimedItems<int32_t>(rec, size, 20);
    if (!Known(item)) return;
    const int held = IconCount();
    s.m_wTimer712Value = AtTimedItems<uint16_t>(rec, size, 12);
    // As in Apply711, the item decides which time is overwritten and which keeps running.
    const bool second = OneOfTimedItems(item, kS6);
    (second ? s.m_nTimer712Time2 : s.m_nTimer712Time) = AtTimedItems<int32_t>(rec, size, 16);
    if (item != 0) {
        // True while either time runs, so the announcement can say "running" because of the other
        // time even if the one just received is 0.
        const bool running = s.m_nTimer712Time > 0 || s.m_nTimer712Time2 > 0;
        // 0 means no announcement; only three items have a pair of texts, one for running and one
        // for ended.
        int text = 0;
        if (item == 8871702) text = running ? 1050022 : 1050021;
        else if (item == 8871716) text = running ? 1050052 : 1050051;
        else if (item == 8871704) text = running ? 1050020 : 1050019;
        if (text) g_SystemMsg.AddMsg(GetStringText(text), 50, 255, 50, 1600);
    }
    const bool off = (OneOfTimedItems(item, {8871702, 8871704, 8871716}) && s.m_nTimer712Time <= 0) ||
                     (second && s.m_nTimer712Time2 <= 0);
    if (off) Remove(item, held);
    else Show(item);
}

void Apply1007(MyInfoState& s, const uint8_t* rec, size_t size) {
    constexpr int32_t kItem = 8871501;
    // Counts only the icons of this item, so Remove makes no more calls than there are icons to
    // take away.
    const int held = IconsOf(kItem);
    const int32_t seconds = AtTimedItems<int32_t>(rec, size, 12);
    // The message carries no item and shares its timer with message 777. Negative seconds become
    // 0, and the time is stored even if the item lookup below fails.
    s.m_nTimer777Time = SecondsToFrames(seconds < 0 ? 0 : seconds);
    if (!Known(kItem)) return;
    if (s.m_nTimer777Time > 0) Show(kItem);
    else Remove(kItem, held);
}

void Apply1841(MyInfoState& s, const uint8_t* rec, size_t size) {
    const int32_t item = AtTimedItems<int32_t>(rec, size, 12);
    const int32_t seconds = AtTimedItems<int32_t>(rec, size, 16);
    // An ended time only takes the icon away and returns before the timer is written.
    if (seconds <= 0) {
        g_MyStage.RemoveBuffIcon(item);
        return;
    }
    s.m_nTimer1841Time = SecondsToFrames(seconds);
    // These two ids are the icon pair PairOf gives for torch kind 11; both go, so the new icon
    // takes their place.
    Drop(8840111);
    Drop(8840112);
    g_MyStage.AddBuffIcon(item, 0);
}

void Apply1842(MyInfoState& s, const uint8_t* rec, size_t size) {
    const int32_t item = AtTimedItems<int32_t>(rec, size, 12);
    const int32_t seconds = AtTimedItems<int32_t>(rec, size, 16);
    // Half-open range: the last own item is kTimer1842FirstItem + kTimer1842Items - 1. Items
    // outside it still get an icon, but no timer or flag.
    const bool ours = item >= MyInfoState::kTimer1842FirstItem &&
                      item < MyInfoState::kTimer1842FirstItem + MyInfoState::kTimer1842Items;
    const int32_t k = ours ? item - MyInfoState::kTimer1842FirstItem : 0;
    // The flag is indexed from kBuffFlagBase while the timer index k starts at
    // kTimer1842FirstItem, so the two indexes are not interchangeable. The pointer is null for
    // other items and is used only under ours.
    uint8_t* flag = ours ? &s.m_abyBuffIconFlag[item - MyInfoState::kBuffFlagBase] : nullptr;
    if (seconds <= 0) {
        if (item <= 0) return;
        g_MyStage.RemoveBuffIcon(item);
        if (ours) {
            *flag = 0;
            s.m_anTimer1842Time[k] = 0;
        }
        return;
    }
    if (ours) s.m_anTimer1842Time[k] = SecondsToFrames(seconds);
    Drop(8840111);
    Drop(8840112);
    g_MyStage.AddBuffIcon(item, 0);
    if (ours) *flag = 1;
}
// Checks the last index used above against the array. The lower end is not covered: kBuffFlagBase
// must not be greater than kTimer1842FirstItem.
static_assert(MyInfoState::kTimer1842FirstItem + MyInfoState::kTimer1842Items - 1 - MyInfoState::kBuffFlagBase <
                  static_cast<int32_t>(sizeof(MyInfoState::m_abyBuffIconFlag)),
              "the flags of the 1842 timers lie inside the flag bytes");

// The torch of an inventory item: its kind and burning time from its item record.
struct TorchPair {
    int32_t a, b;
};
// Kind 11 has its own pair and every other kind gets the second; callers let only 1, 2 and 11
// through.
TorchPair PairOf(int kind) { return kind == 11 ? TorchPair{8840111, 8840112} : TorchPair{8890011, 8890021}; }

}  // namespace

void MyInfoState::ApplyTimedItem(uint16_t id, const uint8_t* record, size_t size) {
    if (!record) return;
    // 1841 and 1842 are handled before the loaded check, so they take effect even while m_bLoaded
    // is false; all other ids are ignored until then.
    if (id == 1841) return Apply1841(*this, record, size);
    if (id == 1842) return Apply1842(*this, record, size);
    if (!m_bLoaded) return;
    switch (id) {
        case 665: return Apply665(*this, record, size);
        case 711: return Apply711(*this, record, size);
        case 712: return Apply712(*this, record, size);
        case 1007: return Apply1007(*this, record, size);
        default: break;
    }
    // A new message with the common behaviour needs only a table row; one with its own logic needs
    // a case above, which is reached first.
    for (const TimedRow& row : kRowsTimedItems)
        if (row.id == id) return ApplyRow(*this, row, record, size);
    g_Log.Write("timed item message %u has no rule", id);
}

void MyInfoState::ApplyTorchLit(const PKT_TORCHLIGHT_START& r) {
    if (!m_bLoaded) return;
    _ITEM_INFO item;
    GetItem(&item, r.Get<uint8_t>(24), r.Get<uint8_t>(25));
    const ItemRec8800000* rec = g_ItemManager.FindItem8800000(item.nItemID);
    if (!rec) return;
    // The torch's item type (bytes 68-71, the consumable kind), its torch kind (72-75, the value)
    // and burning time (76-79, seconds, a float), as the tooltip reads the same record.
    const int type = static_cast<int32_t>(rec->d1);
    const int kind = rec->baseValue;
    float seconds;
    static_assert(sizeof rec->d2 == sizeof seconds);
    // Copies the bits of d2 into a float rather than converting its number; the assertion above
    // guarantees equal sizes.
    std::memcpy(&seconds, &rec->d2, sizeof seconds);
    if (type != 17 || kind <= 0) return;
    // Nothing has been changed up to here, so an item of another type or kind leaves a burning
    // torch as it is.
    if (kind != 1 && kind != 2 && kind != 11) return;
    PlayEffectSound(468, u"sound/ETC/torchlight_s.wav", 0, 0);
    m_wTorchKind = static_cast<uint16_t>(kind);
    // A burning time that no frame count can hold burns for the longest one.
    const double frames = static_cast<double>(seconds) * 40.0;
    // Converting a NaN or out-of-range double to an integer is undefined in C++, so those cases
    // are settled before the cast. 90.5 seconds give 3620 frames.
    m_nTorchTime = std::isnan(frames) ? 0 : frames >= INT32_MAX ? INT32_MAX : frames <= INT32_MIN ? INT32_MIN
                                                                              : static_cast<int32_t>(frames);
    const TorchPair pair = PairOf(kind);
    // Both icons of the pair are dropped, so lighting one torch replaces the icon of the other
    // instead of standing beside it.
    Drop(pair.a);
    Drop(pair.b);
    g_MyStage.AddBuffIcon(item.nItemID, 0);
}

void MyInfoState::ApplyTorchOut(const PKT_TORCHLIGHT_END& r) {
    if (!m_bLoaded) return;
    // Type and kind come from the message itself, not from the stored m_wTorchKind, and are
    // limited to the same values as in ApplyTorchLit.
    const int type = r.Get<uint8_t>(12);
    const int kind = r.Get<uint8_t>(13);
    if (type != 17 || kind <= 0) return;
    if (kind != 1 && kind != 2 && kind != 11) return;
    if (kind == 11) g_SystemMsg.AddMsg(GetStringText(1073097), 0, 255, 0, 1000);
    PlayEffectSound(469, u"sound/ETC/torchlight_e.wav", 0, 0);
    m_wTorchKind = 0;
    m_nTorchTime = 0;
    const TorchPair pair = PairOf(kind);
    // The message names a kind but no item, so both ids of the pair are cleared, first from the
    // dialog and then through g_MyStage.
    Drop(pair.a);
    Drop(pair.b);
    g_MyStage.RemoveBuffIcon(pair.a);
    g_MyStage.RemoveBuffIcon(pair.b);
}
