// The small feature windows by real clicks: recycling, the three event list windows' rewards and
// choice with their token counts, the donation window, the NPC dialog's fixed warp and the look
// change's close, each request compared byte for byte at the loopback field server.
#include "FeatureWindowSession.h"

#include <cstring>

#include "gui/CGUIComboBox.h"
#include "protocol/CGembleSystem.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/GameDialogs.h"
#include "gui/CGUIListBox.h"
#include "net/PacketSeq.h"
#include "platform/Crt.h"
#include "ui/CGUIListControl.h"
#include "ui/ItemUseTrade.h"
#include "ui/NpcDialog.h"
#include "ui/events/features/EventWindows.h"

namespace {

using fixture::Bytes;

// Each test builds just the controls its case needs, sets the player's items or money and a ticked
// row, taps a button, then checks the request the peer received. A case that must be refused
// checks both that nothing was sent and that the player was told, by a message or by a swapped
// pair of statics.
class EventWindows : public fixture::FeatureWindowSession {
protected:
    void SetUp() override {
        FeatureWindowSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
    }
    // The preview count is a global that the look change test sets. It goes back to zero here as
    // well, so a test that stops early hands no count to the next one.
    void TearDown() override {
        g_nPreviewGridCount = 0;
        FeatureWindowSession::TearDown();
    }
    // Adds a list control of equal rows and ticks one of them. A ticked value of -1 leaves all
    // rows unticked; any other value must be below the row count, because the item is used
    // directly.
    CGUIListControl* RowsOf(CGUIDialog& d, int id, int rows, int ticked) {
        CGUIListControl* l = nullptr;
        EXPECT_TRUE(d.AddListControl(id, 10, 200, 300, 150, 1, nullptr, 0, 0, &l));
        for (int r = 0; r < rows; ++r) l->AddItem(u"row", 0xFFFFFFFF, 0, 0);
        if (ticked >= 0) l->GetItem(ticked)->bSelected = true;
        return l;
    }
    // The values go in from offset 12, where the body starts, four bytes each. The length is that
    // of the whole packet, so 16 holds one value, 24 three and 28 four.
    static Bytes Req(uint16_t id, uint16_t length, std::initializer_list<int32_t> ints) {
        Bytes b = Blank(id, length);
        size_t at = 12;
        for (int32_t v : ints) {
            Put32(b, at, v);
            at += 4;
        }
        return b;
    }
    // One request of the id since the last mark (or none).
    std::vector<Bytes> Only(uint16_t id) {
        // Moves the mark after reading, so the next call sees only what was sent since this one.
        // That is what lets an empty result stand for the taps made in between.
        auto sent = SentIds(id);
        Mark();
        return sent;
    }

    fixture::ScopedTextTables m_texts{{{1080101, "Cannot recycle."}, {1071016, "Not enough money."}, {1140041, "At least 1000."}}, {}};
};

TEST_F(EventWindows, RecyclingSendsThePickedRowOnlyWhenItsLastMaterialIsAtHand) {
    CGUIDialog& d = Global(g_Dialog70755, 70755, 0, 100, 500, 400);
    At(d, 70756, 10, 10);
    CGUIComboBox* view = nullptr;
    ASSERT_TRUE(d.AddComboBox(70760, 100, 10, 100, 18, nullptr, 0, 0, &view));
    CGUIListBox* list = nullptr;
    ASSERT_TRUE(d.AddListBox(70759, 10, 60, 200, 200, nullptr, 0, &list));
    RecipeListEntry row{};
    // The middle material stays zero from the initialisation, so the last material of the row is
    // the one at index 2, not simply the second one filled in.
    row.adwHeader[0] = 4242;
    row.nMaterialId[0] = 8000001, row.bEnough[0] = false;
    row.nMaterialId[2] = 8000002, row.bEnough[2] = true;
    list->AddList3Item(row, 0xFFFFFFFF);
    row.adwHeader[0] = 4343;
    row.bEnough[2] = false;  // the last material short
    list->AddList3Item(row, 0xFFFFFFFF);
    // What the player holds of each material, as the list worked it out.
    list->GetList3Item(0)->bEnough[2] = true;
    // Row 1 is the reverse of row 0: its first material is at hand and its last is short. Row 0 is
    // sent and row 1 refused, so the last material alone decides.
    list->GetList3Item(1)->bEnough[0] = true;
    list->GetList3Item(1)->bEnough[2] = false;
    view->m_nSelected = 1;
    list->m_nSelected = 0;
    TapOn(d, 70756);
    auto sent = Only(762);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Req(762, 16, {4242}));
    list->m_nSelected = 1;
    TapOn(d, 70756);
    EXPECT_TRUE(Refused(u"Cannot recycle."));
    // The first view has no rows.
    view->m_nSelected = 0;
    // Row 0 was sent a moment ago, so this refusal can come only from the view.
    list->m_nSelected = 0;
    TapOn(d, 70756);
    EXPECT_TRUE(Refused(u"Cannot recycle."));
    EXPECT_TRUE(Only(762).empty());
}

