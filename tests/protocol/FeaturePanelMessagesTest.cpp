// The feature panels' messages through the loopback field server: the result line and the chat
// notice, the dispatcher's own steps (the dictionary's empty entry, the cash
// event count, the couple entries, the VLKeeper object's gate), the time-ranking list and the
// map event's banner, gates and darkness.
#include "GroundFixture.h"

#include <cstring>
#include <string>

#include "features/CashShop.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/MonsterDictionary.h"
#include "platform/MessageBox.h"
#include "platform/Clock.h"
#include "protocol/FeaturePanelMessages.h"
#include "protocol/FieldMessageTable.h"
#include "stage/MyStage.h"
#include "media/device/jD3DDevice.h"
#include "support/FieldMessages.h"
#include "support/MonsterDictionaryTable.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"

// Named, not anonymous: the folder's tests compile in batches.
namespace featurepaneltest {

using groundfix::Bytes;

// A body of the record's size less the header whose bytes count up from a seed.
Bytes Counting(size_t size, uint8_t seed) {
    // The record size counts the 12-byte header, so it must be at least 12: the subtraction is
    // unsigned and a smaller size would wrap to a huge length.
    Bytes b(size - 12);
    // The cast keeps the low byte, so the count starts over after 255: with seed 3, index 320
    // holds 323 - 256 = 67.
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(seed + i);
    return b;
}
// Offsets count from the start of the packet, header included, so 12 is the first byte of the
// body. The four bytes are copied without a bounds check: the body must hold at least offset - 8
// bytes.
void PutInt(Bytes& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); }

// The tests share the game's globals, so what a message leaves in the system lines, the chat
// notice or the map event is put back between tests. State that only one test touches, such as the
// stage mode value or the monster dictionary, is restored by that test itself.
class FeaturePanelMessages : public groundfix::GroundSession {
protected:
    void SetUp() override {
        // A fatal failure here returns before the session is set up; GoogleTest then skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(texts.Loaded());
        GroundSession::SetUp();
        ResetChatNotice();
    }
    void TearDown() override {
        ResetChatNotice();
        g_SystemMsg = CSystemMsg();
        // Tests aim this pointer and the event window's at their own local objects, which are
        // already destroyed when TearDown runs. Both are cleared before the session is torn down.
        g_pVLKeeper = nullptr;
        CashShop::s_pEventWindow = nullptr;
        g_MapEvent = MapEventState();
        GroundSession::TearDown();
    }
    static void ResetChatNotice() {
        g_MyStage.m_bPendingChatNotice = 0;
        g_MyStage.m_cChatNoticeKind = 0;
        // -1 differs from the value the test sends, so a stored value can be told from an
        // untouched one.
        g_MyStage.m_nChatNoticeValue = -1;
    }
    // Text, colour and life must all match in one used slot; which slot it is does not matter.
    static bool ShowsSystemLine(const char16_t* text, int red, int green, int blue, int life) {
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.m_aszText[i]) == text &&
                g_SystemMsg.m_anRed[i] == red && g_SystemMsg.m_anGreen[i] == green &&
                g_SystemMsg.m_anBlue[i] == blue && g_SystemMsg.m_anLife[i] == life)
                return true;
        return false;
    }

    fixture::ScopedTextTables texts{{{1031005, "No entry"},
                                     {1140323, "%d:%02d:%.1f"},
                                     {1074015, "%d/%d %d:%d:%d"},
                                     {1140363, "The gate opens"},
                                     {1140364, "The gate closes"},
                                     {1140365, "Opens at %s"}},
                                    {}};
};

