// The list-window messages, end to end: the loopback field server sends each through the real
// sockets, framing, cipher and LZF, and the test reads the lists, statics and windows the
// player sees and the values the client keeps.
#include "RequestResultsFixture.h"

#include <cstdlib>
#include <ctime>

#include "gui/CGUIButton.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "stage/MyStage.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/InterfaceHelpers.h"
#include "ui/ItemProcessWindow.h"
#include "ui/StaticRenderState.h"
#include "ui/events/windows/CloseButton.h"

namespace {

using resultsfix::Bytes;
using resultsfix::HasLine;
using resultsfix::Le;
using resultsfix::LineCount;
using resultsfix::Put;
using resultsfix::TextOf;

// The ids go through the fixture helper, and 1046008 is added by hand because the date test needs
// a real format string. Its three numbers come out as month, day and hour, so a stamp on 4 March
// at 05:06 reads "3/4 5h".
std::vector<std::pair<int32_t, std::string>> ListTexts() {
    auto t = resultsfix::Texts({1010207, 1010208, 1010209, 1011057, 1046014, 110021, 1046015, 1046016, 1046017,
                                1074315, 1046031, 1150117, 1016030, 1046032, 1046013, 1046030, 1046009, 1046010,
                                1046011, 1046012, 1071016, 1046007, 1074586, 1074591, 1074588, 1074589, 1074592});
    t.push_back({1046008, "%d/%d %dh"});
    return t;
}

// The tests drive the process-wide globals and MyStage directly, so whatever a message leaves in
// them would carry over into the next test. A test that makes a message write a new global should
// have that global reset in TearDown.
class ListWindows : public resultsfix::Session {
protected:
    ListWindows() : Session(ListTexts()) {}
    void TearDown() override {
        MyStage& s = g_MyStage;
        // The slot table goes first, then the shown copies, the selection bytes and the paging
        // numbers derived from it. The page count returns to 1, not 0, so the state stands for one
        // empty page.
        SetConvenientSlotTable(nullptr, 0);
        std::memset(g_ConvenientPageSlots, 0, sizeof g_ConvenientPageSlots);
        std::fill(std::begin(s.m_acDrawerSlotState), std::end(s.m_acDrawerSlotState), static_cast<int8_t>(0));
        g_ConvenientPage = 0;
        g_ConvenientPageCount = 1;
        g_MyInfoState.m_Pkt720.Init();
        g_ItemProcessWindow.bySelectWindowOpen = 0;
        g_nDialog15302PendingInput = 0;
        g_bSecondStorage = 0;
        for (auto& page : g_aSecondStorage)
            for (auto& r : page) r.Clear();
        g_nSecondStorageMoney = 0;
        Session::TearDown();
    }
    // EXPECT_TRUE is used because the ASSERT macros need a function returning void. If the add
    // fails the test carries on, and the caller receives a null pointer.
    CGUIListBoxMCol* List(CGUIDialog& d, int id) {
        CGUIListBoxMCol* list = nullptr;
        EXPECT_TRUE(d.AddListBoxMCol(id, 0, 0, 100, 20, 5, &list));
        return list;
    }
    // A listing entry of 252 bytes with its key, its first text and its last fields.
    static Bytes Listing(int64_t key, const std::string& name, const std::string& last = "", int32_t mark = 0) {
        // The buffer starts zeroed and the texts are copied without their terminator, so the zeros
        // after them end the strings. The last text has 20 bytes, from 228 up to the mark at 248,
        // and the mark is written after it. A text of 20 bytes or more would leave no terminator
        // or be overwritten.
        Bytes e(kListingEntryBytes, 0);
        Put(e, 0, key);
        std::memcpy(e.data() + 8, name.data(), name.size());
        std::memcpy(e.data() + 228, last.data(), last.size());
        Put(e, 248, mark);
        return e;
    }
};

// The body is twelve records of 216 bytes, 2592 in all, each starting with a 32-bit item id.
// Record i belongs to the slot with control id 15313 + i.
TEST_F(ListWindows, TheParcelListFillsTheReceivedSlotsAndSwitchesToItsPage) {
    CGUIDialog& parcel = Dialog(15302);
    std::vector<CGUISlot*> slots(12);
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(parcel.AddSlot(15313 + i, 0, 0, 0, 32, 32, true, &slots[i]));
    CGUIRadioButton* received = nullptr;
    ASSERT_TRUE(parcel.AddRadioButton(15312, 1, 0, 0, nullptr, 0, true, false, &received));
    Bytes body(2592, 0);
    // Records 0, 3, 6 and 9 get id 0 and stand for empty places. The empty ones sit between filled
    // ones, so a handler that packed the items together would put them in the wrong slots.
    for (int i = 0; i < 12; ++i) Put(body, 216 * i, int32_t{i % 3 == 0 ? 0 : 8800000 + i});
    // A marker byte deep inside record 5 checks that whole records are kept, not just the ids. It
    // lies at body offset 1180 and is read back at 1192, since the kept message has 12 more bytes
    // in front of the body.
    body[216 * 5 + 100] = 0x5A;
    Send(720, body);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(slots[i]->m_nShownId, i % 3 == 0 ? 0 : 8800000 + i) << i;
    EXPECT_EQ(g_MyInfoState.m_Pkt720.Get<uint8_t>(12 + 216 * 5 + 100), 0x5A);
    EXPECT_EQ(g_nDialog15302View, 1);
    EXPECT_TRUE(received->GetChecked());
}

// Message 743 carries a 4-byte code and twelve group flags. The handler combines the flags with
// the slot table to fill m_acDrawerSlotState, and the page's statics take their active state from
// those bytes. The paging buttons use the same bytes later, so the steps below depend on the state
// left by the earlier sends and cannot be reordered freely.
TEST_F(ListWindows, TheSetPageSelectionIsRebuiltFromTheGroupsInUse) {
    CGUIDialog& inventory = Dialog(11000);
    std::vector<CGUIStatic*> statics(4);
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(inventory.AddStatic(11062 + k, 0, 0, nullptr, 0, true, &statics[k]));
    MyStage& s = g_MyStage;
    // Entries: in use or not, group, index byte, value byte.
    struct Entry {
        bool used;
        uint8_t group, index;
        int8_t value;
    } entries[] = {{true, 0, 3, 10}, {false, 1, 4, 11}, {true, 1, 5, 12}, {true, 1, 6, 13},
                   {true, 2, 12, 14}, {true, 3, 200, 15}, {true, 4, 7, 16}};
    // The side list's records as the start-up table holds them: action id, shown byte, group,
    // index, icon.
    TB_CONVENIENTFUNCTION records[MyStage::kDrawerEntries] = {};
    // Only seven records are filled. The rest stay zero, so their in-use byte is 0 and they take
    // no place on a page.
    for (size_t i = 0; i < std::size(entries); ++i) {
        TB_CONVENIENTFUNCTION& r = records[i];
        const int32_t action = 9000 + static_cast<int32_t>(i);
        // The action id fills the first four bytes of the raw record. It is 9000 plus the entry's
        // position, which lets a shown copy be traced back to its entry later.
        std::memcpy(r.aby4, &action, sizeof action);
        r.aby4[4] = entries[i].used ? 1 : 0;
        r.aby4[5] = entries[i].group;
        r.aby4[6] = entries[i].index;
        r.aby4[7] = static_cast<uint8_t>(entries[i].value);
    }
    SetConvenientSlotTable(records, MyStage::kDrawerEntries);
    // Groups 0, 1, 2 and 3 are asked for; 4 is not.
    Bytes body = Le({{1, 4}});
    for (int g = 0; g < 12; ++g) body.push_back(g < 4 ? 1 : 0);
    Send(743, body);
    // A group asked for is written at the index byte of its first entry in use. Group 0 lands in
    // byte 3. Group 1 skips its unused entry with index 4 and lands in byte 5, and its second
    // entry in use leaves byte 6 at -1. Groups 2 and 3 point to 12 and 200, past the twelve bytes,
    // and group 4 was not asked for.
    const int8_t want[12] = {-1, -1, -1, 0, -1, 1, -1, -1, -1, -1, -1, -1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.m_acDrawerSlotState[i], want[i]) << i;
    // Page 0 shows the first four entries in use: values 10, 12, 13, 14.
    const int8_t values[4] = {10, 12, 13, 14};
    // A static is active when the selection byte at its entry's index holds a group. Indexes 3 and
    // 5 do; index 6 still holds -1 although its group was asked for.
    const int states[4] = {1, 1, 0, 0};  // index 12 lies past the selection bytes: inactive
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(statics[k]->m_nValue, values[k]) << k;
        EXPECT_TRUE(statics[k]->m_bVisible) << k;
        EXPECT_EQ(statics[k]->m_nButtonState, states[k]) << k;
        EXPECT_EQ(static_cast<int8_t>(g_ConvenientPageSlots[k].aby4[7]), values[k]) << k;
    }
    EXPECT_TRUE(HasLine(TextOf(1010208), 255, 255, 255, 1000));

