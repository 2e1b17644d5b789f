// The static mouse handler: the tooltip targets of the character window, the wheel over it, the
// statics that act as buttons and the guild benefit rows' rights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "features/CSeanceAlbum.h"
#include "core/ItemRef.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/HoverInfo.h"
#include "game/MyInfoState.h"
#include "net/PacketRecords.h"
#include "protocol/CharacterView.h"
#include "protocol/MessengerGuild.h"
#include "support/GameListFixture.h"
#include "support/GuildBenefitsTable.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedGameDialog.h"
#include "support/ScopedTextTables.h"
#include "ui/EquipPlaces.h"
#include "ui/GuiGameRules.h"
#include "tables/TblRecords.h"
#include "ui/GameDialogs.h"
#include "ui/StaticMouse.h"
#include "ui/StaticMouseBenefits.h"
#include "ui/ToolTipItem.h"

namespace {

// The globals that the handler reads and writes are cleared before and after each test. The tests
// click through CGUIStatic::HandleMouse instead of calling the handler directly, so SetUp
// registers the game's GUI hooks before a static is added.
class StaticMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGuiGameHooks();
        fixture::ResetMyInfoState();
        g_HoverInfo.Reset();
        g_HeldItem.Reset();
        g_GuildBenefitChoices.Reset();
        g_GuildInfo.Clear();
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        g_HoverInfo.Reset();
        // This flag and the viewed character's record are not reset by SetUp, so a test that
        // leaves them set would change the next one if they were not cleared here.
        g_bOtherEquipHover = false;
        g_OtherCharInfo = OtherCharInfo{};
        g_GuildBenefitChoices.Reset();
        g_GuildInfo.Clear();
        fixture::ResetMyInfoState();
    }
    // Uses EXPECT because ASSERT can't be used in a function that returns a value. When adding
    // fails, the result stays null and the caller would go on with it.
    static CGUIStatic* Add(fixture::ScopedGameDialog& d, int id) {
        CGUIStatic* s = nullptr;
        EXPECT_TRUE(d->AddStatic(id, 10, 10, nullptr, 0, true, &s));
        return s;
    }
    // Each text is "t" followed by its id, so a test can tell which text was shown, for example
    // "t1051154".
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1051151, 1051152, 1051153, 1051154, 1051160, 1051161}), {}};
};

TEST_F(StaticMouseTest, HoveringAnEquipmentPlaceNamesItsSlotAndItsDialog) {
    fixture::ScopedGameDialog window(11000, 0, 0), second(36000, 0, 0);
    // The extra places hold what the preview items (968) and the four extra records (982) bring.
    PKT_SC_968 preview;
    preview.Init();
    preview.Set<int32_t>(12, 8610005);
    g_MyInfoState.SetPreviewItems(preview);
    PKT_SC_982 extra;
    extra.Init();
    extra.Set<int32_t>(12, 7530002);
    g_MyInfoState.SetItem4Records(extra);
    // For an equipment place the owner is the id of its dialog, but for the kinds 13 and 15 it is
    // the id of the item, here the two ids stored above. Index 1 occurs in both windows, so the
    // owner alone tells them apart.
    struct Case {
        fixture::ScopedGameDialog* dialog;
        int id, kind, index, owner;
    } const cases[] = {
        {&window, 11013, 0, 1, 11000}, {&window, 11012, 0, 0, 11000},  {&window, 11082, 0, 24, 11000},
        {&second, 36048, 0, 1, 36000}, {&second, 36060, 0, 21, 36000}, {&window, 11074, 13, 0, 8610005},
        {&window, 11089, 15, 0, 7530002}, {&window, 29258, 0, 5, 11000},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, so a static that sets nothing can't pass with old
        // values.
        g_HoverInfo.Reset();
        CGUIStatic* s = Add(*c.dialog, c.id);
        // The result is false even when the hover is set: the move is noted but not consumed.
        EXPECT_FALSE(s->HandleMouse(512, 15, 15, 0, 0)) << c.id;
        EXPECT_EQ(g_HoverInfo.nKind, c.kind) << c.id;
        EXPECT_EQ(g_HoverInfo.nIndex, c.index) << c.id;
        EXPECT_EQ(g_HoverInfo.nOwnerID, c.owner) << c.id;
    }
}

