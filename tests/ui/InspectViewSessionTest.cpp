// The character view of a game master against the loopback field server: message 256 puts the
// inventory's picture into inspect mode with the viewed character's figure, read back from the
// back buffer, and closing the inventory ends it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/AccountGrade.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiGameHooks.h"
#include "media/PackLookup.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/CharacterView.h"
#include "support/AvatarPacks.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/PumpMessages.h"
#include "support/TestDisplay.h"
#include "ui/StaticRender.h"
#include "ui/StaticRenderFigure.h"
#include "ui/StaticRenderStatus.h"
#include "ui/events/windows/CloseButton.h"

namespace {

constexpr int32_t kViewedBody = 9000001, kOwnBody = 9000002;
constexpr uint16_t kViewedRed = 0xF800, kOwnGreen = 0x07E0;  // as the back buffer holds them

class InspectViewSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(m_packs.Ready());
        ASSERT_TRUE(m_display.Ready());
        m_savedHook = g_GuiGameHooks.drawStatic;
        g_GuiGameHooks.drawStatic = DrawGameStatic;
        m_inventory.SetLocation(100, 100);
        m_inventory.SetSize(300, 300);
        m_inventory.SetVisible(true);
        ASSERT_TRUE(m_inventory.AddStatic(11006, 0, 0, nullptr, 0, true, &m_picture));
        m_picture->SetVisible(true);
        ASSERT_TRUE(m_inventory.AddTextButton(1, 280, 5, u"x", true, &m_close));
        g_GUIManager.m_Dialogs.Add(&m_inventory);
        // The own preview wears the other body, so the two figures tell themselves apart.
        Dress(m_own, kOwnBody);
        g_pMyPlayer = &m_me;
        g_pPreviewPlayer = &m_own;
        g_pPreviewOther = &m_other;
        EndInspectMode();
        g_abViewedCharacter.fill(0);
        Start();
    }
    void TearDown() override {
        const int i = g_GUIManager.m_Dialogs.IndexOf(&m_inventory);
        if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        m_inventory.RemoveAllControls();
        g_pMyPlayer = nullptr;
        g_pPreviewPlayer = g_pPreviewOther = nullptr;
        EndInspectMode();
        g_abViewedCharacter.fill(0);
        g_bCharacterView = 0;
        g_nAccountGrade = 0;
        g_GuiGameHooks.drawStatic = m_savedHook;
        FieldSessionTest::TearDown();
    }
    static void Dress(jObject_Player& p, int32_t body) {
        p.Reset();
        p.SetSprite(GetAvatarSprite(body));
        p.m_pMotion = GetAvatarMotion(body);
        p.m_bActive = p.m_bShow = true;
        p.SetAction(0);
        p.SetFrame(0);
        p.ResetFrameDelay();
        p.m_bGravity = 0;
    }
    // Message 256 of a character whose avatar is the viewed body.
    void SendView(int32_t avatar) {
        std::vector<uint8_t> body(kViewedCharacterBytes - 12, 0);
        std::memcpy(body.data() + 60 - 12, &avatar, 4);
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(256, body), true));
        ASSERT_TRUE(fixture::PumpMessagesUntil(
            [avatar] { return std::memcmp(g_abViewedCharacter.data() + 60, &avatar, 4) == 0; }, 3000));
    }
    // The lit pixels of a colour on the picture, drawn as one frame.
    int Lit(uint16_t colour) {
        m_display.Device().Clear(0xFF000000u, 1.0f);
        m_display.Device().BeginScene();
        m_picture->Render();
        m_display.Device().EndScene();
        int n = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                uint16_t v = 0;
                n += m_display.Pixel(x, y, &v) && v == colour;
            }
        return n;
    }

    // Both inspect flags and the one figure the picture then shows.
    void ExpectView(bool viewed) {
        EXPECT_EQ(g_bViewOtherInfo, viewed ? 1 : 0);
        EXPECT_EQ(g_bViewOtherEquip, viewed ? 1 : 0);
        EXPECT_EQ(Lit(kViewedRed) > 0, viewed);
        EXPECT_EQ(Lit(kOwnGreen) > 0, !viewed);
    }

    // The device comes first: the packs' pictures are read into textures as they are installed.
    fixture::TestDisplay m_display{1024, 768};
    fixture::ScopedAvatarPacks m_packs{{{kViewedBody, 65, 0xFC00, 8, 8}, {kOwnBody, 65, 0x83E0, 8, 8}}};
    bool (*m_savedHook)(CGUIStatic&) = nullptr;
    CGUIDialog m_inventory{11000};
    CGUIStatic* m_picture = nullptr;
    CGUIButton* m_close = nullptr;
    jObject_MyPlayer m_me;
    jObject_Player m_own, m_other;
};

TEST_F(InspectViewSession, AGameMastersViewShowsTheViewedFigureUntilTheInventoryCloses) {
    ASSERT_GT(Lit(kOwnGreen), 0) << "the own figure first";
    g_nAccountGrade = 1;
    SendView(kViewedBody);
    ExpectView(true);
    CGUIControl* clicked = m_close;
    OnCloseButtonEvent(257, 1, clicked);
    EXPECT_FALSE(m_inventory.IsVisible());
    ExpectView(false);
}

TEST_F(InspectViewSession, AnOrdinaryAccountKeepsItsOwnFigureAndEndsAnEarlierView) {
    g_bViewOtherInfo = g_bViewOtherEquip = 1;
    g_nAccountGrade = 0;
    SendView(kViewedBody);
    ExpectView(false);
}

}  // namespace
