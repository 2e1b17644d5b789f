// The item page messages: 100 carries the equipment, the five inventory pages, the pet values
// and the money at once; 102-106 each refresh one page of 72 slots.
#include "game/MyInfoState.h"

#include <algorithm>
#include <cstring>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "game/MyInfoStatePagesColumns.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "stage/MyStage.h"
#include "ui/GameLookups.h"

namespace {

using F = ItemField;
// Unpacks the item page messages into the equipment and inventory arrays. Each message stores its
// data by column, one field for all the slots and then the next, so tables of offsets and sizes
// drive the copying and compile-time checks hold them inside the message. Page 5 differs because
// the item id decides which columns a slot takes, and it runs through two passes after its ids are
// stored. The single-page messages end with AfterItemPage, and message 100 ends with one quest
// refresh after all its parts are in. The handlers do nothing before m_bLoaded is set.
constexpr int kSlots = MyInfoState::kInvenSlots;
constexpr int kEquip = MyInfoState::kEquipSlots;

// Message 102, page 1.
constexpr ItemColumn kPage1Of102[] = {
    {12, 4, F::ItemID},    {300, 1, F::State1},   {372, 10, F::State2},   {1092, 2, F::Percent},
    {1236, 1, F::Flag},    {1308, 4, F::Date},    {1596, 2, F::State5},   {1740, 20, F::State3},
    {3180, 4, F::State10a}, {3468, 4, F::State10b}, {3756, 4, F::State10c}, {4044, 4, F::State10d},
    {4332, 4, F::State10e}, {4620, 20, F::State11First}, {6060, 4, F::State11Sixth}, {6348, 4, F::State11Seventh},
};
// Message 103, page 2.
constexpr ItemColumn kPage2Of103[] = {
    {12, 4, F::ItemID},    {300, 1, F::State1},   {372, 10, F::State2},   {1092, 2, F::Percent},
    {1236, 1, F::Flag},    {1308, 2, F::State5},  {1452, 20, F::State3},  {2892, 4, F::Date},
    {3180, 4, F::State10a}, {3468, 4, F::State10b}, {3756, 4, F::State10c}, {4044, 4, F::State10d},
    {4332, 4, F::State10e}, {4620, 20, F::State11First}, {6060, 4, F::State11Sixth},
};
// Message 104, page 3; the byte pair at 1092 is the ammunition place.
constexpr ItemColumn kPage3Of104[] = {
    {12, 4, F::ItemID}, {300, 2, F::Count},  {444, 4, F::State4},         {732, 1, F::Flag},
    {804, 4, F::Date},  {1094, 2, F::State5}, {1240, 4, F::State11Sixth},
};
// The slot byte follows the page byte at 1093, so the next column starts at 1094.
constexpr uint32_t kAmmoPlaceOf104 = 1092;
// Message 105, page 4.
constexpr ItemColumn kPage4Of105[] = {
    {12, 4, F::ItemID}, {300, 2, F::Count}, {444, 1, F::Flag}, {516, 4, F::Date}, {804, 2, F::State5},
    {948, 4, F::State11Sixth},
};
// Message 106, page 5.
constexpr Page5Columns kPage5Of106 = {12,   300,  1740, 1812, 2100, 2388, 2676, 3468,
                                      3756, 2964, 3108, 3396, {3900, 4188, 4476}, 4764};

// Message 100: the equipment slots, then pages 1-5.
constexpr ItemColumn kEquipOf100[] = {
    {12, 4, F::ItemID},      {112, 1, F::State1},     {137, 10, F::State2},     {388, 2, F::Percent},
    {438, 2, F::State5},     {488, 20, F::State3},    {988, 20, F::State11First}, {17776, 4, F::State10a},
    {17876, 4, F::State10b}, {19128, 4, F::State10c}, {19228, 4, F::State10d},  {19328, 4, F::State10e},
    {21156, 4, F::State11Sixth}, {22700, 4, F::State11Seventh},
};
// The columns do not lie in one block: those from 17976 on follow the data of the other pages, so
// a new offset cannot be worked out from its neighbour in the list.
constexpr ItemColumn kPage1Of100[] = {
    {1636, 4, F::ItemID},    {1924, 1, F::State1},    {1996, 10, F::State2},     {2716, 2, F::Percent},
    {2860, 1, F::Flag},      {2932, 4, F::Date},      {3220, 2, F::State5},      {3364, 20, F::State3},
    {4804, 20, F::State11First}, {17976, 4, F::State10a}, {18264, 4, F::State10b}, {19428, 4, F::State10c},
    {19716, 4, F::State10d}, {20004, 4, F::State10e}, {21256, 4, F::State11Sixth}, {22800, 4, F::State11Seventh},
};
constexpr ItemColumn kPage2Of100[] = {
    {6244, 4, F::ItemID},    {6532, 1, F::State1},    {6604, 10, F::State2},     {7324, 2, F::Percent},
    {7468, 1, F::Flag},      {7540, 2, F::State5},    {7684, 20, F::State3},     {9124, 4, F::Date},
    {9412, 20, F::State11First}, {18552, 4, F::State10a}, {18840, 4, F::State10b}, {20292, 4, F::State10c},
    {20580, 4, F::State10d}, {20868, 4, F::State10e}, {21544, 4, F::State11Sixth},
};
constexpr ItemColumn kPage3Of100[] = {
    {10852, 4, F::ItemID}, {11140, 2, F::Count},  {11284, 4, F::State4},       {11572, 1, F::Flag},
    {11644, 2, F::State5}, {11788, 4, F::Date},   {21832, 4, F::State11Sixth},
};
constexpr ItemColumn kPage4Of100[] = {
    {12076, 4, F::ItemID}, {12364, 2, F::Count}, {12508, 1, F::Flag}, {12580, 4, F::Date}, {12868, 2, F::State5},
    {22120, 4, F::State11Sixth},
};
// The fields must be given in the order Page5Columns declares them, which is not the order of the
// offsets.
constexpr Page5Columns kPage5Of100 = {13012, 13300, 14740, 14812, 15100, 15388, 15676, 15964,
                                      16252, 16396, 16540, 16828, {16900, 17188, 17476}, 22408};
// Equipment dates kept in single fields (slots 10 and 15 come with the pet values).
struct EquipDate {
    int slot;
    uint32_t offset;
};
constexpr EquipDate kEquipDatesOf100[] = {{0, 1592},  {1, 1632},  {2, 1620},  {3, 1624},  {4, 1604}, {6, 1608},
                                          {11, 1600}, {12, 1612}, {14, 1628}, {18, 1616}, {20, 22696}};
constexpr uint32_t kMoneyOf100 = 17764, kAmmoSlotOf100 = 17772;

// The elements of the columns of every layout lie inside their messages.
template <size_t N>
constexpr bool Inside(const ItemColumn (&columns)[N], int count, uint32_t size) {
    // Offsets below 12 are refused because the columns start behind the header. A column takes its
    // element size times the slot count: the ids of message 102 start at 12, take 72 * 4 bytes and
    // end at 300, where the next column begins.
    for (const ItemColumn& c : columns)
        if (c.offset < 12 || c.offset + static_cast<uint32_t>(c.size) * count > size) return false;
    return true;
}
constexpr bool Inside(const Page5Columns& c, uint32_t size) {
    const uint32_t ends[] = {c.itemId + 4 * kSlots,   c.name + 20 * kSlots,   c.byte1740 + kSlots,
                             c.value1812 + 4 * kSlots, c.value2100 + 4 * kSlots, c.value2388 + 4 * kSlots,
                             c.date + 4 * kSlots,     c.petValue + 4 * kSlots, c.state5 + 2 * kSlots,
                             c.count + 2 * kSlots,    c.state4 + 4 * kSlots,  c.flag + kSlots,
                             c.pageValue[0] + 4 * kSlots, c.pageValue[1] + 4 * kSlots, c.pageValue[2] + 4 * kSlots,
                             c.state11Sixth + 4 * kSlots};
    for (uint32_t e : ends)
        if (e > size) return false;
    return true;
}
// A wrong offset or size that would run past the end of a message stops the build here instead of
// reading foreign memory.
static_assert(Inside(kPage1Of102, kSlots, PKT_SC_102::kSize) && Inside(kPage2Of103, kSlots, PKT_SC_103::kSize) &&
              Inside(kPage3Of104, kSlots, PKT_SC_104::kSize) && Inside(kPage4Of105, kSlots, PKT_SC_105::kSize) &&
              Inside(kPage5Of106, PKT_SC_106::kSize));
static_assert(Inside(kEquipOf100, kEquip, PKT_SC_100::kSize) && Inside(kPage1Of100, kSlots, PKT_SC_100::kSize) &&
              Inside(kPage2Of100, kSlots, PKT_SC_100::kSize) && Inside(kPage3Of100, kSlots, PKT_SC_100::kSize) &&
              Inside(kPage4Of100, kSlots, PKT_SC_100::kSize) && Inside(kPage5Of100, PKT_SC_100::kSize));

template <typename T>
T At(const uint8_t* m, uint32_t offset) {
    // The bytes are copied and not read through a cast pointer, so the value may lie at any
    // alignment.
    T v;
    std::memcpy(&v, m + offset, sizeof v);
    return v;
}

template <size_t N>
void ApplyColumns(_ITEM_INFO* items, int count, const ItemColumn (&columns)[N], const uint8_t* m, size_t length) {
    for (int i = 0; i < count; ++i)
        for (const ItemColumn& c : columns) ApplyItemColumn(items[i], c, m, length, i);
}

// One pass of page 5's rules by item id. The first pass fills byState7 and anState8, the
// second byLevel and anState9.
struct Page5Pass {
    int32_t special;
    // Both bounds are exclusive, unlike the ranges used to find an item's page: 9210000 itself
    // gets no name.
    int32_t nameAbove, nameBelow;
    int32_t stackAbove, stackBelow;
    bool second;
};
constexpr Page5Pass kFirstPass = {7830031, 9210000, 9299999, 7810000, 7909999, false};
// Only the special id and the target fields differ from the first pass; the ranges are the same,
// which the zeroing in ApplyPage5Pass relies on.
constexpr Page5Pass kSecondPassOf106 = {7849011, 9210000, 9299999, 7810000, 7909999, true};
// The ranges are narrower than in the first pass, so 9215000 is handled as a named item there and
// not touched here.
constexpr Page5Pass kSecondPassOf100 = {7849011, 9230000, 9239999, 7841000, 7909999, true};

void ApplyPage5Pass(_ITEM_INFO& it, int i, const Page5Columns& c, const uint8_t* m, const Page5Pass& p,
                    bool zeroOthers) {
    const int32_t id = it.nItemID;
    const uint8_t byte = m[c.byte1740 + i];
    const int32_t v1812 = At<int32_t>(m, c.value1812 + 4 * i), v2100 = At<int32_t>(m, c.value2100 + 4 * i),
                  v2388 = At<int32_t>(m, c.value2388 + 4 * i);
    // Writes the byte and the three values to the fields of the current pass. The second pass
    // leaves anState9[1] alone, so the two passes do not use the same indexes.
    const auto group = [&](bool withFirst) {
        if (p.second) {
            it.byLevel = byte;
            if (withFirst) it.anState9[0] = v1812;
            it.anState9[2] = v2100;
            it.anState9[3] = v2388;
        } else {
            it.byState7 = byte;
            if (withFirst) it.anState8[0] = v1812;
            it.anState8[1] = v2100;
            it.anState8[2] = v2388;
        }
    };
    // Must be tested first, because 7830031 and 7849011 also lie inside the stack range. In
    // message 106, 7830031 takes this branch in the first pass and the stack branch in the second,
    // which adds nState4, flag and date. The first of the three values is left as it was.
    if (id == p.special) {
        it.sCount = At<int16_t>(m, c.count + 2 * i);
        group(false);
    } else if (id > p.nameAbove && id < p.nameBelow) {
        std::memcpy(it.abyState6, m + c.name + 20 * i, sizeof it.abyState6);
        // Named items do not stack, so their count is not read from the message.
        it.sCount = 1;
        group(true);
        it.byFlag = m[c.flag + i];
        it.nDate = At<int32_t>(m, c.date + 4 * i);
    } else if (id > p.stackAbove && id < p.stackBelow) {
        it.sCount = At<int16_t>(m, c.count + 2 * i);
        it.nState4 = At<int32_t>(m, c.state4 + 4 * i);
        it.byFlag = m[c.flag + i];
        it.nDate = At<int32_t>(m, c.date + 4 * i);
    } else if (zeroOthers) {
        // Used for message 106 only, where both passes share their ranges and an id missed by one
        // is missed by the other. With the narrower second pass of message 100 this would wipe the
        // count of 1 that 9215000 got in the first.
        it.sCount = 0;
        it.nState4 = 0;
        it.byFlag = 0;
    }
}

// A narrow pet name of 20 bytes in the client code page, at most 19 characters; one whose first
// byte is a blank is a single blank.
void StorePetName(char16_t (&out)[20], const uint8_t* m) {
    std::memset(out, 0, sizeof out);
    if (m[0] == ' ') {
        out[0] = u' ';
        return;
    }
    // The 21st byte stays 0 and ends a name that fills all 20 bytes.
    char narrow[21] = {};
    std::memcpy(narrow, m, 20);
    AnsiToWide(out, narrow, g_nCodePage, 20);
}

// A level of 0 becomes 1 and a level of 200 becomes 10.
uint8_t PetLevelPages(uint8_t level) { return std::clamp<uint8_t>(level, 1, 10); }

constexpr int kPetDialogPages = 18500, kPetSlotPages = 18511, kPetPage = 11;

void ShowPetSlot(int32_t itemId, int32_t index) {
    if (CGUIDialog* d = FindGameDialog(kPetDialogPages))
        if (CGUISlot* s = d->GetSlot(kPetSlotPages)) s->SetSlotEx(itemId, kPetPage, index, -1, false);
}

}  // namespace

