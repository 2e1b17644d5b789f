// The soul windows in the headless interface: the panel's slot grid in the back buffer, the
// refusals a player below level 10 and a TraGr map get, the delete button through real mouse
// messages, and the VLM layout of the inventory and the character window undone exactly.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "features/CVLMSoulPanel.h"
#include "features/CTraGrEvent.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/jSpritePack.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "platform/WinCodes.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/ProcessArt.h"
#include "support/SolidSprite.h"
#include "ui/GameDialogs.h"

namespace {

constexpr uint32_t kPanelRgb = 0x203040, kClosedRgb = 0xC03020, kButtonRgb = 0x40A040;

intptr_t Point(int x, int y) { return static_cast<intptr_t>((y & 0xFFFF) << 16 | (x & 0xFFFF)); }

class SoulPanelWindows : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_SystemMsg = CSystemMsg();
        FillGUISprite(596, {{420, 380, kPanelRgb}});
        FillGUISprite(374, {{34, 34, kClosedRgb}});  // slot_Close.spr
        for (int slot : {601, 602, 603}) FillGUISprite(slot, {{30, 20, kButtonRgb}, {30, 20, kButtonRgb}, {30, 20, kButtonRgb}});
        me.m_bVlm = 1;
        g_pMyPlayer = &me;
        g_MyInfoState.m_byLevel = 20;
        soul.Init();
        soul.UpdateSlotCount();
        soul.BuildDialogs();
        panel = FindGameDialog(18029);
        fixture::ResetMessageBox();
    }
    void TearDown() override {
        DestroyGameDialogs();
        g_pMyPlayer = nullptr;
        g_pTraGrEvent = nullptr;
        soul.Init();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    // Cell i of the slot grid on the screen.
    std::pair<int, int> Cell(int i) const {
        const CGUIControl* grid = panel->FindControl(18038);
        return {panel->m_x + grid->m_x + 4 + (i % 6) * 38, panel->m_y + grid->m_y + 4 + (i / 6) * 38};
    }

    CVLMSoulPanel& soul = g_VLMSoulPanel;
    jObject_MyPlayer me;
    CGUIDialog* panel = nullptr;
};

}  // namespace

TEST_F(SoulPanelWindows, SlotsPastTheOpenCountShowTheClosedFrame) {
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(soul.m_nSlotCount, 4) << "a level-20 player";
    panel->SetLocation(100, 50);
    panel->SetVisible(true);
    RenderFrame();
    for (int i = 0; i < 12; ++i) {
        const auto [x, y] = Cell(i);
        EXPECT_EQ(Px(x + 10, y + 10), fixture::Rgb565(i >= 4 ? kClosedRgb : kPanelRgb)) << i;
    }
    // A closed cell cannot be picked.
    soul.m_aSlot[6].nItemId = 8843801;
    const auto [x, y] = Cell(6);
    soul.HandleMouse(18038, plat::WM_LBUTTONUP, 0, Point(x + 5, y + 5));
    EXPECT_EQ(soul.m_nSelected, -1);
}

