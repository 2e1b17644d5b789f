// Push buttons with the game's rules: the request of button 71020, the press hooks, the server
// war switch and the card album's buttons.
#include <cstring>

#include "features/CSeanceAlbum.h"
#include "features/CVLMSoulPanel.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/text/jFontManager.h"
#include "net/CFieldServer.h"
#include "net/PacketSeq.h"
#include "stage/MyStageCountdowns.h"
#include "support/GuiHarness.h"
#include "support/GuiGameSetUp.h"
#include "support/MessageBoxProbe.h"
#include "gui/MessageBox.h"

namespace {

class ButtonTest : public fixture::GuiHarness {
protected:
    CGUIButton* AddButton(CGUIDialog* d, int id, int x, int y) {
        CGUIButton* b = nullptr;
        d->AddButton(id, x, y, Sprite({{40, 20, 0x0000FF}, {40, 20, 0x00FF00}, {40, 20, 0xFF0000}}), 0, true, &b);
        d->UpdateRects();
        return b;
    }
};

TEST_F(ButtonTest, Button71020SendsRequest791AtMostOncePer2400DrawnFrames) {
    g_FieldServer = CFieldServer{};
    g_PacketSeq = 0x01020304;
    CGUIDialog* d = MakeDialog(5000, 100, 100, 300, 300);
    CGUIButton* b = AddButton(d, 71020, 10, 10);
    auto click = [&] {
        b->HandleMouse(513, 120, 115, 0, 0);
        b->HandleMouse(514, 120, 115, 0, 0);
    };
    click();
    ASSERT_EQ(g_FieldServer.m_Sent.size(), 1u);
    const std::vector<uint8_t> want = {0x05, 0x01, 0x17, 0x03, 0x10, 0x00, 0x2C, 0x04,
                                       0x04, 0x03, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(g_FieldServer.m_Sent[0], want);
    for (int i = 0; i < 2399; ++i) b->Render();
    click();
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 1u);  // one frame of the cooldown left
    b->Render();
    click();
    EXPECT_EQ(g_FieldServer.m_Sent.size(), 2u);
    g_PacketSeq = 1;
    g_FieldServer = CFieldServer{};
}


}  // namespace

namespace {

class ButtonHookTest : public fixture::GuiHarness {
protected:
    CGUIButton* Add(int dialog, int id) {
        CGUIDialog* d = MakeDialog(dialog, 100, 100, 300, 300);
        CGUIButton* b = nullptr;
        d->AddButton(id, 10, 10, Sprite({{40, 20, 0x0000F8}}), 0, true, &b);
        d->UpdateRects();
        return b;
    }
};

TEST_F(ButtonHookTest, PressHooksReplaceThePressedLook) {
    CGUIButton* handle = Add(20000, 20012);
    EXPECT_TRUE(handle->HandleMouse(513, 115, 115, 0, 0));
    EXPECT_TRUE(g_bChatResizing);
    EXPECT_TRUE(g_bChatAreaPressed);
    EXPECT_EQ(handle->m_nState, 0);
    CGUIButton* plain = Add(5000, 5001);
    EXPECT_TRUE(plain->HandleMouse(513, 115, 115, 0, 0));
    EXPECT_EQ(plain->m_nState, 2);
}

TEST_F(ButtonHookTest, ServerWarSwitchRefusesWhileTheWarIsNotOn) {
    fixture::ResetMessageBox();
    CGUIButton* b = Add(5000, 71019);
    b->HandleMouse(513, 115, 115, 0, 0);
    ASSERT_TRUE(fixture::MessageBoxShown());
    EXPECT_EQ(g_nMessageBoxKind, 31102);
    fixture::ResetMessageBox();
}

TEST_F(ButtonHookTest, AlbumButtonsGiveTheReleaseToTheAlbumAndSendNoEvent) {
    // What each release does in the album: the previous-card arrow moves the quick cursor to
    // the usable card, a change button asks for the change, the group arrow opens the list and
    // the next-page arrow turns the page.
    for (int id : {18015, 49213, 70551, 70562}) {
        g_SeanceAlbum.Reset();
        g_nRepairEnchantCooldown = 0;  // a sent change holds the next one back
        g_SeanceAlbum.SetCard(1, 0, 70542, 1, 6800001, 30, 0, 0);
        g_SeanceAlbum.m_nChangeKind = 1;
        fixture::ResetMessageBox();
        CGUIButton* b = Add(5000, id);
        b->HandleMouse(513, 115, 115, 0, 0);
        EXPECT_TRUE(b->HandleMouse(514, 115, 115, 0, 0));
        switch (id) {
        case 18015: EXPECT_EQ(g_SeanceAlbum.m_nQuickCursor, 3); break;
        case 49213: EXPECT_TRUE(g_SeanceAlbum.m_bChangePending || fixture::MessageBoxShown()); break;
        case 70551: EXPECT_TRUE(g_SeanceAlbum.m_bGroupListOpen); break;
        default: EXPECT_EQ(g_SeanceAlbum.Page(), 1); break;
        }
    }
    g_SeanceAlbum.Reset();
    g_nRepairEnchantCooldown = 0;
    fixture::ResetMessageBox();
    EXPECT_TRUE(fixture::DispatchedGuiEvents().empty());
    // The soul panel's delete button with no soul registered: the last soul is never deleted.
    g_VLMSoulPanel.Init();
    fixture::ResetMessageBox();
    CGUIButton* b = Add(5000, 18042);
    b->HandleMouse(513, 115, 115, 0, 0);
    b->HandleMouse(514, 115, 115, 0, 0);
    EXPECT_TRUE(fixture::MessageBoxShows(31102)) << "text 1020021";
    EXPECT_EQ(fixture::DispatchedGuiEvents().size(), 1u);  // the soul panel's buttons still report
}

}  // namespace
