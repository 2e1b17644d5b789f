// Inventory room, skill slots by list and index, the two item stores' clears, and the small
// messages that write money, the ammunition place and the inventory extensions.
#include "game/MyInfoState.h"

#include <cstring>

#include "core/CLog.h"
#include "game/CheckedTextFormat.h"
#include "game/IdRanges.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/GameLookups.h"
#include "gui/CGUIInvenListBox.h"

namespace {

// Sorts item ids into inventory pages, answers whether an item fits, finds skill slots and stores
// the results of a few server messages. The page number comes from fixed id ranges and decides
// which slot array CanAddItem searches and whether stacks may be topped up. Skill slots are
// reached through one of two capacity tables, chosen by m_bAltSkillSet. The money and ammunition
// handlers do nothing before m_bLoaded is set. The extension handler instead writes row counts
// into the list boxes of two dialogs and then reads them back to size the scroll bars, so storing
// must come first.
struct IdRangeItems {
    int32_t lo, hi;
};

// The rows are unsorted and leave gaps: 8000001 is on page 1, but 8000000 lies in no range of any
// page and gives -1.
constexpr IdRangeItems kPage1[] = {
    {8010000, 8099999},   {8110000, 8209999},   {18110000, 18209999}, {9510000, 9609999},   {8410000, 8509999},
    {9300000, 9399999},   {7930000, 7939999},   {7940000, 7949999},   {7991011, 7992255},   {8000001, 8004999},
    {8100000, 8109999},   {8005000, 8009999},   {18010000, 18089999}, {17930000, 17949999}, {17991011, 17992255},
    {7910000, 7929999},   {17950000, 17959999},
};
constexpr IdRangeItems kPage2[] = {
    {7510000, 7519999}, {8210000, 8309999}, {8310000, 8409999}, {8510000, 8609999},
    {8610000, 8689999}, {8710000, 8799999}, {9410000, 9509999}, {6800000, 6999999},
    {7520000, 7529999}, {7200000, 7299999}, {8699001, 8699999}, {7530001, 7530999},
};
constexpr IdRangeItems kPage3[] = {{8800000, 8909999}, {1100000, 1199999}, {1200000, 1299999}};

template <size_t N>
bool InRangesItems(const IdRangeItems (&ranges)[N], int32_t id) {
    // Both bounds belong to the range, so 8099999 still matches the first row of kPage1.
    for (const IdRangeItems& r : ranges)
        if (id >= r.lo && id <= r.hi) return true;
    return false;
}

// The page of an item id, 0 for the ids that need no page, -1 for the others.
int PageOfItem(int32_t id) {
    // The ranges of different pages do not overlap, so the order of these tests does not matter
    // today. With an overlapping new range the earlier page would win.
    if (InRangesItems(kPage1, id)) return 1;
    if (InRangesItems(kPage2, id)) return 2;
    if (InRangesItems(kPage3, id)) return 3;
    if (id >= 8910000 && id <= 8999999) return 4;
    if (id >= 7810000 && id <= 7909999) return 5;
    if ((id >= 9800000 && id <= 9809999) || (id >= 9900000 && id <= 9909999)) return 0;
    return -1;
}

struct SetRow {
    int nNumber, nCapacity;
};
// Each row pairs a list number with its slot count. The numbers jump from 4 to 10, so a row must
// be found by nNumber and not by its position.
constexpr SetRow kNormalSet[] = {{0, 10}, {1, 20}, {2, 10}, {3, 20}, {4, 10}, {10, 8}, {11, 10}, {12, 10}};
constexpr SetRow kAltSet[] = {{0, 10}, {5, 10}, {6, 10}, {7, 8}, {8, 10}};

constexpr int kInvenWindowItems = 11000;
constexpr int kInvenListControl = 11007;
constexpr int kSecondInvenWindow = 70712;
constexpr int kExtensionMark = 75040;
constexpr int kTabButtons = 11001;
constexpr int kMaxExtensions = 8;

// The extension count of tab t (1-5) as the list keeps it: 0 for no tab, -1 for a tab of 9 or more.
int ExtensionOf(const CGUIInvenListBox* list, int tab) {
    // A missing list gives -1 as well, so callers must be ready for a negative count.
    if (!list || tab >= 9) return -1;
    return tab < 1 ? 0 : list->GetTabExtraRows(tab - 1);
}

CGUIInvenListBox* InvenListOf(int dialog) {
    CGUIDialog* d = FindGameDialog(dialog);
    return d ? static_cast<CGUIInvenListBox*>(d->GetControl(kInvenListControl, GUI_CONTROL_INVENLISTBOX)) : nullptr;
}

// The tab (1-5) of the first pressed tab button 11001-11005 of the inventory window; tab 0
// when none is.
int SelectedInvenTab(CGUIDialog* window) {
    if (!window) return 0;
    for (int i = 0; i < 5; ++i)
        if (CGUIButton* b = window->GetButton(kTabButtons + i); b && b->m_bPressed) return i + 1;
    return 0;
}

void BoxItems(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

}  // namespace

int MyInfoState::PageOfItemId(int32_t itemId) { return PageOfItem(itemId); }

bool MyInfoState::CanAddItem(int32_t itemId, int32_t count) const {
    // Page 0 ids are accepted without looking at a slot, and ids of no page are refused.
    const int page = PageOfItem(itemId);
    if (page == 0) return true;
    if (page < 0) return false;
    const int usable = GetInvenSlotCount(page);
    const _ITEM_INFO* slots = m_aInven[page - 1];
    if (page <= 2) {
        // Pages 1 and 2 do not stack, so one empty slot is needed and count plays no part. The
        // kInvenSlots bound keeps the scan inside the array whatever the usable count is.
        for (int s = 0; s < usable && s < kInvenSlots; ++s)
            if (slots[s].nItemID <= 0) return true;
        return false;
    }
    // Only page 3 ids from 8880011 to 8880599 stack to 1000; the rest of pages 3, 4 and 5 stop at
    // 100.
    const int limit = (page == 3 && itemId >= 8880011 && itemId <= 8880599) ? 1000 : 100;
    for (int s = 0; s < usable && s < kInvenSlots; ++s) {
        if (slots[s].nItemID <= 0) return true;
        // One stack must take the whole count: 60 held plus 40 fits a limit of 100, plus 41 does
        // not, and the rest is not spread over other stacks. The sum is made in 64 bits so that a
        // large count cannot overflow.
        if (slots[s].nItemID == itemId && static_cast<int64_t>(slots[s].sCount) + count <= limit) return true;
    }
    return false;
}

_SKILL_INFO* MyInfoState::GetSkillSlot(int list, int index) {
    if (!m_bLoaded || list < 0 || index < 0) return nullptr;
    const SetRow* rows = m_bAltSkillSet ? kAltSet : kNormalSet;
    const int n = m_bAltSkillSet ? static_cast<int>(std::size(kAltSet)) : static_cast<int>(std::size(kNormalSet));
    for (int i = 0; i < n; ++i) {
        if (rows[i].nNumber != list) continue;
        // The index must pass the table's capacity here and the real size reported by SkillList
        // below. List 1 gives null in the alternative set because that table has no row for it.
        if (index >= rows[i].nCapacity) return nullptr;
        int cap = 0;
        _SKILL_INFO* l = SkillList(list, &cap);
        return l && index < cap ? &l[index] : nullptr;
    }
    return nullptr;
}

void MyInfoState::ClearItemLists() {
    m_abyModeFlag[0] = m_abyModeFlag[1] = 0;
    m_anField157[0] = m_anField157[1] = 0;
    m_byField152 = 0xFF;
    std::memset(static_cast<void*>(m_aItemListA), 0, sizeof m_aItemListA);
    std::memset(static_cast<void*>(m_aItemListB), 0, sizeof m_aItemListB);
    // IsTradeOffered searches these cells, so they are reset through their own Init and not by
    // zeroing bytes.
    for (REC_CELL16& c : m_aswSlotPairA) c.Init();
}

namespace {
// The parameter type fixes the length at 12, so an array of another size does not compile.
bool HoldsCellMyInfoStateItems(const REC_CELL16 (&cells)[12], int page, int slot) {
    for (const REC_CELL16& c : cells)
        if (c.sPage == page && c.sSlot == slot) return true;
    return false;
}
}  // namespace

bool MyInfoState::IsTradeOffered(int page, int slot) const { return HoldsCellMyInfoStateItems(m_aswSlotPairA, page, slot); }
bool MyInfoState::IsShopSourceCell(int page, int slot) const {
    return HoldsCellMyInfoStateItems(m_aShopSourceCell, page, slot);
}

void MyInfoState::ClearItem200() { std::memset(static_cast<void*>(m_aItem200), 0, sizeof m_aItem200); }

void MyInfoState::ApplyMoney(const PKT_SC_107& r) {
    if (!m_bLoaded) return;
    // The message carries the new total, which replaces the held amount and is not added to it.
    m_i64Money = r.Get<int64_t>(12);
}

void MyInfoState::ApplyAmmoSelection(const PKT_SC_110& r) {
    if (!m_bLoaded) return;
    const int8_t page = r.Get<int8_t>(12);
    const int8_t slot = r.Get<int8_t>(13);
    // Slot -1 selects none; any other place must be a usable slot of the ammunition page.
    const bool none = slot == -1 && (page == 3 || page == -1);
    // The bound is the usable slot count and not the full 72, so a slot that is not yet opened is
    // refused. After a refusal the earlier place stays.
    const bool place = page == 3 && slot >= 0 && slot < GetInvenSlotCount(3);
    if (!none && !place) {
        g_Log.Write("message 110 dropped: ammunition place %d/%d is not a usable slot of page 3", page, slot);
        return;
    }
    m_cAmmoPage = page;
    m_cAmmoSlot = slot;
}

void MyInfoState::ApplyInvenExtension(const PKT_SC_641& r) {
    const uint8_t result = r.Get<uint8_t>(12);
    uint8_t counts[5];
    for (int i = 0; i < 5; ++i) {
        // The byte is signed: 200 arrives as -56 and becomes 0, while 9 becomes 8.
        const int8_t c = r.Get<int8_t>(13 + i);
        // More than eight extensions would give a page more than its 72 slots.
        counts[i] = static_cast<uint8_t>(c < 0 ? 0 : (c > kMaxExtensions ? kMaxExtensions : c));
        if (c != counts[i]) g_Log.Write("message 641: extension count %d of tab %d clamped to %u", c, i + 1, counts[i]);
    }
    CGUIDialog* window = FindGameDialog(kInvenWindowItems);
    CGUIInvenListBox* lists[2] = {InvenListOf(kInvenWindowItems), InvenListOf(kSecondInvenWindow)};
    auto store = [&] {
        for (CGUIInvenListBox* l : lists)
            if (l)
                for (int i = 0; i < 5; ++i) l->m_anTabExtraRows[i] = counts[i];
    };
    auto setRange = [&](int tab) {
        for (CGUIInvenListBox* l : lists) {
            if (!l) continue;
            const int ext = ExtensionOf(l, tab);
            // One more row is added while the tab can still grow: 3 extensions give m_nRows + 4,
            // and 8 give m_nRows + 8. For a tab of 9 or more the -1 and the 1 cancel out.
            const int extra = (tab >= 9 || ext < kMaxExtensions) ? 1 : 0;
            l->m_ScrollBar.SetTrackRange(0, l->m_nRows + ext + extra);
        }
    };
    auto showTab = [](int tab) {
        char16_t text[256];
        FormatWithText(text, 256, GetStringText(110010), GetStringText(110900 + tab));
        ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    };
    if (result < 128) {
        // A result below 128 is itself the tab number. The counts are stored first because
        // setRange reads them back from the lists.
        store();
        setRange(result);
        showTab(result);
    } else if (result == 255) {
        BoxItems(1071016);
    } else if (result == 246) {
        // Result 246 names no tab, so the one whose button is pressed in the inventory window is
        // used.
        store();
        const int tab = SelectedInvenTab(window);
        setRange(tab);
        showTab(tab);
    } else {
        BoxItems(1016070);
    }
    if (CGUIStatic* mark = window ? window->GetStatic(kExtensionMark) : nullptr) {
        const int ext = ExtensionOf(lists[0], SelectedInvenTab(window));
        // The mark moves down 23 for each extension, so 3 extensions put it at 224. It is hidden
        // once the tab has all eight.
        mark->SetY(ext * 23 + 155);
        mark->m_bVisible = ext < kMaxExtensions;
    }
}

// The parameter is unsigned, so a negative id turns into a large number and fails the upper bound.
bool IsIdIn90000Range(uint32_t id) { return id >= 90000 && id <= 99999; }
