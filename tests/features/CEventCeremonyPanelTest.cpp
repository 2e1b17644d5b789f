// The event ceremony panel: its layout by kind, the ceremony's text phases and questions on the
// update steps, the texts each result shows (refusal counts, missing partners), the acting out
// of an answer that hides them, the end that starts the wedding's timers, and the two bands in
// the back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ScreenSize.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CWedding.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIManager.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// The panel is a global, while the player, the wedding and the partners belong to the fixture and
// are published through raw global pointers. TearDown therefore clears those pointers before the
// members are destroyed, and puts the panel, the dialog list and the acting state back for the
// next test.
class CeremonyPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.Ready());
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMessageBox();
        CEventCeremonyPanel& p = g_EventCeremonyPanel;
        // The dialog outlives each test, so its controls are removed before CreateDialog fills it
        // again.
        p.m_Dialog.RemoveAllControls();
        p.LoadSprites();
        p.CreateDialog();
        ResetShared();
        me = std::make_unique<jObject_MyPlayer>();
        g_pMyPlayer = me.get();
        g_pWedding = &wedding;
    }
    void TearDown() override {
        g_pWedding = nullptr;
        g_pCoupleMan = g_pCoupleWoman = nullptr;
        g_pMyPlayer = nullptr;
        CEventCeremonyPanel& p = g_EventCeremonyPanel;
        p.Hide();
        p.m_nKind = 0;
        // The refusal counts run on across several results, so they are set back here on their
        // own; a leftover count would change the text shown for a later yes.
        p.m_nFirstRefusals = p.m_nSecondRefusals = 0;
        p.ResetState();
        g_GUIManager.m_Dialogs.RemoveAll();
        p.m_Dialog.RemoveAllControls();
        ResetShared();
        fixture::ResetMessageBox();
    }
    // These are the resting values of the acting: no step running, the acting's text invisible and
    // the frame fully opaque. The acting returns the frame to 255 by itself when it ends.
    static void ResetShared() {
        g_bCeremonyActing = 0;
        g_nCeremonyStepA = g_nCeremonyStepB = 0;
        g_nCeremonyTextAlpha = 0;
        g_nCeremonyFrameAlpha = 255;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) g_EventCeremonyPanel.Update();
    }
    // The result lines carry no name, so the first text is known by its height of 470. An empty
    // string means that it is not shown at present.
    static std::u16string FirstLine() {
        for (const auto& l : g_EventCeremonyPanel.ResultLines())
            if (l.y == 470) return l.text;
        return u"";
    }
    // The names are set either way; only a null pointer makes a partner count as missing.
    void Partners(bool first, bool second) {
        a.m_szName = u"Ana";
        b.m_szName = u"Bo";
        g_pCoupleMan = first ? &a : nullptr;
        g_pCoupleWoman = second ? &b : nullptr;
    }

    fixture::TestDisplay display{800, 600};
    fixture::ScopedTextTables texts{{{1100159, "Talk to the guide"}, {1041071, "Do you take them?"},
                                     {1041047, "Asked again"}, {1041038, "%s says yes"}, {1041046, "Someone says yes"},
                                     {1041037, "%s refuses"}, {1041036, "%s and %s"}, {1041050, "%s refuses too"},
                                     {1041052, "The partner refuses"}, {1041073, "Welcome"}, {1041044, "Begin"},
                                     {1041045, "A partner is missing"}, {1041051, "%s agrees"}},
                                    {}};
    std::unique_ptr<jObject_MyPlayer> me;
    CWedding wedding;
    jObject_Player a, b;
};