// 550's code picks the red line's text, a short message reading as code 0; 598 keeps the chat
// notice for the per-frame update; 606 leaves the stage as it was.
TEST_F(FeaturePanelMessages, TheResultLineAndTheChatNoticeComeFromTheirRecords) {
    fixture::ScopedTextTables lines{{{1150062, "n1"}, {1030044, "n2"}, {1065062, "n3"}, {1065016, "nx"}}, {}};
    struct Case {
        int32_t code;
        const char16_t* text;
    } const cases[] = {{1, u"n1"}, {2, u"n2"}, {3, u"n3"}, {0, u"nx"}, {-4, u"nx"}, {9, u"nx"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Codes 0, -4 and 9 share one text, so without fresh lines an earlier case's line could
        // satisfy a later one.
        g_SystemMsg = CSystemMsg();
        Bytes notice(4, 0);
        PutInt(notice, 12, c.code);
        Deliver({Packet(550, notice)});
        EXPECT_TRUE(ShowsSystemLine(c.text, 250, 50, 50, 1000));
    }
    g_SystemMsg = CSystemMsg();
    // The single byte 3 is the low byte of the code, so the message must read as code 3 and not as
    // the fallback.
    Deliver({Packet(550, Bytes(1, 3))});  // the rest of the code reads 0
    EXPECT_TRUE(ShowsSystemLine(u"n3", 250, 50, 50, 1000));

    // The kind is the first body byte and the value an integer at packet offset 16, four bytes
    // further on.
    Bytes pair(8, 0);
    pair[0] = 2;
    PutInt(pair, 16, 37);
    Deliver({Packet(598, pair)});
    EXPECT_EQ(g_MyStage.m_cChatNoticeKind, 2);
    EXPECT_EQ(g_MyStage.m_nChatNoticeValue, 37);
    EXPECT_EQ(g_MyStage.m_bPendingChatNotice, 1);

    g_SystemMsg = CSystemMsg();
    // The body's bytes run from 5 to 12, so a kind or value taken from it would replace the 2 and
    // 37 left by 598.
    Deliver({Packet(606, Counting(20, 5))});
    EXPECT_EQ(g_MyStage.m_cChatNoticeKind, 2);
    EXPECT_EQ(g_MyStage.m_nChatNoticeValue, 37);
    for (const char16_t* text : {u"n1", u"n2", u"n3", u"nx"}) EXPECT_FALSE(ShowsSystemLine(text, 250, 50, 50, 1000));
}

TEST_F(FeaturePanelMessages, TheModeValueIsKeptAndEachResultCodeShowsItsBox) {
    Bytes mode(4, 0);
    PutInt(mode, 12, 7);
    Deliver({Packet(483, mode)});
    EXPECT_EQ(g_MyStage.m_nStageModeValue, 7);
    // Codes 0 to -7 each have their own text; 5 and -8 lie just outside or on the wrong side of
    // that range and share the fallback.
    struct Case {
        int32_t code;
        const char16_t* text;
    } const cases[] = {{0, u"r0"},   {-1, u"r1"}, {-2, u"r2"}, {-3, u"r3"}, {-4, u"r4"},
                       {-5, u"r5"},  {-6, u"r6"}, {-7, u"r7"}, {5, u"rx"},  {-8, u"rx"}};
    fixture::ScopedTextTables results{{{1073056, "r0"}, {210002, "r1"}, {210010, "r2"}, {1074211, "r3"},
                                       {1073057, "r4"}, {1073051, "r5"}, {1073019, "r6"}, {1120012, "r7"},
                                       {1073052, "rx"}},
                                      {}};
    for (const Case& c : cases) {
        fixture::ResetMessageBox();
        Bytes result(4, 0);
        PutInt(result, 12, c.code);
        Deliver({Packet(597, result)});
        EXPECT_TRUE(fixture::MessageBoxShows(31102)) << c.code;
        EXPECT_EQ(fixture::MessageBoxText(), c.text) << c.code;
    }
    fixture::ResetMessageBox();
    // TearDown does not reset this value, so the test does.
    g_MyStage.m_nStageModeValue = 0;
}

TEST_F(FeaturePanelMessages, TheDictionarysEmptyEntryShowsALineInsteadOfTheRegistration) {
    fixture::LoadMonsterRows({{1000205, u"Wolf", 2}});
    Bytes empty(8, 0);
    empty[4] = 0xFF;  // piece bits of a failed registration are not taken
    Deliver({Packet(366, empty)});
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1000205), 0);
    EXPECT_TRUE(ShowsSystemLine(u"No entry", 200, 100, 100, 1000));
    Bytes entry = empty;
    PutInt(entry, 12, 1000205);
    // 0x05 has two bits set, hence the two pieces expected below; it replaces the 0xFF copied from
    // the empty entry.
    entry[4] = 0x05;
    Deliver({Packet(366, entry)});
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1000205), 2);
    // The whole state goes with its kind list, which this folder lacks: the state is cleared.
    plat::dialog::ClearRecords();
    Deliver({Packet(365, Counting(1212, 1))});
    EXPECT_EQ(g_MonsterDictionary.CountPieces(1000205), 0);
    const auto boxes = plat::dialog::Records();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"error_MonOpen88888");
    fixture::ResetMonsterDictionary();
}