TEST_F(EventWindows, TheFirstListsRewardNeedsEveryBaseTokenAndTenOfItsRowToken) {
    CGUIDialog& d = Global(g_Dialog24100, 24100, 0, 100, 500, 400);
    At(d, 70325, 10, 10);
    At(d, 70326, 60, 10);
    // The two statics start opposite to what a successful tap must leave, so a tap that does
    // nothing fails the checks below.
    StaticAt(d, 70309, 10, 40)->SetVisible(false);
    StaticAt(d, 70310, 10, 60);
    CGUIListControl* list = RowsOf(d, 70307, 6, 2);
    // Row 2 needs its base tokens and ten of 8980039. The base token 8980035 lies in two stacks,
    // 30 + 20 = 50, so the counting must add up slots.
    Hold(4, 0, 8980034, 1);
    Hold(4, 1, 8980035, 30);
    Hold(4, 2, 8980035, 20);
    Hold(4, 3, 8980036, 1);
    Hold(4, 4, 8980039, 10);
    TapOn(d, 70325);
    auto sent = Only(334);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Req(334, 16, {9519025}));
    EXPECT_TRUE(Shown(d, 70309));
    EXPECT_FALSE(Shown(d, 70310));

    const struct {
        const char* name;
        int ticked, slot;
        int32_t item;
        int16_t count;
    } shorts[] = {{"one base token short", 2, 2, 8980035, 19}, {"row token short", 2, 4, 8980039, 9},
                  {"another row's token", 4, 4, 8980039, 10}, {"no row ticked", -1, 4, 8980039, 10}};
    for (const auto& c : shorts) {
        // Both slots are filled again before the case changes one of them, so each case is short
        // in one way only. With 19 in slot 2 the total is 49, one too few; the last two cases keep
        // full counts and differ in the tick.
        Hold(4, 2, 8980035, 20);
        Hold(4, 4, 8980039, 10);
        Hold(4, c.slot, c.item, c.count);
        for (int r = 0; r < 6; ++r) list->GetItem(r)->bSelected = r == c.ticked;
        TapOn(d, 70325);
        EXPECT_TRUE(Only(334).empty()) << c.name;
        EXPECT_FALSE(Shown(d, 70309)) << c.name;
        EXPECT_TRUE(Shown(d, 70310)) << c.name;
    }
    // Row 4 counts its own token.
    Hold(4, 5, 8980037, 10);
    for (int r = 0; r < 6; ++r) list->GetItem(r)->bSelected = r == 4;
    TapOn(d, 70325);
    sent = Only(334);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Req(334, 16, {9519022}));
}