TEST_F(StaticMouseTest, AnUnlistedIdLeavesTheHoverAndTakesNoMessage) {
    fixture::ScopedGameDialog window(11000, 0, 0);
    // Made-up values that no reset produces, so both a cleared and an overwritten hover would be
    // noticed.
    g_HoverInfo.Set(4, 7, 99);
    CGUIStatic* s = Add(window, 11081);
    CGUIStatic* other = Add(window, 11100);
    for (uint32_t msg : {512u, 514u, 516u, 517u}) {
        EXPECT_FALSE(other->HandleMouse(msg, 15, 15, 0, 0)) << msg;
        EXPECT_FALSE(s->HandleMouse(msg, 15, 15, 0, 0)) << msg;
    }
    EXPECT_EQ(g_HoverInfo.nKind, 4);
    EXPECT_EQ(g_HoverInfo.nIndex, 7);
    EXPECT_EQ(g_HoverInfo.nOwnerID, 99);
}

TEST_F(StaticMouseTest, OnlyTheSecondViewOfAVisibleWindowMarksTheMouseOverIt) {
    fixture::ScopedGameDialog window(11000, 0, 0), second(36000, 0, 0);
    CGUIStatic* twin = Add(second, 36050);
    CGUIStatic* place = Add(window, 11014);
    twin->HandleMouse(512, 0, 0, 0, 0);
    EXPECT_TRUE(g_bOtherEquipHover);
    // A move over a place of the player's own window takes the mark back; no separate message for
    // leaving is needed.
    place->HandleMouse(512, 0, 0, 0, 0);
    EXPECT_FALSE(g_bOtherEquipHover);
    // The flag is already false here, so the check is that a hidden window does not set it again.
    second->SetVisible(false);
    twin->HandleMouse(512, 0, 0, 0, 0);
    EXPECT_FALSE(g_bOtherEquipHover);
}

// Over the viewed character's equipment the item tooltip reads that character's record, with no
// expiry; back over the own equipment it reads the player's own.
TEST_F(StaticMouseTest, TheTooltipOverTheViewedEquipmentShowsTheViewedCharactersItem) {
    fixture::ScopedGameDialog window(11000, 0, 0), second(36000, 0, 0);
    // Finds the place by its id in the second view. The place's own id is the static of the first
    // window for the same slot, so the two statics below differ in whose item they show.
    const EquipPlace* place = FindEquipPlaceOfSecondView(36050);
    ASSERT_NE(place, nullptr);
    const int slot = place->slot;
    g_OtherCharInfo.aItem[slot].nItemID = 8010002;
    // Must not reach the tooltip: the viewed item is expected with -1 instead of this 9.
    g_OtherCharInfo.aItem[slot].nDate = 9;
    g_MyInfoState.m_bLoaded = true;
    g_MyInfoState.m_aEquip[slot].nItemID = 8010001;
    CGUIStatic* twin = Add(second, 36050);
    CGUIStatic* own = Add(window, place->id);
    struct Case {
        CGUIStatic* over;
        int32_t id, date;
    } cases[] = {{twin, 8010002, -1}, {own, 8010001, 0}};
    for (const Case& c : cases) {
        // The move has to come first, as it leaves the hover state that FillHoveredItemRecord
        // reads.
        c.over->HandleMouse(512, 0, 0, 0, 0);
        ItemTipCall call;
        EXPECT_TRUE(FillHoveredItemRecord(call, -1, 0));
        EXPECT_EQ(call.item.nItemID, c.id);
        EXPECT_EQ(call.item.nDate, c.date);
    }
}

