// The timed-item messages from the loopback field server: the values each stores and the
// buff icon bar after it (the standard, group, refresh and slot rules, the notices of 712, the
// five timers of 1842 and the torches).
#include <cstring>
#include <memory>

#include "PlayerStateSession.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/SeasonalEventMessages.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace {

using statefix::Body;
using statefix::Bytes;
using statefix::Item;
using statefix::Put;

// Sends timed-item messages through the loopback session and checks two results of each: the
// fields stored in g_MyInfoState and the icons left on the buff bar. A test registers the item
// records it needs with Items, sets the bar with Show, builds a body and hands it to Deliver. The
// order of the icons matters in many checks, because a newly shown icon goes to the end. Torches
// adds a working sound system for the messages that also play a sound.
class TimedItems : public statefix::PlayerStateSession {
protected:
    // Except for the torch text, each string carries the last two digits of its id, so a check on
    // a line's text also shows which id was looked up.
    TimedItems()
        : PlayerStateSession({{1050019, "off 19"},
                              {1050020, "on 20"},
                              {1050021, "off 21"},
                              {1050022, "on 22"},
                              {1050051, "off 51"},
                              {1050052, "on 52"},
                              {1073097, "torch out"}}) {}
    // A message of the value/time layout (value u16 at 12, time at 16, item at 20).
    static Bytes ValueTime(uint16_t id, uint16_t value, int32_t time, int32_t item) {
        // Offsets count from the start of the message, while the body begins after 12 header
        // bytes. Offset 12 is therefore b[0], and offset 24 is b[24 - 12].
        Bytes b = Body(id);
        Put(b, 12, value);
        Put(b, 16, time);
        Put(b, 20, item);
        return b;
    }
    // A message of the item/time layout (item at 12, time or seconds at 16).
    static Bytes ItemTime(uint16_t id, int32_t item, int32_t time) {
        Bytes b = Body(id);
        Put(b, 12, item);
        Put(b, 16, time);
        return b;
    }
};

TEST_F(TimedItems, TheStandardRuleShowsAnActiveItemOnceAndRemovesAnInactiveOne) {
    Items({Item(8890201), Item(8890202)});
    // With another icon already there, the check on the bar shows that the new one is added behind
    // it and that removing it leaves the other alone.
    bar.Show({8890202});
    Deliver(89, ValueTime(89, 5, 400, 8890201));
    EXPECT_EQ(g_MyInfoState.m_wTimer89Value, 5);
    EXPECT_EQ(g_MyInfoState.m_nTimer89Time, 400);
    EXPECT_EQ(Icons(), (std::vector<int>{8890202, 8890201}));
    // A repeat adds no second icon; a value alone keeps it active.
    Deliver(89, ValueTime(89, 5, 0, 8890201));
    EXPECT_EQ(IconsOf(8890201), 1);
    // Value and time are both 0 now, which is what makes the item inactive; the message before had
    // time 0 but value 5.
    Deliver(89, ValueTime(89, 0, 0, 8890201));
    EXPECT_EQ(Icons(), (std::vector<int>{8890202}));
    // The fixed-item messages need no item record.
    Bytes b84 = Body(84);
    Put(b84, 12, uint16_t{3});
    Put(b84, 16, int32_t{80});
    Deliver(84, b84);
    EXPECT_EQ(g_MyInfoState.m_wTimer84Value, 3);
    // 8840031 was never given to Items, yet its icon appears.
    EXPECT_EQ(IconsOf(8840031), 1);
}

