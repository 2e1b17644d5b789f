// Inventory pages and item lookups: records by place, the requirement check of an item move,
// the use check of pet items, the refill of equipment slot 5 and the new-item highlight's step.
#include "game/MyInfoState.h"

#include <iterator>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "gui/CGUIInvenListBox.h"

namespace {

struct IdRange {
    int32_t lo, hi;
};

// Both ends belong to the range.
bool In(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }

template <size_t N>
bool InAny(const IdRange (&ranges)[N], int32_t id) {
    for (const IdRange& r : ranges)
        if (In(id, r.lo, r.hi)) return true;
    return false;
}

// What a record asks of the character; a field the table does not have is 0 (no requirement).
struct Requirement {
    int sex = 0, job = 0, level = 0;
};

// Bits that a table row combines to say which requirements are tested; Failures looks at each bit
// separately.
enum Test : unsigned { kSex = 1, kItemRuleJob = 2, kLevel = 4, kAll = kSex | kItemRuleJob | kLevel };

// The item tables that the move check reads. The tables whose records name no requirement
// fields keep them in their first unnamed bytes after the name.
enum class Table {
    // An entry selects a table, not an id range: T8110000 also serves the ids 18110000 to
    // 18209999.
    Main, T8110000, T9510000, T8210000, T8310000, T7300001, T8410000, T8610000, T8710000, T9410000,
    T7410000, T7510000, T7520000, T7200000, T7530001, T9210000,
};

// The requirement of id in a table; false when the table holds no record of it.
bool Lookup(Table t, int32_t id, Requirement& r) {
    const CItemManager& m = g_ItemManager;
    switch (t) {
        case Table::Main:
            if (const auto* p = m.FindItem(id)) return r = {p->sexLimit, p->b1, p->level}, true;
            return false;
        case Table::T8110000:
            if (const auto* p = m.FindItem8110000(id)) return r = {p->sexLimit, p->b1, p->level}, true;
            return false;
        case Table::T9510000:
            if (const auto* p = m.FindItem9510000(id)) return r = {p->sexLimit, p->b1, p->level}, true;
            return false;
        case Table::T8210000:
            if (const auto* p = m.FindItem8210000(id)) return r = {p->sexLimit, 0, p->level}, true;
            return false;
        case Table::T8310000:
            if (const auto* p = m.FindItem8310000(id)) return r = {p->sexLimit, 0, p->level}, true;
            return false;
        // Here the first byte of b1 is the sex and the second the level, unlike the Main table,
        // where b1 is the job.
        case Table::T7300001:
            if (const auto* p = m.FindItem7300001(id)) return r = {p->b1[0], 0, p->b1[1]}, true;
            return false;
        case Table::T8410000:
            if (const auto* p = m.FindItem8410000(id)) return r = {p->sexLimit, 0, 0}, true;
            return false;
        case Table::T8610000:
            if (const auto* p = m.FindItem8610000(id)) return r = {p->sexLimit, 0, 0}, true;
            return false;
        case Table::T8710000:
            if (const auto* p = m.FindItem8710000(id)) return r = {p->sexLimit, 0, 0}, true;
            return false;
        case Table::T9410000:
            if (const auto* p = m.FindItem9410000(id)) return r = {p->sexLimit, 0, 0}, true;
            return false;
        case Table::T7410000:
            if (const auto* p = m.FindItem7410000(id)) return r = {p->b1[0], 0, 0}, true;
            return false;
        case Table::T7510000:
            if (const auto* p = m.FindItem7510000(id)) return r = {0, 0, p->b1}, true;
            return false;
        case Table::T7520000:
            if (const auto* p = m.FindItem7520000(id)) return r = {0, 0, p->b1}, true;
            return false;
        // The first element of b1 is a level in this table, while in 7410000 the same place holds
        // the sex.
        case Table::T7200000:
            if (const auto* p = m.FindItem7200000(id)) return r = {0, 0, p->b1[0]}, true;
            return false;
        case Table::T7530001:
            if (const auto* p = m.FindItem7530001(id)) return r = {0, 0, p->b1}, true;
            return false;
        // The level that this table asks for is kept in field d.
        case Table::T9210000:
            if (const auto* p = m.FindItem9210000(id)) return r = {0, 0, p->d}, true;
            return false;
    }
    return false;
}

// One row of the requirement tables: the ids a table serves and the tests that apply.
struct TableRow {
    Table table;
    // Both ends are inclusive.
    int32_t lo, hi;
    unsigned tests;
};

// The ranges do not overlap, so the order of rows does not affect the result. An id that no row
// covers raises no objection. Rows with fewer test bits ignore the other requirements: 8310500 is
// tested for sex and level, but not for job.
constexpr TableRow kMainRows[] = {
    {Table::Main, 7910000, 7929999, kAll},       {Table::Main, 7930000, 7949999, kAll},
    {Table::Main, 8010000, 8099999, kAll},       {Table::Main, 9300000, 9399999, kAll},
    {Table::Main, 17930000, 17949999, kAll},     {Table::Main, 17950000, 17959999, kAll},
    {Table::Main, 18010000, 18089999, kAll},     {Table::T8110000, 8110000, 8209999, kAll},
    {Table::T8110000, 18110000, 18209999, kAll}, {Table::T9510000, 9510000, 9609999, kAll},
    {Table::T8210000, 8210000, 8309999, kSex | kLevel}, {Table::T8310000, 8310000, 8409999, kSex | kLevel},
    {Table::T8410000, 8410000, 8509999, kSex},   {Table::T8610000, 8610000, 8689999, kSex},
    {Table::T8710000, 8710000, 8799999, kSex},   {Table::T9410000, 9410000, 9509999, kSex},
    {Table::T7510000, 7510000, 7519999, kLevel}, {Table::T7520000, 7520000, 7529999, kLevel},
    {Table::T7200000, 7200000, 7299999, kLevel}, {Table::T7530001, 7530001, 7530999, kLevel},
};

// The tests of page 13: the sex-only tables with 7300001 and 7410000, and the two all-test ones.
constexpr TableRow kPreviewRows[] = {
    {Table::T8410000, 8410000, 8509999, kSex},   {Table::T8610000, 8610000, 8689999, kSex},
    {Table::T8610000, 8699001, 8699999, kSex},   {Table::T8710000, 8710000, 8799999, kSex},
    {Table::T9410000, 9410000, 9509999, kSex},   {Table::T7300001, 7300001, 7399999, kSex},
    {Table::T7410000, 7410000, 7419999, kSex},   {Table::T8110000, 8110000, 8209999, kAll},
    {Table::T8110000, 18110000, 18209999, kAll}, {Table::T9510000, 9510000, 9609999, kAll},
};

// The outcome of testing one item of a move: a final answer, or a number of failures.
struct Outcome {
    bool bFinal = false;
    // Read only when bFinal is set; otherwise nFailures is what counts. A default Outcome
    // therefore means no objection.
    bool bAnswer = false;
    int nFailures = 0;
};
Outcome Final(bool answer) { return {true, answer, 0}; }

// Tests one end of a move at a time against the character. It holds only a reference to the state,
// so it must not outlive it; CanMoveItems creates one for each call.
class MoveCheck {
public:
    explicit MoveCheck(const MyInfoState& s) : m_s(s) {}

