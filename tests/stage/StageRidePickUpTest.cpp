// The pick-up key from a pet's back: the half-open reach of thrown and other items, the first in
// slot order, the countdown warning once, the ownerless item settled on the client, the full bag,
// the restricted maps and the sealed items; the request at the loopback field server; the names
// taken from selected list rows; and the guild-mark file dialog's cancel.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_Item.h"
#include "platform/FileDialog.h"
#include "platform/FileSystem.h"
#include "platform/ImageFile.h"
#include "support/ScopedCwd.h"
#include "support/GuiHarness.h"
#include "support/OwnPetRide.h"
#include "support/StageActionFixture.h"
#include "ui/CGUIListControl.h"

namespace {

using namespace stageaction;

// kThrown lies inside the id range with the wide reach and kPlain outside it. The table in the
// reach test shows where that range ends: 9900001 and 9909998 are inside, 9900000 and 9909999 are
// not.
constexpr int kThrown = 9900001, kPlain = 8010001;

// Puts an active local player on the back of their own pet. A test drops items with Drop, runs one
// pick-up with Step, then reads PickUps for the requests that went out. No answer comes back
// unless the test connects a server, so an item that was asked for stays on the ground and can be
// asked for again.
class RidePickUp : public StageActionTest {
protected:
    // These are the two text ids the tests later look for with HasLine: 1074234 is the countdown
    // warning, 1016034 the full-bag refusal.
    RidePickUp() : StageActionTest({1074234, 1016034}) {}
    void SetUp() override {
        StageActionTest::SetUp();
        me.m_bActive = true;
        fixture::RideOwnPet(true);
    }
    void TearDown() override {
        // The ride ends before the base fixture is taken down. The account grade is a global, and
        // the sealed-items test leaves it at 4, so it is set back here.
        fixture::RideOwnPet(false);
        g_nAccountGrade = 0;
        StageActionTest::TearDown();
    }
    // Takes a free item and marks it active, so the next Drop gets a different one. Tests with
    // several items rely on them being walked in the order they were dropped.
    jObject_Item* Drop(int32_t id, int32_t key, double x, double y) {
        jObject_Item* item = project->GetFreeItem();
        item->m_bActive = item->m_bShow = true;
        item->m_nKind = id;
        item->m_nServerId = key;
        item->SetPos(x, y);
        return item;
    }
    // One step with the pick-up key (left Ctrl) held.
    void Step(bool key = true) {
        // Step(false) lets go of the key but still runs the pick-up call, which shows that the key
        // itself is what matters.
        if (key) Hold({kLeftCtrl});
        else Hold({});
        stage->PickUpNearbyItem();
    }
    // Requests with number 76. Within each, the tests read the item's server id at offset 12, its
    // kind at 16 and the riding flag at 20.
    std::vector<std::vector<uint8_t>> PickUps() const { return Sent(76); }
};

// The offset is the item's position minus the player's, and each axis must satisfy -reach <=
// offset < reach. With a reach of 100, -100 and 99 are taken and 100 is not; with 500, -500 and
// 499 are taken and 500 is not.
TEST_F(RidePickUp, TheReachIsHalfOpenAndFiveTimesWiderForThrownItems) {
    struct Case {
        int32_t id;
        int dx, dy;
        bool taken;
    } cases[] = {
        {kPlain, 0, 0, true},      {kPlain, -100, 0, true},   {kPlain, 99, 99, true},     {kPlain, 100, 0, false},
        {kPlain, 0, 100, false},   {kPlain, 150, 0, false},   {kThrown, 150, 0, true},    {kThrown, -500, -500, true},
        {kThrown, 499, 0, true},   {kThrown, 500, 0, false},  {kThrown, 0, 500, false},   {9909998, 300, 0, true},
        {9909999, 300, 0, false},  {9900000, 300, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.dx << ", " << c.dy);
        // PickUps reads everything recorded so far, so a request left from the case before would
        // spoil the count.
        g_FieldServer.m_Sent.clear();
        jObject_Item* item = Drop(c.id, 40, me.GetX() + c.dx, me.GetY() + c.dy);
        Step();
        // An ASSERT, because the checks below index element 0.
        ASSERT_EQ(PickUps().size(), c.taken ? 1u : 0u);
        if (c.taken) {
            EXPECT_EQ(At<int32_t>(PickUps()[0], 12), 40);
            EXPECT_EQ(At<int32_t>(PickUps()[0], 16), c.id);
            EXPECT_EQ(At<uint8_t>(PickUps()[0], 20), 1) << "asked from the pet's back";
        }
        // Takes the item off the ground; otherwise it would still lie near the player and could be
        // asked for in place of the next case's item.
        item->m_bActive = false;
    }
}

TEST_F(RidePickUp, OnlyTheFirstItemInReachIsAskedForAndOnlyWhileTheKeyIsDown) {
    // 300 is beyond the plain reach of 100, so the walk has to pass over the first slot and go on
    // to the second.
    Drop(kPlain, 1, me.GetX() + 300, me.GetY());  // out of reach
    Drop(kPlain, 2, me.GetX() + 10, me.GetY());
    Drop(kPlain, 3, me.GetX() - 10, me.GetY());
    Step(false);
    EXPECT_TRUE(PickUps().empty());
    Step();
    ASSERT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(At<int32_t>(PickUps()[0], 12), 2);
    // A player that is not active, or in state 2, takes nothing.
    g_FieldServer.m_Sent.clear();
    // Items 2 and 3 are still in reach and the key is held, so an empty result can come only from
    // the player's state.
    me.m_nState = 2;
    Step();
    // Back to state 0, so that the next step is refused for the inactive flag alone.
    me.m_nState = 0;
    me.m_bActive = false;
    Step();
    EXPECT_TRUE(PickUps().empty());
}

// The first step meets item 5, shows the warning and walks on to item 6. The second step meets
// item 5 again, finds it already warned about and asks for it, so the warning delays a pick-up by
// one key step and does not forbid it.
TEST_F(RidePickUp, ARunningCountdownWarnsOnceAndTheItemCountsAfterwards) {
    jObject_Item* item = Drop(kPlain, 5, me.GetX(), me.GetY());
    item->SetCountdown(30);
    // Lies on the same spot in a later slot, to show that the warning does not end the walk as a
    // full bag does.
    Drop(kPlain, 6, me.GetX(), me.GetY());
    Step();
    EXPECT_TRUE(HasLine(1074234, 255, 255, 50, 1600));
    ASSERT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(At<int32_t>(PickUps()[0], 12), 6) << "the warned item is passed over that step";
    // Lines and requests are both emptied, so what is found afterwards belongs to the second step.
    ClearLines();
    g_FieldServer.m_Sent.clear();
    Step();
    EXPECT_TRUE(Lines().empty()) << "told once";
    ASSERT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(At<int32_t>(PickUps()[0], 12), 5);
}

TEST_F(RidePickUp, AnOwnerlessItemIsTakenOnTheClient) {
    // The negative server id is what sets this item apart. At 200 it is within the thrown reach of
    // 500, so the missing request is not a matter of distance.
    jObject_Item* item = Drop(kThrown, -3, me.GetX() + 200, me.GetY());
    Step();
    EXPECT_TRUE(PickUps().empty());
    EXPECT_EQ(item->m_nOwnerId, g_nMyPlayerIndex) << "the picked message applied for the local player";
}

TEST_F(RidePickUp, AFullBagRefusesAndEndsTheWalk) {
    // Fills the 24 places of the first inventory page with an id that differs from both dropped
    // kinds.
    for (int i = 0; i < 24; ++i) g_MyInfoState.m_aInven[0][i].nItemID = 8010002;
    Drop(kPlain, 8, me.GetX(), me.GetY());
    // A second item in reach, of the other kind: the refusal at the first one must not lead to a
    // request for this one.
    Drop(kThrown, 9, me.GetX(), me.GetY());
    Step();
    EXPECT_TRUE(PickUps().empty());
    EXPECT_TRUE(HasLine(1016034, 255, 50, 50, 1600));
}

TEST_F(RidePickUp, OnTheRestrictedMapsOnlyRestingItemsAreAskedFor) {
    g_nTheme = 35, g_nStage = 3;
    // Stops the test if this theme and stage are not restricted, since the expectations below
    // would then prove nothing.
    ASSERT_TRUE(IsPickupRestrictedMap());
    jObject_Item* item = Drop(kPlain, 10, me.GetX(), me.GetY());
    Drop(kPlain, 11, me.GetX(), me.GetY());
    // The item only borrows the motion, which stays owned by the fixture. It is set before
    // SetAction and taken away at the end, so the item keeps no pointer to it after the test.
    item->m_pMotion = motion.get();
    item->SetAction(0);
    Step();
    EXPECT_TRUE(PickUps().empty()) << "the first in reach ends the walk unasked";
    // Action 1 counts as resting. The same item that blocked the walk under action 0 is now the
    // one asked for, still ahead of item 11.
    item->SetAction(1);
    Step();
    ASSERT_EQ(PickUps().size(), 1u);
    EXPECT_EQ(At<int32_t>(PickUps()[0], 12), 10);
    item->m_pMotion = nullptr;
}

// The sealed item 8990079 lies first and is passed over at each tested grade, without ending the
// walk. The grade decides only whether a line is shown: 1 and 3 see it, 0 and 4 do not.
TEST_F(RidePickUp, SealedItemsWaitWhileAMapKindIs13) {
    stage->m_EventBoardA.m_nState = 13;
    Drop(8990079, 12, me.GetX(), me.GetY());
    Drop(kPlain, 13, me.GetX(), me.GetY());
    struct Case {
        int grade;
        bool line;
    } cases[] = {{0, false}, {1, true}, {3, true}, {4, false}};
    // Neither item leaves the ground after a step, so the same two drops serve all four grades.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        ClearLines();
        g_FieldServer.m_Sent.clear();
        g_nAccountGrade = c.grade;
        Step();
        EXPECT_EQ(Lines().size(), c.line ? 1u : 0u);
        if (c.line) { EXPECT_EQ(Lines()[0].text, u"[GM]아이템을 먹을 수 없습니다"); }
        ASSERT_EQ(PickUps().size(), 1u);
        EXPECT_EQ(At<int32_t>(PickUps()[0], 12), 13) << "the next item is taken";
    }
    stage->m_EventBoardA.m_nState = 0;
}