// Builds the wParam of WM_MOUSEWHEEL, with the signed delta in the high word. Going through
// uint16_t stops a negative delta from filling the upper bits: -120 becomes 0xFF88 and then
// 0xFF880000.
uintptr_t WheelParam(int delta) { return static_cast<uintptr_t>(static_cast<uint16_t>(static_cast<int16_t>(delta))) << 16; }

TEST_F(StaticMouseTest, TheWheelOverTheCharacterWindowStepsItsListByWheelLines) {
    fixture::ScopedGameDialog window(11000, 0, 0), other(12000, 0, 0);
    CGUIInvenListBox* grid = nullptr;
    ASSERT_TRUE(window->AddInvenListBox(11007, 15, 257, 37, 37, 6, 4, &grid));
    CGUIScrollBar* bar = grid->GetScrollBar();
    // The range leaves room on both sides of position 20, so the expected positions from 14 to 26
    // are never cut off at an end.
    bar->SetTrackRange(0, 40);
    bar->SetPageSize(4);
    CGUIStatic* s = Add(window, 11100);
    // The delta is divided by 120 and truncated toward zero, then multiplied by three lines: -250
    // gives -2 notches and 20 + 6 = 26, while 119 gives none. A positive delta scrolls up.
    struct Case {
        int delta, expected;  // from position 20, three lines a notch
    } const cases[] = {{120, 17}, {-120, 23}, {240, 14}, {119, 20}, {-250, 26}};
    for (const Case& c : cases) {
        bar->SetTrackPos(20);
        // The wheel is consumed even when less than a whole notch moves nothing.
        EXPECT_TRUE(s->HandleMouse(522, 0, 0, WheelParam(c.delta), 0)) << c.delta;
        EXPECT_EQ(bar->GetTrackPos(), c.expected) << c.delta;
    }
    // The same static id in another dialog: the dialog decides whether the wheel reaches the list.
    CGUIStatic* elsewhere = Add(other, 11100);
    bar->SetTrackPos(20);
    EXPECT_FALSE(elsewhere->HandleMouse(522, 0, 0, WheelParam(120), 0));
    EXPECT_EQ(bar->GetTrackPos(), 20);
}

// The callbacks are lambdas without captures, so they report through these globals. A test sets
// them to zero before it counts.
int g_nStaticMouseClicks = 0, g_nStaticMouseClickedId = 0;

TEST_F(StaticMouseTest, AStaticThatActsAsAButtonSendsItsClickOnRelease) {
    fixture::ScopedGameDialog hud(18400, 0, 0);
    g_nStaticMouseClicks = g_nStaticMouseClickedId = 0;
    hud->SetCallback([](int event, int id, CGUIControl*) {
        if (event == 257) ++g_nStaticMouseClicks, g_nStaticMouseClickedId = id;
    });
    CGUIStatic* button = Add(hud, 18401);
    CGUIStatic* plain = Add(hud, 18402);
    // The click is sent to the dialog's callback while the message itself is still reported as not
    // consumed.
    EXPECT_FALSE(button->HandleMouse(514, 0, 0, 0, 0));
    EXPECT_EQ(g_nStaticMouseClicks, 1);
    EXPECT_EQ(g_nStaticMouseClickedId, 18401);
    plain->HandleMouse(514, 0, 0, 0, 0);
    button->HandleMouse(513, 0, 0, 0, 0);
    EXPECT_EQ(g_nStaticMouseClicks, 1) << "only the release of 18401 and 19201 clicks";
}