void MyInfoState::ApplyItemPage1(const PKT_SC_102& r) {
    if (!m_bLoaded) return;
    ApplyColumns(m_aInven[0], kSlots, kPage1Of102, r.Data(), r.kSize);
    // Items 7991011 and 7992011 would let the stage check its item hints here, but nothing says
    // what a hint is or what the check changes, so no check is made.
    for (_ITEM_INFO& it : m_aInven[0]) it.sCount = 1;
    AfterItemPage(1, false);
}

void MyInfoState::ApplyItemPage2(const PKT_SC_103& r) {
    if (!m_bLoaded) return;
    ApplyColumns(m_aInven[1], kSlots, kPage2Of103, r.Data(), r.kSize);
    // Message 103 has no count column, so each slot gets 1, empty ones too. An empty slot is known
    // by its item id and not by its count.
    for (_ITEM_INFO& it : m_aInven[1]) it.sCount = 1;
    AfterItemPage(2, true);
}

void MyInfoState::ApplyItemPage3(const PKT_SC_104& r) {
    if (!m_bLoaded) return;
    ApplyColumns(m_aInven[2], kSlots, kPage3Of104, r.Data(), r.kSize);
    // Runs after the whole page is stored, so RefillQuickSlots works on the new items and counts.
    for (int s = 0; s < kSlots; ++s) {
        // The costume box opens the inventory with its preview box ticked.
        if (m_aInven[2][s].nItemID == 8846066) ShowInventoryForCostumeBox();
        RefillQuickSlots(s);
    }
    // The ammunition place: slot -1 (none) or a usable slot of page 3, as message 110 takes it.
    const int8_t page = r.Get<int8_t>(kAmmoPlaceOf104), slot = r.Get<int8_t>(kAmmoPlaceOf104 + 1);
    if ((slot == -1 && (page == 3 || page == -1)) || (page == 3 && slot >= 0 && slot < GetInvenSlotCount(3))) {
        // Page and slot change together or not at all, so a refused place cannot leave a mixed
        // pair.
        m_cAmmoPage = page;
        m_cAmmoSlot = slot;
    } else {
        g_Log.Write("message 104: ammunition place %d/%d is not a usable slot of page 3, kept %d/%d", page, slot,
                    m_cAmmoPage, m_cAmmoSlot);
    }
    AfterItemPage(3, false);
}