TEST_F(RidePickUp, TheRiddenPetIsSteeredFirst) {
    // No item is dropped and only Up is pressed, so the jump shows that the pick-up call also
    // steers the pet, without needing the pick-up key.
    jObject_PET* pet = project->GetPet(0);
    pet->m_cMoveClass = 1;
    pet->m_pMotion = motion.get();
    pet->SetPos(1000, 600);
    Press({kUp});
    stage->PickUpNearbyItem();
    EXPECT_EQ(pet->m_nJumpKind, 1) << "the walking pet's jump";
    // Undoes the move class and the borrowed motion before the fixture ends the ride.
    pet->m_cMoveClass = 0;
    pet->m_pMotion = nullptr;
}

TEST_F(RidePickUp, TheRequestReachesTheFieldServer) {
    Connect(0x0300);
    // 400 on both axes is inside the thrown reach of 500 and would be out of reach for a plain
    // item.
    Drop(kThrown, 77, me.GetX() + 400, me.GetY() - 400);
    Step();
    ASSERT_EQ(PickUps().size(), 1u);
    // The pick-up follows the position answer.
    const std::vector<uint8_t> r = LastRequest(2, 76, 24, 0x0300);
    // The bytes the server received are read at the same offsets as the recorded request.
    EXPECT_EQ(At<int32_t>(r, 12), 77);
    EXPECT_EQ(At<int32_t>(r, 16), kThrown);
    EXPECT_EQ(At<uint8_t>(r, 20), 1);
}