    // Code 1 with no group asked for: every selection byte is 0xFF, every static inactive.
    Bytes none = Le({{1, 4}});
    // The four code bytes are extended to the full 16 with zeros, so all twelve flags are off.
    none.resize(16, 0);
    Send(743, none);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.m_acDrawerSlotState[i], -1) << i;
    for (int k = 0; k < 4; ++k) EXPECT_EQ(statics[k]->m_nButtonState, 0) << k;

    // Code 3 rebuilds the selection alone; 0 and 2 show their lines; others nothing.
    ClearShown();
    // The value 99 belongs to no entry, so any new layout of the page would overwrite it and be
    // noticed.
    statics[0]->m_nValue = 99;
    // The code is little-endian, so changing byte 0 is enough for small codes. The flags for
    // groups 0 to 3 are still set from the first send.
    body[0] = 3;
    Send(743, body);
    EXPECT_EQ(s.m_acDrawerSlotState[3], 0);
    EXPECT_EQ(s.m_acDrawerSlotState[5], 1);
    EXPECT_EQ(statics[0]->m_nValue, 99) << "code 3 lays nothing out";
    EXPECT_EQ(LineCount(), 0);
    // The inventory's next-page button shows the fifth entry in use and after: values 15 and 16,
    // with the states 743 chose, and the shown copies the page's clicks act on.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 11061, nullptr);
    // Six of the seven entries are in use. Four fill page 0 and two are left for page 1, so
    // statics 2 and 3 must be hidden there.
    EXPECT_EQ(g_ConvenientPage, 1);
    EXPECT_EQ(statics[0]->m_nValue, 15);
    EXPECT_EQ(statics[1]->m_nValue, 16);
    EXPECT_TRUE(statics[0]->m_bVisible && statics[1]->m_bVisible);
    EXPECT_FALSE(statics[2]->m_bVisible || statics[3]->m_bVisible) << "the second page holds two entries";
    EXPECT_EQ(statics[0]->m_nButtonState, 0) << "index 200 names no selection byte";
    EXPECT_EQ(statics[1]->m_nButtonState, 0) << "group 4 was not asked for";
    int32_t shownAction = 0;
    // The id is copied out because aby4 is a byte array with no promise of 32-bit alignment. The
    // first entry on page 1 is entries[5], hence 9005.
    std::memcpy(&shownAction, g_ConvenientPageSlots[0].aby4, sizeof shownAction);
    EXPECT_EQ(shownAction, 9005);
    // 743 lays out the page shown; with group 4 asked for, its entry becomes active.
    body[4 + 4] = 1;
    body[0] = 1;
    Send(743, body);
    // The value 15 shows that the message kept page 1; a return to page 0 would show 10 here.
    EXPECT_EQ(statics[0]->m_nValue, 15);
    EXPECT_EQ(statics[1]->m_nButtonState, 1) << "group 4 was asked for";
    // The last entry has group 4 and index 7, so byte 7 now holds 4.
    EXPECT_EQ(s.m_acDrawerSlotState[7], 4);
    // The previous-page button goes back to the first four.
    OnGUIEvent(EVENT_BUTTON_CLICKED, 11060, nullptr);
    EXPECT_EQ(g_ConvenientPage, 0);
    EXPECT_EQ(statics[0]->m_nValue, 10);
    EXPECT_EQ(statics[0]->m_nButtonState, 1);
    for (auto [code, text] : {std::pair{0, 1010207}, std::pair{2, 1010209}}) {
        ClearShown();
        body[0] = static_cast<uint8_t>(code);
        Send(743, body);
        EXPECT_TRUE(HasLine(TextOf(text), 255, 255, 255, 1000)) << code;
    }
}