TEST_F(CeremonyPanel, TheMapEntryKindKeepsItsTextButtonAfterARelayoutAndTheCeremonyHidesIt) {
    CEventCeremonyPanel& p = g_EventCeremonyPanel;
    p.m_nKind = CEventCeremonyPanel::kKindMapEntry;
    p.Layout();
    // The second call is the relayout. It must find the text button again with its position, text
    // and kept value unchanged.
    p.Layout();
    CGUIButton* text = p.m_Dialog.GetButton(37749);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_x, 300);
    EXPECT_EQ(text->m_y, 170);
    EXPECT_EQ(std::u16string(text->GetText()), u"Talk to the guide");
    EXPECT_TRUE(text->GetVisible());
    EXPECT_EQ(text->m_nKeptValue, 4318020);
    ASSERT_NE(p.m_Dialog.GetButton(49220), nullptr);
    EXPECT_TRUE(p.m_Dialog.GetButton(49220)->GetVisible());
    EXPECT_FALSE(p.m_Dialog.GetButton(49219)->GetVisible());
    EXPECT_EQ(p.m_Dialog.GetButton(49220)->m_x, GetScreenWidth() - 44);
    EXPECT_EQ(p.m_Dialog.m_y, 415);
    // SetResult changes the kind and opens the dialog by itself, with no call to ShowKind. The
    // earlier button pointer stays usable because the ceremony hides the buttons instead of
    // removing them.
    p.SetResult(1);
    EXPECT_TRUE(p.m_Dialog.IsVisible());
    EXPECT_EQ(p.m_nKind, CEventCeremonyPanel::kKindCeremony);
    EXPECT_FALSE(text->GetVisible());
    EXPECT_FALSE(p.m_Dialog.GetButton(49220)->GetVisible());
}

TEST_F(CeremonyPanel, TheStartFadesItsThreeTextsInAndAsksTheFirstSideAtStep760) {
    CEventCeremonyPanel& p = g_EventCeremonyPanel;
    // The side decides whether this player is asked at all, so it is set before the ceremony
    // starts.
    me->m_cCeremonySide = 1;
    p.SetResult(1);
    Steps(30);
    EXPECT_EQ(p.m_nPhase, 0);
    // 30 steps at 4 a step give 120. At that rate 255 is reached after 64 steps, and the value
    // must then hold until the phase ends.
    EXPECT_EQ(p.m_nFirstAlpha, 120);
    Steps(170);
    EXPECT_EQ(p.m_nPhase, 1);
    EXPECT_EQ(p.m_nFirstAlpha, 255);
    EXPECT_EQ(p.m_nSecondAlpha, 0) << "the second text waits for step 241";
    Steps(240);
    EXPECT_EQ(p.m_nPhase, 2);
    EXPECT_EQ(p.m_nSecondAlpha, 255);
    Steps(240);
    EXPECT_EQ(p.m_nPhase, -1);
    EXPECT_EQ(p.m_nThirdAlpha, 255);
    EXPECT_EQ(p.m_nStep, 681);
    // The count stands at 681, so 78 steps bring it to 759, still without a question. The next one
    // reaches 760, opens the box and sets the count back to 0.
    Steps(78);
    EXPECT_FALSE(fixture::MessageBoxShown());
    Steps(1);
    EXPECT_EQ(p.m_nStep, 0);
    EXPECT_TRUE(fixture::MessageBoxShows(70616));
    EXPECT_EQ(fixture::MessageBoxText(), u"Do you take them?");
}

