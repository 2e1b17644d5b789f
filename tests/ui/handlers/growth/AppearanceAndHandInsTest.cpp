// The appearance window's opening, reset, clear and skin choices on the game's own dialog, and
// the look change, the panel's purchase and the event hand-in, their requests checked at the
// loopback field server.
#include "../../events/features/FeatureWindowSession.h"

#include <algorithm>
#include <cstring>

#include "data/ItemInfo.h"
#include "data/ItemRecords.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIInvenListBox.h"
#include "objects/StartupObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "support/AvatarPacks.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/PumpMessages.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/ItemUseTrade.h"
#include "ui/events/items/ItemProcess.h"
#include "ui/handlers/growth/AppearanceWindow.h"
#include "ui/handlers/growth/ItemLookHandIns.h"

namespace {

using fixture::Bytes;
using fixture::MessageBoxShows;
using fixture::MessageBoxText;
using fixture::ResetMessageBox;

// A look record of a gender, offered for sale (or not), with its count value.
ItemRec9010000 Look(int32_t id, int gender, bool offered, int count = 1) {
    // The offered flag and the count go into the record under other names: classFlag 1 puts the
    // look up for choice, and indexValue comes out as sCount of the list entry, as with the 7 of
    // 9110005 in the opening test.
    auto r = fixture::MakeItem<ItemRec9010000>(id, u"Look");
    r.sexLimit = static_cast<uint8_t>(gender);
    r.classFlag = offered ? 1 : 0;
    r.indexValue = count;
    return r;
}

// The dialog, the list of choices, the preview and the captured look are all globals, so the tests
// read their results straight from them. A test loads its looks and sets what is worn before it
// opens the window or presses a radio, because the list is built from the tables, the gender and
// the worn ids as they stand at that moment.
class AppearanceAndHandIns : public fixture::FeatureWindowSession {
protected:
    // Gender 1 and the worn body 9000002 are defaults the tests count on: looks of gender 2 stay
    // out of the lists, and so does skin 9000002. g_pMyPlayer points at a member of this fixture,
    // so TearDown has to null it before the object dies.
    void SetUp() override {
        FeatureWindowSession::SetUp();
        g_MyInfoState.m_cSex = 1;
        m_player.m_anWorn[PlayerRecordFields::kWornBody] = 9000002;
        g_pMyPlayer = &m_player;
        CreateAppearancePreview();
        window = &Global(g_Dialog71605, 71605, 0, 0, 400, 400);
        for (int id : {71609, 71610, 71611}) RadioAt(*window, id, 3, 10 + 44 * (id - 71609), 10, id == 71610);
        EXPECT_TRUE(window->AddInvenListBox(71612, 10, 60, 38, 38, 4, 6, &grid));
        StaticAt(*window, 71606, 200, 10);
        StaticAt(*window, 71607, 200, 30, u"old name");
        StaticAt(*window, 71608, 200, 50, u"old price");
        g_n71605Count = 0;
    }
    // The preview is released while the player object is still set, and only then is the pointer
    // dropped. The counts and choices are globals that outlive the fixture, and the empty item
    // file takes this test's looks out of the shared item manager.
    void TearDown() override {
        ReleaseAppearancePreview();
        g_pMyPlayer = nullptr;
        g_n71605Count = 0;
        g_nPreviewGridCount = 0;
        g_bAppearanceBare = 0;
        g_nAppearanceHair = g_nAppearanceEye = 0;
        const auto empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        FeatureWindowSession::TearDown();
    }
    // Eyes go to category 16 and skins to category 26 of one file. Each load replaces the looks of
    // the one before: in the rows test, loading a single look of gender 2 leaves nothing to list.
    static void LoadLooks(const std::vector<ItemRec9010000>& eyes, const std::vector<ItemRec9010000>& skins) {
        fixture::ItemFileWriter w;
        for (const auto& r : eyes) w.items.cat16.Append(r);
        for (const auto& r : skins) w.items.cat26.Append(r);
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    // Entries past g_n71605Count aren't part of the list, so they are not read. The order is kept,
    // so comparing the result also checks the order of the choices.
    static std::vector<int32_t> Choices() {
        std::vector<int32_t> ids;
        for (int i = 0; i < g_n71605Count; ++i) ids.push_back(g_a71605List[i].nItemID);
        return ids;
    }
    static bool Checked(CGUIDialog& d, int id) { return d.GetRadioButton(id)->GetChecked(); }
    int Rows() { return grid->m_ScrollBar.m_nEnd; }

    jObject_MyPlayer m_player;
    CGUIDialog* window = nullptr;
    CGUIInvenListBox* grid = nullptr;
};

TEST_F(AppearanceAndHandIns, OpeningCapturesTheWornLookAndListsTheEyesOfThePlayersGender) {
    LoadLooks({Look(9110001, 1, true), Look(9110002, 1, true), Look(9110003, 2, true), Look(9110004, 1, false),
               Look(9150971, 1, true), Look(9150972, 1, true), Look(9110005, 1, true, 7)},
              {});
    // An id written at byte 52 of the equipment record wins over the item's own id: slot 0 holds
    // 8000001, but the look captures 8000777. Slot 1, where none is written, gives its own
    // 8000002.
    g_MyInfoState.m_aEquip[0].nItemID = 8000001;
    int32_t replacement = 8000777;
    std::memcpy(reinterpret_cast<uint8_t*>(&g_MyInfoState.m_aEquip[0]) + 52, &replacement, 4);
    g_MyInfoState.m_aEquip[1].nItemID = 8000002;
    g_MyInfoState.m_aEquip[7].nItemID = 9010001;  // hair
    g_MyInfoState.m_aEquip[8].nItemID = 9110002;  // the worn eyes
    g_MyInfoState.m_aEquip[20].nItemID = 8000020;
    OpenAppearanceWindow();
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(Checked(*window, 71609));
    EXPECT_FALSE(Checked(*window, 71610));
    EXPECT_FALSE(Checked(*window, 71611));
    // Each equipment slot has a fixed place in the captured look, which is not its own number:
    // slot 7, the hair, goes to place 4, slot 8, the eyes, to place 6, and slot 20 to place 10.
    // The tests below read places 4 and 6 on that basis.
    const AppearanceLook expected{8000777, 8000002, 0, 0, 9010001, 0, 9110002, 0, 0, 0, 8000020, 0};
    EXPECT_EQ(g_AppearanceLook, expected);
    EXPECT_EQ(g_AppearanceTry, expected);
    ASSERT_NE(g_pAppearancePreview, nullptr);
    EXPECT_EQ(g_pAppearancePreview->m_nKind, 1001);
    EXPECT_TRUE(g_pAppearancePreview->m_bActive);
    // Neither the worn eyes, nor the two kept-out ids, nor another gender's or an unsold look.
    EXPECT_EQ(Choices(), (std::vector<int32_t>{9110001, 9110005}));
    EXPECT_EQ(g_a71605List[1].sCount, 7);
    EXPECT_EQ(g_a71605List[1].nState4, -1);
    EXPECT_EQ(Rows(), 1);
}

// The dressed preview drawn by the window 110 pixels right of and 300 below its corner, each
// solid piece centred there: the player's 16 x 24 body with the worn 8 x 8 dress over it;
// cleared, the body stands alone; reset, the dress is back.
TEST_F(AppearanceAndHandIns, TheDressedPreviewIsDrawnInTheWindowAndClearedToItsBody) {
    // Pack colours have one alpha bit and five bits a channel, while the back buffer is 5-6-5, so
    // the body's 0xFC00 is read back as 0xF800 and the dress's 0x83E0 as 0x07E0.
    fixture::ScopedAvatarPacks packs{{{9000002, 65, 0xFC00, 16, 24}, {8192002, 49, 0x83E0, 8, 8, 6}}};
    ASSERT_TRUE(packs.Ready());
    LoadLooks({Look(9110001, 1, true)}, {});
    g_MyInfoState.m_aEquip[1].nItemID = 8192002;
    window->SetLocation(200, 100);
    // The count and the inclusive bounding box of one colour's pixels. The starting bounds are
    // inverted, so the first pixel found sets all four, and a colour that is nowhere leaves the
    // default value, which equals none.
    struct Lit {
        int n = 0, left = kW, right = -1, top = kH, bottom = -1;
        bool operator==(const Lit&) const = default;
    };
    const auto lit = [&](uint16_t colour) {
        Lit l;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Px(x, y) == colour) {
                    ++l.n;
                    l.left = std::min(l.left, x), l.right = std::max(l.right, x);
                    l.top = std::min(l.top, y), l.bottom = std::max(l.bottom, y);
                }
        return l;
    };
    constexpr uint16_t kBodyRed = 0xF800, kDressGreen = 0x07E0;
    // The figure's place: (200 + 110, 100 + 300).
    const Lit body{16 * 24, 310 - 8, 310 + 7, 400 - 12, 400 + 11};
    const Lit dress{8 * 8, 310 - 4, 310 + 3, 400 - 4, 400 + 3};
    const Lit none{};
    // The dress lies wholly inside the body, so it hides 64 of the 384 pixels and leaves 320,
    // while the body's outer bounds stay the same.
    const Lit bodyUnderDress{16 * 24 - 8 * 8, body.left, body.right, body.top, body.bottom};

