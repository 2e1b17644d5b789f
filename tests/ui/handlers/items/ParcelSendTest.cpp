// The parcel window's send button clicked on its letter and pet tabs: each refusal of the two
// chains in its order with the text it shows, and the recipient check read at the loopback
// field server byte for byte with the two pending flags.
#include "ItemHandlersSession.h"

namespace {

using items_test::Bytes;
using items_test::T;

// The first six are loaded by SetUp. kKindTwoException is not among them, so the one test that
// uses it builds and loads its own item file.
constexpr int32_t kNotTransferable = 8800101, kKindTwo = 8800102, kNotRenamable = 8800103, kNotStorable = 8800104,
                  kPlain = 8800105, kUntradable = 8800106, kKindTwoException = 8610011;

// Builds the parcel window's controls by hand for each test, with the letter tab checked. Letter
// tests fill letterSlot and the recipient edit box; pet tests call ChoosePetTab and then use
// petSlot and the combo box.
class ParcelSend : public items_test::ItemHandlersSession {
protected:
    void SetUp() override {
        ItemHandlersSession::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test compares against
        // texts that were not loaded.
        ASSERT_TRUE(m_texts.Loaded());
        // kUntradable has the same row as kPlain. Its entry in the second list is the one
        // difference between them, so a refusal that kPlain does not meet must come from that
        // list.
        LoadItems({{kNotTransferable, 3, 0}, {kKindTwo, 2, 5}, {kNotRenamable, 6, 0}, {kNotStorable, 7, 0},
                   {kPlain, 0, 0}, {kUntradable, 0, 0}},
                  {kUntradable});
        window = Window(15302, 0, 0, 400, 320);
        letterTab = RadioOf(window, 15304, 1, 10, 10, true);
        petTab = RadioOf(window, 15330, 1, 40, 10, false);
        letterSlot = SlotOf(window, 15305, 10, 40);
        petSlot = SlotOf(window, 15331, 60, 40);
        recipient = EditOf(window, 15309, 10, 90);
        EditOf(window, 15307, 10, 120);
        EXPECT_TRUE(window->AddComboBox(15333, 10, 150, 120, 18, nullptr, 0, 0, &combo));
        send = ButtonOf(window, 15310, 112, 278);
        // Above both pet fees tested below, 500,000 and 5,000,000, so a money refusal can come up
        // only where a case lowers this amount.
        g_MyInfoState.m_i64Money = 10000000;
        // The player's own name. The first pet case sends to "hERO", which differs from it in the
        // case of every letter, so the refusal to send to oneself must ignore case.
        std::u16string me = u"Hero";
        std::copy(me.begin(), me.end(), g_MyInfoState.m_szName);
    }
    // The item on the letter slot: laid there from (page, slot).
    void Attach(int32_t id, int page, int slot) { letterSlot->SetSlot(id, page, slot); }
    // Sets both tabs explicitly: the letter tab is unchecked first, so the two are not left
    // checked together.
    void ChoosePetTab() {
        letterTab->SetCheckedInternal(false, true, false);
        petTab->SetCheckedInternal(true, true, false);
    }
    // Adds a row and selects the last one, so names from earlier calls stay in the list above it.
    // In a loop the second call selects the second name, not the first.
    void PickRecipient(const char16_t* name) {
        combo->AddItem(1, name);
        combo->SetSelectedByIndex(combo->GetNumItems() - 1);
    }
    // Looks at the requests since the last Mark, so callers must call Mark before the click. The
    // flag is not lowered here: a test that let one send through has to clear it before it can use
    // this check.
    void ExpectNothingSent(const std::string& what) {
        EXPECT_TRUE(SentIds(631).empty()) << what;
        EXPECT_FALSE(g_bParcelNameCheck) << what;
    }
    // Holds the rows for the texts the tests here compare with. A case that expects another text
    // needs its id added to this list.
    fixture::ScopedTextTables m_texts{travel_test::TextRows({1074262, 1130033, 1073058, 1045017, 1130095, 1075006,
                                                             1074331, 1073084, 1016077, 1045003, 1010212, 1016101}),
                                      {}};
    CGUIDialog* window = nullptr;
    CGUIRadioButton *letterTab = nullptr, *petTab = nullptr;
    CGUISlot *letterSlot = nullptr, *petSlot = nullptr;
    CGUIIMEEditBox* recipient = nullptr;
    CGUIComboBox* combo = nullptr;
    CGUIButton* send = nullptr;
};

TEST_F(ParcelSend, EachLetterItemRefusalStopsTheSendInItsOrder) {
    // page is what the letter slot claims, not where the record lies. set changes the record just
    // before the click, and pickCleared tells whether the held item must be gone afterwards.
    struct Case {
        const char* what;
        int32_t id;
        int page;
        void (*set)(_ITEM_INFO&);
        int text;
        bool pickCleared;
    } const cases[] = {
        {"not transferable", kNotTransferable, 2, [](_ITEM_INFO&) {}, 1074262, false},
        {"kind value 2", kKindTwo, 2, [](_ITEM_INFO&) {}, 1130033, false},
        {"not renamable", kNotRenamable, 2, [](_ITEM_INFO&) {}, 1073058, false},
        {"not storable", kNotStorable, 2, [](_ITEM_INFO&) {}, 1045017, false},
        {"in use", kPlain, 2, [](_ITEM_INFO& r) { SetUseState(r, 1); }, 1130095, false},
        {"locked", kPlain, 2, [](_ITEM_INFO& r) { SetLock(r, 1); }, 1075006, true},
        {"the refused id", 8990078, 2, [](_ITEM_INFO&) {}, 1074331, false},
        {"untradable without the transfer flag", kUntradable, 2, [](_ITEM_INFO&) {}, 1074331, false},
        {"equipment page", kPlain, 0, [](_ITEM_INFO&) {}, 1073084, false},
        {"storage page", kPlain, 6, [](_ITEM_INFO&) {}, 1016077, false},
    };
    for (const Case& c : cases) {
        // Empties the box so that the text of the previous case cannot pass for this one's.
        fixture::ResetMessageBox();
        // The hand is filled again in each round because the locked case empties it. Without this
        // the check for -1 would tell nothing about the cases after it.
        g_HeldItem.Set(c.id, 2, 7);
        // Pages outside 1-5 read as empty records; the item's record sits in page 2 otherwise.
        _ITEM_INFO& r = Put(2, 7, c.id);
        c.set(r);
        // For the last two cases the slot names page 0 or 6 while the record stays in page 2, so
        // the page number in the slot is what gets refused.
        Attach(c.id, c.page, 7);
        // A name is typed for every case, so the refusal for a missing name, 1045003, cannot take
        // the place of the item's own.
        recipient->SetText(u"Ann");
        Mark();
        ClickOn(send);
        EXPECT_EQ(BoxText(), T(c.text)) << c.what;
        // Compares two booleans, so a pick dropped without reason fails just like one that was
        // kept when it should go.
        EXPECT_EQ(g_HeldItem.nItemID == -1, c.pickCleared) << c.what;
        ExpectNothingSent(c.what);
    }
}

// Walks one window through three clicks: a bad page with no name, no item with no name, then no
// item with a name. Each step removes one reason to refuse, which shows their order.
TEST_F(ParcelSend, TheEquipmentPageIsRefusedBeforeTheNameAndALetterNeedsOnlyAName) {
    Put(1, 3, kPlain);
    Attach(kPlain, 0, 3);
    Mark();
    ClickOn(send);
    EXPECT_EQ(BoxText(), T(1073084)) << "no name typed, the page refuses first";
    ExpectNothingSent("equipment");

    fixture::ResetMessageBox();
    // An id of -1 empties the slot, so from here on the letter carries no item.
    Attach(-1, -1, -1);
    Mark();
    ClickOn(send);
    EXPECT_EQ(BoxText(), T(1045003));
    ExpectNothingSent("no name");

    fixture::ResetMessageBox();
    recipient->SetText(u"Ann");
    // Raised beforehand so that the click has to lower it. If it stayed up, the answer to the name
    // request could be taken for the block list's.
    g_bFindNameForBlock = true;
    Mark();
    ClickOn(send);
    const auto sent = SentIds(631);
    // An ASSERT, because the next line indexes sent[0] and would read past the end of an empty
    // list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], NameRequest(631, 32, "Ann"));
    EXPECT_TRUE(g_bParcelNameCheck) << "the answer sends the parcel";
    EXPECT_FALSE(g_bFindNameForBlock) << "not the messenger's block list";
    EXPECT_EQ(BoxText(), u"");
}

TEST_F(ParcelSend, AnItemThatPassesGoesWithTheNameCutToItsField) {
    // A kind-2 item of the 8610000 family passes with its transfer flag set.
    fixture::ItemFileWriter w;
    auto e = fixture::MakeItem<ItemRec8610000>(kKindTwoException);
    // The same class code as kKindTwo, which the first test sees refused with 1130033. Here the
    // id's family and the transfer flag let it through.
    e.classCode = 2;
    e.classValue = 1;
    w.items.cat8.Append(e);
    auto p = fixture::MakeItem<ItemRec8800000>(kPlain);
    w.items.cat11.Append(p);
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    // The flag goes on the record in page 3, slot 4, the same place the letter slot names on the
    // next line. With different places the send would look at another record.
    SetTransfer(Put(3, 4, kKindTwoException), 1);
    Attach(kKindTwoException, 3, 4);
    // Twenty-four letters: the field keeps nineteen and its terminator.
    recipient->SetText(u"ABCDEFGHIJKLMNOPQRSTUVWX");
    Mark();
    ClickOn(send);
    const auto sent = SentIds(631);
    ASSERT_EQ(sent.size(), 1u);
    // Of the letters A to X typed, A to S are sent, which is nineteen. The five from T to X are
    // dropped, and the overlong name is cut rather than refused.
    EXPECT_EQ(sent[0], NameRequest(631, 32, "ABCDEFGHIJKLMNOPQRS"));
}

// The pet chain takes its recipient from the combo box and its item from petSlot. A valid pet is
// 9210001 in page 5, slot 2, and each case spoils one thing about the send.
TEST_F(ParcelSend, EachPetRefusalStopsTheSendInItsOrder) {
    ChoosePetTab();
    struct Case {
        const char* what;
        const char16_t* to;
        int32_t id;
        int page;
        bool transfer;
        int32_t lock;
        int64_t money;
        int text;
    } const cases[] = {
        {"to oneself in other letters", u"hERO", 9210001, 5, false, 0, 10000000, 1010212},
        {"from the equipment page", u"Ann", 9210001, 0, false, 0, 10000000, 1073084},
        {"locked", u"Ann", 9210001, 5, false, 1, 10000000, 1075006},
        {"not a pet", u"Ann", 8800105, 5, false, 0, 10000000, 1074331},
        {"the excluded pet", u"Ann", 9220011, 5, false, 0, 10000000, 1074331},
        {"transfer flag below 500,000", u"Ann", 9210001, 5, true, 0, 499999, 1016101},
        {"below 5,000,000", u"Ann", 9210001, 5, false, 0, 4999999, 1016101},
    };
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        PickRecipient(c.to);
        // The record goes to page 5, slot 2 in every round. Only the page given to petSlot
        // changes, as in the equipment case, where it is 0.
        _ITEM_INFO& r = Put(5, 2, c.id);
        // Both flags are written in each round, also when they are 0, so a lock or transfer flag
        // from the case before cannot decide this one.
        SetTransfer(r, c.transfer ? 1 : 0);
        SetLock(r, c.lock);
        petSlot->SetSlot(c.id, c.page, 2);
        // The two money cases are one short of their fee: 499,999 with the transfer flag and
        // 4,999,999 without it. The other cases keep enough for either fee.
        g_MyInfoState.m_i64Money = c.money;
        Mark();
        ClickOn(send);
        EXPECT_EQ(BoxText(), T(c.text)) << c.what;
        ExpectNothingSent(c.what);
    }
}

