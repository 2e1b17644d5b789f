// The WhisperOfMonster event's windows and entry icon, and its HUD numbers in the back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CWhisperOfMonster.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/ByteReader.h"
#include "scenes/MyCharSelect.h"
#include "support/GuiHarness.h"
#include "support/MotionWriter.h"
#include "support/SolidSprite.h"
#include "support/WhisperSounds.h"
#include "ui/events/SpecialServer.h"

namespace whisperwindowstest {

using fixture::SolidFrame;

// Drives the global g_WhisperOfMonster as the game would: OnMouseMove sets the hover flag,
// OnIconClick opens a window, and OnGUIEvent answers a button. The tests then read which dialogs
// are visible and which packets stand in g_FieldServer.m_Sent. SetUp loads the windows and puts
// the phase, map, channel and guild-war state at values where an icon click works, so a test has
// to change just the one condition it is about. All of this state is global, so TearDown takes the
// dialogs out of the GUI manager, releases the event and puts the values back.
class WhisperWindows : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        CWhisperOfMonster& w = g_WhisperOfMonster;
        w.LoadResources();
        w.m_nPhase = 1;
        w.m_bIconHover = 0;
        // Map 2/5 is an ordinary map where the icon answers; the first test moves to 103/1 to see
        // it refused.
        g_nTheme = 2, g_nStage = 5;
        // The stage's reset takes the guild-war state from its start value 2 to 0 before any map.
        g_MyInfoState.m_nGuildWarState = 0;
        // Index 1 leads an icon click to the channel window, index 5 to the join window.
        g_MyCharSelect.SetChannelIndex(1);
        g_FieldServer.m_Sent.clear();
    }
    void TearDown() override {
        CWhisperOfMonster& w = g_WhisperOfMonster;
        for (CGUIDialog* d : {&w.m_JoinDialog, &w.m_ChannelDialog, &w.m_HostResultDialog, &w.m_ResultDialog,
                              &w.m_ExplanationDialog}) {
            // The manager's list refers to dialogs that are members of the event object, so they
            // leave it before Release. A dialog not in the list gives a negative index, which must
            // not reach Remove.
            const int i = g_GUIManager.m_Dialogs.IndexOf(d);
            if (i >= 0) g_GUIManager.m_Dialogs.Remove(i);
        }
        w.Release();
        w.m_nPhase = w.m_nSubState = 0;
        w.m_bIconHover = 0;
        g_nTheme = g_nStage = 0;
        g_MyCharSelect.SetChannelIndex(-1);
        g_FieldServer.m_Sent.clear();
        g_abMessengerStayFlags[0] = g_abMessengerStayFlags[1] = 0;
        g_MyInfoState.m_nGuildWarState = 0;
        GuiHarness::TearDown();
    }
    // A click of a control of a window, as the window reports it.
    static void Click(CGUIDialog& d, int id) {
        // The handler is called directly, so a click works on a hidden window too. A missing
        // control ends only this helper; the calling test records the failure and runs on.
        CGUIControl* c = d.FindControl(id);
        ASSERT_NE(c, nullptr) << id;
        CWhisperOfMonster::OnGUIEvent(257, id, c);
    }
    // Bytes 2 and 3 of a packet hold its id, low byte first: 1021 is 0x03FD, so they read FD 03.
    // Packets under four bytes are skipped before these are read. The result is a copy in sending
    // order and covers the whole test so far.
    static std::vector<std::vector<uint8_t>> Sent(uint16_t id) {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& p : g_FieldServer.m_Sent)
            if (p.size() >= 4 && (p[2] | (p[3] << 8)) == id) out.push_back(p);
        return out;
    }
    // An entry icon of an 8 x 8 frame with a two-action motion at (x, y) of the screen.
    void MakeIcon(int x, int y) {
        CWhisperOfMonster& w = g_WhisperOfMonster;
        icon = fixture::MakeSolidSprite({{8, 8, 0xFF0000}, {8, 8, 0x00FF00}});
        fixture::MotionRecord rec;
        for (int a = 0; a < 2; ++a) {
            fixture::MotionActionRecord act;
            act.name = "a";
            act.frames = {fixture::Frame(4, static_cast<int16_t>(a))};
            rec.actions.push_back(act);
        }
        const std::vector<uint8_t> bytes = fixture::WriteMotion(rec);
        motion = std::make_unique<jMotion>();
        vd::ByteReader r(bytes.data(), bytes.size());
        // A motion that fails to parse returns from here with m_pIconObj still unset.
        ASSERT_TRUE(motion->Read(r));
        obj = std::make_unique<jObject>();
        obj->SetSprite(icon.get());
        obj->m_pMotion = motion.get();
        obj->SetAction(0);
        obj->SetPos(x, y);
        // The event gets a bare pointer while the fixture keeps ownership, so a test that calls
        // MakeIcon sets m_pIconObj back to null at its end.
        w.m_pIconObj = obj.get();
    }
    // The object holds plain pointers to the sprite and the motion. Members are destroyed in
    // reverse order, so declaring it last makes it go first.
    std::unique_ptr<jSprite> icon;
    std::unique_ptr<jMotion> motion;
    std::unique_ptr<jObject> obj;
};