    // Counts the unmet requirements. For a record with sex 1, job 0 and level 50, a character of
    // sex 2 and level 40 fails two tests: sex and level. An id without a record gives 0, so it
    // does not block the move.
    int Failures(Table t, int32_t id, unsigned tests) const {
        Requirement r;
        if (!Lookup(t, id, r)) return 0;
        int f = 0;
        // Sex and job must match exactly unless the record has 0.
        if ((tests & kSex) && r.sex != 0 && r.sex != m_s.m_cSex) ++f;
        if ((tests & kItemRuleJob) && r.job != 0 && r.job != m_s.m_cJob1) ++f;
        // The level is a minimum, so a character exactly at the required level passes.
        if ((tests & kLevel) && r.level > m_s.m_byLevel) ++f;
        return f;
    }

    // Pages 0, 1 and 2, by the item's table.
    Outcome Equipment(int page, int32_t id, bool source) const {
        // These ids cannot leave page 0 or page 1, and one lying in the target slot of page 0
        // blocks the move as well.
        if ((page == 0 || (page == 1 && source)) && (In(id, 7991011, 7992255) || In(id, 17991011, 17992255)))
            return Final(false);
        // As the source such an item ends the check at once. As the target it counts as one
        // failure, which is enough to make CanMoveItems refuse.
        if (page == 2 && (In(id, 8520000, 8529999) || In(id, 8530011, 8530101))) {
            if (source) return Final(false);
            return {false, false, 1};
        }
        // Covers an item going out of page 1 and one already worn in the target slot of page 0.
        // Within the range, 9220011 to 9229999 are refused outright and the rest need the level.
        // In other positions these ids match no later rule and pass.
        if (In(id, 9210000, 9299999) && ((page == 1 && source) || (page == 0 && !source))) {
            if (In(id, 9220011, 9229999)) return Final(false);
            return {false, false, Failures(Table::T9210000, id, kLevel)};
        }
        // Page 2 also tests the level of these ids, whereas page 13 tests only their sex.
        if (page == 2 && In(id, 7300001, 7399999)) return {false, false, Failures(Table::T7300001, id, kSex | kLevel)};
        // kMainRows has no row for these ids, so on page 0 they pass untested.
        if ((page == 1 || page == 2) && In(id, 8000001, 8009999)) return {false, false, Failures(Table::Main, id, kAll)};
        if (page == 1 && source && In(id, 8100000, 8109999)) return {false, false, Failures(Table::Main, id, kAll)};
        // The grouped ids of 8699001-8699999 are not tested for a source in the equipment.
        if (In(id, 8699001, 8699999) && !(page == 0 && source))
            return {false, false, Failures(Table::T8610000, id, kSex)};
        // The first row that contains the id answers.
        for (const TableRow& row : kMainRows)
            if (In(id, row.lo, row.hi)) return {false, false, Failures(row.table, id, row.tests)};
        return {};
    }

