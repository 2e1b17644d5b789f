// The shared interface start-up: its slots, the nine dialogs at 1024 x 768, the effect packs
// and objects, the once-only rule and the hand-over to the main thread.
#include "ui/CommonUI.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "UiFixture.h"
#include "core/MainThreadCall.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUISlider.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "platform/MessageBox.h"
#include "core/AccountGrade.h"
#include "support/SampleGameMenuArt.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleInterfaceSprites.h"
#include "support/SampleWindowArt.h"
#include "support/SolidSprite.h"

namespace {

using fixture::UiFixture;

class CommonUITest : public UiFixture {
protected:
    static std::vector<int> ManagerIds() {
        std::vector<int> ids;
        for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i) ids.push_back(g_GUIManager.m_Dialogs[i]->m_nID);
        return ids;
    }
    static std::vector<int> ControlIds(CGUIDialog& d) {
        std::vector<int> ids;
        for (int i = 0; i < d.GetControlCount(); ++i) ids.push_back(d.GetControlAt(i)->m_nID);
        return ids;
    }
};

TEST_F(CommonUITest, FillsItsNinetySixSlotsInOrderWithoutAFailure) {
    std::set<int> ids;
    for (const GuiSpriteSlot& s : CommonUISpriteSlots()) ids.insert(s.id);
    EXPECT_EQ(ids.size(), 96u);
    EXPECT_EQ(CommonUISpriteSlots().size(), 97u) << "821 is loaded twice";
    EXPECT_EQ(CommonUISpriteSlots()[0].id, 890);
    EXPECT_EQ(InitCommonUI(), 1);
    for (int id : ids) EXPECT_GT(g_GUISprites[id].GetFrameCount(), 0) << id;
    EXPECT_EQ(g_GUISprites[821].GetFrameCount(), 4) << "a slot loaded twice holds one copy";
    EXPECT_EQ(BoxesStartingWith(u"FileLoadFail"), 0);
    EXPECT_EQ(BoxesStartingWith(u"LoadFail"), 0);
    EXPECT_EQ(Boxes(u"LoadFail", u"LoadFail"), 0);
    for (const auto& r : plat::dialog::Records()) EXPECT_NE(r.caption, u"LoadFail") << std::string(r.text.begin(), r.text.end());
}

TEST_F(CommonUITest, BuildsTheGameMenusCentredFiftyUpAndRegistersTheDialogsInOrder) {
    ASSERT_EQ(InitCommonUI(), 1);
    EXPECT_EQ(ManagerIds(), (std::vector<int>{17000, 17051, 17026, 37775, 18600, 33000, 24010, 19400}));
    CGUIDialog& menu = g_GameMenuDialog;
    EXPECT_EQ(menu.m_nID, 17000);
    EXPECT_EQ(menu.m_width, 400);
    EXPECT_EQ(menu.m_height, 300);
    EXPECT_EQ(menu.m_x, 312);
    EXPECT_EQ(menu.m_y, 184);
    EXPECT_EQ(menu.m_nCaptionHeight, 20);
    EXPECT_EQ(menu.m_pBackgroundSprite, &g_GUISprites[646]);
    EXPECT_EQ(ControlIds(menu), (std::vector<int>{1, 17025, 17012, 17013, 17015, 17023}));
    const struct {
        int id, x, y, slot;
        bool keep;
    } buttons[] = {{1, 370, 7, 239, true},       {17025, 28, 39, 648, false}, {17012, 28, 78, 649, false},
                   {17013, 28, 117, 650, false}, {17015, 28, 156, 651, false}, {17023, 28, 195, 652, false}};
    for (const auto& b : buttons) {
        CGUIButton* c = menu.GetButton(b.id);
        ASSERT_NE(c, nullptr) << b.id;
        EXPECT_EQ(c->m_x, b.x) << b.id;
        EXPECT_EQ(c->m_y, b.y) << b.id;
        EXPECT_EQ(c->m_pSprite, &g_GUISprites[b.slot]) << b.id;
        EXPECT_EQ(c->m_bKeep, b.keep) << b.id;
    }
    EXPECT_EQ(ControlIds(g_GameMenuDialog2), (std::vector<int>{1, 17025, 17012, 17013, 17052}));
    EXPECT_EQ(g_GameMenuDialog2.GetButton(17052)->m_pSprite, &g_GUISprites[653]);
    EXPECT_EQ(g_GameMenuDialog2.m_x, 312);
    EXPECT_EQ(g_GameMenuDialog2.m_y, 184);
}

