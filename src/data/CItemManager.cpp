/*
 * Answers questions about static item data by numeric item id, and picks the texts pets say. Each
 * FindItem method searches the one array of its fixed category. The generic queries go through
 * WithRecord, which picks a category with DispatchCategory, reaches the array through Visit, looks
 * the id up with FindInCategory and hands the record to a lambda. Both routes read arrays the
 * loaders must have filled first, and SetPetTime is the one method here that changes them.
 * GetInvenTab and the range set tests work from the id alone, so they can answer for an id that
 * has no record.
 */
#include "data/CItemManager.h"

#include <initializer_list>
#include <type_traits>

#include "data/ItemInfo.h"
#include "platform/Crt.h"
#include "core/ItemRef.h"

// The slot value table starts as zeros, so until an item file is loaded the sums SumSlotValues
// takes from it come out as 0.
CItemManager g_ItemManager;

namespace {

// Both ends are inclusive: {8610000, 8689999} holds 8689999 but not 8690000.
struct Range {
    int32_t lo, hi;
};

bool InAny(int32_t id, std::initializer_list<Range> ranges) {
    for (const Range& r : ranges)
        if (id >= r.lo && id <= r.hi) return true;
    return false;
}

// Both ranges dispatch to category 1 and share its record layout, so the getters can only leave
// them out by testing the id, not the category or the record type.
bool InSetA(int32_t id) { return InAny(id, {{7991011, 7992255}, {17991011, 17992255}}); }
// This is only the upper part of category 14. Ids 8910000 to 8999999 of the same category pass the
// getters that refuse this set.
bool InSetB(int32_t id) { return id >= 9610001 && id <= 9699999; }
bool InSetC(int32_t id) { return id >= 17930000 && id <= 17939999; }
bool IsId7510000Or7519999(int32_t id) { return id == 7510000 || id == 7519999; }
// A run-time test is needed beside the compile-time field checks because one record type can serve
// several categories: ItemRec9010000 is used by 16, 17 and 26.
bool InCats(int cat, std::initializer_list<int> cats) {
    for (int c : cats)
        if (c == cat) return true;
    return false;
}

// Linear scan in array order, so with duplicate ids the first record wins. The result points into
// the array itself and holds only as long as the array is not refilled or resized.
template <class R>
const R* FirstWithId(const CGrowArray<R>& arr, int32_t id) {
    for (const R& r : arr)
        if (r.id == id) return &r;
    return nullptr;
}

// The record of id in category cat, by that category's finder rules.
template <class R>
const R* FindInCategory(const CGrowArray<R>& arr, int cat, int32_t id) {
    // The range test comes before the scan, so a record whose id lies outside its category's
    // accepted ranges cannot be found even if the array contains it.
    if (id <= 0 || !CItemManager::Accepts(cat, id)) return nullptr;
    return FirstWithId(arr, id);
}

// Pet records need their own branch in several getters: their name is used directly where the
// others hold it in name.s, and some of their fields are answered with fixed values.
template <class R>
constexpr bool kIsPet = std::is_same_v<R, PetItemRec>;

}  // namespace