TEST_F(TimedItems, EachValueMessageStoresItsOwnFieldsAndShowsItsItem) {
    // Value at 12 (u16, or a byte), time at 16, item at 20 unless fixed, further value at 24.
    struct Case {
        uint16_t id;
        int32_t item;  // 0: the message's own item at 20
        int32_t fixed;
        // Each lambda widens its field to int64_t, so byte, 16-bit and 32-bit members can share
        // one table and one comparison.
        int64_t (*value)(const MyInfoState&);
        int32_t MyInfoState::*time;
        int64_t (*extra)(const MyInfoState&);
    };
    const Case cases[] = {
        {82, 8890801, 0, [](const MyInfoState& m) -> int64_t { return m.m_wTimer82Value; }, &MyInfoState::m_nTimer82Time,
         nullptr},
        {83, 8890802, 0, [](const MyInfoState& m) -> int64_t { return m.m_wTimer83Value; }, &MyInfoState::m_nTimer83Time,
         [](const MyInfoState& m) -> int64_t { return m.m_nTimer83Extra; }},
        {85, 0, 8840051, [](const MyInfoState& m) -> int64_t { return m.m_byTimer85Value; },
         &MyInfoState::m_nTimer85Time, nullptr},
        {86, 0, 8840061, [](const MyInfoState& m) -> int64_t { return m.m_byTimer86Value; },
         &MyInfoState::m_nTimer86Time, nullptr},
        {88, 8890062, 0, [](const MyInfoState& m) -> int64_t { return m.m_wTimer88Value; }, &MyInfoState::m_nTimer88Time,
         [](const MyInfoState& m) -> int64_t { return m.m_nTimer88Extra; }},
        {508, 8890803, 0, [](const MyInfoState& m) -> int64_t { return m.m_wTimer508Value; },
         &MyInfoState::m_nTimer508Time, [](const MyInfoState& m) -> int64_t { return m.m_nTimer508Extra; }},
        {619, 8890804, 0, [](const MyInfoState& m) -> int64_t { return m.m_wTimer619Value; },
         &MyInfoState::m_nTimer619Time, nullptr},
        {620, 8890805, 0, [](const MyInfoState& m) -> int64_t { return m.m_wTimer620Value; },
         &MyInfoState::m_nTimer620Time, nullptr},
    };
    Items({Item(8890801), Item(8890802), Item(8890062), Item(8890803), Item(8890804), Item(8890805)});
    for (const Case& c : cases) {
        // An empty bar for each case lets the check below compare the whole bar with one icon.
        bar.Show({});
        const bool byteValue = c.id == 85 || c.id == 86;
        Bytes b = Body(c.id);
        // 201 does not fit a signed byte and 40001 does not fit a signed 16-bit value, so a field
        // read with a sign would come out negative and fail.
        if (byteValue) b[0] = 201;
        else Put(b, 12, uint16_t{40001});
        Put(b, 16, int32_t{640});
        if (c.item) Put(b, 20, c.item);
        // A further value: an int, or for 507 and 508 a 16-bit one.
        if (b.size() >= 16) Put(b, 24, c.id == 508 ? int32_t{0x0000FFFE} : int32_t{-77});
        Deliver(c.id, b);
        EXPECT_EQ(c.value(g_MyInfoState), byteValue ? 201 : 40001) << c.id;
        EXPECT_EQ(g_MyInfoState.*c.time, 640) << c.id;
        // For 508 the four bytes hold 0x0000FFFE. Read as 16 bits with a sign that is -2; read as
        // an int it would be 65534.
        if (c.extra) { EXPECT_EQ(c.extra(g_MyInfoState), c.id == 508 ? -2 : -77) << c.id; }
        EXPECT_EQ(Icons(), (std::vector<int>{c.item ? c.item : c.fixed})) << c.id;
    }
    // 645 carries its item at 16 and its time at 20, an item of the 7810000 range.
    Bytes b645 = Body(645);
    Put(b645, 16, int32_t{7810001});
    Put(b645, 20, int32_t{90});
    Deliver(645, b645);
    EXPECT_EQ(g_MyInfoState.m_nTimer645Time, 90);
}

