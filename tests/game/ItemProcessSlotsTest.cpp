// What the processes do to the windows' slots: process 570's slide and its picture, dialog
// 71688's animations and request 963, and the slots refreshed by the result message 733.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemProcessSession.h"
#include "game/MyInfoStateProcessAnim.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/PacketRecords.h"
#include "platform/ByteReader.h"
#include "support/ItemFileWriter.h"
#include "support/MotionWriter.h"
#include "support/ScopedTextTables.h"
#include "support/ProcessArt.h"
#include "support/ScopedCwd.h"
#include "platform/FileSystem.h"
#include "ui/ItemProcessWindow.h"

namespace itemprocessfix {
namespace {

constexpr int32_t kTab1 = 8010001, kTab4 = 8910001;

// The body of a request from offset 12.
Bytes Body(const Bytes& packet) { return packet.size() > 12 ? Bytes(packet.begin() + 12, packet.end()) : Bytes{}; }
// Reads the low byte first: 3A 02 gives 570. at() throws on a packet that is too short, so the
// test fails instead of reading past its end.
uint16_t Word(const Bytes& p, size_t at) { return static_cast<uint16_t>(p.at(at) | p.at(at + 1) << 8); }

class ItemProcessSlots : public ItemProcessSession {};

// The frame numbers are totals over all Run calls: 40, 41, 54, 60, 190, 205, 280 and 281. Each
// call runs only the difference from the checkpoint before it, so changing one count shifts every
// later check.
TEST_F(ItemProcessSlots, Process570SlidesTheSlotsInAndSendsAt280) {
    Put(800001, kTab1, 1, 4);
    Put(800002, kTab4, 4, 9);
    Put(800003, kTab1, 1, 5);
    s->m_byAnimActive = 1;
    s->m_bItemProcessBusy = 1;
    // Slot 800002 drops 3 a frame from y 150 and fades 2: at frame 40 it stands at 270.
    Run(&MyInfoState::StepProcess570, 40);
    EXPECT_EQ(g_ItemProcessWindow.nSelection, 800002);
    EXPECT_EQ(s->m_bSlotSparkle, 1);
    // 255 - 40 x 2 = 175.
    EXPECT_EQ(s->m_aAnimFade[1].nAlpha, 175);
    EXPECT_EQ(Slot(800002)->GetX(), 108);
    EXPECT_EQ(Slot(800002)->GetY(), 270);
    // Past 272 it loses 13 a frame: 162 at frame 41 and under 0 at frame 54, where it hides.
    Run(&MyInfoState::StepProcess570, 1);
    EXPECT_EQ(s->m_aAnimFade[1].nAlpha, 162);
    // Another full drop of 3 would give 273, but the position stops at 272.
    EXPECT_EQ(s->m_anAnimPos[3], 272);
    // Twelve of these frames leave 162 - 156 = 6; the thirteenth would give -7, and the alpha is
    // held at 0.
    Run(&MyInfoState::StepProcess570, 13);
    EXPECT_EQ(s->m_aAnimFade[1].nAlpha, 0);
    EXPECT_FALSE(Slot(800002)->GetVisible());
    Run(&MyInfoState::StepProcess570, 60 - 54);
    EXPECT_EQ(g_ItemProcessWindow.nSelection, 800001);
    Run(&MyInfoState::StepProcess570, 190 - 60);
    EXPECT_EQ(s->m_nAnimValue, 1);
    Run(&MyInfoState::StepProcess570, 15);
    EXPECT_EQ(s->m_nAnimValue, 4);
    // Frames 206 to 280 must send nothing. Together with the single step after them, this pins the
    // request to one exact frame.
    EXPECT_TRUE(SentBy([&] { Run(&MyInfoState::StepProcess570, 280 - 205); }).empty());
    const auto sent = SentBy([&] { Run(&MyInfoState::StepProcess570, 1); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Word(sent[0], 2), 570);
    // 12 header bytes and 8 body bytes. The word at 6 is a sum that depends on both id and length:
    // 261 + 570 + 20 = 851.
    EXPECT_EQ(Word(sent[0], 4), 20);
    EXPECT_EQ(Word(sent[0], 6), 0x0105 + 570 + 20);
    // Page and index of slots 800001, 800002 and 800003 in that order, as Put set them above, then
    // two zero bytes.
    EXPECT_EQ(Body(sent[0]), (Bytes{1, 4, 4, 9, 1, 5, 0, 0}));
    EXPECT_EQ(s->m_byAnimActive, 1) << "the slide runs on";
}

TEST_F(ItemProcessSlots, TheProcessPictureFollowsSlot800004AndGivesTheSlotsBack) {
    auto* sprite = new jSprite;
    MediaFile file(fixture::SimpleSprite(1), u"p.spr");
    ASSERT_TRUE(sprite->Read(file, true));
    auto* motion = new jMotion;
    const auto bytes = fixture::SimpleMotion(std::vector<jMotionFrame>(5, fixture::Frame(2, 0)));
    vd::ByteReader r(bytes);
    ASSERT_TRUE(motion->Read(r));
    g_ItemProcessWindow.pProcessSprite = sprite;
    g_ItemProcessWindow.pProcessMotion = motion;
    // Differs from the (10, 20) at which SetUp placed slot 800001, so the final position check
    // proves that the slot was moved here and not just left alone.
    g_ItemProcessWindow.anSlotHome[0][0] = 11, g_ItemProcessWindow.anSlotHome[0][1] = 12;
    window->SetLocation(100, 50);
    Put(800001, kTab1, 1, 4);
    // Hidden by hand so that the visibility check at the end can only pass if the picture's end
    // shows the slot again.
    Slot(800001)->SetVisible(false);
    s->m_byAnimActive = 1;
    s->m_bItemProcessBusy = 1;
    // Starts the tick just short of the frame that creates the picture, which saves running the
    // 209 frames before it.
    s->m_nAnimTick = 209;
    Run(&MyInfoState::StepProcess570, 1);
    jObject* o = g_ItemProcessWindow.pProcessObject;
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->IsLoop());
    EXPECT_EQ(o->GetScale(), 2.0f);
    // Unarmed, it still follows slot 800004 (at (40, 20)) plus the dialog plus (16, 8).
    s->m_byAnimActive = 0;
    Run(&MyInfoState::StepProcess570, 1);
    ASSERT_EQ(g_ItemProcessWindow.pProcessObject, o) << "five frames of two steps: not over yet";
    EXPECT_EQ(o->GetX(), 40 + 100 + 16.0);
    EXPECT_EQ(o->GetY(), 20 + 50 + 8.0);
    // The picture needs about ten steps; the limit of 40 makes one that never ends fail at the
    // next check instead of hanging the test.
    for (int i = 0; i < 40 && g_ItemProcessWindow.pProcessObject; ++i) Run(&MyInfoState::StepProcess570, 1);
    EXPECT_EQ(g_ItemProcessWindow.pProcessObject, nullptr) << "gone at its last frame";
    EXPECT_EQ(g_ItemProcessWindow.pProcessSprite, nullptr);
    EXPECT_TRUE(Slot(800001)->GetVisible());
    EXPECT_EQ(Slot(800001)->GetX(), 11);
    EXPECT_EQ(Slot(800001)->GetY(), 12);
    EXPECT_EQ(s->m_anAnimPos[0], 50);
    EXPECT_EQ(s->m_aAnimFade[0].nAlpha, 255);
}

// Runs the dialog's first two animations to their request, then the third, which only fills the
// result slot. The dialog is separate from the session's window and has its own five slots, of
// which the first four feed the request.
TEST_F(ItemProcessSlots, Dialog71688SendsRequest963AfterItsAnimation) {
    CGUIDialog d(71688);
    for (int id = 71689; id <= 71693; ++id) d.AddSlot(id, 0, 0, -1, 32, 32, true);
    d.SetVisible(true);
    g_GUIManager.m_Dialogs.Add(&d);
    auto show = [&](int id, int32_t item, int page, int index) {
        CGUISlot* c = d.GetSlot(id);
        c->m_nShownId = item, c->m_nSourcePage = page, c->m_nSourceIndex = index;
    };
    show(71689, 7001, 1, 2);
    show(71690, 7002, 1, 3);
    show(71691, 7003, 2, 4);
    show(71692, 7004, 3, 5);
    jObject anim[3];
    for (int k = 0; k < 3; ++k) g_ItemProcessWindow.apAnim71688[k] = &anim[k];
    struct Case {
        int entry;
        int32_t lastId;
    };
    // Both entries send the same four places but differ in the last id: entry 0 sends 0 although
    // slot 71692 shows 7004, and entry 1 sends 7004. Page 3 and index 5 go out in both cases.
    for (const Case& c : {Case{0, 0}, Case{1, 7004}}) {
        SCOPED_TRACE(c.entry);
        s->m_abyField203[c.entry] = 1;
        s->m_nPendValue03b = 0;
        // The first 81 steps stay silent and the 82nd sends, for either entry.
        EXPECT_TRUE(SentBy([&] { Run(&MyInfoState::StepDialog71688, 81); }).empty());
        const auto sent = SentBy([&] { Run(&MyInfoState::StepDialog71688, 1); });
        ASSERT_EQ(sent.size(), 1u);
        Bytes body;
        // Builds 8 bytes for an item: the id with its low byte first, page, index and two zeros.
        // 7001 is 0x1B59 and becomes 59 1B 00 00, so four items make a body of 32 bytes.
        auto entry = [&](int32_t id, uint8_t page, uint8_t index) {
            for (int i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(static_cast<uint32_t>(id) >> (8 * i)));
            body.insert(body.end(), {page, index, 0, 0});
        };
        entry(7001, 1, 2), entry(7002, 1, 3), entry(7003, 2, 4), entry(c.lastId, 3, 5);
        EXPECT_EQ(sent[0], Request(963, body));
        EXPECT_EQ(s->m_abyField203[c.entry], 0);
        EXPECT_EQ(s->m_nPendValue03b, 0);
    }
    // The third animation shows the kept result in slot 71693 and clears the other flags.
    s->m_abyField203[2] = 1, s->m_abyField203[3] = 1;
    s->m_nField204 = 7777, s->m_acField205[0] = 4, s->m_acField205[1] = 6;
    Run(&MyInfoState::StepDialog71688, 42);
    EXPECT_EQ(d.GetSlot(71693)->m_nShownId, 7777);
    EXPECT_EQ(d.GetSlot(71693)->m_nSourcePage, 4);
    EXPECT_EQ(d.GetSlot(71693)->m_nSourceIndex, 6);
    EXPECT_EQ(s->m_abyField203[2], 0);
    EXPECT_EQ(s->m_abyField203[3], 0);
    EXPECT_EQ(s->m_nPendValue03c, 0);
}

// Put gives each item a count of 1, and the test then spoils one field at a time. A count of 0
// with the id kept and an id of 0 with the count kept must each empty the slot, which is -1 in
// m_nShownId; the untouched item in between must stay.
TEST_F(ItemProcessSlots, TheResultEmptiesSlotsWhoseItemsAreGone) {
    g_ItemProcessWindow.abyResultArmed[0] = g_ItemProcessWindow.abyResultArmed[1] = 1;
    Put(800001, kTab1, 1, 4);
    s->m_aInven[0][4].sCount = 0;  // used up
    Put(800002, 8800001, 3, 7);
    Put(800003, 8800002, 3, 8);
    s->m_aInven[2][8].nItemID = 0;  // gone
    window->GetStatic(800013)->SetVisible(true);
    PKT_SC_733 r;
    r.Init();
    r.Set<int8_t>(12, 0);
    s->OnProcessResult(r);
    EXPECT_EQ(Slot(800001)->m_nShownId, -1);
    EXPECT_EQ(Slot(800002)->m_nShownId, 8800001) << "still there";
    EXPECT_EQ(Slot(800003)->m_nShownId, -1);
    // Not armed: the slots are left alone.
    g_ItemProcessWindow.abyResultArmed[1] = 0;
    // Entry 0 is still 1 here, so clearing entry 1 alone has to be enough to stop the refresh,
    // even for an item whose count is 0.
    Put(800001, kTab1, 1, 4);
    s->m_aInven[0][4].sCount = 0;
    s->OnProcessResult(r);
    EXPECT_EQ(Slot(800001)->m_nShownId, kTab1);
}

// While armed, an item of page 1 that is still there is priced by the stones' fee of its record,
// kept in the window's value cell and shown with thousands separators.
TEST_F(ItemProcessSlots, TheResultPricesTheFirstItemByTheStoneFee) {
    fixture::ScopedTextTables texts({{1083031, "Price %s"}}, {});
    fixture::ItemFileWriter items;
    ItemRec8010000 sword = fixture::MakeItem<ItemRec8010000>(kTab1, u"Sword");
    sword.level = 40;
    items.items.cat1.Append(sword);
    const std::vector<uint8_t> bytes = items.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    g_ItemProcessWindow.abyResultArmed[0] = g_ItemProcessWindow.abyResultArmed[1] = 1;
    Put(800001, kTab1, 1, 4);
    s->m_aInven[0][4].UpgradeStep() = 2;
    // The fee reads the client's own player state, which this window's state stands for.
    g_MyInfoState.m_aInven[0][4] = s->m_aInven[0][4];
    PKT_SC_733 r;
    r.Init();
    r.Set<int8_t>(12, 0);
    s->OnProcessResult(r);
    // trunc(40 x 10 x 1.05 x 3 x 1.1) x 10.
    EXPECT_EQ(s->m_i64Field158, 13860);
    // Step by step: 40 x 10 = 400, x 1.05 = 420, x 3 = 1260, x 1.1 = 1386, x 10 = 13860. The
    // number cell holds the plain value; the comma exists only in the text.
    EXPECT_EQ(std::u16string(window->GetStatic(800013)->GetText()), u"Price 13,860");
    // An item the stones do not serve has no price: the line stays as it was.
    window->GetStatic(800013)->SetText(u"kept");
    // Zeroed so that the 13860 of the first half cannot be mistaken for a new price.
    s->m_i64Field158 = 0;
    Put(800001, 8800001, 1, 5);
    g_MyInfoState.m_aInven[0][5] = s->m_aInven[0][5];
    s->OnProcessResult(r);
    EXPECT_EQ(s->m_i64Field158, 0);
    EXPECT_EQ(std::u16string(window->GetStatic(800013)->GetText()), u"kept");
    g_ItemProcessWindow.abyResultArmed[0] = g_ItemProcessWindow.abyResultArmed[1] = 0;
    // ItemProcessSession::TearDown does not itself touch g_MyInfoState or the item table, so the
    // copied cells are cleared and an empty table is loaded here.
    g_MyInfoState.m_aInven[0][4].Clear();
    g_MyInfoState.m_aInven[0][5].Clear();
    const std::vector<uint8_t> none = fixture::ItemFileWriter().Plain();
    g_ItemManager.LoadItemBytes(none.data(), none.size());
}

// The process stays silent for 200 steps and sends on the 201st. In that same step the item of
// slot 800002 passes to slot 800003 with its source place, and the buttons that SetUp hid come
// back.
TEST_F(ItemProcessSlots, Process625AMovesTheSecondItemToTheThirdSlot) {
    Put(800001, 8510001, 2, 1);
    Put(800002, 7418021, 1, 3);
    g_ItemProcessWindow.extra.nItemID = 5;
    g_ItemProcessWindow.extra.bySlot = 9;
    s->m_byPendFlag03 = 1;
    s->m_bItemProcessBusy = 1;
    EXPECT_TRUE(SentBy([&] { Run(&MyInfoState::StepProcess625A, 200); }).empty());
    const auto sent = SentBy([&] { Run(&MyInfoState::StepProcess625A, 1); });
    ASSERT_EQ(sent.size(), 1u);
    // Begins with the place of slot 800001 (page 2, index 1), then extra.bySlot (9), then the
    // place of slot 800002 (page 1, index 3).
    EXPECT_EQ(sent[0], Request(625, {2, 1, 9, 1, 3, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(s->m_byPendFlag03, 0);
    EXPECT_EQ(Slot(800003)->m_nShownId, 7418021);
    EXPECT_EQ(Slot(800003)->m_nSourceIndex, 3);
    EXPECT_EQ(Slot(800002)->m_nShownId, -1);
    for (int id : {800014, 800015, 800016}) EXPECT_TRUE(window->GetButton(id)->GetVisible()) << id;
}

TEST_F(ItemProcessSlots, TheRainbowsEndShowsTheKeptItemAndPlaysTheSuccessAnimation) {
    fixture::ScopedCwd cwd{"rainbow"};
    for (const fixture::ProcessArtFile& f : fixture::SuccessAnimationFiles()) cwd.Dir().Write(f.path, f.bytes);
    // The files were only just written, so lookups cached earlier are dropped before the animation
    // is loaded.
    plat::fs::InvalidateCache();
    s->m_aInven[1][6].nItemID = 8510007;
    // Page in the low byte, index in the high byte: page 2 and index 6, the cell m_aInven[1][6]
    // filled above. The checks on slot 800001 expect the same two numbers.
    g_ItemProcessWindow.wRainbowPlace = 2 | 6 << 8;
    g_ItemProcessWindow.abyRainbowMode[1] = 1;
    Put(800004, kTab1, 1, 2);
    s->m_byPendFlag20 = 1;
    s->m_bItemProcessBusy = 1;
    s->m_abyPendFlag21[0] = 2;
    // Each turn advances both the end step and the effect objects. The loop leaves when the
    // pending flag falls; 200 turns bound it, and the assertion after it catches a flag that never
    // does.
    for (int i = 0; i < 200 && s->m_byPendFlag20; ++i) {
        s->StepRainbowEnd();
        s->UpdateEffectObjects();
    }
    ASSERT_EQ(s->m_byPendFlag20, 0);
    EXPECT_EQ(s->m_nPendSlot20, 255);
    EXPECT_EQ(Slot(800001)->m_nShownId, 8510007);
    EXPECT_EQ(Slot(800001)->m_nSourcePage, 2);
    EXPECT_EQ(Slot(800001)->m_nSourceIndex, 6);
    EXPECT_EQ(Slot(800004)->m_nShownId, -1);
    EXPECT_TRUE(window->GetButton(800014)->GetVisible());
    EXPECT_FALSE(window->GetButton(800015)->GetVisible());
    // The animation lands in the first entry of the global table and is still there when the test
    // ends; TearDown frees it.
    UIAnimSlot& anim = g_aUIAnim[0];
    ASSERT_NE(anim.pObject, nullptr) << "result 2: the success animation";
    EXPECT_NE(anim.pSprite, nullptr);
    EXPECT_FALSE(anim.pObject->IsLoop());
    EXPECT_TRUE(anim.pObject->m_bShow);
}

}  // namespace
}  // namespace itemprocessfix