    window->SetVisible(false);
    RenderFrame();
    EXPECT_EQ(lit(kBodyRed), none) << "no figure while the window is closed";
    OpenAppearanceWindow();
    RenderFrame();
    EXPECT_EQ(lit(kBodyRed), bodyUnderDress);
    EXPECT_EQ(lit(kDressGreen), dress);
    // The clear leaves slot 1 and the captured look as they are, so the reset below can bring the
    // dress back.
    ClearAppearanceEquipment();
    RenderFrame();
    EXPECT_EQ(lit(kBodyRed), body);
    EXPECT_EQ(lit(kDressGreen), none) << "cleared: hair and eyes only";
    ResetAppearancePreview();
    RenderFrame();
    EXPECT_EQ(lit(kBodyRed), bodyUnderDress);
    EXPECT_EQ(lit(kDressGreen), dress);
    g_MyInfoState.m_aEquip[1].Clear();
}

// A choice of the grid is tried on the preview, drawn 110 pixels right of and 300 below the
// window's corner: the eyes picked show on it (the grid marks their cell), then a skin picked
// becomes its body; reset, its own body and eyes are back.
TEST_F(AppearanceAndHandIns, AGridChoiceIsTriedOnThePreview) {
    fixture::ScopedAvatarPacks packs{{{9000002, 65, 0xFC00, 16, 24},
                                      {9000003, 65, 0x801F, 16, 24},
                                      {9110001, 59, 0x83E0, 4, 2, 2},
                                      {9110002, 59, 0xFFE0, 4, 2, 2}}};
    ASSERT_TRUE(packs.Ready());
    LoadLooks({Look(9110001, 1, true), Look(9110002, 1, true)}, {Look(9000003, 1, true)});
    window->SetLocation(200, 100);
    // Counts only inside the body's box, x 302 to 317 and y 388 to 411 around (310, 400), so the
    // same colour elsewhere on the screen adds nothing.
    const auto count = [&](uint16_t colour) {
        int n = 0;
        for (int y = 388; y < 412; ++y)
            for (int x = 302; x < 318; ++x) n += Px(x, y) == colour ? 1 : 0;
        return n;
    };
    constexpr uint16_t kOwnRed = 0xF800, kSkinBlue = 0x001F, kPickedYellow = 0xFFE0, kOtherGreen = 0x07E0;
    OpenAppearanceWindow();
    ASSERT_EQ(Choices(), (std::vector<int32_t>{9110001, 9110002}));
    RenderFrame();
    EXPECT_EQ(count(kPickedYellow), 0);
    // The handler takes the cell from m_nSelected, so that has to be set before the press. Cell 1
    // is 9110002.
    grid->m_nSelected = 1;
    ListGrid71612Press(*grid);
    EXPECT_EQ(g_nAppearanceEye, 9110002);
    EXPECT_EQ(g_AppearanceTry[6], 9110002);
    EXPECT_EQ(g_a71605List[1].nState4, 1) << "the grid's mark of the chosen cell";
    RenderFrame();
    EXPECT_EQ(count(kPickedYellow), 4 * 2) << "the picked eyes on the preview";
    EXPECT_EQ(count(kOtherGreen), 0);
    EXPECT_EQ(count(kOwnRed), 16 * 24 - 4 * 2);
    // Listing the skins rebuilds the choices, so cell 0 now means 9000003. The picked eyes survive
    // this, because they are held in the tried look and not in the list.
    ShowSkinChoices();
    ASSERT_EQ(Choices(), (std::vector<int32_t>{9000003}));
    grid->m_nSelected = 0;
    ListGrid71612Press(*grid);
    RenderFrame();
    EXPECT_EQ(count(kSkinBlue), 16 * 24 - 4 * 2) << "the picked skin is the preview's body";
    EXPECT_EQ(count(kPickedYellow), 4 * 2) << "with the eyes picked before";
    // The player wears no eyes in this test, so after the reset all 384 pixels of body 9000002 are
    // uncovered.
    ResetAppearancePreview();
    RenderFrame();
    EXPECT_EQ(count(kOwnRed), 16 * 24);
    EXPECT_EQ(count(kPickedYellow), 0);
}

TEST_F(AppearanceAndHandIns, TheGridsRowsFollowTheChoicesAndNoneLeavesTheGridAlone) {
    // Rows are the choices divided by four, rounded up: 9 give 3 and 8 give 2. The case with one
    // choice has to come last, as the empty list after the loop is checked against the range of 1
    // it left.
    const struct {
        int choices, rows;
    } cases[] = {{9, 3}, {8, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices);
        std::vector<ItemRec9010000> eyes;
        for (int i = 0; i < c.choices; ++i) eyes.push_back(Look(9110100 + i, 1, true));
        LoadLooks(eyes, {});
        OpenAppearanceWindow();
        EXPECT_EQ(g_n71605Count, c.choices);
        EXPECT_EQ(Rows(), c.rows);
    }
    LoadLooks({Look(9110100, 2, true)}, {});
    OpenAppearanceWindow();
    EXPECT_EQ(g_n71605Count, 0);
    EXPECT_EQ(Rows(), 1) << "the earlier range stays";
    // More than a page: the rest are left out.
    std::vector<ItemRec9010000> many;
    for (int i = 0; i < 80; ++i) many.push_back(Look(9110200 + i, 1, true));
    LoadLooks(many, {});
    OpenAppearanceWindow();
    EXPECT_EQ(g_n71605Count, 72);
}

TEST_F(AppearanceAndHandIns, ClearShowsHairAndEyesAloneAndResetBringsTheLookBack) {
    LoadLooks({}, {});
    g_MyInfoState.m_aEquip[7].nItemID = 9010001;
    g_MyInfoState.m_aEquip[8].nItemID = 9110002;
    OpenAppearanceWindow();
    // Values set by hand stand for earlier choices, so the zeros below are the work of the clear.
    // The hair is set again before the reset, which has to drop a choice too.
    g_nAppearanceHair = 9010005, g_nAppearanceEye = 9110009;
    ClearAppearanceEquipment();
    EXPECT_EQ(g_bAppearanceBare, 1);
    EXPECT_EQ(g_nAppearanceHair, 0);
    EXPECT_EQ(g_nAppearanceEye, 0);
    g_nAppearanceHair = 9010005;
    ResetAppearancePreview();
    EXPECT_EQ(g_bAppearanceBare, 0);
    EXPECT_EQ(g_nAppearanceHair, 0);
    EXPECT_EQ(g_AppearanceLook[4], 9010001) << "the captured look is never changed";
}

// The server's answer to a bought look: the box, then the pressed kind listed again without the
// look now worn, and the preview's look captured anew. Another code changes nothing.
TEST_F(AppearanceAndHandIns, ABoughtLookRelistsThePressedKindAndRecapturesTheLook) {
    const fixture::ScopedTextTables texts{{{1074619, "look changed"}}, {}};
    LoadLooks({Look(9110001, 1, true), Look(9110002, 1, true)}, {});
    // The worn eyes are kept in two places, the equipment and the player object, and the test
    // changes both together, here and before the server's answer. The captured look is taken from
    // the equipment.
    g_MyInfoState.m_aEquip[8].nItemID = 9110001;
    m_player.m_anWorn[PlayerRecordFields::kWornEye] = 9110001;
    OpenAppearanceWindow();
    ASSERT_EQ(Choices(), (std::vector<int32_t>{9110002}));
    g_MyInfoState.m_aEquip[8].nItemID = 9110002;  // what the server now reports worn
    m_player.m_anWorn[PlayerRecordFields::kWornEye] = 9110002;
    auto answer = [&](int32_t code) {
        Bytes body(4, 0);
        std::memcpy(body.data(), &code, 4);
        ResetMessageBox();
        return peer.SendMessage(fixture::GamePacket(951, body), true);
    };
    ASSERT_TRUE(answer(2));
    ASSERT_TRUE(answer(1));
    // The answer arrives over the loopback connection, so its handling needs the message pump; the
    // wait gives up after 3000 ms.
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return MessageBoxShows(31102); }, 3000));
    EXPECT_EQ(MessageBoxText(), u"look changed");
    EXPECT_EQ(Choices(), (std::vector<int32_t>{9110001}));
    EXPECT_EQ(g_AppearanceLook[6], 9110002);
    EXPECT_EQ(grid->m_nSelected, -1);
}

