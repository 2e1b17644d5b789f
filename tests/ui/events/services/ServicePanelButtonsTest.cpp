// The service panel opened for an answer: its start, cancel and close buttons stand where the
// answer's own window mode lays them out, whatever mode was registered last, so the buttons it
// shows never lie over one another.
#include "ServiceSession.h"

#include "ui/events/npc/ServicePanel.h"

namespace {

class ServicePanelButtons : public fixture::ServiceSession {};

bool OverlapServicePanelButtons(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(ServicePanelButtons, EachAnswerShowsItsButtonsWhereItsModeLaysThemOut) {
    struct Case {
        int answer;
        const char* mode;
        bool cancel;
        int startX, cancelX, closeX;  // 0: not shown
    } cases[] = {
        // Enchanting (mode 500009, a three-button layout) asks for the cancel button as well.
        {49010, "500009", true, 43, 101, 158},
        // A one-slot service (500001): start and close only, further apart.
        {30023, "500001", false, 69, 0, 135},
        // A two-slot exchange (500005) shows all three.
        {49037, "500005", true, 43, 101, 158},
        // Once a three-button service was open, a two-button one still puts its own places.
        {30022, "500002", false, 69, 0, 135},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CGUIControl* control = AddShownButton(71000 + n, c.answer, 100, 500);
        ++n;
        ASSERT_NE(control, nullptr);
        OpenServicePanel(c.answer, control);
        ASSERT_TRUE(g_Dialog800000.IsVisible());
        g_Dialog800000.UpdateRects();
        CGUIButton* buttons[3] = {g_Dialog800000.GetButton(800014), g_Dialog800000.GetButton(800015),
                                  g_Dialog800000.GetButton(800016)};
        const int xs[3] = {c.startX, c.cancelX, c.closeX};
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(buttons[i], nullptr);
            EXPECT_EQ(buttons[i]->GetVisible(), xs[i] != 0) << 800014 + i;
            if (xs[i]) EXPECT_EQ(buttons[i]->m_x, xs[i]) << 800014 + i;
        }
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                if (!xs[i] || !xs[j]) continue;
                EXPECT_FALSE(OverlapServicePanelButtons(buttons[i]->m_rcBoundingBox, buttons[j]->m_rcBoundingBox))
                    << 800014 + i << " lies over " << 800014 + j;
            }
        g_Dialog800000.SetVisible(false);
    }
}

}  // namespace