TEST_F(CeremonyPanel, EachAnswerAsksTheSideWhoseTurnFollows) {
    struct Case {
        // A kind of 0 means that no box may appear. Side 1 is asked with box 70616 and side 2 with
        // 70619; a refusal asks the same side again, and the first side's yes passes the question
        // on to side 2.
        int result, side, kind;
    } const cases[] = {{2, 2, 70619}, {3, 1, 70616}, {4, 2, 70619}, {2, 1, 0}, {3, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result * 10 + c.side);
        fixture::ResetMessageBox();
        CEventCeremonyPanel& p = g_EventCeremonyPanel;
        me->m_cCeremonySide = static_cast<int8_t>(c.side);
        // Going through the start first gives each case the same beginning, whatever the case
        // before left behind.
        p.SetResult(1);
        p.SetResult(c.result);
        // The text phases stand still while an answer is acted out, so the flag is cleared to let
        // the steps count at once.
        g_bCeremonyActing = 0;
        // 440 steps are the first phase of 200 and the second of 240. With no third phase the
        // question comes after 440 + 79 = 519 steps, against 759 after the start.
        Steps(440);
        EXPECT_EQ(p.m_nPhase, -1) << "results 2-4 end their texts with the second";
        Steps(78);
        EXPECT_FALSE(fixture::MessageBoxShown());
        Steps(1);
        EXPECT_EQ(p.m_nStep, 0);
        if (c.kind) EXPECT_TRUE(fixture::MessageBoxShows(c.kind));
        else EXPECT_FALSE(fixture::MessageBoxShown());
    }
}

TEST_F(CeremonyPanel, TheResultTextsFollowTheRefusalCountsAndTheMissingPartners) {
    CEventCeremonyPanel& p = g_EventCeremonyPanel;
    struct Case {
        int refusals, result;
        bool first, second;
        const char16_t* text;
    } const cases[] = {
        {0, 2, true, true, u"Ana says yes"},      {1, 2, true, true, u"Ana says yes"},
        {2, 2, true, true, u"Asked again"},       {0, 2, false, true, u"Someone says yes"},
        {0, 3, true, true, u"Ana refuses"},       {0, 4, true, true, u"Bo refuses too"},
        {0, 4, true, false, u"The partner refuses"}, {0, 5, true, true, u"Bo agrees"},
        {0, 1, true, true, u"Welcome"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result * 10 + c.refusals);
        // The counts are zeroed so that a case sees only the refusals it makes itself. One refusal
        // before the yes still shows the plain text; the second one changes it.
        p.m_nFirstRefusals = p.m_nSecondRefusals = 0;
        Partners(c.first, c.second);
        p.SetResult(1);
        for (int i = 0; i < c.refusals; ++i) p.SetResult(3);
        p.SetResult(c.result);
        // No step runs in this test, so the alpha is raised by hand to stand for a text that has
        // begun to fade in.
        p.m_nFirstAlpha = 10;
        EXPECT_EQ(FirstLine(), c.text);
    }
    Partners(true, true);
    p.m_nFirstRefusals = 0;
    p.SetResult(1);
    p.SetResult(3);
    p.SetResult(3);
    EXPECT_EQ(p.m_nFirstRefusals, 2);
    EXPECT_EQ(p.m_nFirstAnswer, 2);
    p.SetResult(2);
    p.m_nFirstAlpha = 10;
    EXPECT_EQ(FirstLine(), u"Asked again") << "two refusals, then the yes";
    p.SetResult(1);
    p.m_nThirdAlpha = 255;
    // The start's third text, at height 530, needs both partners. Taking away the second one alone
    // must be enough to replace it.
    Partners(true, false);
    bool missing = false;
    for (const auto& l : p.ResultLines()) missing |= l.y == 530 && l.text == u"A partner is missing";
    EXPECT_TRUE(missing);
}