TEST_F(FeaturePanelMessages, TheCashEventListCountsItsEventsIntoTheEventWindow) {
    Bytes body(360, 0);
    // Three entries are filled with zeros between them, so the count of 3 below shows that a zero
    // entry is neither counted nor ends the count.
    for (int offset : {12, 20, 48}) PutInt(body, offset, 9);
    // Any selection other than -1 will do: it shows that the message itself clears it.
    GetCashShop()->m_nGiftSel = 4;
    Deliver({Packet(460, body)});
    EXPECT_EQ(GetCashShop()->m_GiftList.ItemId(0), 9) << "the shop keeps the gift list";
    EXPECT_EQ(GetCashShop()->m_nGiftSel, -1);
    // The first delivery ran without an event window and had to reach the shop alone; the second
    // has a window to fill.
    CashShop::EventWindow window;
    CashShop::s_pEventWindow = &window;
    Deliver({Packet(460, body)});
    EXPECT_EQ(window.nCount, 3);
    int32_t copied = 0;
    // The window's record includes the header, so packet offset 48 is also offset 48 here.
    std::memcpy(&copied, window.abRecord + 48, 4);
    EXPECT_EQ(copied, 9);
}

TEST_F(FeaturePanelMessages, TheVLKeeperPanelsWaitForTheGameObject) {
    const uint16_t ids[] = {555, 558, 564, 565};
    const size_t sizes[] = {20, 652, 16, 16};
    // With no game object these four must pass without effect; the same packets are sent again
    // once it exists.
    for (int i = 0; i < 4; ++i) Deliver({Packet(ids[i], Counting(sizes[i], 3))});
    CVLKeeper game;
    g_pVLKeeper = &game;
    for (int i = 0; i < 4; ++i) Deliver({Packet(ids[i], Counting(sizes[i], 3))});
    // The game's own handlers took them: the side code 3 is side A's deletion acknowledgment,
    // the rankings start with the bytes 3, 4, ...; room code 3 is none.
    EXPECT_EQ(game.m_SideA._bDieOK, 1);
    EXPECT_EQ(game.m_TotalRanking.aszName[0][0], 3);
    // The 640-byte body holds two rankings of 320 bytes, so today's starts at index 320, where the
    // counting byte has wrapped to 67.
    EXPECT_EQ(game.m_TodayRanking.aszName[0][0], static_cast<char>(3 + 320));
    EXPECT_EQ(game.m_bOpponentPresent, 0);
    EXPECT_EQ(game.m_nState, -1);
    // 548's operation is empty.
    Deliver({Packet(548, Bytes(4, 1))});
}