// Maps an id to the number of its record array, with 0 meaning no category. These ranges are not
// the same as those of Accepts: 8099999 gives category 1 here but its finder refuses it, so the
// generic queries return their default for it.
int CItemManager::DispatchCategory(int32_t id) {
    if (id < 0) return 0;
    if (InAny(id, {{8010000, 8099999}, {9300000, 9399999}, {7930000, 7939999}, {7940000, 7949999},
                   {7991011, 7992255}, {8000001, 8004999}, {8005000, 8009999}, {8100000, 8109999},
                   {18010000, 18089999}, {7910000, 7929999}, {17930000, 17949999}, {17991011, 17992255},
                   {17950000, 17959999}}))
        return 1;
    if (InAny(id, {{6800001, 6999999}})) return 2;
    if (InAny(id, {{8110000, 8209999}, {18110000, 18209999}})) return 3;
    if (InAny(id, {{9510000, 9609999}})) return 4;
    if (InAny(id, {{8210000, 8309999}})) return 5;
    if (InAny(id, {{8310000, 8409999}})) return 6;
    if (InAny(id, {{8410000, 8509999}})) return 7;
    if (InAny(id, {{8610000, 8689999}, {8699001, 8699999}})) return 8;
    if (InAny(id, {{8710000, 8799999}})) return 9;
    if (InAny(id, {{9410000, 9509999}})) return 10;
    if (InAny(id, {{8800000, 8909999}})) return 11;
    if (InAny(id, {{1200000, 1299999}})) return 12;
    if (InAny(id, {{1100000, 1199999}})) return 13;
    if (InAny(id, {{8910000, 8999999}, {9610001, 9699999}})) return 14;
    if (InAny(id, {{8510000, 8609999}})) return 15;
    if (InAny(id, {{9110000, 9209999}})) return 16;
    if (InAny(id, {{9010000, 9109999}})) return 17;
    if (InAny(id, {{7810000, 7909999}})) return 18;
    if (InAny(id, {{7510000, 7519999}})) return 19;
    // Must stay ahead of category 21, whose range 9210000 to 9299999 contains this one. Tested the
    // other way round, 9220011 would be looked up among the pets.
    if (InAny(id, {{9220011, 9229999}})) return 20;
    if (InAny(id, {{9210000, 9299999}})) return 21;
    if (InAny(id, {{7300001, 7399999}})) return 22;
    if (InAny(id, {{7520000, 7529999}})) return 23;
    if (InAny(id, {{7410000, 7419999}})) return 24;
    if (InAny(id, {{7200000, 7299999}})) return 25;
    if (InAny(id, {{9000001, 9000099}})) return 26;
    if (InAny(id, {{7530001, 7530999}})) return 27;
    return 0;
}

// Gives the ranges each finder searches, independent of DispatchCategory. Some ids pass for two
// categories: 9300000 is accepted by 1 and 24, and 9000001 by 14 and 26, so a match here does not
// tell which category the generic queries use.
bool CItemManager::Accepts(int cat, int32_t id) {
    switch (cat) {
        case 1:
            return InAny(id, {{8010000, 8099998}, {9300000, 9399998}, {7930000, 7939998}, {7940000, 7949998},
                              {7991011, 7992255}, {8000001, 8009999}, {8100000, 8109999}, {18010000, 18089999},
                              {7910000, 7929999}, {17930000, 17959999}, {17991011, 17992255}});
        case 2: return InAny(id, {{6800000, 6999998}});
        // Categories 1 and 3 each have a second block 10000000 higher, so 8110000 and 18110000 are
        // searched in the same array.
        case 3: return InAny(id, {{8110000, 8209999}, {18110000, 18209999}});
        case 4: return InAny(id, {{9510000, 9609999}});
        case 5: return InAny(id, {{8210000, 8309999}});
        case 6: return InAny(id, {{8310000, 8409999}});
        case 7: return InAny(id, {{8410000, 8509999}});
        case 8: return InAny(id, {{8610000, 8709999}});
        case 9: return InAny(id, {{8710000, 8799998}});
        case 10: return InAny(id, {{9410000, 9509999}});
        case 11: return InAny(id, {{8800000, 8909999}});
        case 12: return InAny(id, {{1200000, 1299998}});
        case 13: return InAny(id, {{1100000, 1199998}});
        case 14: return InAny(id, {{8910000, 9009999}, {9610001, 9699998}});
        case 15: return InAny(id, {{8510000, 8609999}});
        case 16: return InAny(id, {{9110000, 9209999}});
        case 17: return InAny(id, {{9010000, 9109999}});
        case 18: return InAny(id, {{7810000, 7909998}});
        case 19: return InAny(id, {{7510000, 7519998}});
        case 20: return InAny(id, {{9220011, 9229998}});
        case 21: return InAny(id, {{9210001, 9309998}});
        case 22: return InAny(id, {{7300001, 7399998}});
        case 23: return InAny(id, {{7520000, 7529998}});
        case 24: return InAny(id, {{7410000, 7419998}, {9300000, 9399998}});
        case 25: return InAny(id, {{7200000, 7299998}});
        case 26: return InAny(id, {{9000001, 9000098}});
        case 27: return InAny(id, {{7530001, 7530998}});
        default: return false;
    }
}

// Each finder goes straight to its own array without DispatchCategory. FindItem6800000(6800000)
// can therefore return a record while GetName(6800000) gives null, because the dispatch range of
// category 2 starts at 6800001.
#define VD_FINDER(NAME, TYPE, CAT, ARR) \
    const TYPE* CItemManager::NAME(int32_t id) const { return FindInCategory(ARR, CAT, id); }