    // Finds the item behind a page and slot, then applies that page's rules. Slots arrive as
    // unsigned bytes, so only the upper bound needs a test, and it has to come before the array is
    // indexed. Pages without a case, such as 3 and 4, are refused.
    Outcome Place(int page, int slot, bool source) const {
        switch (page) {
            case 0:
            case 1:
            case 2: {
                const int slots = page == 0 ? MyInfoState::kEquipSlots : MyInfoState::kInvenSlots;
                if (slot >= slots) return Refused(page, slot);
                // Inventory pages are numbered from 1 while m_aInven starts at 0: page 2 is
                // m_aInven[1].
                const _ITEM_INFO& it = page == 0 ? m_s.m_aEquip[slot] : m_s.m_aInven[page - 1][slot];
                return Equipment(page, it.nItemID, source);
            }
            case 5: {
                if (slot >= MyInfoState::kInvenSlots) return Refused(page, slot);
                const int32_t id = m_s.m_aInven[4][slot].nItemID;
                // As the source these ids allow the move at once, and the target slot is then not
                // looked at. As the target they refuse it.
                if (In(id, 9220011, 9229999)) return Final(source);
                if (In(id, 9210000, 9299999)) return {false, false, Failures(Table::T9210000, id, kLevel)};
                // Any other item being taken out of page 5 is a failure. An empty source slot
                // passes, and so does whatever lies in the target slot.
                return {false, false, source && id > 0 ? 1 : 0};
            }
            case 13: {
                if (slot >= static_cast<int>(std::size(m_s.m_anPreviewItem))) return Refused(page, slot);
                // This page keeps bare item ids instead of item records.
                const int32_t id = m_s.m_anPreviewItem[slot];
                for (const TableRow& row : kPreviewRows)
                    if (In(id, row.lo, row.hi)) return {false, false, Failures(row.table, id, row.tests)};
                return {};
            }
            case 15: {
                if (slot >= static_cast<int>(std::size(m_s.m_aItemExtra4))) return Refused(page, slot);
                const int32_t id = m_s.m_aItemExtra4[slot].nItemID;
                // Only these ids are tested on page 15; others pass.
                if (In(id, 7530001, 7530999)) return {false, false, Failures(Table::T7530001, id, kLevel)};
                return {};
            }
            default: return Final(false);
        }
    }

private:
    // Logs the bad place and refuses, so an out-of-range slot ends the check without any array
    // being read.
    static Outcome Refused(int page, int slot) {
        g_Log.Write("item move refused: slot %d is outside page %d", slot, page);
        return Final(false);
    }
    const MyInfoState& m_s;
};

// Returns nothing, so that callers can show the box and give their answer in one return statement.
void BoxItemRules(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

// The pet's full value at its level: its level line's first value; -1 for a level outside the
// record's ten lines.
int64_t PetLevelValue(const PetItemRec* pet, int level) {
    if (!pet || level < 1 || level > 10) return -1;
    return pet->lines[level - 1].j;
}


// The window's page tabs are the controls that follow its own id: page 2 is button 11002.
constexpr int kInvenWindowItemRules = 11000;
constexpr int kInvenList = 11007;

}  // namespace

// Copies the record into out and returns out, so changing the result does not change the state. A
// negative place converted to unsigned becomes very large and fails the range test. Page 0 has its
// own, additional slot limit. A refused place gives a cleared record.
_ITEM_INFO* MyInfoState::GetItem(_ITEM_INFO* out, unsigned page, unsigned slot) const {
    if (!m_bLoaded || page > 5 || slot >= kInvenSlots || (page == 0 && slot >= kEquipSlots)) {
        out->Clear();
    } else {
        *out = page == 0 ? m_aEquip[slot] : m_aInven[page - 1][slot];
    }
    return out;
}

// Gives a copy of the first match, or a cleared record when the id is not listed.
_ITEM_INFO* MyInfoState::FindShopItem(_ITEM_INFO* out, int32_t itemId) const {
    for (const _ITEM_INFO& it : m_aShopItem)
        if (it.nItemID == itemId) return *out = it, out;
    out->Clear();
    return out;
}

// The order is the priority: with both 8990078 and 8990081 present the answer is 1.
int MyInfoState::GetEffectItemKind() const {
    if (FindItemSlot(8990078, 4) >= 0) return 1;
    if (FindItemSlot(8990079, 4) >= 0) return 2;
    if (FindItemSlot(8990081, 4) >= 0) return 3;
    if (FindItemSlot(8210011, 0) >= 0) return 4;
    return 0;
}

// The item's own state and its table mark are checked in turn, and the first hit wins. An item
// with sState5 2 and mark 2 gets 28, because mark 2 is tested before state 2; with mark 1 it gets
// 29.
int MyInfoState::GetSlotOverlay(int page, int slot) const {
    _ITEM_INFO it;
    if (page < 0 || slot < 0) return 0;
    GetItem(&it, static_cast<unsigned>(page), static_cast<unsigned>(slot));
    const int mark = g_ItemManager.GetItemMark(it.nItemID);
    if (it.sState5 == 1) return 26;
    if (mark == 2) return 28;
    if (it.sState5 == 2) return 29;
    if (mark == 1) return 14;
    return 0;
}

// The packet holds page and slot of the source at bytes 12 and 13, and of the target at 14 and 15.
// The source is tested first, so its final answer settles the move before the target is seen.
// Without a final answer, a single failure at either end is enough to refuse.
bool MyInfoState::CanMoveItems(const PKT_ITEM_MOVE& move) const {
    if (m_bItemMoveLock == 1) return false;
    const MoveCheck check(*this);
    int failures = 0;
    for (int i = 0; i < 2; ++i) {
        const Outcome o = check.Place(move.Get<uint8_t>(12 + 2 * i), move.Get<uint8_t>(13 + 2 * i), i == 0);
        if (o.bFinal) return o.bAnswer;
        failures += o.nFailures;
    }
    return failures == 0;
}

bool MyInfoState::CanUsePetItem(int32_t itemId) const {
    const ItemRec8800000* item = g_ItemManager.FindItem7810000(itemId);
    if (!item) return false;
    // These ids are used on the pet in equipment slot 15, all others on the one in slot 10.
    const bool slot15 = In(itemId, 7841001, 7909998);
    const PetItemRec* pet = g_ItemManager.FindItem9210000(m_aEquip[slot15 ? 15 : 10].nItemID);
    // The pet item record: its use byte and its consume kind.
    const bool useFlag = item->b4 != 0;
    const int consumeKind = item->classCode;
    bool refused = false;
    // Only the missing pet is handled here; with a pet this id goes on through the common tests
    // below.
    if (itemId == 7820501 && !pet) return BoxItemRules(1113057), false;
    // With a pet, this id and the group after it are decided by the use byte alone and skip the
    // pet-kind and value tests.
    if (itemId == 7849001) return pet ? useFlag : (BoxItemRules(1073045), false);
    if (In(itemId, 7810511, 7810525)) return pet ? useFlag : (BoxItemRules(1073036), false);
    // The box is shown here once; both ways on from this point then give false without a second
    // message.
    if (pet && pet->c == 2) {
        BoxItemRules(1073073);
        refused = true;
    }
    // Kinds other than 1 do not need a pet: without one, the use byte decides.
    if (consumeKind != 1) return useFlag && !refused;
    if (refused || !pet) return false;
    if (slot15) {
        if (!IsItemForPet(itemId)) return false;
        const int64_t full = PetLevelValue(pet, m_PetInfo2.m_byPet2Level);
        // A level without a value has nothing to compare with.
        if (full > 0 && m_PetInfo2.m_nPet2Value3 > 0.9 * static_cast<double>(full)) return BoxItemRules(1113053), false;
        return useFlag;
    }
    const int64_t full = PetLevelValue(pet, m_PetInfo.m_byPetLevel);
    // The slot 10 pet is refused from half of the full value on: with 1000 as full, 499 passes and
    // 500 does not.
    if (full > 0 && m_PetInfo.m_nPetValue3 >= full / 2) return BoxItemRules(1113052), false;
    return useFlag;
}

// The charge as a whole percentage of the record's capacity: a charge of 50 with a capacity of 200
// gives 50 * 100 / 200 = 25. The division rounds down, so 199 of 200 gives 99 and counts as not
// yet full. No record or a zero capacity gives -1, which also avoids dividing by zero.
int64_t MyInfoState::ChargeUseRatio(const _ITEM_INFO& it) {
    const ItemRec8510000* r = g_ItemManager.FindItem8510000(it.nItemID);
    if (!r || r->d1[0] == 0) return -1;
    // A negative charge counts as none used: taken as unsigned it would read as far past full.
    const int64_t used = it.sPercent < 0 ? 0 : static_cast<int64_t>(it.sPercent) * 100;
    return used / static_cast<int64_t>(r->d1[0]);
}

// When the item in equipment slot 5 has reached 100 percent, asks the server to swap in the first
// item of page 2 that is still below it. The equipment is not changed here; only the request is
// sent.
void MyInfoState::RefillEquipSlot5() {
    if (!HasItem8950601()) return;
    const int64_t worn = ChargeUseRatio(m_aEquip[5]);
    if (worn < 0) {
        // An empty slot or an unknown item is passed over silently; the log line is for a known
        // item whose capacity is 0.
        if (g_ItemManager.FindItem8510000(m_aEquip[5].nItemID))
            g_Log.Write("slot 5 refill skipped: item %d has no capacity", m_aEquip[5].nItemID);
        return;
    }
    if (worn < 100) return;
    for (int s = 0; s < kInvenSlots; ++s) {
        const _ITEM_INFO& it = m_aInven[1][s];
        if (!In(it.nItemID, 8510000, 8510101)) continue;
        const int64_t ratio = ChargeUseRatio(it);
        // Skips items without a capacity as well as those already at 100 or more, since moving one
        // of them in would gain nothing.
        if (ratio < 0 || ratio >= 100) continue;
        PKT_ITEM_MOVE req;
        req.Init();
        // Source page 2 is m_aInven[1], the array searched above; the target is page 0, slot 5.
        // The bytes are laid out as CanMoveItems reads them.
        req.Set<uint8_t>(12, 2);
        req.Set<uint8_t>(13, static_cast<uint8_t>(s));
        req.Set<uint8_t>(14, 0);
        req.Set<uint8_t>(15, 5);
        g_FieldServer.SendReq108(req.Data());
        g_SystemMsg.AddMsg(GetStringText(1074187), 50, 250, 50, 1000);
        return;
    }
    // Reached only when the worn item is full and page 2 holds no replacement.
    g_SystemMsg.AddMsg(GetStringText(1074349), 50, 250, 50, 1000);
}

// Tells whether the new item's tab is pressed, whether the list exists and which visible cell the
// item falls in. Without the window the default place is returned.
MyInfoState::HighlightPlace MyInfoState::FindHighlightPlace() const {
    HighlightPlace at;
    CGUIDialog* window = FindGameDialog(kInvenWindowItemRules);
    if (!window) return at;
    CGUIButton* tab = window->GetButton(kInvenWindowItemRules + m_byNewItemPage);
    at.bTabSelected = tab && tab->m_bPressed;
    auto* list = static_cast<CGUIInvenListBox*>(window->GetControl(kInvenList, GUI_CONTROL_INVENLISTBOX));
    at.bList = list != nullptr;
    // The list shows six cells a row from its scroll position's row; without it the cell is the first.
    at.nOffset = list ? m_byNewItemSlot - list->m_ScrollBar.GetTrackPos() * 6 : 0;
    return at;
}

// State 1 waits until the item's cell is in view, and state 2 counts down and then clears the
// highlight. States of 0 and below mean there is nothing to do.
void MyInfoState::UpdateNewItemHighlight() {
    if (m_cNewItemState <= 0) return;
    if (m_byNewItemSlot < kInvenSlots) {
        _ITEM_INFO it;
        GetItem(&it, m_byNewItemPage, m_byNewItemSlot);
        // The item has left its place, so the highlight would otherwise mark an empty slot.
        if (it.nItemID <= 0) return ClearNewItemHighlight();
    }
    if (m_cNewItemState == 1) {
        // A page outside 1-5 has no tab, so its item never comes into view.
        if (m_byNewItemPage < 1 || m_byNewItemPage > 5) return;
        const HighlightPlace at = FindHighlightPlace();
        // Offsets 0 to 23 are the four visible rows of six cells. The countdown starts only now,
        // so it does not run out while the item is out of view.
        if (at.bTabSelected && at.bList && at.nOffset >= 0 && at.nOffset < 24) {
            m_cNewItemState = 2;
            m_wNewItemCountdown = 400;
        }
        return;
    }
    // A countdown of 0 must not be decremented, since the unsigned value would wrap to 65535.
    if (m_cNewItemState == 2 && m_wNewItemCountdown != 0) {
        // Holds the value before the decrement, so 1 means that zero has just been reached.
        // Started at 400, the highlight is cleared on the 400th call in state 2.
        const uint16_t was = m_wNewItemCountdown--;
        if (was == 1) ClearNewItemHighlight();
    }
}