TEST_F(CommonUITest, TheOptionWindowHidesTheControlsItsHandlersShow) {
    ASSERT_EQ(InitCommonUI(), 1);
    CGUIDialog& d = g_OptionDialog;
    EXPECT_EQ(d.m_x, 1024 / 2 - fixture::kOptionW / 2);
    EXPECT_EQ(d.m_y, 768 / 2 - fixture::kOptionH / 2 - 50);
    EXPECT_EQ(d.GetControlCount(), 51);
    const std::set<int> hidden = {17040, 17041, 17042, 17043, 17044, 17045, 17055, 17056, 17057, 17058, 17059,
                                  11028, 11029, 11030, 11031, 11032, 11033, 11034, 11071, 17046, 17048, 17049, 17050};
    for (int i = 0; i < d.GetControlCount(); ++i) {
        CGUIControl* c = d.GetControlAt(i);
        EXPECT_EQ(c->m_bVisible, hidden.count(c->m_nID) == 0) << c->m_nID;
    }
    for (int id : {17033, 17018, 17016}) {
        CGUISlider* s = d.GetSlider(id);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->m_nMin, 0);
        EXPECT_EQ(s->m_nMax, 100);
        EXPECT_EQ(s->GetValue(), 100);
        EXPECT_EQ(s->m_width, 208);
        EXPECT_EQ(s->m_height, 16);
    }
    for (int id : {17031, 17034, 17032}) {
        CGUIStatic* t = d.GetStatic(id);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->m_width, 212);
        EXPECT_EQ(t->m_height, 8);
    }
    // Checked at creation: the check boxes but the hidden group, 17010, 17041 and the first tab.
    const struct {
        int id;
        bool checked;
    } checks[] = {{17021, true}, {17003, true}, {11028, false}, {17053, true}, {17046, true}};
    for (const auto& c : checks) EXPECT_EQ(d.GetCheckBox(c.id)->GetChecked(), c.checked) << c.id;
    const struct {
        int id, group;
        bool checked;
        int extra;
    } radios[] = {// Group 13 is created with 17010 and 17055-17059 checked: a group keeps the last.
                  {17010, 13, false, 0}, {17011, 13, false, 0}, {17055, 13, false, 2}, {17059, 13, true, 2},
                  {17040, 20, false, 0}, {17041, 20, true, 0},  {17027, 1, true, 0},  {17029, 1, false, 0}};
    for (const auto& r : radios) {
        CGUIRadioButton* b = d.GetRadioButton(r.id);
        ASSERT_NE(b, nullptr) << r.id;
        EXPECT_EQ(b->m_nButtonGroup, r.group) << r.id;
        EXPECT_EQ(b->GetChecked(), r.checked) << r.id;
        EXPECT_EQ(b->m_nExtraValue, r.extra) << r.id;
    }
    EXPECT_EQ(d.GetRadioButton(17028)->m_pSprite, &g_GUISprites[658]);
}