VD_FINDER(FindItem, ItemRec8010000, 1, m_Items.cat1)
VD_FINDER(FindItem6800000, ItemRec6800000, 2, m_Items.cat2)
VD_FINDER(FindItem8110000, ItemRec8110000, 3, m_Items.cat3)
VD_FINDER(FindItem9510000, ItemRec9510000, 4, m_Items.cat4)
VD_FINDER(FindItem8210000, ItemRec8210000, 5, m_Items.cat5)
VD_FINDER(FindItem8310000, ItemRec8310000, 6, m_Items.cat6)
VD_FINDER(FindItem8410000, ItemRec8410000, 7, m_Items.cat7)
VD_FINDER(FindItem8610000, ItemRec8610000, 8, m_Items.cat8)
VD_FINDER(FindItem8710000, ItemRec8710000, 9, m_Items.cat9)
VD_FINDER(FindItem9410000, ItemRec8710000, 10, m_Items.cat10)
VD_FINDER(FindItem8800000, ItemRec8800000, 11, m_Items.cat11)
VD_FINDER(FindItem1200000, ItemRec8800000, 12, m_Items.cat12)
VD_FINDER(FindItem1100000, ItemRec1100000, 13, m_Items.cat13)
VD_FINDER(FindItem8910000, ItemRec8910000, 14, m_Items.cat14)
VD_FINDER(FindItem8510000, ItemRec8510000, 15, m_Items.cat15)
VD_FINDER(FindItem9110000, ItemRec9010000, 16, m_Items.cat16)
VD_FINDER(FindItem9010000, ItemRec9010000, 17, m_Items.cat17)
VD_FINDER(FindItem7810000, ItemRec8800000, 18, m_Items.cat18)
VD_FINDER(FindItem7510000, ItemRec7510000, 19, m_Items.cat19)
VD_FINDER(FindItem9220011, ItemRec9220011, 20, m_Items.cat20)
VD_FINDER(FindItem9210000, PetItemRec, 21, m_PetItems)
VD_FINDER(FindItem7300001, ItemRec7300001, 22, m_Items.cat22)
VD_FINDER(FindItem7520000, ItemRec7520000, 23, m_Items.cat23)
VD_FINDER(FindItem7410000, ItemRec7410000, 24, m_Items.cat24)
VD_FINDER(FindItem7200000, ItemRec7200000, 25, m_Items.cat25)
VD_FINDER(FindItem9000001, ItemRec9010000, 26, m_Items.cat26)
VD_FINDER(FindItem7530001, ItemRec7530001, 27, m_Items.cat27)
#undef VD_FINDER

namespace {

// Runs fn(record, category) on the record that the dispatch ranges give for id; def when the
// id is in no category or its record is missing.
template <class Def, class Fn>
Def WithRecord(const CItemManager& m, int32_t id, Def def, Fn&& fn) {
    // Dispatch chooses the array, then FindInCategory applies the stricter finder ranges. Id
    // 8699000 already stops here with category 0, while 8799999 gets category 9 and is then
    // refused by Accepts.
    const int cat = CItemManager::DispatchCategory(id);
    if (cat == 0) return def;
    Def result = def;
    // Visit passes a different array type for each category, so fn is compiled for every record
    // type. A lambda that reads a field not all layouts have must guard it with a requires check,
    // or the build fails.
    m.Visit(cat, [&](const auto& arr) {
        if (const auto* rec = FindInCategory(arr, cat, id)) result = fn(*rec, cat);
    });
    return result;
}

}  // namespace

// Null means the id has no category or no record, which GetStackLimit uses as its test for an
// existing item.
const char16_t* CItemManager::GetName(int32_t id) const {
    // The result type is spelled out because it would otherwise be deduced from nullptr as
    // std::nullptr_t, which cannot hold the name pointer.
    return WithRecord<const char16_t*>(*this, id, nullptr, [](const auto& r, int) -> const char16_t* {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (kIsPet<R>) return r.name;
        else return r.name.s;
    });
}