TEST_F(EventWindows, TheThirdListsExchangeAndChoiceCountTheirTokens) {
    CGUIDialog& d = Global(g_Dialog24100c, 24100, 0, 100, 500, 400);
    At(d, 70363, 10, 10);
    At(d, 70402, 60, 10);
    At(d, 70518, 110, 10);
    StaticAt(d, 24197, 10, 40);
    StaticAt(d, 24198, 10, 60)->SetVisible(false);
    StaticAt(d, 70399, 200, 40);
    StaticAt(d, 70520, 200, 60);
    RowsOf(d, 24122, 7, 1);
    // Thirty is the exact limit: the same tap with 29 sends nothing. The slot number 5 is the
    // second value of the request.
    Hold(3, 5, 8890065, 30);
    TapOn(d, 70363);
    auto sent = Only(392);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Req(392, 24, {30, 5, 3}));
    Hold(3, 5, 8890065, 29);
    TapOn(d, 70363);
    EXPECT_TRUE(Only(392).empty());
    EXPECT_FALSE(Shown(d, 24197));
    EXPECT_TRUE(Shown(d, 24198));

    // The choice adds up every slot of its token and sends the last slot found.
    CGUIListControl* choices = RowsOf(d, 70401, 7, 3);
    // The stacks make 10 + 5 = 15, which is enough, and the request names slot 7, the later of the
    // two. With 4 in slot 7 the total of 14 is refused.
    Hold(3, 2, 8890102, 10);
    Hold(3, 7, 8890102, 5);
    TapOn(d, 70402);
    sent = Only(467);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Req(467, 28, {3, 7, 3, 0}));
    Hold(3, 7, 8890102, 4);
    TapOn(d, 70518);
    EXPECT_TRUE(Only(467).empty());
    EXPECT_NE(d.FindControl(70408), nullptr);
    EXPECT_FALSE(Shown(d, 70520));
    EXPECT_TRUE(Shown(d, 70399));
    // Nothing ticked costs nothing: no token is needed and none is named.
    choices->GetItem(3)->bSelected = false;
    // Both stacks are emptied so that the request can't owe anything to tokens left over; its
    // first two values are then -1.
    Hold(3, 2, 0, 0);
    Hold(3, 7, 0, 0);
    TapOn(d, 70402);
    sent = Only(467);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Req(467, 28, {-1, -1, 0, 0}));
}

TEST_F(EventWindows, TheDonationNeedsAThousandThePlayerHasAndAlwaysEmptiesItsBox) {
    CGUIDialog& d = Global(g_Dialog70476, 70476, 0, 100, 300, 200);
    At(d, 70479, 10, 10);
    At(d, 70480, 60, 10);
    CGUIIMEEditBox* box = EditOf(&d, 70481, u"");
    g_MyInfoState.m_i64Money = 5000;
    // Both limits are inclusive: 1000 and 5000 go out, 999 and 5001 don't. The 5000 is accepted
    // right after 1000 was sent, so sending doesn't lower the money held here. A negative amount
    // gets the minimum's text.
    const struct {
        const char16_t* amount;
        const char16_t* refusal;  // null: sent
    } cases[] = {{u"1000", nullptr}, {u"5000", nullptr}, {u"999", u"At least 1000."},
                 {u"5001", u"Not enough money."}, {u"-1", u"At least 1000."}};
    for (const auto& c : cases) {
        box->SetText(c.amount);
        TapOn(d, 70479);
        auto sent = Only(517);
        if (c.refusal) {
            EXPECT_TRUE(Refused(c.refusal));
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], Req(517, 16, {plat::Wtoi(c.amount)}));
        }
        char16_t left[8] = {};
        box->GetText(left, 8);
        EXPECT_EQ(left[0], 0);
    }
    // The close button drops typed text too, without a donation being made.
    box->SetText(u"77");
    TapOn(d, 70480);
    char16_t left[8] = {};
    box->GetText(left, 8);
    EXPECT_EQ(left[0], 0);
    EXPECT_FALSE(d.IsVisible());
}

TEST_F(EventWindows, TheNpcWarpButtonGoesToItsFixedPlaceWithTheLastFieldOne) {
    CGUIDialog* d = Window(49000, 0, 100, 300, 100);
    At(*d, 70482, 10, 10);
    At(*d, 70483, 60, 10);
    // Read before the tap, since the expected request must carry the sequence number that was
    // current when it was sent.
    const uint32_t seq = g_PacketSeq;
    TapOn(*d, 70482);
    auto sent = SentIds(133);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], WarpRequest(seq, 42, 4, 1955, 1340, 1));
    // The donation button: the window in front with its controls made anew, once each.
    TapOn(*d, 70483);
    // The second tap is the point of the check: controls added again without removing the old ones
    // would be found twice below.
    TapOn(*d, 70483);
    EXPECT_TRUE(g_Dialog70476.IsVisible());
    for (int id : {1, 70477, 70478, 70479, 70480, 70481}) {
        int found = 0;
        for (int i = 0; i < g_Dialog70476.GetControlCount(); ++i)
            found += g_Dialog70476.GetControlAt(i)->m_nID == id;
        EXPECT_EQ(found, 1) << id;
    }
    CGUIIMEEditBox* amount = g_Dialog70476.GetIMEEditBox(70481);
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->m_x, 82);
    EXPECT_EQ(amount->m_y, 292);
    // This dialog is a global that outlives the test, so the controls made by the button are taken
    // out again.
    g_Dialog70476.RemoveTempControls();
    g_Dialog70476.SetVisible(false);
}