TEST_F(SoulPanelWindows, BelowLevelTenThereIsNoTooltipAndNoPanel) {
    soul.m_nEquipped = 0;
    soul.m_aSlot[0] = {8843801, 3, 0};
    g_MyInfoState.m_byLevel = 9;
    soul.HandleMouse(18021, plat::WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(soul.m_nTooltipKind, -1) << "the help tooltip only";
    soul.HandleMouse(18021, plat::WM_RBUTTONUP, 0, 0);
    EXPECT_FALSE(panel->IsVisible());
    soul.m_aSlot[1] = {8843802, 3, 0};
    soul.HandleMouse(18021, plat::WM_LBUTTONUP, 0, 0);
    CGUIDialog* pick = FindGameDialog(18020);
    ASSERT_NE(pick, nullptr);
    EXPECT_FALSE(pick->FindControl(18026)->GetVisible()) << "no pick list";

    g_MyInfoState.m_byLevel = 10;
    soul.HandleMouse(18021, plat::WM_MOUSEMOVE, 0, 0);
    EXPECT_EQ(soul.m_nTooltipKind, 0);
    soul.HandleMouse(18021, plat::WM_RBUTTONUP, 0, 0);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(soul.m_nSelected, 0) << "the equipped soul is shown";
    soul.HandleMouse(18021, plat::WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(pick->FindControl(18026)->GetVisible()) << "the pick list of two souls";
    EXPECT_EQ(soul.m_nPickCount, 2);
}

TEST_F(SoulPanelWindows, TheTraGrEventRefusesThePanelOnItsMap) {
    CTraGrEvent event;
    event.m_nState = 1;
    g_pTraGrEvent = &event;
    const int theme = g_nTheme, stage = g_nStage;
    g_nTheme = 106, g_nStage = 4;
    auto lines = [] {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (const char16_t* t = g_SystemMsg.GetText(i); t && *t) ++n;
        return n;
    };
    ASSERT_EQ(lines(), 0);
    soul.HandleMouse(18021, plat::WM_RBUTTONUP, 0, 0);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(lines(), 1) << "text 1065264 in red";
    g_nTheme = 105;
    soul.HandleMouse(18021, plat::WM_RBUTTONUP, 0, 0);
    EXPECT_TRUE(panel->IsVisible());
    g_nTheme = theme, g_nStage = stage;
}

TEST_F(SoulPanelWindows, TheLastSoulIsNeverDeleted) {
    soul.m_aSlot[0] = {8843801, 3, 0};
    soul.m_nSelected = 0;
    panel->SetLocation(100, 50);
    panel->SetVisible(true);
    panel->UpdateRects();
    const CGUIControl* del = panel->FindControl(18042);
    ASSERT_NE(del, nullptr);
    Click(panel->m_x + del->m_x + 10, panel->m_y + del->m_y + 10);
    EXPECT_TRUE(fixture::MessageBoxShows(31102)) << "text 1020021";
    EXPECT_EQ(soul.m_nDeleteSlot, -1);

    fixture::ResetMessageBox();
    soul.m_aSlot[1] = {8843802, 3, 0};
    Click(panel->m_x + del->m_x + 10, panel->m_y + del->m_y + 10);
    EXPECT_TRUE(fixture::MessageBoxShows(18047)) << "the delete question";
    EXPECT_EQ(soul.m_nDeleteSlot, 0);

    // The question keeps the slot it asks about, for the answer's request.
    fixture::ResetMessageBox();
    soul.m_nSelected = 1;
    Click(panel->m_x + del->m_x + 10, panel->m_y + del->m_y + 10);
    EXPECT_TRUE(fixture::MessageBoxShows(18047));
    EXPECT_EQ(soul.m_nDeleteSlot, 1);
    EXPECT_EQ(g_MessageBoxDialog.m_nUserValue, 1);
}

TEST_F(SoulPanelWindows, TheVlmLayoutIsUndoneExactly) {
    CGUIDialog* inv = MakeDialog(11000, 200, 100, 300, 400);
    CGUIDialog* chr = MakeDialog(10000, 500, 100, 300, 400);
    // The normal layout's places; the rest of the controls where the builder would leave them.
    const std::map<int, std::pair<int, int>> normal = {{11020, {107, 191}}, {11025, {146, 191}}, {11015, {224, 29}},
                                                       {11016, {185, 191}}, {11018, {146, 150}}, {11024, {224, 191}},
                                                       {11056, {146, 29}}, {11055, {222, 150}}, {11054, {224, 110}},
                                                       {11006, {30, 60}}};
    for (auto [id, at] : normal) inv->AddStatic(id, at.first, at.second, nullptr, 0, true);
    for (int id : {11008, 11009, 11010, 11011, 11012, 11013, 11014, 11019, 11022, 11023, 11026, 11046, 11047, 11082,
                   11074, 11085})
        inv->AddStatic(id, 5, 5, nullptr, 0, true);
    inv->AddRadioButton(11083, 3, 0, 0, nullptr, 0, true, true);
    inv->AddRadioButton(11084, 3, 20, 0, nullptr, 0, true, false);
    for (int id : {10022, 10023, 10037, 10038, 10039}) chr->AddStatic(id, 10, 358, nullptr, 0, true);
    for (int id = 0; id < inv->GetControlCount(); ++id) {
        CGUIControl* c = inv->GetControlAt(id);
        const int cid = c->GetID();
        c->SetVisible(!(cid == 11046 || cid == 11047 || cid == 11082 || cid == 11074 || cid == 11085));
    }
    chr->GetStatic(10039)->SetVisible(false);
    chr->GetStatic(10037)->SetVisible(false);  // the window is not expanded
    auto snapshot = [](CGUIDialog* d) {
        std::vector<std::tuple<int, int, int, bool>> s;
        for (int i = 0; i < d->GetControlCount(); ++i) {
            const CGUIControl* c = d->GetControlAt(i);
            s.emplace_back(c->GetID(), c->m_x, c->m_y, c->GetVisible());
        }
        return s;
    };
    const auto invBefore = snapshot(inv), chrBefore = snapshot(chr);

    SetVLMLayout(true);
    EXPECT_EQ(inv->FindControl(11020)->m_x, 13);
    EXPECT_EQ(inv->FindControl(11020)->m_y, 29);
    EXPECT_EQ(inv->FindControl(11006)->m_x, 116);
    EXPECT_FALSE(inv->FindControl(11008)->GetVisible());
    EXPECT_TRUE(inv->FindControl(11046)->GetVisible());
    EXPECT_FALSE(inv->FindControl(11083)->GetVisible());

    SetVLMLayout(false);
    EXPECT_EQ(snapshot(inv), invBefore);
    EXPECT_EQ(snapshot(chr), chrBefore);
}

TEST_F(SoulPanelWindows, TheSoulsPictureFillsUpWithItsLevel) {
    constexpr uint32_t kLow = 0x204080, kHigh = 0xE0C040, kStep = 0x30C030;
    std::vector<fixture::SolidFrame> pictures(16, {100, 100, kLow});
    pictures[7] = {100, 100, kHigh};  // the fire soul's upper layer
    FillGUISprite(597, pictures);
    FillGUISprite(604, {{34, 34, kStep}, {34, 34, kStep}});
    soul.m_aSlot[0] = {8843902, 10, 0};
    soul.m_nSelected = 0;
    soul.SelectSoul(false, 8843902);
    ASSERT_EQ(soul.m_nPictureLow, 6);
    ASSERT_EQ(soul.m_nPictureHigh, 7);
    panel->SetLocation(0, 0);
    RenderFrame();
    soul.RenderSteps();
    const CGUIControl* area = panel->FindControl(18039);
    const int x = area->m_x + 2, y = area->m_y;
    // Level 10: the upper half keeps the lower layer, the lower half shows the upper one.
    EXPECT_EQ(Px(x, y + 25), fixture::Rgb565(kLow));
    EXPECT_EQ(Px(x, y + 75), fixture::Rgb565(kHigh));
    // The first step's frame stands a pixel left and 13 up of its place.
    EXPECT_EQ(Px(soul.m_aptStep[0].x - 1, soul.m_aptStep[0].y - 13), fixture::Rgb565(kStep));
    EXPECT_EQ(Px(soul.m_aptStep[3].x + 2, soul.m_aptStep[3].y + 2), fixture::Rgb565(kStep));
}

TEST_F(SoulPanelWindows, TheTooltipShowsTheHoveredSoulAndNothingForAnEmptySlot) {
    auto lit = [this] {
        int n = 0;
        for (int y = 120; y < 260; ++y)
            for (int x = 90; x < 300; ++x) n += Px(x, y) != fixture::Rgb565(0);
        return n;
    };
    soul.m_aSlot[2] = {8843804, 7, 4000};
    soul.m_nPickSlot = 2;
    soul.m_bFromList = 1;
    soul.m_nTooltipKind = 0;
    RenderFrame();
    soul.RenderSkillTooltip(100, 100);
    const int soulLit = lit();
    EXPECT_GT(soulLit, 0);
    // The help tooltip has its own lines.
    soul.m_nTooltipKind = -1;
    RenderFrame();
    soul.RenderSkillTooltip(100, 100);
    EXPECT_GT(lit(), 0);
    // A hovered slot without a soul shows nothing.
    soul.m_nTooltipKind = 0;
    soul.m_nPickSlot = 5;
    RenderFrame();
    soul.RenderSkillTooltip(100, 100);
    EXPECT_EQ(lit(), 0);
}

// The level effect's bursts: the particle of the effect item drawn white so each burst shows its
// own tint in the back buffer.
class SoulPanelLevelEffect : public SoulPanelWindows {
protected:
    void SetUp() override {
        SoulPanelWindows::SetUp();
        g_nRenFps = 60;  // the particle kinds of the effect are made at a full frame rate only
        burst = fixture::MakeSolidSprite({{6, 6, 0xFFFFFF}});
        ASSERT_NE(burst, nullptr);
        g_mapItemIcon[kEffectItem].pSprite = burst.get();
    }
    void TearDown() override {
        soul.StopEffect();
        g_mapItemIcon.erase(kEffectItem);
        g_nRenFps = 0;
        SoulPanelWindows::TearDown();
    }
    void Start(int kind) {
        soul.m_apEffectQueue.push_back(new int(kind));
        soul.StartQueuedEffect();
    }
    static uint16_t Tint(uint8_t r, uint8_t g, uint8_t b) { return fixture::Rgb565(r << 16 | g << 8 | b); }
    // The white particle times the tint, within the 16-bit buffer's rounding (a step a channel).
    static bool Tinted(uint16_t px, uint16_t tint) {
        auto near = [](int a, int b) { return a - b <= 1 && b - a <= 1; };
        return near(px >> 11, tint >> 11) && near((px >> 5) & 63, (tint >> 5) & 63) && near(px & 31, tint & 31);
    }

    static constexpr int kEffectItem = 9900005;
    fixture::ProcessArt art;  // the effect item's motion (icon pack 23)
    std::unique_ptr<jSprite> burst;
};

TEST_F(SoulPanelLevelEffect, ALevelUpClosesFourTintedBurstsInOnTheIcon) {
    constexpr int x = 600, y = 400;
    Start(1);
    ASSERT_EQ(soul.m_bEffectRunning, 1);
    const uint16_t tints[4] = {Tint(255, 255, 255), Tint(255, 230, 120), Tint(130, 210, 255), Tint(255, 150, 220)};
    // At the start the bursts stand 100 pixels out, at 0, 90, 180 and 270 degrees, 24 pixels
    // right and down of their points.
    RenderFrame();
    soul.RenderLevelEffect(x, y);
    const std::pair<int, int> far[4] = {{x, y - 100}, {x + 100, y}, {x, y + 100}, {x - 100, y}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Tinted(Px(far[i].first + 24, far[i].second + 24), tints[i])) << i;
    EXPECT_EQ(Px(x + 24, y + 24), fixture::Rgb565(0)) << "nothing at the icon yet";

    // A quarter turn on, burst 0 stands where burst 1 stood.
    soul.m_fEffectAngle = 90.0f;
    RenderFrame();
    soul.RenderLevelEffect(x, y);
    EXPECT_TRUE(Tinted(Px(x + 100 + 24, y + 24), tints[0]));

    // Past radius 105 they hold 3 pixels from the icon.
    soul.m_fEffectAngle = 0.0f;
    soul.m_fEffectRadius = 120.0f;
    RenderFrame();
    soul.RenderLevelEffect(x, y);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Px(far[i].first + 24, far[i].second + 24), fixture::Rgb565(0)) << i;
    EXPECT_NE(Px(x + 24, y + 24), fixture::Rgb565(0));

    // A stopped effect draws nothing.
    soul.StopEffect();
    RenderFrame();
    soul.RenderLevelEffect(x, y);
    EXPECT_EQ(Px(x + 24, y + 24), fixture::Rgb565(0));
}

TEST_F(SoulPanelLevelEffect, ALevelDownScattersBurstsAboveTheIconInItsThreeTints) {
    constexpr int x = 500, y = 500;
    plat::Srand(4242);
    Start(2);
    soul.m_fEffectSpread = 40.0f;
    soul.m_fEffectRadius = 60.0f;
    RenderFrame();
    soul.RenderLevelEffect(x, y);
    const uint16_t tints[3] = {Tint(170, 170, 170), Tint(120, 120, 210), Tint(210, 110, 110)};
    // Each burst's centre lies within the spread left or right and up to the height + 10 above
    // the icon; the 6-pixel particle reaches 3 further.
    int lit = 0, outside = 0, foreign = 0;
    for (int py = y + 24 - 120; py < y + 24 + 40; ++py)
        for (int px = x + 24 - 90; px < x + 24 + 90; ++px) {
            const uint16_t c = Px(px, py);
            if (c == fixture::Rgb565(0)) continue;
            ++lit;
            const int dx = px - (x + 24), dy = (y + 24) - py;
            if (dx < -43 || dx > 43 || dy < -3 || dy > 73) ++outside;
            if (!Tinted(c, tints[0]) && !Tinted(c, tints[1]) && !Tinted(c, tints[2])) ++foreign;
        }
    EXPECT_GT(lit, 0);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(foreign, 0) << "overlapping bursts keep one of the three tints";
}