// Returns the inventory page 1 to 5 for an id, or -1 for none. No record is looked up, so a page
// number does not prove that the item exists.
int CItemManager::GetInvenTab(int32_t id, int viewKind) const {
    if (id < 0) return -1;
    // For these view kinds the call has a side effect despite being const: it drops the global
    // held item and gives no page. A negative id has already returned by now and leaves the held
    // item alone.
    if (viewKind == 0 || (viewKind >= 6 && viewKind <= 9)) {
        if (g_HeldItem.nItemID > 0) g_HeldItem.Reset();
        return -1;
    }
    if (InAny(id, {{7410000, 7419998}, {7910000, 7929999}, {7930000, 7939998}, {7940000, 7949998},
                   {7991011, 7992255}, {8000001, 8004998}, {8005000, 8009998}, {8010000, 8099998},
                   {8100000, 8109998}, {8110000, 8209998}, {9300000, 9399998}, {9510000, 9609998},
                   {17930000, 17949999}, {17950000, 17959999}, {17991011, 17992255}, {18010000, 18089999},
                   {18110000, 18209999}}))
        return 1;
    if (InAny(id, {{6800000, 6999998}, {7200000, 7299999}, {7300001, 7399999}, {7510000, 7519998},
                   {7520000, 7529999}, {7530001, 7530999}, {8210000, 8309998}, {8310000, 8409998},
                   {8410000, 8509998}, {8510000, 8609998}, {8610000, 8689998}, {8699001, 8699999},
                   {8710000, 8799998}, {9010000, 9109998}, {9110000, 9209998}, {9410000, 9509998}}))
        return 2;
    if (InAny(id, {{1100001, 1199998}, {1200001, 1299998}, {8800001, 8909998}})) return 3;
    if (InAny(id, {{8910001, 8999998}})) return 4;
    if (InAny(id, {{7810000, 7909998}, {9210000, 9299998}})) return 5;
    return -1;
}

namespace {
// Categories whose layouts carry no closing flag or class code the getters read.
bool NotServedClassGetters(int32_t id, int cat, bool withSetC) {
    // Besides the categories, two id sets are refused whatever their records contain. Set C is
    // optional: the closing flag and class code 7 tests refuse 17930000 to 17939999, while the
    // code 6, code 3 to 5 and class group queries serve it.
    return InSetA(id) || InSetB(id) || (withSetC && InSetC(id)) || InCats(cat, {2, 16, 17, 26});
}
}  // namespace

bool CItemManager::IsClosingFlagSet(int32_t id) const {
    return WithRecord(*this, id, false, [id](const auto& r, int cat) {
        // Decided per record type at compile time: layouts without the field take the else branch
        // and never compile the read. The remaining getters use the same pattern.
        if constexpr (requires { r.closingFlag; }) {
            if (NotServedClassGetters(id, cat, true)) return false;
            return r.closingFlag == 1;
        } else {
            return false;
        }
    });
}

bool CItemManager::IsClassCode7(int32_t id) const {
    return WithRecord(*this, id, false, [id](const auto& r, int cat) {
        if constexpr (requires { r.classCode; }) {
            if (NotServedClassGetters(id, cat, true)) return false;
            return r.classCode == 7;
        } else {
            return false;
        }
    });
}

bool CItemManager::IsClassCode6(int32_t id) const {
    return WithRecord(*this, id, false, [id](const auto& r, int cat) {
        if constexpr (requires { r.classCode; }) {
            if (NotServedClassGetters(id, cat, false)) return false;
            return r.classCode == 6;
        } else {
            return false;
        }
    });
}

bool CItemManager::IsClassCode3To5(int32_t id) const {
    return WithRecord(*this, id, false, [id](const auto& r, int cat) {
        if constexpr (requires { r.classCode; }) {
            if (NotServedClassGetters(id, cat, false)) return false;
            return r.classCode >= 3 && r.classCode <= 5;
        } else {
            return false;
        }
    });
}

// Three kinds of answer must be kept apart: 0 for no record, no class code or a refused id, -1 for
// a record whose code is outside 3 to 5, and 3 or 5 for the group. Code 4 gives 3.
int CItemManager::GetClassGroup(int32_t id) const {
    return WithRecord(*this, id, 0, [id](const auto& r, int cat) {
        if constexpr (requires { r.classCode; }) {
            if (NotServedClassGetters(id, cat, false)) return 0;
            if (r.classCode == 3 || r.classCode == 4) return 3;
            if (r.classCode == 5) return 5;
            return -1;
        } else {
            return 0;
        }
    });
}