TEST_F(CeremonyPanel, AnAnswerIsActedOutFor400StepsAndItsTextsWaitUntilItEnds) {
    CEventCeremonyPanel& p = g_EventCeremonyPanel;
    Partners(true, true);
    p.SetResult(1);
    p.SetResult(2);
    p.m_nFirstAlpha = 100;
    // Emptying the queue first makes the count below that of this one Render.
    g_pFontManager->Flush();
    p.Render();
    EXPECT_EQ(g_bCeremonyActing, 1);
    EXPECT_EQ(g_nCeremonyStepA, 1);
    EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0) << "no result text while the partner is acted";
    // Render moves the acting on, Update does not. Calling both shows that the text phases stay at
    // step 0 meanwhile. After 1 + 198 renders the frame has faded out and the acting's text is at
    // full strength.
    for (int i = 0; i < 198; ++i) p.Render(), p.Update();
    EXPECT_EQ(g_nCeremonyFrameAlpha, 0);
    EXPECT_EQ(g_nCeremonyTextAlpha, 255);
    EXPECT_EQ(p.m_nStep, 0) << "the text phases wait while acting";
    // These bring the renders to 1 + 198 + 201 = 400, where the acting ends, forgets the answer
    // and gives the frame its opacity back.
    for (int i = 0; i < 201; ++i) p.Render();
    EXPECT_EQ(g_nCeremonyStepA, 0);
    EXPECT_EQ(g_bCeremonyActing, 0);
    EXPECT_EQ(p.m_nFirstAnswer, 0);
    EXPECT_EQ(g_nCeremonyFrameAlpha, 255);
    g_pFontManager->Flush();
    p.Render();
    bool first = false;
    for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) first |= g_pFontManager->GetQueued(i).y == 470;
    EXPECT_TRUE(first) << "the first text is drawn again";
}

TEST_F(CeremonyPanel, TheLastAnswerClosesThePanelAt760AndStartsTheWeddingsFireworks) {
    CEventCeremonyPanel& p = g_EventCeremonyPanel;
    p.SetResult(1);
    // One refusal is made on purpose, so that the count has something to lose when the panel
    // closes.
    p.SetResult(3);
    p.SetResult(5);
    // Clearing the flag and the second answer skips the acting out, which would hold the steps
    // back. The frame's 40 is an arbitrary value below 255 that shows whether the end restores it.
    g_bCeremonyActing = 0;
    p.m_nSecondAnswer = 0;
    g_nCeremonyFrameAlpha = 40;
    // The bound of 1000 turns a panel that stays open into a failed check instead of an endless
    // loop.
    int steps = 0;
    while (p.m_Dialog.IsVisible() && steps < 1000) p.Update(), ++steps;
    EXPECT_FALSE(p.m_Dialog.IsVisible());
    EXPECT_LT(steps, 760) << "the text phases move the count as well";
    EXPECT_EQ(wedding.m_nLoverEndTimer, 600);
    EXPECT_EQ(wedding.m_nLoverEndAlpha, 200);
    ASSERT_NE(wedding.m_pParticles, nullptr);
    EXPECT_TRUE(wedding.m_pParticles->IsActive());
    EXPECT_EQ(p.m_nFirstRefusals, 0);
    EXPECT_EQ(g_nCeremonyFrameAlpha, 255);
    EXPECT_EQ(p.m_nResult, 0);
}

TEST_F(CeremonyPanel, TheTwoBandsDarkenTheLowerScreen) {
    CEventCeremonyPanel& p = g_EventCeremonyPanel;
    p.ShowKind(CEventCeremonyPanel::kKindPickup);
    // A white ground makes the darkening measurable. The three points lie above the bands, in the
    // first alone and where both overlap.
    display.Device().Clear(0xFFFFFFFFu, 1.0f);
    p.Render();
    uint16_t above = 0, one = 0, two = 0;
    ASSERT_TRUE(display.Pixel(700, 400, &above));
    ASSERT_TRUE(display.Pixel(700, 430, &one));
    ASSERT_TRUE(display.Pixel(700, 500, &two));
    EXPECT_EQ(above, fixture::Rgb565(0xFFFFFF));
    // Green has six bits in a 565 pixel, starting at bit 5, so white is 63. One half-dark band
    // gives about 31 and a second about 15, well past the margin of 8.
    const int g1 = (one >> 5) & 0x3F, g2 = (two >> 5) & 0x3F;
    EXPECT_GT(g1, 20);
    EXPECT_LT(g1, 44) << "one band: about half";
    EXPECT_LT(g2, g1 - 8) << "both bands: darker again";
    EXPECT_TRUE(p.m_Dialog.m_bFocus);
}

}  // namespace
