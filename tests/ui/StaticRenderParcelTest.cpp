// The parcel window's lines about the picked received parcel: the list comes in as message 720
// from our writer, the lines are read back from the back buffer and the statics' own texts.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "game/MyInfoState.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "net/PacketRecords.h"
#include "protocol/ListWindowMessages.h"
#include "support/ParcelEntries.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/InterfaceHelpers.h"
#include "StaticRenderFixture.h"

namespace {

// Feeds parcel lists through OnParcelList and checks the statics that describe the entry chosen by
// g_nDialog15302Selected: 15325 shows the sender, 15326 the amount and 15329 the send time. A test
// receives a list, picks an index and draws; drawing writes the line into the static, where it is
// read back. The sender's static also frames the picked entry's slot with the image at this index.
// List, pick and image are globals, so the fixture puts them back after each test.
constexpr int kParcelImage = 724;
constexpr uint32_t kFrameRgb = 0x3050F0;

class ParcelLines : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        m_dialog.m_nID = 15302;
        g_nDialog15302Selected = -1;
        ASSERT_TRUE(fixture::FillSolidSprite(g_GUISprites[kParcelImage], {{8, 8, kFrameRgb}}));
    }
    void TearDown() override {
        g_GUISprites[kParcelImage].Clear();
        g_nDialog15302Selected = -1;
        g_MyInfoState.m_Pkt720.Init();
        StaticRenderFixture::TearDown();
    }
    // Builds message 720 as it would arrive: the body goes behind the first 12 bytes of the
    // record, which it must fit into. Empty samples keep their places, so a sample's position in
    // the list is the index to pick.
    static void Receive(const std::vector<fixture::ParcelSample>& samples) {
        const std::vector<uint8_t> body = fixture::ParcelListBody(samples);
        PKT_720 r;
        r.Init();
        std::memcpy(r.Data() + 12, body.data(), body.size());
        OnParcelList(r);
    }
    // The static's own text after a frame, and the lit pixels of its colour.
    std::u16string DrawnText(CGUIStatic& s) {
        // The text is only written while drawing, so it must be read after Draw.
        Draw(s);
        return s.GetText();
    }
};

TEST_F(ParcelLines, NothingIsWrittenOrDrawnWhileNoParcelIsPicked) {
    Receive({{8800001, 1, 0, "Tamsin", 5000, 1700000000}});
    CGUIStatic* sender = Add(15325, 100, 40);
    CGUIStatic* amount = Add(15326, 100, 60);
    CGUIStatic* sent = Add(15329, 100, 80);
    // -1 means no pick; 12 and 300 are far from the one filled entry and must count as no pick
    // too.
    for (int picked : {-1, 12, 300}) {
        g_nDialog15302Selected = picked;
        for (CGUIStatic* s : {sender, amount, sent}) {
            // Emptied before each round, so any text found afterwards was written by this drawing.
            s->SetText(u"");
            EXPECT_EQ(DrawnText(*s), u"") << s->m_nID << " " << picked;
            EXPECT_EQ(Count(kWhite565).inside, 0) << s->m_nID << " " << picked;
        }
    }
}

TEST_F(ParcelLines, TheSenderIsCentredWhiteAndThePickedSlotIsFramed) {
    // Seven empty entries put the named one at index 7.
    Receive({{}, {}, {}, {}, {}, {}, {}, {8800001, 1, 0, "Tamsin", 0, 0}});
    CGUISlot* slot = nullptr;
    ASSERT_TRUE(m_dialog.AddSlot(15320, 40, 90, 0, 32, 32, true, &slot));
    CGUIStatic* s = Add(15325, 100, 40);
    g_nDialog15302Selected = 7;
    EXPECT_EQ(DrawnText(*s), u"Tamsin");
    const Lit lit = Count(kWhite565);
    ASSERT_GT(lit.inside, 0);
    // The static's x is the centre of the line and not its left edge: 100 for the dialog plus 100
    // for the control. Two pixels are allowed for the space around the letters.
    EXPECT_NEAR((lit.left + lit.right) / 2.0, 200, 2.0);
    // Entry 7 is column 1 of the second row: one pixel left and one up.
    const Lit frame = Count(fixture::Rgb565(kFrameRgb));
    // Comes to 133, and the top edge to 182.
    EXPECT_EQ(frame.left, 100 - 6 + 40 - 1);
    EXPECT_EQ(frame.top, 100 - 7 + 90 - 1);
    // Without the picked entry's slot the name still shows, unframed.
    m_dialog.RemoveControl(15320);
    EXPECT_EQ(DrawnText(*s), u"Tamsin");
    EXPECT_EQ(Count(fixture::Rgb565(kFrameRgb)).inside, 0);
}

TEST_F(ParcelLines, ANameThatFillsItsFieldStopsAtTheFieldsEnd) {
    // The name is longer than its field, which keeps 16 letters, A to P. The amount consists of
    // 0x41 bytes, the letter A, so it has no zero byte that could end a read running on into it.
    Receive({{8800001, 1, 0, "ABCDEFGHIJKLMNOPQRST", 0x4141414141414141LL, 0}});
    CGUIStatic* s = Add(15325, 100, 40);
    g_nDialog15302Selected = 0;
    EXPECT_EQ(DrawnText(*s), u"ABCDEFGHIJKLMNOP");
}

TEST_F(ParcelLines, TheAmountHasThousandsSeparators) {
    struct Case {
        int64_t amount;
        // The first separator appears at 1000. The last amount is too large for 32 bits, so the
        // value must stay 64 bits wide all the way to the text.
        const char16_t* text;
    } const cases[] = {{0, u"0"}, {999, u"999"}, {1000, u"1,000"}, {1234567890123LL, u"1,234,567,890,123"}};
    CGUIStatic* s = Add(15326, 100, 40);
    g_nDialog15302Selected = 2;
    for (const Case& c : cases) {
        Receive({{}, {}, {8800001, 1, 0, "x", c.amount, 0}});
        // Picked again after each list, so the case does not depend on what the message does to
        // the pick.
        g_nDialog15302Selected = 2;
        EXPECT_EQ(DrawnText(*s), c.text);
        const Lit lit = Count(kWhite565);
        ASSERT_GT(lit.inside, 0);
        // Compares the drawn width with the measured one, which shows that the whole text reached
        // the screen and not just the static.
        EXPECT_NEAR(lit.right - lit.left + 1, g_pFontManager->GetTextWidth(c.text), 2) << c.amount;
    }
}

TEST_F(ParcelLines, TheSendTimeIsTheLocalDateInGreen) {
    fixture::ScopedTextTables texts({{1074007, "%d-%d-%d %d:%d"}}, {});
    const int32_t when = 1700000000;
    const std::time_t t = when;
    std::tm local{};
    // The expected date goes through the same local time rules, so the test holds in any time
    // zone.
    ASSERT_NE(localtime_r(&t, &local), nullptr);
    char expect[64];
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions. The plain %d leaves
    // single digits unpadded.
    std::snprintf(expect, sizeof expect, "%d-%d-%d %d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min);
    Receive({{8800001, 1, 0, "x", 0, when}});
    CGUIStatic* s = Add(15329, 100, 40);
    g_nDialog15302Selected = 0;
    const std::u16string text = DrawnText(*s);
    // Widening char by char is enough because the date holds only ASCII.
    EXPECT_EQ(text, std::u16string(expect, expect + std::strlen(expect)));
    const Lit lit = Count(fixture::Rgb565(0x32FF32));
    ASSERT_GT(lit.inside, 0);
    EXPECT_NEAR((lit.left + lit.right) / 2.0, 200, 2.0);
}

}  // namespace