// Despite the Is prefix it returns the item's name when the class code is 1 or 2, and null
// otherwise, so callers can test it and show it in one step.
const char16_t* CItemManager::IsClassCode1Or2(int32_t id) const {
    return WithRecord<const char16_t*>(*this, id, nullptr, [id](const auto& r, int cat) -> const char16_t* {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (requires { r.classCode; }) {
            // Set B and categories 16, 17 and 26 are not refused here, unlike in the other class
            // code tests.
            if (InSetA(id) || cat == 2 || IsId7510000Or7519999(id)) return nullptr;
            if (r.classCode != 1 && r.classCode != 2) return nullptr;
            if constexpr (kIsPet<R>) return r.name;
            else return r.name.s;
        } else {
            return nullptr;
        }
    });
}

int CItemManager::GetClassValueKind(int32_t id) const {
    return WithRecord(*this, id, 0, [id](const auto& r, int cat) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (requires { r.classCode; r.classValue; }) {
            if (InSetA(id) || InSetB(id) || cat == 2 || IsId7510000Or7519999(id)) return 0;
            // Pet records are judged by the class code alone. Other records also need a non-zero
            // class value, so code 1 with value 0 gives 0 there but 1 for a pet.
            if constexpr (kIsPet<R>) {
                return r.classCode == 1 ? 1 : r.classCode == 2 ? 2 : 0;
            } else {
                if (r.classCode == 1 && r.classValue != 0) return 1;
                if (r.classCode == 2 && r.classValue != 0) return 2;
                return 0;
            }
        } else {
            return 0;
        }
    });
}

int32_t CItemManager::GetClassValue(int32_t id) const {
    return WithRecord<int32_t>(*this, id, 0, [](const auto& r, int cat) -> int32_t {
        using R = std::remove_cvref_t<decltype(r)>;
        // A pet always gives 0 here, even when GetClassValueKind reports kind 1 or 2 for it.
        if constexpr (kIsPet<R>) return 0;
        else if constexpr (requires { r.classValue; }) return cat == 2 ? 0 : r.classValue;
        else return 0;
    });
}

// The default is -1 rather than 0, so an index value of 0 in a record stays distinct from no
// answer.
int32_t CItemManager::GetIndexValue(int32_t id) const {
    return WithRecord<int32_t>(*this, id, -1, [id](const auto& r, int cat) -> int32_t {
        if constexpr (requires { r.indexValue; }) {
            if (InSetA(id) || InSetB(id) || InCats(cat, {2, 21, 26}) || IsId7510000Or7519999(id)) return -1;
            return r.indexValue;
        } else {
            return -1;
        }
    });
}

bool CItemManager::IsClassFlagSet(int32_t id) const {
    return WithRecord(*this, id, false, [id](const auto& r, int cat) {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (kIsPet<R>) {
            return false;
        } else if constexpr (requires { r.classFlag; }) {
            // These refusals apply to this query only. IsTradable reads the same field without
            // them, so the two can disagree for one id.
            if (InSetB(id) || InCats(cat, {22, 24, 26}) || id == 6999999 || IsId7510000Or7519999(id)) return false;
            return r.classFlag == 1;
        } else {
            return false;
        }
    });
}

int CItemManager::GetLevel(int32_t id) const {
    return WithRecord(*this, id, 0, [](const auto& r, int cat) {
        if constexpr (requires { r.level; }) {
            // The category list narrows the result further than the layout does: a record with a
            // level field in any other category still reports 0.
            return InCats(cat, {1, 3, 4, 5, 6, 7}) ? static_cast<int>(r.level) : 0;
        } else {
            return 0;
        }
    });
}

int CItemManager::GetSexLimit(int32_t id) const {
    return WithRecord(*this, id, 0, [id](const auto& r, int cat) {
        using R = std::remove_cvref_t<decltype(r)>;
        // Tested before the field is read because the category 1 layout is shared by set A, which
        // is to report no limit whatever its records hold.
        if (InSetA(id) || InCats(cat, {2, 13, 19, 21, 22, 24, 26})) return 0;
        if constexpr (!kIsPet<R> && requires { r.sexLimit; }) return static_cast<int>(r.sexLimit);
        else return 0;  // categories 20, 23, 25 and 27 have no sex limit
    });
}