TEST_F(CommonUITest, PlacesTheBoxesAndTheGameInformationTab) {
    ASSERT_EQ(InitCommonUI(), 1);
    EXPECT_EQ(g_ServerMessageDialog.m_x, 512 - fixture::kServerMsgW / 2);
    EXPECT_EQ(g_ServerMessageDialog.m_y, 768 - fixture::kServerMsgH) << "on the bottom edge";
    EXPECT_EQ(g_ServerMessageDialog.GetStatic(37776)->m_width, 140);
    EXPECT_EQ(g_ServerMessageDialog.GetButton(37777)->m_pSprite, &g_GUISprites[261]);

    // The message box: centred, never in the manager's lists.
    EXPECT_EQ(g_MessageBoxDialog.m_x, 512 - g_MessageBoxDialog.m_width / 2);
    EXPECT_EQ(g_MessageBoxDialog.m_y, 384 - g_MessageBoxDialog.m_height / 2);
    EXPECT_GT(g_MessageBoxDialog.m_width, 0);
    for (int id : ManagerIds()) EXPECT_NE(id, 31000);

    const struct {
        CGUIDialog* dialog;
        int editId, byteLimit, widthLimit, editY, editW;
        int staticId;
    } boxes[] = {{&g_InputBoxDialog, 18602, 4, 36, 62, 131, 18601},
                 {&g_InputBoxDialog2, 33002, 4, 36, 62, 100, 33001},
                 {&g_MoneyInputDialog, 24011, 12, 108, 68, 120, 24012}};
    for (const auto& b : boxes) {
        EXPECT_EQ(b.dialog->m_x, 350);
        EXPECT_EQ(b.dialog->m_y, 300);
        CGUIIMEEditBox* e = b.dialog->GetIMEEditBox(b.editId);
        ASSERT_NE(e, nullptr) << b.editId;
        EXPECT_EQ(e->m_nByteLimit, b.byteLimit);
        EXPECT_EQ(e->m_nWidthLimit, b.widthLimit);
        EXPECT_EQ(e->m_x, 22);
        EXPECT_EQ(e->m_y, b.editY);
        EXPECT_EQ(e->m_width, b.editW);
        EXPECT_EQ(e->m_height, 13);
        EXPECT_EQ(b.dialog->GetStatic(b.staticId)->m_width, 150);
    }
    EXPECT_EQ(g_InputBoxDialog.m_nBackgroundFrame, 1);
    EXPECT_EQ(g_InputBoxDialog.m_width, fixture::MessageBoxFrame(1).w);
    EXPECT_EQ(g_InputBoxDialog.GetButton(18603)->m_nExtraValue, 18605);
    EXPECT_EQ(g_InputBoxDialog.GetButton(18604)->m_nExtraValue, 18605);
    EXPECT_EQ(g_InputBoxDialog2.GetButton(33003)->m_nExtraValue, 0);
    EXPECT_EQ(g_MoneyInputDialog.GetButton(24015)->m_x, 138);

    CGUIDialog& info = g_GameInfoDialog;
    EXPECT_EQ(info.m_x, 0);
    EXPECT_EQ(info.m_y, 518);
    EXPECT_TRUE(info.IsVisible());
    EXPECT_EQ(info.m_width, fixture::kChatStripW - 30);
    EXPECT_EQ(info.m_height, 111);
    EXPECT_EQ(info.m_nCaptionHeight, 111);
    EXPECT_EQ(info.GetStatic(19401)->m_width, info.m_width);
    EXPECT_EQ(info.GetStatic(19401)->m_height, 85);
}

TEST_F(CommonUITest, SetsUpTheFourEffectObjectsLoopingFromActionZero) {
    ASSERT_EQ(InitCommonUI(), 1);
    for (int i = 0; i < kCommonEffectCount; ++i) {
        jObject* o = GetCommonEffectObject(i);
        ASSERT_NE(o, nullptr) << kCommonEffectKinds[i];
        EXPECT_NE(o->GetSprite(), nullptr) << kCommonEffectKinds[i];
        EXPECT_NE(o->m_pMotion, nullptr) << kCommonEffectKinds[i];
        EXPECT_EQ(o->GetAction(), 0);
        EXPECT_TRUE(o->IsLoop());
    }
    EXPECT_EQ(GetCommonEffectObject(4), nullptr);
}

TEST_F(CommonUITest, AFailedEffectPackReturnsZeroAndKeepsTheDialogs) {
    RemoveFile("data/OBJ/effect/normal1.csp");
    EXPECT_EQ(InitCommonUI(), 0);
    EXPECT_EQ(ManagerIds().size(), 8u);
    EXPECT_EQ(BoxesStartingWith(u"./data/OBJ/effect/normal1.csp"), 1) << "LoadFail with the path";
    for (int i = 0; i < kCommonEffectCount; ++i) {
        jObject* o = GetCommonEffectObject(i);
        EXPECT_TRUE(!o || !o->GetSprite()) << "no sprite after a failed pack";
    }
}

TEST_F(CommonUITest, RunsOnceASecondCallRegistersNothing) {
    ASSERT_EQ(InitCommonUI(), 1);
    RemoveFile("data/OBJ/effect/other.csp");
    EXPECT_EQ(InitCommonUI(), 1) << "the first result";
    EXPECT_EQ(ManagerIds().size(), 8u);
}

