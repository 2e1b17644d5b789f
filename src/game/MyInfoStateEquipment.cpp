// The equipment list (message 101): the 25 equipment slots column by column, the two pets'
// values and the pet slot; and the marked item slot (794).
#include "core/ItemRef.h"
#include <cstddef>
#include <cstring>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"
#include "ui/QuestList.h"

namespace {

// One column of the message: from `offset`, one element of `size` bytes per slot in slot
// order, copied over the item record's bytes at `field`.
struct EquipColumn {
    // Position of slot 0's element, counted from the start of the packet data.
    uint16_t offset;
    uint8_t size;
    size_t field;
};

// Slot a's element lies at offset + size * a, so slot 3's item id is read at 12 + 4 * 3 = 24. The
// 25 ids fill bytes 12 to 111, and the next column starts at 112.
constexpr EquipColumn kColumns[] = {
    {12, 4, offsetof(_ITEM_INFO, nItemID)},
    {112, 1, offsetof(_ITEM_INFO, byState1)},
    {137, 10, offsetof(_ITEM_INFO, abyState2)},
    {388, 2, offsetof(_ITEM_INFO, sPercent)},
    {438, 2, offsetof(_ITEM_INFO, sState5)},
    {488, 20, offsetof(_ITEM_INFO, abyState3)},
    // The 64-bit value and the next three 32-bit values of the same run.
    {988, 20, offsetof(_ITEM_INFO, i64State11)},
    {1620, 4, offsetof(_ITEM_INFO, anState10) + 0},
    {1720, 4, offsetof(_ITEM_INFO, anState10) + 4},
    {1820, 4, offsetof(_ITEM_INFO, anState10) + 8},
    {1920, 4, offsetof(_ITEM_INFO, anState10) + 12},
    {2020, 4, offsetof(_ITEM_INFO, anState10) + 16},
    {2136, 4, offsetof(_ITEM_INFO, anState11) + 12},
    {2240, 4, offsetof(_ITEM_INFO, anState11) + 16},
};
// The 20 bytes copied from column 988 run past the 8-byte value into the first three elements of
// anState11. Padding between the two fields would shift those elements without any other sign, so
// the build stops instead.
static_assert(offsetof(_ITEM_INFO, anState11) == offsetof(_ITEM_INFO, i64State11) + 8,
              "the 64-bit value and the 32-bit run are one column");

// The slots whose date the message carries, and where; the other slots keep theirs. Slots 10
// and 15 take theirs with their pets.
struct SlotDate {
    uint8_t slot;
    uint16_t offset;
};
constexpr SlotDate kDates[] = {{0, 1576},  {1, 1616},  {2, 1604},  {3, 1608},  {4, 1588},
                               {6, 1592},  {11, 1584}, {12, 1596}, {14, 1612}, {18, 1600},
                               {20, 2236}, {21, 1580}, {22, 2340}};

constexpr int kPetSlot = 10, kPet2Slot = 15;
constexpr int kPetDialog = 18500, kPetItemSlot = 18511;
constexpr int kMarkDialog = 18669, kMarkSlot = 18670;

// Keeps the level within 1 to 10: 0 becomes 1 and 200 becomes 10. PetLevelValue in the item rules
// accepts only these levels.
uint8_t PetLevel(uint8_t v) { return v < 1 ? 1 : v > 10 ? 10 : v; }

// Only 19 bytes are copied into the zeroed 20, so the text stays terminated even when the field is
// completely filled.
void PetName(char16_t* out, const uint8_t* field) {
    char narrow[20] = {};
    std::memcpy(narrow, field, 19);
    AnsiToWide(out, narrow, g_nCodePage, 20);
}

// Points a dialog slot at an item by id, page and index. Nothing happens when the dialog or the
// slot does not exist.
void ShowInSlotEquipment(int dialog, int slot, int32_t id, int32_t page, int32_t index) {
    CGUIDialog* d = FindGameDialog(dialog);
    CGUISlot* s = d ? d->GetSlot(slot) : nullptr;
    if (!s) return;
    s->m_nShownId = id;
    s->m_nSourcePage = page;
    s->m_nSourceIndex = index;
}

}  // namespace