int32_t CItemManager::GetOptionValue(int32_t id) const {
    return WithRecord<int32_t>(*this, id, -1, [](const auto& r, int cat) -> int32_t {
        if constexpr (requires { r.optionValue; r.optionSwitch; }) {
            if (InCats(cat, {21, 26})) return -1;
            // The stored value counts only while its switch is non-zero. A record with value 50
            // and switch 0 gives -1, the same as a missing record.
            return r.optionSwitch != 0 ? r.optionValue : -1;
        } else {
            return -1;
        }
    });
}

// The field is read without a requires check, so every record type other than the pet one must
// have extraValue for this to compile. An existing pet gives a fixed 1, a missing record 0.
int32_t CItemManager::GetExtraValue(int32_t id) const {
    return WithRecord<int32_t>(*this, id, 0, [](const auto& r, int) -> int32_t {
        using R = std::remove_cvref_t<decltype(r)>;
        if constexpr (kIsPet<R>) return 1;
        else return r.extraValue;
    });
}

int32_t CItemManager::GetBaseValue(int32_t id) const {
    return WithRecord<int32_t>(*this, id, 0, [id](const auto& r, int cat) -> int32_t {
        if constexpr (requires { r.baseValue; }) {
            // Set A falls inside category 1 and has to be refused separately. GetGroupId reads the
            // same field through the finders without this refusal, so it can return a value for
            // 7991011 where this gives 0.
            if (InSetA(id) || !InCats(cat, {1, 3})) return 0;
            return r.baseValue;
        } else {
            return 0;
        }
    });
}

int32_t CItemManager::GetGroupId(int32_t id) const {
    if (const ItemRec8010000* r = FindItem(id)) return r->baseValue;
    if (const ItemRec8110000* r = FindItem8110000(id)) return r->baseValue;
    return 0;
}

bool CItemManager::IsTradable(int32_t id) const {
    return WithRecord(*this, id, false, [](const auto& r, int) {
        // The value after the restriction code: named classFlag where the layout names it, the
        // unnamed 16-bit field that takes its place in layouts L14 and L18.
        if constexpr (requires { r.classFlag; }) return r.classFlag == 1;
        else if constexpr (requires { r.w8; r.classCode; }) return r.w8 == 1;
        else if constexpr (requires { r.w7; r.classCode; }) return r.w7 == 1;
        else return false;
    });
}

// The three finders accept ranges that do not overlap, so at most one can match and their order
// affects only the cost.
int CItemManager::GetJob(int32_t id) const {
    if (id < 0) return 0;
    if (const ItemRec8110000* r = FindItem8110000(id)) return r->b1;
    if (const ItemRec9510000* r = FindItem9510000(id)) return r->b1;
    if (const ItemRec8010000* r = FindItem(id)) return r->b1;
    return 0;
}

int GetItemJob(int32_t itemId) { return g_ItemManager.GetJob(itemId); }

int CItemManager::GetStackLimit(int32_t id) const {
    if (!GetName(id)) return 0;
    // View kind 1 is passed because 0 and 6 to 9 would clear the held item and return no page.
    const int tab = GetInvenTab(id, 1);
    if (tab == 3 && id >= 8880011 && id <= 8880599) return 1000;
    // An item on page 1 or 2, or with a record but no page, holds one piece per slot. Id 9610001
    // is such a case: it can have a name, yet GetInvenTab gives -1 for it.
    return tab >= 3 && tab <= 5 ? 100 : 1;
}

uint32_t CItemManager::GetMaxDurability(int32_t id) const {
    const ItemRec8510000* r = FindItem8510000(id);
    return r ? r->d1[0] : 0;
}

int CItemManager::GetCollectorLock(int32_t id) const {
    const PetItemRec* r = FindItem9210000(id);
    return r ? r->collectorLock : -1;
}

namespace {

// The option bytes weigh as signed values: a byte of 128 or more adds nothing.
int SignedOption(const _ITEM_INFO& item, int i) { return static_cast<int8_t>(item.abyState2[i]); }

}  // namespace