TEST_F(FeaturePanelMessages, TheTimeRankingListsTenNamesWithTheirTimes) {
    fixture::ScopedGameDialog window{49079, 0, 0};
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(window->AddListControl(49080, 10, 10, 200, 300, 2, nullptr, 0, 0, &list));
    // Hidden first, so that its being visible at the end is the message's doing.
    window->SetVisible(false);
    // Ten names of 20 zero-padded bytes fill 0 to 199, and ten 32-bit times fill 200 to 239.
    Bytes body(240, 0);
    const char* names[10] = {"Ash", "Birch", "Cedar", "Dogwood", "Elm", "Fir", "Gum", "Hazel", "Ivy", "Juniper"};
    const int32_t times[10] = {2500, 30, 40, 2400, 0, 119, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        std::memcpy(body.data() + 20 * i, names[i], std::strlen(names[i]));
        std::memcpy(body.data() + 200 + 4 * i, &times[i], 4);
    }
    Deliver({Packet(450, body)});
    ASSERT_EQ(list->GetSize(), 10);
    EXPECT_EQ(list->GetItem(0)->vecText[0], u"Ash");
    // Times run at 40 units a second: 2500 is 62.5 s, shown as 1 minute, 2 seconds and 50.0
    // hundredths.
    EXPECT_EQ(list->GetItem(0)->vecText[1], u"1:02:50.0");
    EXPECT_EQ(list->GetItem(1)->vecText[1], u"");  // 0.75 s: no minutes, no seconds
    EXPECT_EQ(list->GetItem(2)->vecText[1], u"0:01:0.0");
    EXPECT_EQ(list->GetItem(3)->vecText[1], u"1:00:0.0");
    // 119 / 40 = 2.975 s: 2 seconds and 97.5 hundredths.
    EXPECT_EQ(list->GetItem(5)->vecText[1], u"0:02:97.5");
    EXPECT_TRUE(window->IsVisible());
    EXPECT_NE(window->GetButton(49081), nullptr);
}