TEST_F(StaticMouseTest, TheEntryTabsLightWhileTheirEntrysKindIsActive) {
    fixture::ScopedGameDialog window(11000, 0, 0);
    g_nStaticMouseClicks = g_nStaticMouseClickedId = 0;
    window->SetCallback([](int event, int id, CGUIControl*) {
        if (event == 257) ++g_nStaticMouseClicks, g_nStaticMouseClickedId = id;
    });
    for (int n = 0; n < 4; ++n) g_ConvenientPageSlots[n] = TB_CONVENIENTFUNCTION{};
    // The tabs follow the page slots: 11062 is slot 0, 11063 slot 1 and 11064 slot 2. The byte
    // aby4[7] is the entry's kind.
    g_ConvenientPageSlots[1].aby4[7] = 6;
    g_ConvenientPageSlots[2].aby4[7] = 9;
    // Kind 6 is put at index 4, not at the tab's own index, so the tab has to search the list.
    g_anActiveEntryKinds[4] = 6;
    CGUIStatic* active = Add(window, 11063);
    CGUIStatic* idle = Add(window, 11064);
    // The active tab goes to 2 on a move, 3 on a press and 1 on the release. The idle one keeps 0
    // throughout, yet it clicks as well.
    struct Step {
        uint32_t msg;
        int activeState, idleState;
    } const steps[] = {{512, 2, 0}, {513, 3, 0}, {514, 1, 0}, {512, 2, 0}};
    for (const Step& st : steps) {
        active->HandleMouse(st.msg, 0, 0, 0, 0);
        idle->HandleMouse(st.msg, 0, 0, 0, 0);
        EXPECT_EQ(active->m_nButtonState, st.activeState) << st.msg;
        EXPECT_EQ(idle->m_nButtonState, st.idleState) << st.msg;
    }
    EXPECT_EQ(g_nStaticMouseClicks, 2) << "both tabs click on release";
    // The kind 0 of an empty entry is not active while the list holds none (-1).
    g_anActiveEntryKinds[4] = -1;
    CGUIStatic* empty = Add(window, 11062);
    empty->HandleMouse(512, 0, 0, 0, 0);
    EXPECT_EQ(empty->m_nButtonState, 0);
    // The fixture does not reset these two globals, so the test puts them back itself.
    for (int32_t& k : g_anActiveEntryKinds) k = -1;
    for (int n = 0; n < 4; ++n) g_ConvenientPageSlots[n] = TB_CONVENIENTFUNCTION{};
}

TEST_F(StaticMouseTest, ANonLeaderIsRefusedOnEveryBenefitRow) {
    fixture::ScopedGameDialog benefits(71150, 0, 0);
    // The 16 bytes are seven UTF-16 units and the terminator. The master's name below is copied
    // without one and ends at the zeros left by Clear().
    std::memcpy(g_MyInfoState.m_szName, u"Someone", 16);
    std::memcpy(g_GuildInfo.szMaster, "Leader", 6);
    for (int first : {71180, 71189, 71200, 71203, 71209, 71212, 71218, 71223}) {
        fixture::ResetMessageBox();
        CGUIStatic* row = Add(benefits, first);
        EXPECT_FALSE(row->HandleMouse(513, 0, 0, 0, 0)) << first;
        EXPECT_TRUE(fixture::MessageBoxShows(31102)) << first;
        EXPECT_EQ(fixture::MessageBoxText(), u"t1051154") << first;
    }
}

// No message tells the guild's level or the benefits it holds: the master is asked about every
// row that has a benefit, and the row pressed becomes its page's choice.
TEST_F(StaticMouseTest, TheMasterIsAskedAboutEveryRowWithABenefitAndItBecomesThePagesChoice) {
    std::vector<fixture::GuildBenefitRow> rows = fixture::FullGuildBenefitRows();
    // Takes out the one row behind static 71220. The statics of that page count from 71218, so
    // 71220 is its level 3.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& r) { return r.type == 5 && r.level == 3; }),
               rows.end());
    fixture::ScopedGuildBenefits table(rows);
    ASSERT_TRUE(table.Loaded());
    fixture::ScopedGameDialog benefits(71150, 0, 0);
    std::memcpy(g_MyInfoState.m_szName, u"Leader", 12);
    std::memcpy(g_GuildInfo.szMaster, "Leader", 6);
    // A row is the static's id less the first id of its page, plus one: 71189 - 71180 + 1 = 10.
    // Each page has its own question box and its own field for the choice.
    const struct {
        int id, kind;
        int32_t GuildBenefitChoices::*pending;
        int row;  // 0: no benefit, no question
    } kRows[] = {
        {71180, 71231, &GuildBenefitChoices::nPendingType2, 1},  {71189, 71231, &GuildBenefitChoices::nPendingType2, 10},
        {71200, 71233, &GuildBenefitChoices::nPendingType3, 1},  {71203, 71233, &GuildBenefitChoices::nPendingType3, 4},
        {71209, 71235, &GuildBenefitChoices::nPendingType4, 1},  {71212, 71235, &GuildBenefitChoices::nPendingType4, 4},
        {71223, 71237, &GuildBenefitChoices::nPendingType5, 6},  {71220, 71237, &GuildBenefitChoices::nPendingType5, 0},
    };
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.id);
        fixture::ResetMessageBox();
        // Sets the choice back to 0, so for 71220 the expected 0 means that the press left it
        // alone.
        g_GuildBenefitChoices.Reset();
        EXPECT_FALSE(Add(benefits, r.id)->HandleMouse(513, 0, 0, 0, 0));
        EXPECT_EQ(fixture::MessageBoxShows(r.kind), r.row != 0);
        EXPECT_EQ(g_GuildBenefitChoices.*r.pending, r.row);
    }
}