// Adds up the option bytes of one item, each multiplied by a weight. The id range chooses how many
// bytes count and which table column supplies the weights; an id outside all the ranges gives 0.
int32_t CItemManager::SumSlotValues(const _ITEM_INFO& item) const {
    const int32_t id = item.nItemID;
    // Byte 0 takes the last row and byte 9 the first. With byte 0 at 3, byte 9 at 2 and the rest
    // 0, the sum is 3 times row 9 plus 2 times row 0. The sum is kept unsigned so that an overflow
    // wraps instead of being undefined.
    auto tenSlots = [&](int col) {
        uint32_t sum = 0;
        for (int i = 0; i < 10; ++i)
            if (SignedOption(item, i) > 0) sum += static_cast<uint32_t>(SignedOption(item, i)) * static_cast<uint32_t>(m_anSlotValue[9 - i][col]);
        return static_cast<int32_t>(sum);
    };
    // Same reversal over the first five bytes, using rows 4 down to 0. Bytes 5 to 9 are ignored
    // for these ids.
    auto fiveSlots = [&](int col) {
        uint32_t sum = 0;
        for (int i = 0; i < 5; ++i)
            if (SignedOption(item, i) > 0) sum += static_cast<uint32_t>(SignedOption(item, i)) * static_cast<uint32_t>(m_anSlotValue[4 - i][col]);
        return static_cast<int32_t>(sum);
    };
    // The excluded ranges also dispatch to category 1: 8000001 to 8009999 must reach the column 3
    // case further down, and set A must fall through to 0.
    if (DispatchCategory(id) == 1 && !InAny(id, {{7991011, 7992255}, {8000001, 8009999}, {17991011, 17992255}}))
        return tenSlots(0);
    if (InAny(id, {{8110000, 8209999}, {18110000, 18209999}})) return tenSlots(1);
    if (InAny(id, {{9510000, 9609999}})) return tenSlots(1);
    if (InAny(id, {{8310000, 8409999}, {8210000, 8309999}, {7520000, 7529999}})) return fiveSlots(2);
    // This range does not use the slot table: the five bytes weigh 5, 4, 3, 2 and 1. Bytes 2, 0,
    // 1, 0, 0 give 2 * 5 + 1 * 3 = 13.
    if (InAny(id, {{7510000, 7519999}})) {
        uint32_t w = 0;
        for (int i = 0; i < 5; ++i)
            if (SignedOption(item, i) > 0) w += static_cast<uint32_t>(SignedOption(item, i)) * static_cast<uint32_t>(5 - i);
        static constexpr int32_t kWeights[11] = {0, 8, 3, 3, 1, 200, 15, 15, 240, 80, 1};
        if (const ItemRec7510000* rec = FindItem7510000(id)) {
            const int k = rec->weightIndex;
            // The record's weight index scales the sum: 13 with index 1 becomes 13 * 8 = 104, and
            // index 0 makes it 0. For indexes 5 to 8, or without a record, the sum stays as it is.
            if (k <= 4 || k == 9 || k == 10) w *= static_cast<uint32_t>(kWeights[k]);
        }
        return static_cast<int32_t>(w);
    }
    if (InAny(id, {{8000001, 8004999}, {8005000, 8009999}})) return tenSlots(3);
    if (InAny(id, {{7410000, 7419999}})) return tenSlots(0);
    return 0;
}

void CItemManager::FillBaseValue(_ITEM_INFO& item) const {
    // The bounds equal those category 11 accepts, so other ids leave early without a scan.
    if (item.nItemID < 8800000 || item.nItemID > 8909999) return;
    const ItemRec8800000* rec = FindItem8800000(item.nItemID);
    // Only a value below 1 is replaced, so an item that already carries a positive nState4 keeps
    // it and a repeated call does not refill it.
    if (rec && item.nState4 < 1) item.nState4 = rec->baseValue;
}

// Stores the five parts of the packed value in the pet's shared record, so the change shows for
// every later lookup of that pet id. An unknown id is ignored.
void CItemManager::SetPetTime(int32_t packed, int32_t petId) {
    const PetItemRec* found = FindItem9210000(petId);
    if (!found) return;
    // The finder returns a const pointer, so its offset from the start of the array is used to
    // reach the same element for writing. This relies on the category 21 finder searching
    // m_PetItems itself.
    PetItemRec* rec = &m_PetItems[static_cast<int32_t>(found - m_PetItems.begin())];
    SplitPetTime(packed, rec->petTime);
}