TEST_F(FeaturePanelMessages, ATimePatternWithOtherDirectivesIsShownAsItStands) {
    // A pattern is filled only if its directives are an integer, an integer and a double, in that
    // order; %% is plain text. A wrong type, one too few or too many, %n or an oversized width
    // returns the pattern unformatted, so a text table entry cannot make the formatter read
    // arguments that were not passed.
    struct Case {
        std::u16string pattern, shown;
    } const cases[] = {
        {u"%d:%02d:%.1f", u"1:02:50.0"},
        {u"%d%% %d %f", u"1% 2 50.000000"},
        {u"%s:%d:%f", u"%s:%d:%f"},
        {u"%d:%d", u"%d:%d"},
        {u"%d:%d:%f:%d", u"%d:%d:%f:%d"},
        {u"%d:%n:%f", u"%d:%n:%f"},
        {u"%999d:%d:%f", u"%999d:%d:%f"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTwoIntsAndDouble(c.pattern, 1, 2, 50.0), c.shown);
}

TEST_F(FeaturePanelMessages, TheMapEventsDarknessIsTruncatedTwiceInDouble) {
    // The values fit raw / 10 cut to an integer, times 2.55, cut again and held to 0..255. 999
    // gives 99, then 252.45, so 252. 1000 gives 254 and not 255, because 2.55 is slightly low as a
    // double and the product falls just under 255.
    struct Case {
        int16_t raw, dark;
    } const cases[] = {{1000, 254}, {999, 252}, {10, 2}, {9, 0}, {0, 0}, {-500, 0}, {32767, 255}};
    for (const Case& c : cases) EXPECT_EQ(MapEventDarkness(c.raw), c.dark) << c.raw;
}

TEST_F(FeaturePanelMessages, TheMapEventSetsItsBannerGatesAndDarkness) {
    constexpr int32_t kTime = 1700000000;
    // The expected date is built from the same local-time conversion, so the test holds in any
    // time zone. Its fields are unpadded, as in text 1074015.
    const plat::clock::LocalTime t = plat::clock::ToLocal(kTime);
    const std::string date = std::to_string(t.month) + "/" + std::to_string(t.day) + " " + std::to_string(t.hour) + ":" +
                             std::to_string(t.minute) + ":" + std::to_string(t.second);
    // A display of -1 means the message left the preset alone: kind 1 sets both, kind 0 neither,
    // the others only the second. The unknown kind 7 still sets the second but has no banner.
    struct Case {
        int16_t kind;
        std::u16string banner;
        uint8_t gateA;
        int display0, display1;
    } const cases[] = {
        {1, u"The gate opens", 1, 400, 240},
        {2, u"The gate closes", 0, -1, 240},
        {3, u"Opens at " + std::u16string(date.begin(), date.end()), 1, -1, 240},
        {0, u"", 0, -1, -1},
        {7, u"", 0, -1, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        g_MapEvent = MapEventState();
        // Banner and gate start opposite to what is expected, so a message that left them
        // untouched would fail, also where the result is an empty banner or a lowered gate.
        g_MapEvent.szBanner[0] = u'x';
        g_MapEvent.bGateA = c.gateA ? 0 : 1;
        g_MapEvent.anDisplay[0] = g_MapEvent.anDisplay[1] = -1;
        Deliver({fixture::MapEventPacket(0, c.kind, 1000, kTime, 77)});
        EXPECT_EQ(std::u16string(g_MapEvent.szBanner), c.banner);
        EXPECT_EQ(g_MapEvent.bGateA, c.gateA);
        EXPECT_EQ(g_MapEvent.anDisplay[0], c.display0);
        EXPECT_EQ(g_MapEvent.anDisplay[1], c.display1);
        EXPECT_EQ(g_MapEvent.nRaw, 1000);
        EXPECT_EQ(g_MapEvent.nDarkness, 254);
        EXPECT_EQ(g_MapEvent.nExtra, 77);
    }
    // Modes 1 and 2 raise a gate for kinds 1 and 3 only; other modes do nothing.
    g_MapEvent = MapEventState();
    // The arguments are mode, kind and raw value: mode 1 with kind 2, then mode 3 with kind 1. The
    // raw 5 must not be stored either, unlike in mode 0 above.
    Deliver({fixture::MapEventPacket(1, 2, 5), fixture::MapEventPacket(3, 1, 5)});
    EXPECT_EQ(g_MapEvent.bGateA, 0);
    EXPECT_EQ(g_MapEvent.nRaw, 0);
    // Mode 1 raises gate A and mode 2 gate B.
    Deliver({fixture::MapEventPacket(1, 3, 5), fixture::MapEventPacket(2, 1, 5)});
    EXPECT_EQ(g_MapEvent.bGateA, 1);
    EXPECT_EQ(g_MapEvent.bGateB, 1);
    EXPECT_EQ(g_MapEvent.nRaw, 0);
}

// The darkness veils the whole screen in the device's back buffer; none without darkness.
TEST_F(FeaturePanelMessages, TheMapEventsDarknessVeilsTheWorld) {
    fixture::TestDisplay display{320, 240};
    ASSERT_TRUE(display.Ready());
    // Each frame starts from white, so veils do not add up between calls. Corner and centre must
    // agree, which shows that the veil reaches the screen's edge; the centre's pixel is returned.
    const auto frame = [&](int16_t darkness) {
        g_MapEvent.nDarkness = darkness;
        display.Device().Clear(0xFFFFFFFF, 1.0f);
        g_MyStage.DrawMapEventDarkness();
        uint16_t corner = 0, centre = 0;
        EXPECT_TRUE(display.Pixel(0, 0, &corner));
        EXPECT_TRUE(display.Pixel(160, 120, &centre));
        EXPECT_EQ(corner, centre);
        return centre;
    };
    EXPECT_EQ(frame(0), fixture::Rgb565(0xFFFFFF));
    // White left at 153/255 of each channel: 31, 63, 31 become 19, 38, 19.
    EXPECT_EQ(frame(102), (19 << 11) | (38 << 5) | 19);
    EXPECT_EQ(frame(255), 0);
}

}  // namespace featurepaneltest