TEST_F(WhisperWindows, AClickWithoutTheHoverFlagDoesNothing) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    w.OnIconClick();
    EXPECT_FALSE(w.m_JoinDialog.IsVisible());
    EXPECT_FALSE(w.m_ChannelDialog.IsVisible());
    // The flag is now set, so phase 2 is the one reason left for the refusal; below, phase 1
    // returns and only the map is wrong.
    w.m_bIconHover = 1;
    w.m_nPhase = 2;
    w.OnIconClick();
    EXPECT_FALSE(w.m_ChannelDialog.IsVisible()) << "only while the event takes entries";
    w.m_nPhase = 1;
    g_nTheme = 103, g_nStage = 1;
    w.OnIconClick();
    EXPECT_FALSE(w.m_ChannelDialog.IsVisible()) << "not on the event's own maps";
}

TEST_F(WhisperWindows, TheSpecialChannelOpensTheJoinWindowBesideTheInventory) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    CGUIDialog* inventory = MakeDialog(11000, 0, 0, 200, 300);
    inventory->SetVisible(false);
    ASSERT_TRUE(inventory->AddButton(11004, 10, 10, nullptr, 0, true));
    w.m_bIconHover = 1;
    g_MyCharSelect.SetChannelIndex(5);
    w.OnIconClick();
    CGUIDialog& j = w.m_JoinDialog;
    EXPECT_TRUE(j.IsVisible());
    EXPECT_TRUE(inventory->IsVisible());
    // The place is worked out from the join window's own position and size; the inventory's width
    // of 200 plays no part. With the join window at x 400 and 180 wide, the inventory would stand
    // at 400 - 180 - 10 = 210.
    EXPECT_EQ(inventory->m_x, j.m_x - j.m_width - 10);
    EXPECT_EQ(inventory->m_y, j.m_y - j.m_height + 105);
    EXPECT_FALSE(w.m_ChannelDialog.IsVisible());
}

TEST_F(WhisperWindows, OtherChannelsOpenTheChannelWindowAboveTheCentre) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    w.m_bIconHover = 1;
    w.OnIconClick();
    CGUIDialog& c = w.m_ChannelDialog;
    EXPECT_TRUE(c.IsVisible());
    EXPECT_FALSE(w.m_JoinDialog.IsVisible());
    // Centred, then raised by 70 pixels: a window 200 high on a screen 600 high would stand at 200
    // - 70 = 130.
    EXPECT_EQ(c.m_y, (GetScreenHeight() - c.m_height) / 2 - 70);
}

TEST_F(WhisperWindows, TheHoverSoundPlaysOnceWhileOverTheIcon) {
    fixture::WhisperSounds sounds;
    MakeIcon(100, 100);
    CWhisperOfMonster& w = g_WhisperOfMonster;
    w.OnMouseMove(600, 600);
    EXPECT_FALSE(w.m_bIconHover);
    EXPECT_FALSE(sounds.Played(538));
    // (102, 102) hits the 8 x 8 icon placed at (100, 100), while (600, 600) is far outside.
    // Entering switches both the frame number and the object's action to 1, and leaving takes the
    // action back to 0.
    w.OnMouseMove(102, 102);
    ASSERT_TRUE(w.m_bIconHover);
    EXPECT_EQ(w.m_nIconFrame, 1);
    EXPECT_EQ(obj->GetAction(), 1);
    EXPECT_TRUE(sounds.Played(538));
    w.OnMouseMove(103, 103);
    EXPECT_TRUE(w.m_bIconHover);
    w.OnMouseMove(600, 600);
    EXPECT_FALSE(w.m_bIconHover);
    EXPECT_EQ(obj->GetAction(), 0);
    w.m_pIconObj = nullptr;
}