// The order of storing and checking shows in the state: 89 leaves its time of 400 behind although
// the item is unknown, while 713 leaves its time at 0.
TEST_F(TimedItems, AnUnknownItemStopsTheMessageAfterOrBeforeItsValues) {
    Items({});
    // 89 stores before its check, 713 checks first.
    Deliver(89, ValueTime(89, 5, 400, 8890299));
    EXPECT_EQ(g_MyInfoState.m_nTimer89Time, 400);
    Deliver(713, ValueTime(713, 0, 300, 8890299));
    EXPECT_EQ(g_MyInfoState.m_nTimer713Time, 0);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(TimedItems, Timer843KeepsTheIconsOfItsItemsOfMessage82) {
    Items({Item(8890267), Item(8890276)});
    // While this time runs, an ended message 82 leaves the icon of 8890267 on the bar, but 8890276
    // gets no such protection and goes.
    g_MyInfoState.m_nTimer843Time = 100;
    bar.Show({8890267, 8890276});
    Deliver(82, ValueTime(82, 0, 0, 8890267));
    Deliver(82, ValueTime(82, 0, 0, 8890276));
    EXPECT_EQ(Icons(), (std::vector<int>{8890267}));
    g_MyInfoState.m_nTimer843Time = 0;
    // With the 843 time back at 0, the icon of 8890267 goes even though this message carries a
    // value and a time.
    Deliver(82, ValueTime(82, 9, 10, 8890267));
    EXPECT_TRUE(Icons().empty());
}

// 8890060 and 8843211 share a group with 8890099, so both leave when it is shown. 8890401 is in no
// group with them and stays, and the new icon lands behind it.
TEST_F(TimedItems, AGroupKeepsOneIconTheNewOne) {
    Items({Item(8890099), Item(8890060), Item(8843211), Item(8890401)});
    bar.Show({8890060, 8890401, 8843211});
    Bytes b = Body(87);
    Put(b, 12, uint16_t{2});
    Put(b, 16, int32_t{900});
    Put(b, 20, int32_t{8890099});
    Put(b, 24, int32_t{-4});
    Deliver(87, b);
    EXPECT_EQ(Icons(), (std::vector<int>{8890401, 8890099}));
    EXPECT_EQ(g_MyInfoState.m_nTimer87Extra, -4);
    // Ended: its icon goes; the unrelated icon stays however the bar was ordered.
    bar.Show({8890099, 8890401});
    Put(b, 12, uint16_t{0});
    Put(b, 16, int32_t{0});
    Deliver(87, b);
    EXPECT_EQ(Icons(), (std::vector<int>{8890401}));
}

// 8890501 is already shown and first. The standard rule would leave it in place; here it is taken
// off and added again, so it ends up behind 8890502.
TEST_F(TimedItems, TheRefreshRuleRebuildsTheIconEveryMessage) {
    Items({Item(8890501), Item(8890502)});
    bar.Show({8890501, 8890502});
    Bytes b = Body(507);
    Put(b, 12, uint16_t{1});
    Put(b, 16, int32_t{50});
    Put(b, 20, int32_t{8890501});
    Put(b, 24, int16_t{-2});
    Deliver(507, b);
    EXPECT_EQ(Icons(), (std::vector<int>{8890502, 8890501}));
    EXPECT_EQ(g_MyInfoState.m_nTimer507Extra, -2);
    Put(b, 12, uint16_t{0});
    Put(b, 16, int32_t{0});
    Deliver(507, b);
    EXPECT_EQ(Icons(), (std::vector<int>{8890502}));
}

TEST_F(TimedItems, TheSlotRuleFollowsTheFirstJobGrade) {
    Items({Item(8890060), Item(8890070)});
    // Message 665 has two times, at 16 and 20, and its item at 24, so neither layout helper fits
    // it.
    auto slots = [](int32_t item, int32_t timeA, int32_t timeB) {
        Bytes b = Body(665);
        Put(b, 16, timeA);
        Put(b, 20, timeB);
        Put(b, 24, item);
        return b;
    };
    g_MyInfoState.m_cJob1 = 3;
    bar.Show({8890060});
    // The second time, 500, is stored in the field that message 88 also uses, and the icon goes
    // all the same.
    Deliver(665, slots(8890060, 0, 500));
    EXPECT_TRUE(Icons().empty());
    EXPECT_EQ(g_MyInfoState.m_nTimer88Time, 500);
    Deliver(665, slots(8890070, 0, 0));  // outside the set: shown whatever the times
    EXPECT_EQ(Icons(), (std::vector<int>{8890070}));
    // The set of items depends on m_cJob1: 8890070 was outside it at grade 3 and was shown with
    // both times 0, but at grade 1 it is inside and loses its icon.
    g_MyInfoState.m_cJob1 = 1;
    Deliver(665, slots(8890070, 500, 0));
    EXPECT_TRUE(Icons().empty());
}

TEST_F(TimedItems, Message711ShowsAnItemOutsideItsSetsWhateverTheTime) {
    Items({Item(8890601), Item(8871701), Item(8871713)});
    Deliver(711, ItemTime(711, 8890601, 0));
    EXPECT_EQ(Icons(), (std::vector<int>{8890601}));
    // In S12 the time is the second one.
    Deliver(711, ItemTime(711, 8871713, 700));
    EXPECT_EQ(g_MyInfoState.m_nTimer711Time2, 700);
    EXPECT_EQ(IconsOf(8871713), 1);
    // 8871701 belongs to one of the sets, so a time of 0 leaves it off the bar, unlike 8890601
    // above.
    Deliver(711, ItemTime(711, 8871701, 0));
    EXPECT_EQ(IconsOf(8871701), 0);
}

TEST_F(TimedItems, Message712ShowsTheNoticeOfItsState) {
    Items({Item(8871702), Item(8871714)});
    Deliver(712, ValueTime(712, 1, 1200, 8871702));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, u"on 22");
    EXPECT_EQ(Lines()[0].r, 50);
    EXPECT_EQ(Lines()[0].g, 255);
    EXPECT_EQ(Lines()[0].life, 1600);
    EXPECT_EQ(IconsOf(8871702), 1);
    // The value is still 1, so it is the time of 0 that ends the item, removes its icon and brings
    // the other notice.
    Deliver(712, ValueTime(712, 1, 0, 8871702));
    EXPECT_EQ(Lines().back().text, u"off 21");
    EXPECT_EQ(IconsOf(8871702), 0);
    // In S6 the time is the second one; no notice for it.
    Deliver(712, ValueTime(712, 1, 300, 8871714));
    EXPECT_EQ(g_MyInfoState.m_nTimer712Time2, 300);
    EXPECT_EQ(Lines().size(), 2u);
}