TEST_F(AppearanceAndHandIns, TheSkinRadioListsTheSkinsOfThePlayersGenderButTheWornOne) {
    LoadLooks({}, {Look(9000001, 1, true), Look(9000002, 1, true), Look(9000003, 2, true), Look(9000004, 1, false),
                   Look(9000098, 1, true)});
    // An index left from the former list would point at another look in the new one, so the radio
    // has to set it back to -1.
    grid->m_nSelected = 2;
    TapOn(*window, 71611);
    // 9000002 is missing because SetUp made it the worn body of the player object; the equipment
    // isn't set here.
    EXPECT_EQ(Choices(), (std::vector<int32_t>{9000001, 9000098}));
    EXPECT_TRUE(Checked(*window, 71611));
    EXPECT_FALSE(Checked(*window, 71610));
    EXPECT_EQ(grid->m_nSelected, -1);
    EXPECT_EQ(std::u16string(window->GetStatic(71607)->GetText()), u"");
    EXPECT_EQ(std::u16string(window->GetStatic(71608)->GetText()), u"");
}

TEST_F(AppearanceAndHandIns, TheLookChangeRefusesInOrderThenSendsTheTicketAndTheLook) {
    const fixture::ScopedTextTables texts{{{210001, "no item"}, {1074608, "no look"}, {1074611, "no ticket"}}, {}};
    CGUIDialog& d = Global(g_Dialog70928, 70928, 420, 0, 300, 200);
    At(d, 70929, 10, 10);
    CGUISlot* slot = SlotAt(d, 70933, 10, 60);
    CGUIInvenListBox* looks = nullptr;
    ASSERT_TRUE(d.AddInvenListBox(70931, 60, 60, 30, 30, 4, 2, &looks));
    d.UpdateRects();
    // Each call expects no request and returns the box's text, so a run of them shows the order of
    // the checks. Mark comes before the tap, so SentIds sees only what this tap sent.
    auto refusal = [&] {
        ResetMessageBox();
        Mark();
        TapOn(d, 70929);
        EXPECT_TRUE(SentIds(921).empty());
        return MessageBoxShows(31102) ? MessageBoxText() : std::u16string(u"(none)");
    };
    EXPECT_EQ(refusal(), u"no item");
    slot->SetSlot(8100001, 2, 300);  // the source index's low byte is sent
    looks->m_nSelected = -1;
    EXPECT_EQ(refusal(), u"no look");
    looks->m_nSelected = 1;
    // A stack of count 0 is no ticket. The later one at slot 9 holds 2, and that slot goes into
    // the request, not 6.
    g_MyInfoState.m_aInven[2][6].nItemID = 8844118;  // a ticket of count 0
    g_MyInfoState.m_aInven[2][6].sCount = 0;
    EXPECT_EQ(refusal(), u"no ticket");
    g_MyInfoState.m_aInven[2][9].nItemID = 8844118;
    g_MyInfoState.m_aInven[2][9].sCount = 2;
    // The selected cell indexes g_anPreviewGridIds. Cell 1 gives -5, which is refused with the
    // text of a missing item although the slot and the ticket are now in order.
    g_anPreviewGridIds[0] = 7000001;
    g_anPreviewGridIds[1] = -5;
    g_nPreviewGridCount = 2;
    EXPECT_EQ(refusal(), u"no item") << "a negative look value";
    g_anPreviewGridIds[1] = 7000002;
    Mark();
    TapOn(d, 70929);
    const auto sent = SentIds(921);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Request(921, 24, 0, {{16, 8100001}, {20, 7000002}}, 4);
    // Byte 12 is the ticket's slot, and byte 13 the source index cut to one byte: 300 - 256 = 44.
    expected[12] = 9;
    expected[13] = 300 & 0xFF;
    EXPECT_EQ(sent[0], expected);
    // Hidden, the window does nothing.
    d.SetVisible(false);
    ResetMessageBox();
    ApplyLookChange();
    EXPECT_FALSE(MessageBoxShows(31102));
}