TEST_F(WhisperWindows, BothExplanationButtonsCloseIt) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    CGUIDialog& d = w.m_ExplanationDialog;
    std::vector<CGUIControl*> closers;
    // Two controls share the id 70681, and a lookup by id hands back a single pointer, so the list
    // is walked by index and each control is passed to the handler itself.
    for (int i = 0; i < d.GetControlCount(); ++i)
        if (d.GetControlAt(i)->m_nID == 70681) closers.push_back(d.GetControlAt(i));
    ASSERT_EQ(closers.size(), 2u);
    for (CGUIControl* c : closers) {
        w.ShowExplanation();
        ASSERT_TRUE(d.IsVisible());
        CWhisperOfMonster::OnGUIEvent(257, 70681, c);
        EXPECT_FALSE(d.IsVisible());
    }
}

TEST_F(WhisperWindows, TheResultButtonsSendTheirAnswer) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    w.m_HostResultDialog.SetVisible(true);
    Click(w.m_HostResultDialog, 70669);
    EXPECT_FALSE(w.m_HostResultDialog.IsVisible());
    w.m_ResultDialog.SetVisible(true);
    Click(w.m_ResultDialog, 70677);
    EXPECT_FALSE(w.m_ResultDialog.IsVisible());
    // Both windows answer with the same packet id, 16 bytes long with a 0 at byte 12. The check
    // boxes are read after the windows have closed, so their state must outlast the hiding.
    const auto acks = Sent(1021);
    ASSERT_EQ(acks.size(), 2u);
    for (const auto& a : acks) {
        ASSERT_EQ(a.size(), 16u);
        EXPECT_EQ(a[12], 0);
    }
    EXPECT_TRUE(w.IsHostResultCheckBoxChecked());
    EXPECT_TRUE(w.IsResultCheckBoxChecked());
}

TEST_F(WhisperWindows, TheJoinButtonSendsOnlyWhatTheSlotHolds) {
    CWhisperOfMonster& w = g_WhisperOfMonster;
    auto* slot = static_cast<CGUISlot*>(w.m_JoinDialog.GetControl(70661, GUI_CONTROL_SLOT));
    ASSERT_NE(slot, nullptr);
    w.m_JoinDialog.SetVisible(true);
    // The slot is still empty here, yet a packet goes out with 255 in bytes 12 and 13. The second
    // click sends 2 and 17, the last two arguments of SetSlot.
    Click(w.m_JoinDialog, 70662);
    slot->SetSlot(8800001, 2, 17);
    w.m_JoinDialog.SetVisible(true);
    Click(w.m_JoinDialog, 70662);
    EXPECT_FALSE(w.m_JoinDialog.IsVisible());
    EXPECT_EQ(slot->m_nShownId, -1) << "the slot is emptied";
    const auto joins = Sent(1022);
    ASSERT_EQ(joins.size(), 2u);
    EXPECT_EQ(joins[0][12], 255);
    EXPECT_EQ(joins[0][13], 255);
    EXPECT_EQ(joins[1][12], 2);
    EXPECT_EQ(joins[1][13], 17);

    // Busy windows or a messenger group refuse it, and the slot is emptied all the same.
    g_abMessengerStayFlags[1] = 1;
    // Filled again, so the -1 at the end shows that a refused click empties the slot as well.
    slot->SetSlot(8800001, 2, 17);
    Click(w.m_JoinDialog, 70662);
    // The messenger flag is cleared before the guild-war state is set, so each refusal has a
    // single cause. The count stays at the two packets sent earlier.
    g_abMessengerStayFlags[1] = 0;
    g_MyInfoState.m_nGuildWarState = 1;
    Click(w.m_JoinDialog, 70662);
    EXPECT_EQ(Sent(1022).size(), 2u);
    EXPECT_EQ(slot->m_nShownId, -1);
}

}  // namespace whisperwindowstest