TEST_F(ListWindows, TheItemListWindowShowsItsRowsWithPerUnitPrices) {
    CGUIDialog& window = Dialog(27006, false);
    CGUIDialog& shop = Dialog(27000);
    CGUIListBoxMCol* list = List(window, 27008);
    ASSERT_TRUE(window.AddStatic(27007, 0, 0, nullptr, 0, true));
    // This row is left over from before the message. The single row expected at the end shows that
    // the list is emptied before it is filled.
    list->AddItemPair(123, 5);
    Bytes r(1116, 0);
    // The offsets below count from the start of the whole message, 12 bytes ahead of the body, and
    // this takes those 12 off again. The body is 1128 - 12 = 1116 bytes. Each field is an array of
    // its own with one element per item, so item 2 is found at element 2 of each array.
    auto at = [](int offset) { return static_cast<size_t>(offset - 12); };
    Put(r, at(12 + 4 * 0), int32_t{8800001});
    Put(r, at(12 + 4 * 1), int32_t{0});  // not added
    Put(r, at(12 + 4 * 2), int32_t{8800003});
    Put(r, at(60 + 2 * 0), int16_t{4});
    Put(r, at(60 + 2 * 2), int16_t{0});
    Put(r, at(696 + 8 * 0), int64_t{2100000000});
    Put(r, at(696 + 8 * 2), int64_t{2100000000});  // no count: kept whole
    // Arrays of twelve 32-bit values follow one another from 456, 48 bytes apart. This is element
    // 2 of the fourth, which ends up in nValue4.
    Put(r, at(456 + 48 * 3 + 4 * 2), int32_t{-77});
    Put(r, at(792 + 4 * 0), int32_t{55});
    std::memcpy(&r[at(840 + 20 * 2)], "Lantern", 7);
    Put(r, at(1080 + 4 * 2), int32_t{9});
    r[at(217 + 20 * 0)] = 0x21;
    Send(756, r);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_FALSE(shop.IsVisible());
    EXPECT_TRUE(window.m_bFocus);
    EXPECT_EQ(StaticText(window, 27007), TextOf(1011057));
    ASSERT_EQ(list->m_Items.GetSize(), 1);  // two items: one row of two halves
    const MColPairRow* row = list->GetItem(0);
    EXPECT_EQ(row->nItemID[0], 8800001);
    // The message gives the price of the whole stack: 2100000000 for 4 pieces makes 525000000
    // each. bDivided records that the division took place. A count of 0 must skip it, as the other
    // half of the row shows.
    EXPECT_EQ(row->nPrice[0], 525000000);
    EXPECT_EQ(row->bDivided[0], 1);
    EXPECT_EQ(row->nDurability[0], 55);
    EXPECT_EQ(row->abExtra[0][0], 0x21);
    // The item with id 0 takes no half, so item 2 moves up beside item 0. Its name, mark and other
    // values must still come from element 2, not from its place in the row.
    EXPECT_EQ(row->nItemID[1], 8800003);
    EXPECT_EQ(row->nPrice[1], 2100000000);
    EXPECT_EQ(row->bDivided[1], 0);
    EXPECT_EQ(row->nValue4[1], -77);
    EXPECT_EQ(std::string(row->szName[1]), "Lantern");
    EXPECT_EQ(row->nMark[1], 9);
}

