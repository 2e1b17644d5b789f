// The own texts of the event and guild windows' statics: where each row puts its text, in which
// colour, and which rows stay empty for an empty or non-positive text; read back from the back
// buffer.
#include <gtest/gtest.h>

#include <cstdint>

#include "media/text/jFontManager.h"
#include "StaticRenderFixture.h"

namespace {

// Keeps the top five, six and five bits of red, green and blue, the form in which Count compares
// pixels: 0xFFC000 gives 31, 48 and 0, so 0xFE00. An alpha byte above them is masked away.
uint16_t Text565(uint32_t rgb) {
    return static_cast<uint16_t>(((rgb >> 19 & 0x1F) << 11) | ((rgb >> 10 & 0x3F) << 5) | (rgb >> 3 & 0x1F));
}

class EventTexts : public fixture::StaticRenderFixture {};

TEST_F(EventTexts, EachRowPlacesItsTextInItsColour) {
    enum Align { kLeft, kCentre, kRight };
    struct Case {
        int id;
        Align align;
        int dx, dy;
        uint32_t rgb;
    } const cases[] = {
        {70650, kCentre, 3, 4, 0xFFC000},  {70804, kCentre, 0, 0, 0x0096FF},    {71126, kCentre, 110, 10, 0xFFFF00},
        {71133, kLeft, 10, 10, 0xFFFF00},  {71138, kCentre, 110, 155, 0xFFFF00}, {71467, kLeft, 0, 0, 0xA5FEE0},
        {71479, kLeft, -25, 50, 0xA5FEE0}, {70911, kCentre, -30, -95, 0xFFFFFF}, {71439, kCentre, 122, -92, 0xFFFFFF},
        {71906, kRight, 0, 0, 0xFFFFFF},   {75043, kLeft, 5, 0, 0xFFFFFF},      {70800, kLeft, 0, 0, 0xFFFFFF},
        {71702, kCentre, 20, 2, 0xFFFFFF}, {71086, kCentre, 20, 2, 0xFFFFFF},   {71031, kCentre, 0, -2, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        CGUIStatic* s = Add(c.id, 150, 150);
        s->SetSize(60, 16);
        s->SetText(u"AB");
        Draw(*s);
        const Lit lit = Count(Text565(c.rgb));
        ASSERT_GT(lit.inside, 0) << c.id;
        // The dialog's 100 plus the static's 150 gives 250 on both axes; row 71126 with offsets
        // 110 and 10 is therefore expected at (360, 260).
        const int x = 250 + c.dx, y = 250 + c.dy;
        const int width = g_pFontManager->GetTextWidth(u"AB");
        const int left = c.align == kLeft ? x : c.align == kCentre ? x - width / 2 : x - width;
        EXPECT_NEAR(lit.left, left, 1) << c.id;
        EXPECT_NEAR(lit.top, y, 1) << c.id;
        m_dialog.RemoveAllControls();
    }
}

TEST_F(EventTexts, TheBoxedRowsDrawNothingForAnEmptyText) {
    // What a static queued, emptied again.
    auto queued = [](CGUIStatic& s) {
        // The drawing is called directly, and must report true even when the text is empty. The
        // count has to be read before Flush, which empties the queue so that the next call counts
        // only its own texts.
        EXPECT_TRUE(DrawGameStatic(s));
        const int n = g_pFontManager->GetQueuedCount();
        g_pFontManager->Flush();
        return n;
    };
    for (int id : {70981, 70990, 71008, 71017, 71030, 71062, 71124, 71126, 71137, 71142}) {
        CGUIStatic* s = Add(id, 150, 150);
        s->SetSize(60, 16);
        // Add passes no text, so this is the empty case. The second half shows that the same id
        // does queue something once it has a text, so the zero is not just an id without a
        // drawing.
        EXPECT_EQ(queued(*s), 0) << id;
        s->SetText(u"AB");
        EXPECT_GT(queued(*s), 0) << id;
        m_dialog.RemoveAllControls();
    }
}

TEST_F(EventTexts, TheTeamNamesUseTheControlsOwnColour) {
    CGUIStatic* s = Add(71553, 150, 150);
    s->SetText(u"AB");
    s->m_dwTextColor = 0xFF20C0F0u;
    Draw(*s);
    EXPECT_GT(Count(Text565(0x20C0F0)).inside, 0);
    // Catches a row that ignores m_dwTextColor and falls back to white.
    EXPECT_EQ(Count(kWhite565).inside, 0);
}

}  // namespace