void MyInfoState::ApplyItemPage4(const PKT_SC_105& r) {
    if (!m_bLoaded) return;
    ApplyColumns(m_aInven[3], kSlots, kPage4Of105, r.Data(), r.kSize);
    AfterPage4();
    AfterItemPage(4, false);
}

void MyInfoState::ApplyItemPage5(const PKT_SC_106& r) {
    if (!m_bLoaded) return;
    const uint8_t* m = r.Data();
    // The flag selects the second pass of message 106 and lets unmatched ids have their count,
    // state and flag zeroed.
    ApplyPage5(m, kPage5Of106, true);
    ReselectPage5Item();
    AfterItemPage(5, false);
}

void MyInfoState::ApplyPage5(const uint8_t* m, const Page5Columns& c, bool fromPageMessage) {
    // The pet block is used as 72 int32 values, one for each slot of page 5; the assertion below
    // keeps the two sizes equal.
    int32_t* petValues = reinterpret_cast<int32_t*>(m_PetInfo.abyBlock);
    static_assert(sizeof m_PetInfo.abyBlock == sizeof(int32_t) * kSlots);
    for (int i = 0; i < kSlots; ++i) {
        _ITEM_INFO& it = m_aInven[4][i];
        // The ids must be in place before the passes, which choose their branch by nItemID.
        it.nItemID = At<int32_t>(m, c.itemId + 4 * i);
        it.sState5 = At<int16_t>(m, c.state5 + 2 * i);
        // Skips the first 20 bytes of the field, which page 5 does not fill, and writes the 4
        // bytes behind them.
        std::memcpy(reinterpret_cast<uint8_t*>(&it.i64State11) + 20, m + c.state11Sixth + 4 * i, 4);
        // Three values belong to each slot and lie side by side: slot 2 uses entries 6, 7 and 8.
        for (int k = 0; k < 3; ++k) m_anPageValue[3 * i + k] = At<int32_t>(m, c.pageValue[k] + 4 * i);
        std::memcpy(&petValues[i], m + c.petValue + 4 * i, 4);
    }
    const Page5Pass& second = fromPageMessage ? kSecondPassOf106 : kSecondPassOf100;
    for (int i = 0; i < kSlots; ++i) ApplyPage5Pass(m_aInven[4][i], i, c, m, kFirstPass, fromPageMessage);
    for (int i = 0; i < kSlots; ++i) ApplyPage5Pass(m_aInven[4][i], i, c, m, second, fromPageMessage);
}

