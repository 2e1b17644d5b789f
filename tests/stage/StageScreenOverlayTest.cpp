// The screen overlay of the kind-2271 effects read back from the back buffer: an effect out of
// view is still drawn when its child is in view, the child takes the parent's alpha unless it is
// of the fixed kind, and nothing is drawn while the local player's state hides effects.
#include "StageRenderFixture.h"

#include "game/MyInfoState.h"

namespace {
using namespace renderstage;

class StageScreenOverlay : public StageRender {
protected:
    // The overlay effect in slot 0 at (x, y) and a child of that kind at (cx, cy), owned by it.
    jObject_Effect& WithChild(int kind, double x, double y, int childKind, double cx, double cy) {
        jObject_Effect& e = Effect(0, kind, x, y, solid.get());
        auto* child = new jObject_Effect();
        Place(*child, cx, cy, body.get());
        child->m_nKind = childKind;
        child->m_fAlpha = 255.0f;
        e.m_pChild = child;
        return e;
    }
    void TearDown() override {
        g_MyInfoState.m_byCharState = 0;
        StageRender::TearDown();
    }
};

TEST_F(StageScreenOverlay, AnEffectOutOfViewIsDrawnWhenItsChildIsInView) {
    jObject_Effect& e = WithChild(2271, 5000, 5000, 5, 300, 300);
    e.m_fAlpha = 128.6f;
    jObject& child = *e.m_pChild;
    int x = 0, y = 0;
    ScreenOf(child, x, y);
    stage->DrawScreenOverlay();
    EXPECT_TRUE(AnyIn(x - 5, y - 5, x + 5, y + 5)) << "the child where it stood";
    EXPECT_EQ(child.m_dwColor, 0x80FFFFFFu) << "the parent's alpha, white, for a 32-bit image";
    EXPECT_EQ(e.m_dwColor, 0x80808080u) << "a format-1 image: the alpha in all four bytes";
}

TEST_F(StageScreenOverlay, TheFixedChildKeepsItsOwnAlpha) {
    jObject_Effect& e = WithChild(2271, 300, 300, kFixedChildKind, 400, 300);
    e.m_fAlpha = 64.0f;
    static_cast<jObject_Effect*>(e.m_pChild)->m_fAlpha = 200.0f;
    stage->DrawScreenOverlay();
    EXPECT_EQ(e.m_pChild->m_dwColor, 0xC8FFFFFFu);
    EXPECT_TRUE(Shown(*e.m_pChild));
    EXPECT_TRUE(Shown(e));
}

TEST_F(StageScreenOverlay, OnlyKind2271InViewAndNotWhileEffectsAreHidden) {
    struct Case {
        int kind;
        double x, cx;
        uint8_t state;
        bool drawn;
        const char* what;
    } cases[] = {
        {2271, 300, 400, 0, true, "in view"},
        {2270, 300, 400, 0, false, "another kind is the world's"},
        {2271, 5000, 5200, 0, false, "neither in view"},
        {2271, 300, 400, 3, false, "state 3 hides effects"},
        {2271, 300, 400, 12, false, "state 12"},
        {2271, 300, 400, 67, false, "state 67"},
        {2271, 300, 400, 4, true, "another state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        project->GetEffect(0)->ReleaseChild();
        WithChild(c.kind, c.x, 300, 5, c.cx, 300);
        g_MyInfoState.m_byCharState = c.state;
        stage->DrawScreenOverlay();
        EXPECT_EQ(AnyDrawn(), c.drawn);
    }
    // The hiding states count only with a local player.
    Clear();
    stage->m_pMyPlayer = nullptr;
    g_MyInfoState.m_byCharState = 3;
    stage->DrawScreenOverlay();
    EXPECT_TRUE(AnyDrawn());
    stage->m_pMyPlayer = &me;
}

}  // namespace