// Tests of a bare MyStage that reads from windows made by the GUI harness; no player or map is set
// up here.
class StageNameTakes : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        stage = std::make_unique<MyStage>();
    }
    void TearDown() override {
        // The stage goes before the harness that holds its windows. The file dialog's prepared
        // answer outlives a test, so it is set back to none, which means cancel.
        stage.reset();
        plat::dialog::SetOpenFileAnswerForTest(std::nullopt);
        GuiHarness::TearDown();
    }
    // Makes a window with a two-column list of two rows: row 0 is "first" and "second", row 1 is
    // "other" and "other second". AddItem fills column 0 and SetItemText column 1.
    CGUIListControl* ListIn(int dialog, int list, bool visible) {
        CGUIDialog* d = MakeDialog(dialog, 0, 0, 300, 200);
        CGUIListControl* l = nullptr;
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
        // method returns a pointer.
        EXPECT_TRUE(d->AddListControl(list, 0, 0, 200, 100, 2, nullptr, 0, 0, &l));
        l->AddItem(u"first", 0xFFFFFFFF, 0, 0);
        l->SetItemText(0, 1, u"second");
        l->AddItem(u"other", 0xFFFFFFFF, 0, 0);
        l->SetItemText(1, 1, u"other second");
        d->SetVisible(visible);
        return l;
    }
    std::unique_ptr<MyStage> stage;
};

