// The region page's two views: the selection view has no region names for its combos (the
// client has none) and offers the member choices "2" to "6"; the search view offers all places
// and sends the region search once, with code 0, and nothing when pressed again; the region
// rooms are made, joined and finished with their refusals, and the entry asked for is kept
// until the messenger's event or the reset clears it.
#include "MessengerActionsSession.h"
#include "platform/Crt.h"
#include "core/MapNumbers.h"
#include "data/RegionNameList.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIRadioButton.h"
#include "scenes/MyCharSelect.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/handlers/messenger/RegionPage.h"

namespace {

using fixture::Bytes;

class RegionPage : public fixture::MessengerActionsSession {
protected:
    void SetUp() override {
        MessengerActionsSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        first = ComboIn(window, 71456, 100);
        second = ComboIn(window, 71457, 130);
        members = ComboIn(window, 71459, 160);
        searchFirst = ComboIn(window, 71460, 190);
        searchSecond = ComboIn(window, 71461, 220);
        for (int id : {71449, 71450, 71451, 71452, 71453, 71475}) ButtonOf(window, id, 10 + (id - 71449) * 45, 346);
        for (int id : {71465, 71466, 71467}) StaticOf(window, id, u"");
        Box(window, 71463, u"", 200, 100);
        CheckOf(window, 71476, 200, 130, false);
        results = ListOf(window, 71455, 3, false, 200, 160, 250, 100);
        ASSERT_TRUE(window->AddRadioButton(71447, 4, 400, 10, nullptr, 0, true, false, &searchRadio));
    }
    void TearDown() override {
        g_RegionNameList = RegionNameList{};
        std::memset(&g_MyInfoState.m_SetInfo, 0, sizeof g_MyInfoState.m_SetInfo);
        MessengerActionsSession::TearDown();
    }
    static Bytes Search(int32_t code) {
        Bytes b = Record(3802, 8);
        Put32(b, 4, code);
        return b;
    }
    CGUIComboBox *first = nullptr, *second = nullptr, *members = nullptr, *searchFirst = nullptr, *searchSecond = nullptr;
    CGUIListControl* results = nullptr;
    CGUIRadioButton* searchRadio = nullptr;
    fixture::ScopedTextTables m_texts{Join(fixture::NumberedTexts({1010057, 1043030, 1050983, 1050989, 1050902, 1050903, 1050904, 1050934, 1050935,
                                1050936, 1050905, 1050948}), {{1050901, "All"}}), {}};
};

TEST_F(RegionPage, TheSelectionViewHasNoPlacesAndTheMemberChoices) {
    ShowMessengerPlaceSelection();
    EXPECT_EQ(window->m_nUserValue, 16);
    EXPECT_TRUE(Items(first).empty());
    EXPECT_TRUE(Items(second).empty());
    EXPECT_EQ(Items(members), (std::vector<std::u16string>{u"2", u"3", u"4", u"5", u"6"}));
    EXPECT_EQ(members->m_nSelected, 0);
    EXPECT_TRUE(window->FindControl(71449)->GetVisible());
    EXPECT_FALSE(window->FindControl(71475)->GetVisible());
    EXPECT_FALSE(searchFirst->GetVisible());
    EXPECT_FALSE(results->GetVisible());
    EXPECT_EQ(window->FindControl(71465)->m_x, 104);
    EXPECT_EQ(window->FindControl(71467)->m_y, 293);
    // A change of the first combo leaves the second without names and offers the choices again.
    OnGUIEvent(EVENT_COMBOBOX_SELECTION_CHANGED, 71456, first);
    EXPECT_TRUE(Items(second).empty());
    EXPECT_EQ(Items(members), (std::vector<std::u16string>{u"2", u"3", u"4", u"5", u"6"}));
}

TEST_F(RegionPage, TheSearchViewSendsOnceAndCodeZeroForAllPlaces) {
    searchRadio->SetCheckedInternal(true, true, false);
    ShowMessengerPlaceSearch();
    EXPECT_EQ(window->m_nUserValue, 17);
    EXPECT_EQ(Items(searchFirst), (std::vector<std::u16string>{u"All"}));
    EXPECT_EQ(Items(searchSecond), (std::vector<std::u16string>{u"All"}));
    EXPECT_FALSE(first->GetVisible());
    EXPECT_TRUE(results->GetVisible());
    std::vector<Bytes> sent = Records(3802, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Search(0));
    ShowMessengerPlaceSearch();
    EXPECT_EQ(RecordsSettled(3802).size(), 1u) << "pressed again: nothing";
}

// No region is named (the client has no region names), so the room's code is the one kept, 0
// at first.
TEST_F(RegionPage, ARegionRoomIsMadeWithItsCodeLimitTitleAndOption) {
    ShowMessengerPlaceSelection();
    CGUIButton* create = static_cast<CGUIButton*>(window->FindControl(71449));
    ClickOn(create);
    EXPECT_TRUE(BoxSays(31102, 1010057)) << "no title";
    window->GetIMEEditBox(71463)->SetText(u"Evening walk");
    members->SetSelectedByIndex(4);
    window->GetCheckBox(71476)->SetChecked(true);
    g_MessageBoxDialog.SetVisible(false);
    CreateRegionRoom();
    std::vector<Bytes> sent = Records(3800, 1);
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = Record(3800, 80);
    Put32(want, 4, 0);
    Put32(want, 8, 6);
    PutText(want, 12, "Evening walk");
    want[76] = 1;
    EXPECT_EQ(sent[0], want);

    // Hidden combos: the earlier code and no limit.
    for (int id : {71456, 71457, 71459}) window->FindControl(id)->SetVisible(false);
    CreateRegionRoom();
    sent = Records(3800, 2);
    ASSERT_EQ(sent.size(), 2u);
    Put32(want, 8, -1);
    EXPECT_EQ(sent[1], want);

    g_CommunityValues.bPageFlagB = true;
    CreateRegionRoom();
    EXPECT_TRUE(NoticeShown(1050983));
    g_CommunityValues.bPageFlagA = true;
    CreateRegionRoom();
    EXPECT_EQ(RecordsSettled(3800).size(), 2u);
}

TEST_F(RegionPage, JoiningARegionRoomChecksTheFactionOfItsKind) {
    CGUIDialog* optionsWindow = Window(17026, 0, 400, 100, 60);
    CGUICheckBox* allow = CheckOf(optionsWindow, 17003, 10, 10, false);
    results->SetVisible(true);
    AddRow(results, {u"room"});
    JoinRegionRoom();
    EXPECT_TRUE(NoticeShown(1050903));
    allow->SetChecked(true);
    results->m_nSelected = 0;
    JoinRegionRoom();
    EXPECT_TRUE(NoticeShown(1050904)) << "an entry without a name";

    std::memcpy(g_MyInfoState.m_SetInfo.aEntry[0], "Moon", 4);
    g_MyInfoState.m_SetInfo.aEntry[0][25] = 2;
    g_MyInfoState.m_cFaction = 1;
    struct Case {
        int32_t kind;
        bool refused;
    } cases[] = {{30031, true}, {30051, true}, {30030, false}, {30052, false}};
    size_t joined = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g_SystemMsg = CSystemMsg{};
        g_MyInfoState.m_SetInfo.anValueA[0] = c.kind;
        JoinRegionRoom();
        EXPECT_EQ(NoticeShown(1050934), c.refused);
        if (!c.refused) ++joined;
        EXPECT_EQ(Records(3804, joined).size(), joined);
    }
    EXPECT_EQ(Records(3804, 1)[0], NameRecord(3804, "Moon"));
    EXPECT_EQ(std::u16string(g_CommunityValues.szPage17Name), u"Moon");
    g_MyInfoState.m_SetInfo.anValueA[0] = 30040;
    g_MyInfoState.m_cFaction = 2;
    JoinRegionRoom();
    EXPECT_EQ(Records(3804, 3).size(), 3u) << "the room's own faction joins";
    g_MyInfoState.m_cFaction = -1;
}