// The FateWar result (1007) gives its bonus of item 8871501 through this step, with the
// seconds at byte 12 of the step's record; the message itself is tested with the FateWar.
TEST_F(TimedItems, TheFateWarBonusTakesSecondsAndRemovesItsIconOnlyWhenShown) {
    Items({Item(8871501), Item(8890001)});
    bar.Show({8890001});
    const auto bonus = [](int32_t seconds) {
        // The seconds fill the last four of the 16 bytes. ApplyTimedItem is called directly, with
        // no message delivered.
        uint8_t record[16] = {};
        std::memcpy(record + 12, &seconds, sizeof seconds);
        g_MyInfoState.ApplyTimedItem(1007, record, sizeof record);
    };
    // Negative seconds are stored as 0, and with no icon of 8871501 on the bar there is nothing to
    // remove.
    bonus(-5);
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 0);
    EXPECT_EQ(Icons(), (std::vector<int>{8890001}));
    bonus(30);
    // One second becomes 40 units of stored time: 30 * 40 = 1200.
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 1200);
    EXPECT_EQ(Icons(), (std::vector<int>{8890001, 8871501}));
    bonus(-5);
    EXPECT_EQ(Icons(), (std::vector<int>{8890001}));
    // A time no frame count holds is held at the largest.
    bonus(0x7FFFFFFF);
    EXPECT_EQ(g_MyInfoState.m_nTimer777Time, 0x7FFFFFFF);
}