// The lists are tried in a fixed order, with 28018 ahead of 28014, and a hidden window is skipped.
// The chosen list also decides the column. The popup row is used up by the call: it ends at -1
// whether or not a name was found.
TEST_F(StageNameTakes, TheFirstVisibleNameListGivesItsRowsText) {
    ListIn(28017, 28018, false);
    ListIn(28013, 28014, true);
    ListIn(28015, 28016, true);
    stage->m_sPopupRow = 1;
    // With false only m_strTakenName is written; with true, as below, m_strTakenName2 receives the
    // same text.
    stage->TakeSelectedName(false);
    EXPECT_EQ(stage->m_strTakenName, u"other") << "list 28014 gives its first text";
    EXPECT_EQ(stage->m_strTakenName2, u"");
    EXPECT_EQ(stage->m_sPopupRow, -1);
    // Windows 28013 and 28015 are still visible, so this one now wins by its place in the order.
    FindGameDialog(28017)->SetVisible(true);
    stage->m_sPopupRow = 0;
    stage->TakeSelectedName(true);
    EXPECT_EQ(stage->m_strTakenName, u"second") << "list 28018 gives its second text";
    EXPECT_EQ(stage->m_strTakenName2, u"second");
    // No such row, or no window shown: the names stay, the row is cleared.
    stage->m_sPopupRow = 9;
    // The lists hold two rows, so row 9 does not exist.
    stage->TakeSelectedName(true);
    EXPECT_EQ(stage->m_strTakenName, u"second");
    EXPECT_EQ(stage->m_sPopupRow, -1);
    for (int id : {28013, 28015, 28017}) FindGameDialog(id)->SetVisible(false);
    stage->m_sPopupRow = 1;
    stage->TakeSelectedName(true);
    EXPECT_EQ(stage->m_strTakenName, u"second");
    EXPECT_EQ(stage->m_sPopupRow, -1);
}

TEST_F(StageNameTakes, TheSearchRowGivesItsSecondText) {
    // The window stays hidden: unlike TakeSelectedName, this lookup does not depend on visibility.
    ListIn(71300, 71312, false);
    stage->m_sMarkedRow = 1;
    stage->TakeSearchRowName();
    EXPECT_EQ(stage->m_strSearchName, u"other second");
    // Past the last row, so the name taken before is kept.
    stage->m_sMarkedRow = 5;
    stage->TakeSearchRowName();
    EXPECT_EQ(stage->m_strSearchName, u"other second");
}

TEST_F(StageNameTakes, CancellingTheFileDialogChangesNothing) {
    fixture::ScopedCwd cwd{"markpick"};
    // Writing a file into it is what creates the Guild folder.
    cwd.Dir().Write("Guild/.keep", std::string());
    plat::image::Bitmap red;
    red.w = 20, red.h = 20;
    // 20 x 20 = 400 pixels, all opaque red.
    red.argb.assign(400, 0xFFFF0000u);
    std::vector<uint8_t> png;
    ASSERT_TRUE(plat::image::EncodePng(red, png));
    cwd.Dir().Write("red.png", png);
    // The files were just written, so what the file system layer remembers about folders must be
    // dropped before it looks for them.
    plat::fs::InvalidateCache();
    const std::u16string folder = plat::fs::CurrentDir();
    // The path is exactly 12 characters and copy adds no terminator, so this relies on the buffer
    // being zero behind it.
    std::u16string(u"./before.png").copy(stage->m_szGuildMarkPath, 12);
    stage->ChooseGuildMarkFile();
    EXPECT_EQ(std::u16string(stage->m_szGuildMarkPath), u"./before.png");
    EXPECT_EQ(plat::fs::CurrentDir(), folder);
    EXPECT_EQ(stage->m_pGuildMarkImage, nullptr) << "nothing converted";
    // A chosen picture is kept and becomes the mark; the folder is the same afterwards.
    plat::dialog::SetOpenFileAnswerForTest(u"./red.png");
    stage->ChooseGuildMarkFile();
    EXPECT_EQ(std::u16string(stage->m_szGuildMarkPath), u"./red.png");
    EXPECT_NE(stage->m_pGuildMarkImage, nullptr);
    // Pure red as a 16-bit 5-6-5 pixel: 255 >> 3 = 31, and 31 << 11 = 0xF800.
    EXPECT_EQ(stage->m_awGuildMarkBlock[0], 0xF800);
    EXPECT_EQ(plat::fs::CurrentDir(), folder);
    // A path too long for the buffer is refused whole.
    stage->m_awGuildMarkBlock[0] = 0;
    plat::dialog::SetOpenFileAnswerForTest(std::u16string(400, u'x'));
    stage->ChooseGuildMarkFile();
    EXPECT_EQ(std::u16string(stage->m_szGuildMarkPath), u"./red.png");
    // Set to 0 just before the call, so a conversion of the old picture would show up here as
    // 0xF800 again.
    EXPECT_EQ(stage->m_awGuildMarkBlock[0], 0);
    // Forgets the temporary folder's contents before the next test runs in another folder.
    plat::fs::InvalidateCache();
    plat::dialog::SetOpenFileAnswerForTest(std::nullopt);
}

}  // namespace