TEST_F(AppearanceAndHandIns, TheEventHandInSumsTheStacksAndSendsTheFirstSlot) {
    const fixture::ScopedTextTables texts{{{1080101, "not enough"}}, {}};
    g_MyInfoState.m_aInven[3][4] = {};
    // The two stacks count together: 9 and 3 make 12, enough for the 10 asked first but not for
    // the 15 asked later.
    g_MyInfoState.m_aInven[3][4].nItemID = 8990136, g_MyInfoState.m_aInven[3][4].sCount = 9;
    g_MyInfoState.m_aInven[3][11].nItemID = 8990136, g_MyInfoState.m_aInven[3][11].sCount = 3;
    Mark();
    ExchangeEventItems(4, 8990136, 10, 32);
    auto sent = SentIds(216);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Request(216, 44, 0, {{12, 32}}, 2);
    expected[14] = 4;
    expected[19] = 4;
    expected[24] = 10;
    EXPECT_EQ(sent[0], expected);
    ResetMessageBox();
    Mark();
    ExchangeEventItems(4, 8990136, 15, 32);
    EXPECT_TRUE(SentIds(216).empty());
    EXPECT_EQ(MessageBoxText(), u"not enough");
}

TEST_F(AppearanceAndHandIns, ThePanelsPurchaseGoesOnlyForTheItemStillInItsPlaceAndThePanelWaits) {
    CGUIDialog& buy = Global(g_Dialog70000b, 70000, 0, 420, 300, 150);
    CGUIListBoxSCol* offers = nullptr;
    ASSERT_TRUE(buy.AddListBoxSCol(70001, 10, 10, 200, 16, 3, &offers));
    offers->AddItem(8849042, u"A rather long offered item name", 0, 0, 0, 0, 0, 0, -1, -1, -1);
    CGUIDialog& panel = Global(g_Dialog800000, 800000, 420, 200, 300, 200);
    CGUISlot* slot = SlotAt(panel, 800001, 10, 10);
    for (int id = 800014; id <= 800016; ++id) At(panel, id, 10 + 50 * (id - 800014), 80);
    // Type 2 in the slot goes with the first index 1 of m_aInven, so the item has to lie at
    // [1][17] to match the slot's index 17.
    g_MyInfoState.m_aInven[1][17].nItemID = 8300001;
    slot->SetSlot(8300001, 2, 17);
    Mark();
    BuyItemForPanel();
    auto sent = SentIds(907);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = Request(907, 56, 0, {{12, 2}, {52, 8300001}}, 4);
    const std::string name = "A rather long offer";  // 19 bytes and the terminator
    std::memcpy(expected.data() + 16, name.data(), name.size());
    expected[48] = 2;
    expected[49] = 17;
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(g_bItemProcessBusy, 1);
    EXPECT_EQ(g_nItemProcessTick, 0);
    EXPECT_EQ(g_nItemProcessKind, 9999);
    for (int id = 800014; id <= 800016; ++id) EXPECT_FALSE(Shown(panel, id)) << id;
    // The item moved away since: nothing goes out.
    g_bItemProcessBusy = 0;
    // The slot still names 8300001, so the refusal comes from comparing it with the inventory
    // entry. The busy flag is set back first, or its old 1 would hide whether this call changed
    // it.
    g_MyInfoState.m_aInven[1][17].Clear();
    Mark();
    BuyItemForPanel();
    EXPECT_TRUE(SentIds(907).empty());
    EXPECT_EQ(g_bItemProcessBusy, 0);
}

}  // namespace