TEST_F(CommonUITest, AMissingOkButtonLeavesSlot261EmptyAndIsReportedToGameMastersOnce) {
    for (int grade : {1, 0}) {
        ResetCommonUIForTest();
        for (jSprite& s : g_GUISprites) s.Clear();
        plat::dialog::ClearRecords();
        g_nAccountGrade = grade;
        RemoveFile("zKorea/Ui/Main/btn_ok.spr");
        InitCommonUI();
        EXPECT_EQ(g_GUISprites[261].GetFrameCount(), 0);
        CGUIButton* ok = g_ServerMessageDialog.GetButton(37777);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->m_width, 0);
        EXPECT_EQ(ok->m_height, 0);
        EXPECT_EQ(BoxesStartingWith(u"FileLoadFail"), grade == 1 ? 1 : 0) << grade;
    }
}

TEST_F(CommonUITest, CalledFromAnotherThreadItsWorkWaitsForTheMainThread) {
    std::atomic<int> result{-1};
    std::thread worker([&] { result = InitCommonUI(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(result.load(), -1) << "nothing runs until the main thread takes the request";
    EXPECT_TRUE(ManagerIds().empty());
    for (int i = 0; i < 12000 && result.load() < 0; ++i) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_EQ(ManagerIds().size(), 8u);
}

TEST_F(CommonUITest, AThreadBeingStoppedGivesUpTheWaitAndBuildsNothing) {
    std::atomic<bool> stop{false};
    std::atomic<int> result{-1};
    std::thread worker([&] {
        SetMainThreadCallAbandon([&] { return stop.load(); });
        result = InitCommonUI();
        SetMainThreadCallAbandon({});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop = true;
    worker.join();  // the main thread never pumped: only the abandon ends the wait
    EXPECT_EQ(result.load(), 0);
    Pump();         // the late request finds itself abandoned
    EXPECT_TRUE(ManagerIds().empty());
    EXPECT_EQ(InitCommonUI(), 1) << "a later call still builds";
}

TEST_F(CommonUITest, TheGameMenuIsDrawnIntoTheBackBuffer) {
    ASSERT_EQ(InitCommonUI(), 1);
    for (CGUIDialog* d : {&g_GameMenuDialog2, &g_OptionDialog, &g_ServerMessageDialog, &g_InputBoxDialog,
                          &g_InputBoxDialog2, &g_MoneyInputDialog, &g_GameInfoDialog})
        d->SetVisible(false);
    g_GameMenuDialog.SetVisible(true);
    RenderFrame();
    // The sample's titled ground: its edge at the corners, its fill inside.
    const fixture::WindowArtPixels ground = fixture::WindowArtGround(fixture::kGameMenuW, fixture::kGameMenuH, "");
    const auto at = [&](int x, int y) { return fixture::Rgb565(ground[static_cast<size_t>(y) * fixture::kGameMenuW + x]); };
    // The edge's colour loses its low bits in the sprite's stored form: a step of each channel.
    const auto near = [](uint16_t a, uint16_t b) {
        const auto step = [](int x, int y) { return x - y <= 1 && y - x <= 1; };
        return step(a >> 11, b >> 11) && step((a >> 5) & 63, (b >> 5) & 63) && step(a & 31, b & 31);
    };
    EXPECT_PRED2(near, Px(312, 184), at(0, 0)) << "top-left corner";
    EXPECT_PRED2(near, Px(711, 483), at(fixture::kGameMenuW - 1, fixture::kGameMenuH - 1)) << "bottom-right corner";
    EXPECT_EQ(Px(311, 184), 0) << "left of the menu";
    EXPECT_EQ(Px(712, 483), 0) << "right of the menu";
    EXPECT_EQ(Px(312 + 200, 184 + 250), at(200, 250));
    const fixture::WindowArtPixels button = fixture::WindowArtButtonLook(
        fixture::kGameMenuButtonW, fixture::kGameMenuButtonH, fixture::kGameMenuButtonRgb, "Options", 0);
    EXPECT_EQ(Px(312 + 28 + 4, 184 + 39 + 4), fixture::Rgb565(button[static_cast<size_t>(4) * fixture::kGameMenuButtonW + 4]))
        << "button 17025 in its normal frame";
}

}  // namespace
