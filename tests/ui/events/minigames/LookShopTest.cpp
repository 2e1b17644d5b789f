// The appearance window's eye and hair lists filled from the item records, the buy answer's
// coupon count and look kinds, and the event ranking window's tab and ranking requests; the
// requests checked at the loopback field server.
#include "EventsSession.h"

#include "data/ItemRecords.h"
#include "gui/CGUIInvenListBox.h"
#include "objects/jObject_MyPlayer.h"
#include "support/ItemFileWriter.h"
#include "ui/ItemUseTrade.h"
#include "data/ItemInfo.h"
#include "ui/events/minigames/LookShop.h"
#include "ui/events/minigames/Ranking.h"

namespace {

using fixture::Bytes;
using fixture::MessageBoxShows;

// A look record: changeable or not, made for a sex (0: either), with a coupon price.
ItemRec9010000 Look(int32_t id, bool changeable, int sex, int price) {
    auto r = fixture::MakeItem<ItemRec9010000>(id, u"Look");
    r.classFlag = changeable ? 1 : 0;
    r.sexLimit = static_cast<uint8_t>(sex);
    r.indexValue = price;
    return r;
}

// Loads a table of made-up looks and sets up a player of sex 2 who wears eye look 9110002 and hair
// look 9010001. The item table, player pointer, player state and list count are globals, so
// TearDown has to restore or empty what SetUp changes.
class LookShop : public fixture::EventsSession {
protected:
    void SetUp() override {
        EventsSession::SetUp();
        fixture::ItemFileWriter w;
        // For sex 2 just 9110001 and 9110006 should be listed: 9110002 is worn, 9110003 is not
        // changeable, 9110004 is for sex 1 and 9110005 for either sex, while 9150971 and 9150972
        // pass on flag and sex but are held back by id.
        for (const auto& r : {Look(9110001, true, 2, 3), Look(9110002, true, 2, 4), Look(9110003, false, 2, 1),
                              Look(9110004, true, 1, 1), Look(9150971, true, 2, 1), Look(9150972, true, 2, 1),
                              Look(9110005, true, 0, 1), Look(9110006, true, 2, 7)})
            w.items.cat16.Append(r);
        // Of the hair looks 9010002 alone should be listed, although its sex is 0: 9010001 is
        // worn, 9010003 is for sex 1 and 9010004 is not changeable.
        for (const auto& r : {Look(9010001, true, 2, 5), Look(9010002, true, 0, 6), Look(9010003, true, 1, 1),
                              Look(9010004, false, 2, 1)})
            w.items.cat17.Append(r);
        w.items.cat26.Append(Look(9000001, true, 0, 2));
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        m_savedSex = g_MyInfoState.m_cSex;
        m_savedJob = g_MyInfoState.m_cJob1;
        // The looks follow the player's sex; the job differs from it so that it cannot stand in.
        g_MyInfoState.m_cSex = 2;
        g_MyInfoState.m_cJob1 = 1;
        m_player.m_anWorn[PlayerRecordFields::kWornEye] = 9110002;
        m_player.m_anWorn[PlayerRecordFields::kWornHair] = 9010001;
        g_pMyPlayer = &m_player;
        g_n71605Count = 0;
        d = Window(71605, 0, 0, 400, 400);
        for (int id : {71609, 71610, 71611}) {
            CGUIRadioButton* r = nullptr;
            EXPECT_TRUE(d->AddRadioButton(id, 3, 10 + 30 * (id - 71609), 10, Sprite({{20, 20, 0x808080}, {20, 20, 0xFFFFFF}}),
                                          0, true, id == 71609, &r));
        }
        EXPECT_TRUE(d->AddInvenListBox(71612, 10, 60, 38, 38, 4, 6, &grid));
        StaticOf(d, 71607, u"old name");
        StaticOf(d, 71608, u"old price");
        Btn(d, 71615);
        d->UpdateRects();
    }
    // m_player goes away with the fixture, so the global pointer to it is dropped here, and
    // loading an empty table replaces the made-up looks.
    void TearDown() override {
        g_MyInfoState.m_cSex = m_savedSex;
        g_MyInfoState.m_cJob1 = m_savedJob;
        g_pMyPlayer = nullptr;
        g_n71605Count = 0;
        fixture::ItemFileWriter empty;
        const auto bytes = empty.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        EventsSession::TearDown();
    }
    static std::vector<int32_t> Listed() {
        std::vector<int32_t> ids;
        for (int i = 0; i < g_n71605Count; ++i) ids.push_back(g_a71605List[i].nItemID);
        return ids;
    }
    // The look's id stands at byte 16 of the 24-byte request and its kind at byte 20: 1 for a look
    // from the eye list, 2 for one from the hair list.
    static Bytes BuyRequest(int32_t look, int kind) {
        Bytes b = Blank(950, 24);
        Put32(b, 16, look);
        Put32(b, 20, kind);
        return b;
    }
    // The question comes up even without a selection or enough coupons, so the refusal tests pass
    // through it too. A failed ASSERT leaves just this helper, and the calling test runs on.
    void Buy() {
        Tap(d, 71615);
        ASSERT_TRUE(MessageBoxShows(71617));
        Yes(71618);
    }