TEST_F(EventWindows, TheLookChangeCloseEmptiesTheWindow) {
    CGUIDialog& d = Global(g_Dialog70928, 70928, 0, 100, 300, 200);
    At(d, 70929, 10, 10);
    At(d, 70930, 60, 10);
    SlotAt(d, 70933, 10, 60)->SetSlot(8844118, 3, 4);
    StaticAt(d, 70934, 60, 60, u"a look");
    g_anPreviewGridIds[0] = 8800101;
    g_nPreviewGridCount = 1;
    // No look picked in the window: the apply is refused.
    TapOn(d, 70929);
    // The filled slot and the preview entry don't count as a picked look.
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    TapOn(d, 70930);
    EXPECT_FALSE(d.IsVisible());
    // Any value of zero or below counts as an empty slot.
    EXPECT_LE(d.GetSlot(70933)->m_nShownId, 0);
    EXPECT_EQ(std::u16string(d.GetStatic(70934)->GetText()), u"");
    EXPECT_EQ(g_nPreviewGridCount, 0);
    EXPECT_EQ(g_anPreviewGridIds[0], 0);
}

TEST_F(EventWindows, TheListWindowsOptionsHintsAndClosesAndTheGameWindowsButtons) {
    const struct {
        CGUIDialog* window;
        int y, option, hint, hintStatic, close;
    } lists[] = {{&g_Dialog24100, 100, 70313, 70326, 70310, 70324}, {&g_Dialog24100b, 300, 70356, 70362, 70354, 70360}};
    for (const auto& l : lists) {
        // Both windows get the same dialog id, 24100, so their buttons are told apart by control
        // id alone.
        CGUIDialog& d = Global(*l.window, 24100, 0, l.y, 500, 120);
        At(d, l.hint, 60, 10);
        At(d, l.close, 110, 10);
        StaticAt(d, l.hintStatic, 200, 40)->SetVisible(false);
        TapOn(d, l.hint);
        EXPECT_TRUE(Shown(d, l.hintStatic)) << l.hint;
        TapOn(d, l.close);
        EXPECT_FALSE(d.IsVisible()) << l.close;
    }
}

TEST_F(EventWindows, TheGambleWheelsStartButtonAsksADrawAndItsCloseButtonPutsTheWheelAway) {
    CGembleSystem wheel;
    g_pGembleSystem = &wheel;
    CGUIDialog& d = wheel.Dialog();
    d.SetLocation(100, 40);
    d.SetSize(300, 460);
    // The sample folder has no pictures of the wheel: its two buttons get a face to be pressed on.
    for (int id : {CGembleSystem::kStartId, CGembleSystem::kCloseId}) {
        CGUIControl* b = d.FindControl(id);
        ASSERT_NE(b, nullptr);
        // The size set below matches the 40 by 20 frames, and UpdateRects must follow so that the
        // tap lands on the new area.
        b->m_pSprite = Sprite({{40, 20, 0xFF0000}, {40, 20, 0x00FF00}, {40, 20, 0x0000FF}});
        b->SetSize(40, 20);
    }
    d.SetVisible(true);
    d.UpdateRects();
    wheel.Open();
    wheel.SetTicketItem(CGembleSystem::kTicket100);
    TapOn(d, CGembleSystem::kStartId);
    const auto sent = SentIds(509);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_GE(sent[0].size(), 14u);
    // The value is a little-endian 16-bit number at offset 12, which is why at least 14 bytes are
    // required: 100 arrives as 0x64, 0x00.
    EXPECT_EQ(sent[0][12] | sent[0][13] << 8, 100) << "the ticket's own value";
    EXPECT_EQ(wheel.m_nState, CGembleSystem::kIntro);
    // The wheel is still in its intro here, so closing has to work before the draw has run its
    // course.
    TapOn(d, CGembleSystem::kCloseId);
    EXPECT_EQ(wheel.m_nState, CGembleSystem::kClosed);
    g_pGembleSystem = nullptr;
}

}  // namespace