// The name of the entry asked for is kept for the messenger's event 3807, which clears it as the
// conditions' reset does; a name that fills its entry's 20 bytes goes out cut to the 19 a name
// field holds before its terminator.
TEST_F(RegionPage, TheEntryAskedForIsKeptUntilTheEventOrTheResetClearsIt) {
    CGUIDialog* optionsWindow = Window(17026, 0, 400, 100, 60);
    CheckOf(optionsWindow, 17003, 10, 10, true);
    results->SetVisible(true);
    AddRow(results, {u"room"});
    results->m_nSelected = 0;
    CGUIButton* join = window->GetButton(71453);
    ASSERT_NE(join, nullptr);
    const struct {
        std::string entry, sent;
    } names[] = {{"Moon", "Moon"}, {"Keeper of the Fields", "Keeper of the Field"}};
    size_t asked = 0;
    for (const auto& n : names) {
        SCOPED_TRACE(n.entry);
        std::memset(g_MyInfoState.m_SetInfo.aEntry[0], 0, sizeof g_MyInfoState.m_SetInfo.aEntry[0]);
        std::memcpy(g_MyInfoState.m_SetInfo.aEntry[0], n.entry.data(), n.entry.size());
        g_MyInfoState.m_SetInfo.aEntry[0][20] = 7;  // the status bytes right behind the name
        ClickOn(join);
        const std::vector<Bytes> sent = Records(3804, ++asked);
        ASSERT_EQ(sent.size(), asked);
        EXPECT_EQ(sent.back(), NameRecord(3804, n.sent));
        EXPECT_EQ(std::u16string(g_CommunityValues.szPage17Name), std::u16string(n.sent.begin(), n.sent.end()));
    }

    // The event of kind 0 on the player's own channel: the entry's answer came, the name goes.
    Bytes event = Record(3807, 32);
    Put32(event, 24, g_MyCharSelect.GetChannelIndex());
    ASSERT_TRUE(messenger.SendRecord(event));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_CommunityValues.szPage17Name[0] == 0; }, 5000));

    ClickOn(join);
    ASSERT_EQ(Records(3804, asked + 1).size(), asked + 1);
    ASSERT_NE(g_CommunityValues.szPage17Name[0], 0);
    ClickOn(window->GetButton(71452));
    EXPECT_EQ(g_CommunityValues.szPage17Name[0], 0) << "the reset keeps the entry asked for";
}

TEST_F(RegionPage, FinishingNeedsAnotherMemberAndIsTheOwnersAlone) {
    FinishRegionRoom();
    EXPECT_TRUE(NoticeShown(1050905));
    g_CommunityValues.bPageFlagB = true;
    FinishRegionRoom();
    EXPECT_TRUE(NoticeShown(1050936));
    g_CommunityValues.bPageFlagA = true;
    g_CommunityValues.nPageValue = 1;
    FinishRegionRoom();
    EXPECT_TRUE(NoticeShown(1050935));
    EXPECT_TRUE(RecordsSettled(3806).empty());
    EXPECT_TRUE(window->IsVisible());
    g_CommunityValues.nPageValue = 3;
    FinishRegionRoom();
    const std::vector<Bytes> sent = Records(3806, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Record(3806, 8));
    EXPECT_FALSE(window->IsVisible());
}

}  // namespace