TEST_F(ListWindows, TheRegistrationListKeepsItsEntriesAndShowsTheResultOfItsCode) {
    CGUIDialog& window = Dialog(70712);
    CGUIListBoxMCol* list = List(window, 70720);
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(window.AddSlot(70721, 0, 0, 0, 32, 32, true, &slot));
    // The header is mode, code and a third number, 12 bytes in the body, followed by forty entries
    // of 252 bytes. The 24 in the note on the next line includes the 12 bytes in front of the
    // body. Entries not given stay zero and count as empty.
    auto message = [](int32_t mode, int32_t code, std::vector<std::pair<int, Bytes>> entries) {
        Bytes b = Le({{mode, 4}, {code, 4}, {-1, 4}});  // the entries start at 24
        b.resize(12 + 40 * kListingEntryBytes, 0);
        for (const auto& [i, e] : entries) std::memcpy(b.data() + 12 + i * kListingEntryBytes, e.data(), e.size());
        return b;
    };
    // A leftover row makes the empty result below mean something: the list must be cleared even
    // when no entry replaces the row.
    list->AddList2Item(0, AuctionSaleEntry{});
    Send(801, message(0, 1, {}));
    EXPECT_EQ(list->m_List2.GetSize(), 0) << "all forty entries empty: the list ends empty";
    EXPECT_FALSE(fixture::MessageBoxShown());

    // Entries 3 and 39 become rows 0 and 1, so gaps are closed and the last of the forty is still
    // read. The key -1 is an ordinary key here; it does not mark an empty entry.
    Send(801, message(1, 1, {{3, Listing(77, "Sword", "Seller", 4)}, {39, Listing(-1, "Last")}}));
    ASSERT_EQ(list->m_List2.GetSize(), 2);
    const AuctionSaleEntry* row = list->GetList2Item(0);
    EXPECT_EQ(row->anKey[0], 77);
    EXPECT_EQ(std::string(row->szName), "Sword");
    EXPECT_EQ(row->byFlag, 0);
    EXPECT_EQ(std::string(row->szText3), "Seller");
    EXPECT_EQ(row->nLookMark, 4);
    EXPECT_EQ(std::string(list->GetList2Item(1)->szName), "Last");

    // The slot is filled first so that its clearing can be seen. Mode 2 with code 1 shows a text
    // and sets both the id and the count back to -1, besides refilling the list.
    slot->SetSlotWithCount(8800001, 2, 2, 5);
    Send(801, message(2, 1, {{0, Listing(5, "Shield")}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1046014));
    EXPECT_EQ(slot->m_nShownId, -1);
    EXPECT_EQ(slot->m_nCount, -1);
    ASSERT_EQ(list->m_List2.GetSize(), 1);

    struct Case {
        int32_t mode, code;
        // The mode matters as well as the code: -1 shows its text in mode 1 and nothing in mode 0.
        // Code 1 in mode 3 is listed too, and it neither shows a box nor refills the list.
        int text;
    } cases[] = {{1, -1, 110021}, {0, -1, 0},       {0, 2, 1046015}, {2, 3, 1046016}, {0, -3, 1046017},
                 {0, -4, 1074315}, {0, -5, 1046031}, {0, 7, 1150117}, {0, 8, 1016030}, {0, 9, 1046032},
                 {3, 1, 0},        {0, 4, 0}};
    for (const Case& c : cases) {
        ClearShown();
        // Each case sends an entry named "Other", so a refill by mistake would replace "Shield" in
        // row 0.
        Send(801, message(c.mode, c.code, {{0, Listing(9, "Other")}}));
        if (c.text) {
            EXPECT_EQ(fixture::MessageBoxText(), TextOf(c.text)) << c.mode << " " << c.code;
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown()) << c.mode << " " << c.code;
        }
        EXPECT_EQ(std::string(list->GetList2Item(0)->szName), "Shield") << "only code 1 refills";
    }
}