// Sends with exactly the fee in hand. Together with the refusals at one less, this fixes the rule:
// the send fails below the fee and passes at it.
TEST_F(ParcelSend, APetGoesWithTheFeeItsTransferFlagAsks) {
    ChoosePetTab();
    PickRecipient(u"Bo");
    const struct {
        bool transfer;
        int64_t money;
    } cases[] = {{true, 500000}, {false, 5000000}};
    for (const auto& c : cases) {
        SetTransfer(Put(5, 2, 9210001), c.transfer ? 1 : 0);
        petSlot->SetSlot(9210001, 5, 2);
        g_MyInfoState.m_i64Money = c.money;
        // The first round leaves the flag up, so it is lowered here. Otherwise the check at the
        // end of the second round would pass without a send.
        g_bParcelNameCheck = false;
        Mark();
        ClickOn(send);
        const auto sent = SentIds(631);
        ASSERT_EQ(sent.size(), 1u) << c.money;
        EXPECT_EQ(sent[0], NameRequest(631, 32, "Bo"));
        EXPECT_TRUE(g_bParcelNameCheck);
    }
    // Neither tab checked: nothing at all.
    petTab->SetCheckedInternal(false, true, false);
    // Pet, recipient and money are still those of the last successful send, so the unchecked tab
    // is the one thing that can stop this click.
    Mark();
    ClickOn(send);
    EXPECT_TRUE(SentIds(631).empty());
}

}  // namespace