void MyInfoState::OnEquipmentList(const PKT_SC_101& r) {
    if (!m_bLoaded) return;
    const uint8_t* p = r.Data();
    // Cleared once here, because the Add calls in the loop run for every slot and must start from
    // an empty total on each new list.
    for (int32_t& v : m_anStatBonus) v = 0;
    m_nJewelBonusA = m_nJewelBonusB = 0;
    // Index into m_aInven[4] of the item to show in the pet dialog; a negative value means there
    // is none.
    const int32_t petPlace = r.Get<int32_t>(1524);
    for (int a = 0; a < kEquipSlots; ++a) {
        _ITEM_INFO& it = m_aEquip[a];
        auto* bytes = reinterpret_cast<uint8_t*>(&it);
        for (const EquipColumn& c : kColumns) std::memcpy(bytes + c.field, p + c.offset + c.size * a, c.size);
        for (const SlotDate& d : kDates)
            if (d.slot == a) it.nDate = r.Get<int32_t>(d.offset);
        AddJewelOptionBonus(it.nItemID, it.abyState2);
        m_PetInfo.m_nPetValue4 = petPlace;
        AddSocketJewelBonus(it.anState10[0], it.anState10[1]);
        if (it.anState10[0] > 0) AddSocketStatBonus(it.anState10[0], it.anState10[1]);
        const bool held = it.nItemID > 0;
        // Slot 15 is absent from kDates, so its date is written only here, and only when the slot
        // holds an item.
        if (a == kPet2Slot && held) {
            PetName(m_PetInfo2.szName, p + 1537);
            m_PetInfo2.m_byPet2Level = PetLevel(r.Get<uint8_t>(1557));
            m_PetInfo2.m_nPet2Value2 = r.Get<int32_t>(1560);
            m_PetInfo2.m_nPet2Value3 = r.Get<int32_t>(1564);
            m_PetInfo2.nLevelValue = r.Get<int32_t>(1568);
            it.nDate = r.Get<int32_t>(1572);
        }
        // The first three plain values are taken even when slot 10 is empty; the name, level and
        // other values need an item there.
        if (a == kPetSlot) {
            for (int k = 0; k < 3; ++k) m_PetInfo.anPlain[k] = r.Get<int32_t>(2120 + 4 * k);
            if (held) {
                PetName(m_PetInfo.szName, p + 1488);
                m_PetInfo.m_byPetLevel = PetLevel(r.Get<uint8_t>(1508));
                m_PetInfo.m_nPetValue2 = r.Get<int32_t>(1512);
                m_PetInfo.m_nPetValue3 = r.Get<int32_t>(1516);
                m_PetInfo.anPlain[3] = r.Get<int32_t>(1520);
                m_PetInfo.nPlain2 = r.Get<int32_t>(1532);
                it.nDate = r.Get<int32_t>(1532);
                const int32_t place = m_PetInfo.m_nPetValue4;
                // The place comes from the message, so it is checked against the page size before
                // it is used as an index.
                if (place >= 0 && place < kInvenSlots && m_aInven[4][place].nItemID > 0)
                    ShowInSlotEquipment(kPetDialog, kPetItemSlot, m_aInven[4][place].nItemID, 11, place);
                // A filled slot 10 must skip the marker reset below, which is meant for an empty
                // one.
                continue;
            }
            m_PetInfo.nMarker = -1;
        }
        // Runs for every slot except a filled slot 10, so a negative place empties the shown pet
        // item from slot 0 on.
        if (m_PetInfo.m_nPetValue4 < 0) ShowInSlotEquipment(kPetDialog, kPetItemSlot, 0, 11, 0);
    }
    m_cField02 = 40;
    int worn = 0;
    for (const _ITEM_INFO& it : m_aEquip) worn += it.nItemID > 0;
    g_Log.Write("equipment list (101): %d of %d slots hold an item, weapon %d", worn, kEquipSlots, m_aEquip[0].nItemID);
    UpdateQuestList();
}

// A nonzero id is shown in the marked slot with source page 12 and no index. Id 0 sets all three
// slot values to -1 and also drops an item that is being held.
void MyInfoState::OnMarkedItemSlot(const PKT_SC_794& r) {
    if (!m_bLoaded) return;
    const int32_t id = r.Get<int32_t>(12);
    m_nField59 = r.Get<int32_t>(16);
    if (id != 0) {
        ShowInSlotEquipment(kMarkDialog, kMarkSlot, id, 12, -1);
        return;
    }
    ShowInSlotEquipment(kMarkDialog, kMarkSlot, -1, -1, -1);
    if (g_HeldItem.nItemID != -1) g_HeldItem.Reset();
}