TEST_F(ListWindows, TheSearchListAndItsPurchaseResult) {
    CGUIDialog& window = Dialog(70692, false);
    CGUIListBoxMCol* list = List(window, 70703);
    ASSERT_TRUE(window.AddStatic(70710, 0, 0, nullptr, 0, true));
    // One leftover row tells the two cases of count 0 apart: with the window closed the row stays,
    // with the window open it is removed.
    list->AddList2Item(0, AuctionSaleEntry{});
    // Count 0 while the window is closed: the notice and nothing else.
    Send(803, Le({{0, 4}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1046013));
    EXPECT_EQ(list->m_List2.GetSize(), 1);
    window.m_bVisible = true;
    Send(803, Le({{0, 4}}));
    EXPECT_EQ(list->m_List2.GetSize(), 0);
    // The box from the previous send has to be cleared, or the check after the next one could pass
    // on old text.
    ClearShown();
    Send(803, Le({{-1, 4}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1046030));
    ClearShown();
    Send(803, Le({{-2, 4}}));
    EXPECT_FALSE(fixture::MessageBoxShown());

    Bytes fill = Le({{2, 4}});
    // The key 0x100000000 is zero in its low 32 bits. Cut to 32 bits it could not be told from the
    // entry with key 0, so the keys need their full 64 bits.
    for (int64_t key : {int64_t{0}, int64_t{0x100000000}, int64_t{7}}) {
        const Bytes e = Listing(key, "Item");
        fill.insert(fill.end(), e.begin(), e.end());
    }
    Send(803, fill);
    ASSERT_EQ(list->m_List2.GetSize(), 2);
    EXPECT_EQ(StaticText(window, 70710), u"1");

    // The purchase result is a 4-byte code and the 8-byte key of the entry bought. The flag goes
    // on row 0 alone.
    Send(805, Le({{1, 4}, {0x100000000, 8}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1046009));
    EXPECT_EQ(list->GetList2Item(0)->byFlag, 1);
    EXPECT_EQ(list->GetList2Item(1)->byFlag, 0);
    for (auto [code, text] : {std::pair{0, 1046010}, {4, 1071016}, {-1, 110021}, {9, 1046032}, {5, 0}}) {
        ClearShown();
        // The key 7 stays the same for the failing codes, so the last check can show that none of
        // them flagged row 1.
        Send(805, Le({{code, 4}, {7, 8}}));
        if (text) {
            EXPECT_EQ(fixture::MessageBoxText(), TextOf(text)) << code;
        } else {
            EXPECT_FALSE(fixture::MessageBoxShown()) << code;
        }
    }
    EXPECT_EQ(list->GetList2Item(1)->byFlag, 0) << "only code 1 marks a row";
}

TEST_F(ListWindows, TheRegistrationTimesShowTheirLocalDateOrTheNoTimeText) {
    const char* saved = std::getenv("TZ");
    // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards
    // the pointer serves only to tell whether TZ was set at all.
    const std::string before = saved ? saved : "";
    setenv("TZ", "UTC", 1);
    // The C library reads TZ again here. Without a fixed zone, the hour and even the day expected
    // below would depend on the machine running the test.
    tzset();
    CGUIDialog& window = Dialog(70712, false);
    for (int id = 70742; id <= 70746; ++id) ASSERT_TRUE(window.AddStatic(id, 0, 0, nullptr, 0, true));
    // Six stamps of 4 bytes arrive but only five statics show one. The sixth is just kept, which
    // the 99 in g_anRegistrationTimes[5] checks below.
    Send(806, Bytes(24, 0));
    for (int id = 70742; id <= 70746; ++id) EXPECT_EQ(StaticText(window, id), TextOf(1046007)) << id;
    // 2026-03-04 05:06:07 UTC, then a negative stamp.
    Send(806, Le({{1772600767, 4}, {-5, 4}, {0, 4}, {0, 4}, {1, 4}, {99, 4}}));
    EXPECT_EQ(StaticText(window, 70742), u"3/4 5h");
    EXPECT_EQ(StaticText(window, 70743), TextOf(1046007));
    // The stamp 1 is one second past the start of 1970, the smallest value that counts as a time.
    // Zero and negative stamps give the no-time text.
    EXPECT_EQ(StaticText(window, 70746), u"1/1 0h");
    EXPECT_EQ(g_anRegistrationTimes[5], 99);
    // An unset TZ is not the same as an empty one, so the variable is removed when it was not
    // there before. The last tzset makes the restored zone take effect for later tests.
    if (saved) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(ListWindows, TheRankingWindowTakesItsValuesAndItsPositiveEntries) {
    CGUIDialog& ranking = Dialog(71624);
    for (int id : {71635, 71636}) ASSERT_TRUE(ranking.AddStatic(id, 0, 0, nullptr, 0, true));
    CGUIListBoxMCol* list = List(ranking, 71634);
    Send(838, Le({{-3, 4}, {120, 4}, {17, 2}}));
    EXPECT_EQ(StaticText(ranking, 71635), u"-3");
    EXPECT_EQ(StaticText(ranking, 71636), u"120");
    EXPECT_EQ(g_nRankingCount838, 17);

    // Thirty entries of 32 bytes, each with a 32-bit rank first and the name at byte 4. Filling
    // the first and the last shows that the loop covers the whole range.
    Bytes entries(30 * 32, 0);
    Put(entries, 0, int32_t{1});
    std::memcpy(entries.data() + 4, "First", 5);
    Put(entries, 32, int32_t{0});  // skipped
    Put(entries, 64, int32_t{-4});  // skipped
    Put(entries, 29 * 32, int32_t{30});
    Send(840, entries);
    ASSERT_EQ(list->m_List5.GetSize(), 2);
    EXPECT_EQ(std::string(list->m_List5[0]->szName), "First");
    // The last entry becomes row 1, since entries with a rank of zero or below leave no gap.
    EXPECT_EQ(list->m_List5[1]->nRank, 30);

    CGUIDialog& board = Dialog(71670);
    for (int id : {71676, 71677}) ASSERT_TRUE(board.AddStatic(id, 0, 0, nullptr, 0, true));
    CGUIListBoxMCol* second = List(board, 71679);
    // This message has two values in front, so its entries begin at byte 8 and entry 49 at 8 + 49
    // * 32 = 1576. The rows go to m_List6, a list separate from the one message 840 fills.
    Bytes fifty = Le({{5, 4}, {-6, 4}});
    fifty.resize(8 + 50 * 32, 0);
    Put(fifty, 8 + 49 * 32, int32_t{3});
    Send(955, fifty);
    EXPECT_EQ(StaticText(board, 71676), u"5");
    EXPECT_EQ(StaticText(board, 71677), u"-6");
    ASSERT_EQ(second->m_List6.GetSize(), 1);
    EXPECT_EQ(second->m_List6[0]->sRank, 3);
}

TEST_F(ListWindows, TheMailListAndItsResults) {
    CGUIDialog& mail = Dialog(70773);
    CGUIListBoxMCol* list = List(mail, 70786);
    ASSERT_TRUE(mail.AddStatic(70782, 0, 0, nullptr, 0, true));
    CGUIDialog& box = Dialog(31000);
    Send(900, Le({{0, 4}}));
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1074586));
    EXPECT_TRUE(box.IsVisible());
    // Three letters, the second empty; a count of 2 takes the first two entries only.
    Bytes letters = Le({{2, 4}});
    letters.resize(4 + 3 * 232, 0);
    Put(letters, 4, int32_t{11});
    Put(letters, 4 + 232, int32_t{-1});
    Put(letters, 4 + 464, int32_t{33});
    Send(900, letters);
    // A list with letters also closes the box that the empty list opened.
    EXPECT_FALSE(box.IsVisible());
    ASSERT_EQ(list->m_List3.GetSize(), 1);
    // The test wrote just 32 bits of the key, so just those are compared.
    EXPECT_EQ(list->GetList3Item(0)->nKey & 0xFFFFFFFF, 11);
    EXPECT_EQ(StaticText(mail, 70782), u"1");

    CGUIIMEEditBox* to = nullptr;
    ASSERT_TRUE(mail.AddIMEEditBox(70774, u"Friend", 20, 100, 0, 0, 100, 20, true, &to));
    CGUIComboBox* kinds = nullptr;
    ASSERT_TRUE(mail.AddComboBox(70779, 0, 0, 100, 20, nullptr, 0, 0, &kinds));
    kinds->AddItem(0, u"kind");
    mail.AddStatic(70790, 0, 0, nullptr, 0, false);  // a temporary control
    // Codes 0 to 2 report and leave the window open with its fields as they are. Code 3 below also
    // closes it and resets it, so it has to come after them.
    for (auto [code, text] : {std::pair{0, 1074591}, {1, 1074588}, {2, 1074589}}) {
        ClearShown();
        Send(903, {static_cast<uint8_t>(code)});
        EXPECT_EQ(fixture::MessageBoxText(), TextOf(text)) << code;
    }
    EXPECT_TRUE(mail.IsVisible());
    Send(903, {3});
    EXPECT_EQ(fixture::MessageBoxText(), TextOf(1074592));
    EXPECT_FALSE(mail.IsVisible());
    // Closing through code 3 empties the recipient, the kinds and the letter list, and removes
    // control 70790 altogether. The other controls stay in the dialog, which is why the pointers
    // taken earlier can still be read.
    EXPECT_EQ(to->m_Buffer.m_text, u"");
    EXPECT_EQ(kinds->m_Items.GetSize(), 0);
    EXPECT_EQ(list->m_List3.GetSize(), 0);
    EXPECT_EQ(mail.FindControl(70790), nullptr);
    ClearShown();
    Send(903, {4});
    EXPECT_FALSE(fixture::MessageBoxShown());
}

TEST_F(ListWindows, TheGameMasterWindowOpensOnlyForAGameMaster) {
    CGUIDialog& window = Dialog(24000, false);
    window.m_x = 40;
    Bytes record(29448, 0);
    record[100] = 0x33;
    g_nGmInfoSelection = 4;
    Send(974, record);
    // The record is kept and the selection reset whatever the account grade; the grade decides
    // only about the window. Body byte 100 sits at 112 because the kept copy begins with 12 more
    // bytes.
    EXPECT_EQ(g_abGmInfoRecord[112], 0x33);
    EXPECT_EQ(g_nGmInfoSelection, -1);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(g_ItemProcessWindow.bySelectWindowOpen, 0);
    g_nAccountGrade = 2;
    Send(974, record);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.m_y, 100);
    EXPECT_EQ(g_ItemProcessWindow.bySelectWindowOpen, 1);
    for (int i = 0; i < 4; ++i) {
        // The test added no controls to this dialog, so the radio buttons and the static come from
        // the message handler. The buttons stand 33 apart, at x 8, 41, 74 and 107, with the first
        // one checked.
        CGUIRadioButton* r = window.GetRadioButton(24001 + i);
        ASSERT_NE(r, nullptr) << i;
        EXPECT_EQ(r->m_x, 8 + 33 * i);
        EXPECT_EQ(r->GetChecked(), i == 0) << i;
    }
    CGUIStatic* s = window.GetStatic(24006);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_x, 81);
    EXPECT_EQ(s->m_y, 357);
    EXPECT_EQ(s->m_width, 93);
    EXPECT_EQ(s->m_height, 13);
}