void MyInfoState::ApplyAllItemPages(const PKT_SC_100& r) {
    if (!m_bLoaded) return;
    const uint8_t* m = r.Data();
    // The loop below adds the bonuses of each equipment slot again, so without this reset a second
    // message 100 would count them twice.
    std::fill(std::begin(m_anStatBonus), std::end(m_anStatBonus), 0);
    m_nJewelBonusA = m_nJewelBonusB = 0;
    // Read before the loop, because slot 10 uses it as a page 5 slot number and the other slots
    // test its sign.
    m_PetInfo.m_nPetValue4 = At<int32_t>(m, 1524);
    for (int a = 0; a < kEquip; ++a) {
        _ITEM_INFO& it = m_aEquip[a];
        for (const ItemColumn& c : kEquipOf100) ApplyItemColumn(it, c, m, r.kSize, a);
        AddJewelOptionBonus(it.nItemID, it.abyState2);
        AddSocketJewelBonus(it.anState10[0], it.anState10[1]);
        if (it.anState10[0] > 0) AddSocketStatBonus(it.anState10[0], it.anState10[1]);
        if (a == 15) {
            // With slot 15 empty the pet values of the earlier item stay in m_PetInfo2.
            if (it.nItemID > 0) {
                StorePetName(m_PetInfo2.szName, m + 1552);
                m_PetInfo2.m_byPet2Level = PetLevelPages(m[1572]);
                m_PetInfo2.m_nPet2Value2 = At<int32_t>(m, 1576);
                m_PetInfo2.m_nPet2Value3 = At<int32_t>(m, 1580);
                m_PetInfo2.nLevelValue = At<int32_t>(m, 1584);
                it.nDate = At<int32_t>(m, 1588);
            }
        } else if (a == 10) {
            if (it.nItemID > 0) {
                m_PetInfo.nMarker = At<int32_t>(m, 1528);
                StorePetName(m_PetInfo.szName, m + 1488);
                m_PetInfo.m_byPetLevel = PetLevelPages(m[1508]);
                m_PetInfo.m_nPetValue2 = At<int32_t>(m, 1512);
                m_PetInfo.m_nPetValue3 = At<int32_t>(m, 1516);
                m_PetInfo.anPlain[3] = At<int32_t>(m, 1520);
                m_PetInfo.nPlain2 = At<int32_t>(m, 1532);
                // The same four bytes serve as a pet value and as the date of slot 10, which is
                // why kEquipDatesOf100 has no row for it.
                it.nDate = At<int32_t>(m, 1532);
                for (int k = 0; k < 3; ++k) m_PetInfo.anPlain[k] = At<int32_t>(m, 1540 + 4 * k);
                const int32_t petSlot = m_PetInfo.m_nPetValue4;
                // Any value outside 0 to 71 would read beyond the id column of page 5.
                if (petSlot >= 0 && petSlot < kSlots) {
                    // Taken from the message because m_aInven[4] is filled only later, by
                    // ApplyPage5. Slot 3, for example, is read at 13012 + 12 = 13024.
                    m_PetInfo.m_nPetValue5 = At<int32_t>(m, kPage5Of100.itemId + 4 * petSlot);
                    if (m_PetInfo.m_nPetValue5 > 0) ShowPetSlot(m_PetInfo.m_nPetValue5, petSlot);
                }
            } else {
                // An empty slot 10 is marked by -1, yet the three plain values are still taken
                // from the message.
                m_PetInfo.nMarker = -1;
                for (int k = 0; k < 3; ++k) m_PetInfo.anPlain[k] = At<int32_t>(m, 1540 + 4 * k);
            }
        } else if (m_PetInfo.m_nPetValue4 < 0) {
            ShowPetSlot(0, 0);
        }
    }
    // Fills the dates held outside the columns, for the slots listed in the table only.
    for (const EquipDate& d : kEquipDatesOf100) m_aEquip[d.slot].nDate = At<int32_t>(m, d.offset);

    ApplyColumns(m_aInven[0], kSlots, kPage1Of100, m, r.kSize);
    ApplyColumns(m_aInven[1], kSlots, kPage2Of100, m, r.kSize);
    for (int p = 0; p < 2; ++p)
        for (_ITEM_INFO& it : m_aInven[p]) it.sCount = 1;
    ApplyColumns(m_aInven[2], kSlots, kPage3Of100, m, r.kSize);
    ApplyColumns(m_aInven[3], kSlots, kPage4Of100, m, r.kSize);
    // Called once pages 1 to 4 hold their new items, so the hints do not go by the old ones.
    for (int p = 1; p <= 4; ++p) ShowFullPageHint(p);
    // With false, the narrower second pass is used and ids that match no branch keep their earlier
    // count, state and flag.
    ApplyPage5(m, kPage5Of100, false);
    m_i64Money = At<int64_t>(m, kMoneyOf100);
    // The slot alone: it must name a usable slot of the ammunition page, which is page 3.
    const int8_t ammo = At<int8_t>(m, kAmmoSlotOf100);
    // This message carries no page, so the held one must already be 3; otherwise even slot -1 is
    // refused and the old slot stays.
    if (m_cAmmoPage == 3 && (ammo == -1 || (ammo >= 0 && ammo < GetInvenSlotCount(3))))
        m_cAmmoSlot = ammo;
    else
        g_Log.Write("message 100: ammunition slot %d refused on page %d", ammo, m_cAmmoPage);
    // Comes last, so that quests are checked against the complete new set of items.
    RefreshQuestsAfterItems(true);
}