TEST_F(TimedItems, Message1842KeepsFiveTimersAndTheirFlagsEvenWhileNotLoaded) {
    g_MyInfoState.m_bLoaded = false;
    bar.Show({8840111, 8890001});
    Deliver(1842, ItemTime(1842, 8871727, 30));
    // 8871727 has place 2 among the five timers and flag 302, and its 30 seconds are stored as
    // 1200. The icon of 8840111 gives way to the new one.
    EXPECT_EQ(g_MyInfoState.m_anTimer1842Time[2], 1200);
    EXPECT_EQ(g_MyInfoState.m_abyBuffIconFlag[302], 1);
    EXPECT_EQ(Icons(), (std::vector<int>{8890001, 8871727}));
    // Another id changes no timer and no flag, but its icon follows.
    Deliver(1842, ItemTime(1842, 8871730, 30));
    // Place 2 is left out because it still holds the 1200 from the first message.
    for (int k : {0, 1, 3, 4}) EXPECT_EQ(g_MyInfoState.m_anTimer1842Time[k], 0) << k;
    EXPECT_EQ(g_MyInfoState.m_abyBuffIconFlag[305], 0);
    // An id far below the five changes none of them.
    Deliver(1842, ItemTime(1842, -2147482368, 30));
    for (int k : {0, 1, 3, 4}) EXPECT_EQ(g_MyInfoState.m_anTimer1842Time[k], 0) << k;
    Deliver(1842, ItemTime(1842, 8871727, 0));
    EXPECT_EQ(g_MyInfoState.m_anTimer1842Time[2], 0);
    EXPECT_EQ(g_MyInfoState.m_abyBuffIconFlag[302], 0);
    EXPECT_EQ(IconsOf(8871727), 0);
    // 1841 keeps its time when it ends.
    Deliver(1841, ItemTime(1841, 8871720, 10));
    EXPECT_EQ(g_MyInfoState.m_nTimer1841Time, 400);
    Deliver(1841, ItemTime(1841, 8871720, 0));
    // The 400 from 10 seconds stays although the icon is gone, so this field alone does not tell
    // whether the item is still running.
    EXPECT_EQ(g_MyInfoState.m_nTimer1841Time, 400);
    EXPECT_EQ(IconsOf(8871720), 0);
}

TEST_F(TimedItems, TimeMessagesStoreTheirTimes) {
    Items({Item(8890701), Item(8890702)});
    struct Case {
        uint16_t id;
        int32_t time, stored;
        // Times are stored as sent, without the factor of 40 used for 1842, and the -9 of message
        // 777 becomes 0. Messages 1828 and 1829 write the same member: its 50 is checked before
        // 1829 replaces it with 40.
        int32_t MyInfoState::*member;
    } const cases[] = {{750, 90, 90, &MyInfoState::m_nTimer750Copy},  {777, -9, 0, &MyInfoState::m_nTimer777Time},
                       {843, 70, 70, &MyInfoState::m_nTimer843Time},  {920, 60, 60, &MyInfoState::m_nTimer920Time},
                       {1828, 50, 50, &MyInfoState::m_nTimer1828Time}, {1829, 40, 40, &MyInfoState::m_nTimer1828Time},
                       {647, 30, 30, &MyInfoState::m_nTimer647Time}};
    for (const Case& c : cases) {
        Deliver(c.id, ItemTime(c.id, 8890701, c.time));
        EXPECT_EQ(g_MyInfoState.*c.member, c.stored) << c.id;
    }
    // 975 keeps its time in its own place, item at 16.
    Bytes b = Body(975);
    // Time and item are swapped against ItemTime: the time comes first, at 12.
    Put(b, 12, int32_t{25});
    Put(b, 16, int32_t{8890702});
    Deliver(975, b);
    EXPECT_EQ(g_MyInfoState.m_nField103, 25);
    EXPECT_EQ(IconsOf(8890702), 1);
}