TEST_F(StaticMouseTest, TheMasterIsTheGuildRecordsNameInTheClientCodePage) {
    std::memcpy(g_MyInfoState.m_szName, u"Leader", 12);
    EXPECT_FALSE(IsGuildBenefitLeader()) << "no guild record, no master";
    // The master's name is stored in single bytes and the player's in UTF-16, so one has to be
    // converted before they can be compared.
    std::memcpy(g_GuildInfo.szMaster, "Leader", 6);
    EXPECT_TRUE(IsGuildBenefitLeader());
    std::memcpy(g_GuildInfo.szMaster, "Leaders", 7);
    EXPECT_FALSE(IsGuildBenefitLeader()) << "a longer name is another player";
    // A master's name of all 20 bytes has no terminator in the record.
    std::memcpy(g_GuildInfo.szMaster, "AbcdefghijKlmnopqrsT", 20);
    // 42 bytes are 20 units and the terminator. The record's side must stop at 20 bytes by itself,
    // or it would read on into what follows.
    std::memcpy(g_MyInfoState.m_szName, u"AbcdefghijKlmnopqrsT", 42);
    EXPECT_TRUE(IsGuildBenefitLeader());
    g_MyInfoState.m_szName[0] = 0;
    // Both names are empty now and would compare equal, so emptiness needs a check of its own.
    g_GuildInfo.Clear();
    EXPECT_FALSE(IsGuildBenefitLeader()) << "an empty name never matches an empty master";
}

TEST_F(StaticMouseTest, TheAlbumTakesThePressesOfItsCards) {
    fixture::ScopedGameDialog album(70520, 0, 0);
    // Each case starts with a card held: the album cancels the hold for what it is handed (the
    // mode tab and the other kind's slot while holding, a right press anywhere).
    struct Case {
        int id;
        uint32_t msg;
        bool handed;
    } const cases[] = {{70522, 513, true}, {70539, 516, true}, {70548, 513, true},
                       {70549, 513, false}, {70538, 516, false}, {70522, 517, false}};
    for (const Case& c : cases) {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.SetHeldCard(1, 6800001, 10, 0, 0);
        // The card counts as held from cell 70540 on page 0. The other slot ids in the table are
        // chosen in relation to that.
        g_SeanceAlbum.m_nHeldCell = 70540, g_SeanceAlbum.m_nHeldPage = 0;
        EXPECT_FALSE(Add(album, c.id)->HandleMouse(c.msg, 0, 0, 0, 0)) << c.id;
        // HeldId() is 0 once the hold is cancelled, which shows that the album was handed the
        // message. The return value can't show it, since it is false in both cases.
        EXPECT_EQ(g_SeanceAlbum.HeldId() == 0, c.handed) << c.id << " " << c.msg;
        // Id 70522 occurs twice in the table, so the controls are removed before the next case
        // adds it again.
        album->RemoveAllControls();
    }
    g_SeanceAlbum.Reset();
}

}  // namespace