// For example 210139460 splits into 25, 3, 15, 10 and 4. The first part keeps the sign and runs
// from -256 to 255; the next three run from 0 to 63 and the last from 0 to 31.
void CItemManager::SplitPetTime(int32_t packed, int32_t out[5]) {
    out[0] = packed >> 23;
    out[1] = (packed >> 17) & 0x3F;
    out[2] = (packed >> 11) & 0x3F;
    out[3] = (packed >> 5) & 0x3F;
    out[4] = packed & 0x1F;
}

namespace {
template <class R>
void ListGroup(const CGrowArray<R>& arr, const R* rec, bool ownOnly, CGrowArray<R>& out) {
    // A missing record adds nothing. The output array is never cleared here, so results are added
    // after whatever the caller left in it.
    if (!rec) return;
    if (ownOnly) {
        out.Append(*rec);
        return;
    }
    // The scan covers the whole array in its order and includes the requested record itself.
    // Records that list only themselves when asked for directly still appear here when another
    // member of their group is requested.
    for (const R& r : arr)
        if (r.groupKey == rec->groupKey) out.Append(r);
}
}  // namespace

void CItemManager::ListGroup9510000(int32_t id, CGrowArray<ItemRec9510000>& out) const {
    if (id <= 0 || id < 9510000 || id > 9609999) return;
    // Ids 9511611 to 9511614 list only themselves; all others bring every record with the same
    // group key.
    ListGroup(m_Items.cat4, FindItem9510000(id), id >= 9511611 && id <= 9511614, out);
}

void CItemManager::ListGroup8610000(int32_t id, CGrowArray<ItemRec8610000>& out) const {
    // The upper bound is lower than the finder's 8709999, so 8699001 can have a record and still
    // lists nothing.
    if (id <= 0 || id < 8610000 || id > 8689999) return;
    ListGroup(m_Items.cat8, FindItem8610000(id), id >= 8611311 && id <= 8611314, out);
}

void CItemManager::ListGroup8410000(int32_t id, CGrowArray<ItemRec8410000>& out) const {
    if (id <= 0 || id < 8410000 || id > 8509999) return;
    ListGroup(m_Items.cat7, FindItem8410000(id), id == 8494011 || id == 8494012, out);
}

// Pure range test with no record lookup. Several ranges start at 1 instead of 0, so 8010000 is
// outside while 8040000 is inside.
bool CItemManager::IsInRangeSetA(int32_t id) {
    return InAny(id, {{7940000, 7949999}, {8010001, 8019999}, {8020001, 8029999}, {8030001, 8039999},
                      {8040000, 8049999}, {8050000, 8059999}, {8060000, 8069999}, {8080001, 8089999},
                      {8110000, 8119999}, {8120001, 8129999}, {8130001, 8139999}, {8160000, 8169999}});
}

bool CItemManager::IsInRangeSetB(int32_t id) {
    // The ranges starting at 18030011 and 18080101 are narrower at both ends than their
    // neighbours: 18030010 and 18039606 are both outside.
    return InAny(id, {{8070001, 8079999}, {8140000, 8149999}, {17940000, 17949999}, {18010000, 18019999},
                      {18020000, 18029999}, {18030011, 18039605}, {18040000, 18049999}, {18050000, 18059999},
                      {18060000, 18069999}, {18070000, 18079999}, {18080101, 18089605}, {18110000, 18209999},
                      {18140000, 18149999}});
}

// Returns a pointer into the loaded sayings, which the caller must not keep past a reload, or null
// when the say number, situation or variant is out of range.
const std::u16string* CItemManager::GetPetSay(int sayNumber, int situation, int variant, int textIndex) const {
    if (!m_PetSay.InRange(sayNumber) || situation < 0 || situation >= kPetSaySituations || variant < 0 || variant > 1)
        return nullptr;
    // The lists are stored in pairs, two variants per situation: situation 3 with variant 1 reads
    // list 7.
    const auto& list = m_PetSay[sayNumber].lists[2 * situation + variant];
    // Must come before the random pick, which would otherwise divide by zero on an empty list.
    if (list.GetCount() == 0) return nullptr;
    // An index outside the list, such as -1, asks for a random text instead of failing.
    if (!list.InRange(textIndex)) textIndex = plat::Rand() % list.GetCount();
    return &list[textIndex];
}