// The order of the steps matters. The sound files are written before the file cache is
// invalidated, the headless backend is chosen before CMSound starts, and g_pMSound is set only
// once Init has succeeded. TearDown clears the global pointer before it destroys the object, so
// nothing can reach it through a dangling pointer, and restores the backend after that.
class Torches : public TimedItems {
protected:
    void SetUp() override {
        TimedItems::SetUp();
        for (const char* f : {"sound/ETC/torchlight_s.wav", "sound/ETC/torchlight_e.wav"})
            cwd.Dir().Write(f, fixture::WavPcm16(22050, 1, fixture::ConstantTone(1, 400, 1200)));
        plat::fs::InvalidateCache();
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
    }
    void TearDown() override {
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        TimedItems::TearDown();
    }
    fixture::ScopedCwd cwd{"torches"};
    std::unique_ptr<CMSound> sound;
};

TEST_F(Torches, ALitTorchBurnsForItsTimeAndPlaysItsSound) {
    Items({statefix::Torch(8890011, 17, 2, 600.0f), statefix::Torch(8890012, 16, 2, 600.0f)});
    // The page in the message counts from 1 and the slot from 0, so page 3, slot 4 is
    // m_aInven[2][4].
    g_MyInfoState.m_aInven[2][4].nItemID = 8890011;
    g_MyInfoState.m_aInven[2][5].nItemID = 8890012;
    bar.Show({8890021});
    Bytes b = Body(113);
    b[24 - 12] = 3;
    b[25 - 12] = 5;  // not a torch: nothing
    Deliver(113, b);
    EXPECT_EQ(g_MyInfoState.m_nTorchTime, 0);
    b[25 - 12] = 4;
    Deliver(113, b);
    EXPECT_EQ(g_MyInfoState.m_wTorchKind, 2);
    // The torch's 600 seconds become 600 * 40 = 24000, and its kind 2 is copied to the state.
    EXPECT_EQ(g_MyInfoState.m_nTorchTime, 24000);
    EXPECT_NE(sound->m_apSoundData[468], nullptr);
    // The icon shown before, 8890021, is replaced by that of the lit torch.
    EXPECT_EQ(Icons(), (std::vector<int>{8890011}));
}

TEST_F(Torches, ATorchGoesOutOnlyForItsTypeAndKinds) {
    g_MyInfoState.m_wTorchKind = 2;
    g_MyInfoState.m_nTorchTime = 500;
    bar.Show({8890011});
    Bytes b = Body(114);
    // The first body byte is the type and the second the kind. Type 16 changes nothing even with
    // the kind that is burning; type 17 with the same kind puts the torch out.
    b[0] = 16;
    b[1] = 2;
    Deliver(114, b);
    EXPECT_EQ(g_MyInfoState.m_nTorchTime, 500);
    EXPECT_EQ(sound->m_apSoundData[469], nullptr);
    b[0] = 17;
    Deliver(114, b);
    EXPECT_EQ(g_MyInfoState.m_wTorchKind, 0);
    EXPECT_EQ(g_MyInfoState.m_nTorchTime, 0);
    EXPECT_NE(sound->m_apSoundData[469], nullptr);
    EXPECT_TRUE(Icons().empty());
    // Kind 2 goes out without a notice, while kind 11 below brings one, although no torch is
    // burning by then.
    EXPECT_TRUE(Lines().empty());
    b[1] = 11;
    Deliver(114, b);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, u"torch out");
}

TEST_F(TimedItems, ATorchPlaceOutsideTheInventoryIsRefused) {
    // The counter is compared with its earlier value, since other tests in the process may have
    // raised it.
    const int before = FieldDecodeRefusals();
    Bytes b = Body(113);
    b[24 - 12] = 3;
    // A page has slots 0 to 71, so 72 is the first place outside it.
    b[25 - 12] = 72;
    Deliver(113, b);
    EXPECT_EQ(FieldDecodeRefusals(), before + 1);
}

}  // namespace