// The record is another character's storage: the window shows its four pages and its money in
// place of the player's own until it is closed.
TEST_F(ListWindows, TheGameMasterWindowShowsTheRecordsStorageUntilItCloses) {
    CGUIDialog& window = Dialog(24000, false);
    CGUIButton* close = nullptr;
    ASSERT_TRUE(window.AddButton(1, 0, 0, nullptr, 0, true, &close));
    // Four pages of 40 cells at 184 bytes take 29440 bytes, and the 8-byte money after them makes
    // 29448. Cell c of page p starts at (p * 40 + c) * 184, so page 2, cell 5 is at 15640. The
    // item id comes first in a cell and the count is at byte 40.
    Bytes record(29448, 0);
    // Page 2, cell 5 and the last cell of the last page; the money above 32 bits.
    Put(record, (2 * 40 + 5) * 184, int32_t{8010011});
    Put(record, (2 * 40 + 5) * 184 + 40, int16_t{3});
    Put(record, (3 * 40 + 39) * 184, int32_t{8800002});
    Put(record, 29440, int64_t{12345678901});
    // The player's own storage holds a different item in the same cell, so a record written over
    // it would show.
    g_MyInfoState.m_aStorage[2][5].nItemID = 8800001;
    Send(974, record);
    EXPECT_EQ(g_bSecondStorage, 0) << "no window, no second storage";
    EXPECT_EQ(g_aSecondStorage[2][5].nItemID, 0);
    EXPECT_EQ(g_nSecondStorageMoney, 0);
    g_nAccountGrade = 2;
    Send(974, record);
    ASSERT_TRUE(window.IsVisible());
    EXPECT_EQ(g_bSecondStorage, 1);
    EXPECT_EQ(g_aSecondStorage[2][5].nItemID, 8010011);
    EXPECT_EQ(g_aSecondStorage[2][5].sCount, 3);
    EXPECT_EQ(g_aSecondStorage[3][39].nItemID, 8800002);
    EXPECT_EQ(g_aSecondStorage[0][0].nItemID, 0);
    EXPECT_EQ(g_nSecondStorageMoney, 12345678901);
    EXPECT_EQ(g_MyInfoState.m_aStorage[2][5].nItemID, 8800001) << "the player's own storage stays";
    CGUIControl* clicked = close;
    OnCloseButtonEvent(257, 1, clicked);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(g_bSecondStorage, 0) << "closed, the window shows the player's own storage again";
}

