// The equipment list (101) and the marked item slot (794) from the loopback field server: the
// slot columns, the dates of the slots that carry one, the two pets and the pet item slot.
#include "core/ItemRef.h"
#include "PlayerStateSession.h"
#include "gui/CGUIManager.h"
#include "gui/ControlState.h"
#include "support/PlayerStateMessages.h"

namespace {

using statefix::Bytes;
using statefix::Put;

// A dialog with one slot control in the GUI manager's list for the test's life.
class SlotDialog {
public:
    SlotDialog(int dialog, int slot) : m_dialog(dialog), m_slot(slot) {
        m_dialog.SetVisible(true);
        m_dialog.AddSlot(slot, 0, 0, 77, 24, 24, false);
        g_GUIManager.m_Dialogs.Add(&m_dialog);
    }
    ~SlotDialog() {
        const int i = g_GUIManager.m_Dialogs.IndexOf(&m_dialog);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
    }
    CGUISlot* Slot() { return m_dialog.GetSlot(m_slot); }

private:
    CGUIDialog m_dialog;
    int m_slot;
};

class EquipmentList : public statefix::PlayerStateSession {
protected:
    void TearDown() override {
        g_HeldItem.Reset();
        PlayerStateSession::TearDown();
    }
    SlotDialog pet{18500, 18511};
    SlotDialog mark{18669, 18670};
};

TEST_F(EquipmentList, TheColumnsFillEverySlotAndOnlyTheListedDatesChange) {
    fixture::EquipmentValues e;
    for (int a = 0; a < 25; ++a) {
        e.items[a] = a == 10 || a == 15 ? 0 : 8010000 + a;
        e.percent[a] = static_cast<int16_t>(100 + a);
        e.stone[a] = a % 2 ? 0 : 7000 + a;
        e.stoneValue[a] = a;
        e.dates[a] = 5000 + a;
    }
    for (_ITEM_INFO& it : g_MyInfoState.m_aEquip) it.nDate = 42;
    Bytes b = fixture::EquipmentListBody(e);
    b[112 - 12 + 3] = 9;             // byState1 of slot 3
    b[137 - 12 + 10 * 4 + 2] = 6;    // option byte 2 of slot 4
    Put(b, 988 + 20 * 6 + 8, int32_t{61});  // the first 32-bit value after the 64-bit one
    Put(b, 2136 + 4 * 7, int32_t{71});      // the sixth place
    Put(b, 2240 + 4 * 8, int32_t{81});      // the seventh place (the look id)
    Deliver(101, b);
    for (int a = 0; a < 25; ++a) {
        const _ITEM_INFO& it = g_MyInfoState.m_aEquip[a];
        EXPECT_EQ(it.nItemID, e.items[a]) << a;
        EXPECT_EQ(it.sPercent, 100 + a) << a;
        EXPECT_EQ(it.anState10[0], e.stone[a]) << a;
        EXPECT_EQ(it.anState10[1], a) << a;
        const int at = fixture::EquipmentDateOffset(a);
        // Slots 10 and 15 are empty here: their dates come only with their pets.
        const bool dated = at != 0 && a != 10 && a != 15;
        EXPECT_EQ(it.nDate, dated ? 5000 + a : 42) << a;
    }
    EXPECT_EQ(g_MyInfoState.m_aEquip[5].nDate, 42);
    EXPECT_EQ(g_MyInfoState.m_aEquip[3].byState1, 9);
    EXPECT_EQ(g_MyInfoState.m_aEquip[4].abyState2[2], 6);
    EXPECT_EQ(g_MyInfoState.m_aEquip[6].anState11[0], 61);
    EXPECT_EQ(g_MyInfoState.m_aEquip[7].anState11[3], 71);
    EXPECT_EQ(g_MyInfoState.m_aEquip[8].anState11[4], 81);
    EXPECT_EQ(g_MyInfoState.m_cField02, 40);
}

TEST_F(EquipmentList, TheBonusTotalsAreRebuiltNotAddedUp) {
    fixture::EquipmentValues e;
    e.items[2] = 7511051;
    Bytes b = fixture::EquipmentListBody(e);
    b[137 - 12 + 10 * 2] = 1;      // option byte 0 of slot 2, weight 5
    b[137 - 12 + 10 * 2 + 4] = 2;  // option byte 4, weight 1
    Deliver(101, b);
    EXPECT_EQ(g_MyInfoState.m_nJewelBonusA, (5 * 1 + 1 * 2) * 200);
    Deliver(101, b);
    EXPECT_EQ(g_MyInfoState.m_nJewelBonusA, (5 * 1 + 1 * 2) * 200);
}

TEST_F(EquipmentList, PetLevelsAreHeldTo1Through10) {
    struct Case {
        uint8_t sent, stored;
    } const cases[] = {{0, 1}, {1, 1}, {10, 10}, {11, 10}, {25, 10}};
    for (const Case& c : cases) {
        fixture::EquipmentValues e;
        e.items[10] = 9210001;
        e.items[15] = 9210002;
        e.petLevel = c.sent;
        e.pet2Level = c.sent;
        Deliver(101, fixture::EquipmentListBody(e));
        EXPECT_EQ(g_MyInfoState.m_PetInfo.m_byPetLevel, c.stored) << int(c.sent);
        EXPECT_EQ(g_MyInfoState.m_PetInfo2.m_byPet2Level, c.stored) << int(c.sent);
    }
    EXPECT_EQ(std::u16string(g_MyInfoState.m_PetInfo.szName), u"Pip");
    EXPECT_EQ(std::u16string(g_MyInfoState.m_PetInfo2.szName), u"Pod");
}

TEST_F(EquipmentList, WithSlot10EmptyThePetKeepsItsNameAndTheMarkerIsCleared) {
    fixture::EquipmentValues e;
    e.items[10] = 9210001;
    e.petName = std::string(25, 'Q');  // fills the field: cut to 19 characters
    e.petPlain[0] = 5;
    Deliver(101, fixture::EquipmentListBody(e));
    EXPECT_EQ(std::u16string(g_MyInfoState.m_PetInfo.szName), std::u16string(19, u'Q'));
    g_MyInfoState.m_PetInfo.nMarker = 9;
    e.items[10] = 0;
    e.petName = "Other";
    e.petPlain[0] = 6;
    Deliver(101, fixture::EquipmentListBody(e));
    EXPECT_EQ(std::u16string(g_MyInfoState.m_PetInfo.szName), std::u16string(19, u'Q'));
    EXPECT_EQ(g_MyInfoState.m_PetInfo.nMarker, -1);
    EXPECT_EQ(g_MyInfoState.m_PetInfo.anPlain[0], 6);  // stored whether or not the pet is there
}

TEST_F(EquipmentList, ThePetItemSlotShowsThePagesItemOrNothing) {
    fixture::EquipmentValues e;
    e.items[10] = 9210001;
    e.petPlace = -1;
    Deliver(101, fixture::EquipmentListBody(e));
    EXPECT_EQ(pet.Slot()->m_nShownId, 0);
    EXPECT_EQ(pet.Slot()->m_nSourcePage, 11);
    g_MyInfoState.m_aInven[4][4].nItemID = 9211004;
    e.petPlace = 4;
    Deliver(101, fixture::EquipmentListBody(e));
    EXPECT_EQ(pet.Slot()->m_nShownId, 9211004);
    EXPECT_EQ(pet.Slot()->m_nSourceIndex, 4);
    EXPECT_EQ(g_MyInfoState.m_PetInfo.m_nPetValue4, 4);
    // A place past the page shows nothing new.
    e.petPlace = 72;
    Deliver(101, fixture::EquipmentListBody(e));
    EXPECT_EQ(pet.Slot()->m_nShownId, 9211004);
}

TEST_F(EquipmentList, TheMarkedSlotShowsItsItemAndEmptiesWithThePickedItem) {
    Bytes b = statefix::Body(794);
    Put(b, 12, int32_t{8849051});
    Put(b, 16, int32_t{250});
    Deliver(794, b);
    EXPECT_EQ(mark.Slot()->m_nShownId, 8849051);
    EXPECT_EQ(mark.Slot()->m_nSourcePage, 12);
    EXPECT_EQ(mark.Slot()->m_nSourceIndex, -1);
    EXPECT_EQ(g_MyInfoState.m_nField59, 250);
    g_HeldItem.nItemID = 8849051;
    g_HeldItem.nSlot = 3;
    Put(b, 12, int32_t{0});
    Deliver(794, b);
    EXPECT_EQ(mark.Slot()->m_nShownId, -1);
    EXPECT_EQ(mark.Slot()->m_nSourcePage, -1);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
}

}  // namespace
