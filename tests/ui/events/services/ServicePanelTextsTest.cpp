// The service panel opened for an answer: the captions it shows beside the title stand where the
// answer's own window mode lays them out, not where the last registered mode left them, and a
// caption that mode gives no place keeps the place it had.
#include "ServiceSession.h"

#include "ui/events/npc/ServicePanel.h"

namespace {

class ServicePanelTexts : public fixture::ServiceSession {};

struct ServicePanelTextsPlace {
    int x, y;  // x 0: the caption is not shown
};

TEST_F(ServicePanelTexts, EachAnswerShowsItsCaptionsWhereItsModeLaysThemOut) {
    // The panel stood at y 150 while the modes were registered; places counted from its top
    // carry that.
    struct Case {
        int answer;
        const char* mode;
        ServicePanelTextsPlace texts[4];  // 800009-800012
        bool ownPlace[4];                 // shown where the layout gives it no place
    } cases[] = {
        // Enchanting (500009, kind 3): two places, two shown captions.
        {49010, "500009", {{60, 167}, {188, 167}, {0, 0}, {0, 0}}, {}},
        // A one-slot service (500001, kind 1): its one caption under the slot.
        {30023, "500001", {{125, 263}, {0, 0}, {0, 0}, {0, 0}}, {}},
        // Property combination (500013, kind 13): three places; the fourth caption keeps its own.
        {30020, "500013", {{60, 167}, {188, 167}, {110, 250}, {0, 0}}, {false, false, false, true}},
        // The rare box (500015, kind 4): places counted from the panel's top.
        {30025, "500015", {{66, 188}, {125, 131}, {181, 188}, {0, 0}}, {}},
        // Kind 10 (500043): all four captions, from the panel's top.
        {70657, "500043", {{124, 299}, {59, 235}, {193, 235}, {126, 168}}, {}},
        // Back to a two-slot exchange (500005, kind 2) after the others.
        {49037, "500005", {{60, 255}, {190, 255}, {0, 0}, {0, 0}}, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CGUIStatic* twelve = g_Dialog800000.GetStatic(800012);
        ASSERT_NE(twelve, nullptr);
        const int twelveX = twelve->m_x, twelveY = twelve->m_y;
        CGUIControl* control = AddShownButton(71100 + n, c.answer, 100, 500);
        ++n;
        ASSERT_NE(control, nullptr);
        OpenServicePanel(c.answer, control);
        ASSERT_TRUE(g_Dialog800000.IsVisible());
        for (int i = 0; i < 4; ++i) {
            CGUIStatic* s = g_Dialog800000.GetStatic(800009 + i);
            ASSERT_NE(s, nullptr);
            const bool shown = c.texts[i].x != 0 || c.ownPlace[i];
            EXPECT_EQ(s->GetVisible(), shown) << 800009 + i;
            if (c.texts[i].x) {
                EXPECT_EQ(s->m_x, c.texts[i].x) << 800009 + i;
                EXPECT_EQ(s->m_y, c.texts[i].y) << 800009 + i;
            }
        }
        if (c.ownPlace[3]) {
            EXPECT_EQ(twelve->m_x, twelveX);
            EXPECT_EQ(twelve->m_y, twelveY);
        }
        g_Dialog800000.SetVisible(false);
    }
}

}  // namespace