TEST_F(ListWindows, TheInventoryValuesAndTheTextOfWindow29516) {
    CGUIDialog& inventory = Dialog(11000);
    CGUIButton* seal = nullptr;
    ASSERT_TRUE(inventory.AddButton(11085, 0, 0, nullptr, 0, true, &seal));
    Bytes values(64, 0);
    // Value 8, at byte 32, decides whether button 11085 is seen: 4 shows it and 5 hides it.
    for (int i = 0; i < 16; ++i) Put(values, 4 * i, int32_t{i == 8 ? 4 : 100 + i});
    Send(980, values);
    EXPECT_EQ(g_anInventoryValues980[0], 100);
    EXPECT_EQ(g_anInventoryValues980[15], 115);
    EXPECT_TRUE(seal->m_bVisible);
    Put(values, 32, int32_t{5});
    Send(980, values);
    EXPECT_FALSE(seal->m_bVisible);

    CGUIDialog& window = Dialog(29516, false);
    std::vector<CGUIButton*> buttons(4);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(window.AddButton(29517 + i, 0, 0, nullptr, 0, true, &buttons[i]));
    // Hiding the first button beforehand shows that the message itself makes it visible, and that
    // an empty text leaves it alone.
    buttons[0]->SetVisible(false);
    Send(1043, Bytes(16, 0));
    EXPECT_FALSE(window.IsVisible()) << "an empty text does nothing";
    EXPECT_FALSE(buttons[0]->m_bVisible);
    Bytes text(16, 'x');  // a full field: kept without running past it
    Send(1043, text);
    EXPECT_TRUE(window.IsVisible());
    // The string constructor stops at the first zero byte. A length of exactly 16 therefore shows
    // that a terminator was stored behind the full field.
    EXPECT_EQ(std::string(g_szWindow29516Text), std::string(16, 'x'));
    EXPECT_TRUE(buttons[0]->m_bVisible);
    EXPECT_TRUE(buttons[1]->m_bVisible);
    EXPECT_FALSE(buttons[2]->m_bVisible);
    EXPECT_FALSE(buttons[3]->m_bVisible);
}

}  // namespace