    jObject_MyPlayer m_player;
    int8_t m_savedSex = 0, m_savedJob = 0;
    CGUIDialog* d = nullptr;
    CGUIInvenListBox* grid = nullptr;
    fixture::ScopedTextTables m_texts{{{1074608, "Choose a look first."},
                                       {1074617, "Not enough coupons."},
                                       {1074618, "Change to this look?"}},
                                      {}};
};

TEST_F(LookShop, EyesSkipTheWornLookAndTheTwoKeptOnes) {
    // SetUp has the eye tab checked already, so another tab is tapped first; the eye list then has
    // to replace what that tab left behind.
    Tap(d, 71611);
    Tap(d, 71609);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{9110001, 9110006}));
    EXPECT_EQ(g_a71605List[0].sCount, 3);
    EXPECT_EQ(g_a71605List[1].nState4, -1);
    EXPECT_TRUE(d->GetRadioButton(71609)->GetChecked());
    EXPECT_FALSE(d->GetRadioButton(71611)->GetChecked());
    EXPECT_EQ(std::u16string(d->GetStatic(71607)->GetText()), u"");
    EXPECT_EQ(std::u16string(d->GetStatic(71608)->GetText()), u"");
    EXPECT_EQ(grid->m_nSelected, -1);
}

TEST_F(LookShop, HairTakesTheLooksOfEitherSexToo) {
    Tap(d, 71610);
    EXPECT_EQ(Listed(), (std::vector<int32_t>{9010002}));
    EXPECT_TRUE(d->GetRadioButton(71610)->GetChecked());
    EXPECT_FALSE(d->GetRadioButton(71609)->GetChecked());
}

TEST_F(LookShop, ALookIsBoughtWithEnoughCouponsAndASelection) {
    Tap(d, 71609);
    // Four coupons would pay for 9110001 at 3, so the refusal can come from the missing selection
    // alone.
    Hold(4, 0, 8990168, 4);
    Buy();
    EXPECT_TRUE(SentIds(950).empty());
    EXPECT_TRUE(Refused(u"Choose a look first."));

    grid->m_nSelected = 1;  // 9110006 costs 7
    Mark();
    Buy();
    EXPECT_TRUE(SentIds(950).empty());
    EXPECT_TRUE(Refused(u"Not enough coupons."));

    // The second stack brings 4 + 3 = 7, exactly the price of 9110006: stacks in different slots
    // are added up, and an equal count is enough.
    Hold(4, 5, 8990168, 3);  // 7 in all
    Mark();
    Buy();
    auto sent = SentIds(950);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], BuyRequest(9110006, 1));

    Tap(d, 71610);
    // 9010002 costs 6. The 7 coupons still cover it after the first purchase, because sending the
    // request takes none away.
    grid->m_nSelected = 0;
    Mark();
    Buy();
    sent = SentIds(950);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], BuyRequest(9010002, 2));
}

TEST_F(LookShop, ACellPastTheListIsNoSelection) {
    Tap(d, 71609);
    Hold(4, 0, 8990168, 50);
    // Two looks are listed, at 0 and 1, so 2 is the first cell without one; 50 coupons rule out a
    // refusal over the price.
    grid->m_nSelected = 2;
    Buy();
    EXPECT_TRUE(SentIds(950).empty());
    EXPECT_TRUE(Refused(u"Choose a look first."));
}

class RankingWindow : public fixture::EventsSession {};

TEST_F(RankingWindow, TheRankingTabAsksForTheFirstPlacesAndTheRadiosAskForTheirLists) {
    CGUIDialog* w = Window(71624, 0, 0, 500, 400);
    Btn(w, 71626);
    CGUIListBoxMCol* rewards = ListOf(w, 71632);
    // The ranking list starts hidden and the rewards list shown, so the tap on 71626 has to swap
    // the two.
    ListOf(w, 71634)->SetVisible(false);
    for (int id : {71627, 71628, 71629, 71630}) {
        CGUIRadioButton* r = nullptr;
        EXPECT_TRUE(w->AddRadioButton(id, 1, 300 + 20 * (id - 71627), 300, Sprite({{16, 16, 0x808080}, {16, 16, 0xFFFFFF}}), 0,
                                      true, id == 71627, &r));
    }
    w->UpdateRects();
    Tap(w, 71626);
    EXPECT_FALSE(rewards->GetVisible());
    EXPECT_TRUE(w->FindControl(71634)->GetVisible());
    EXPECT_EQ(w->m_nUserValue, 2);
    EXPECT_FALSE(w->FindControl(71627)->GetVisible());
    // Opening the tab checks 71629 and sends its request without a further click: value 1 goes
    // with this radio, 2 with 71630.
    EXPECT_TRUE(w->GetRadioButton(71629)->GetChecked());
    EXPECT_FALSE(w->GetRadioButton(71630)->GetChecked());
    auto sent = SentIds(839);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Request(839, 16, 0, {{12, 1}}, 4));

    Mark();
    Tap(w, 71630);
    sent = SentIds(839);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Request(839, 16, 0, {{12, 2}}, 4));
}

}  // namespace
