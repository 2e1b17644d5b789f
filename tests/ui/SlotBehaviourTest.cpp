// The slot's shared pieces that need the game: the cooldown overlay and the preview test.
#include <gtest/gtest.h>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "media/device/jD3DDevice.h"
#include "scenes/MyResource.h"
#include "support/GuiHarness.h"
#include "ui/CooldownOverlay.h"
#include "ui/PreviewMap.h"
#include "gui/CGUIInvenListBox.h"
#include "ui/LearnSkillRowValue.h"
#include "ui/CGUIListControl.h"
#include "gui/CGUIStatic.h"
#include "tables/TblRecords.h"
#include <string>

namespace {

using fixture::GuiHarness;

// The remaining time is scaled to sixtieths of the total, truncated, then taken from 60: 120 of
// 240 is 30 sixtieths and gives frame 30. Truncation comes before the subtraction, so 59.5 of 60
// becomes 59 and gives frame 1, where truncating 60 - 59.5 would give 0. A total of 0 yields 60,
// the same answer as time run out.
TEST(CooldownFrame, SixtyLessTheRemainingSixtieths) {
    struct Case {
        float remaining, total;
        int frame;
    };
    const Case cases[] = {
        {60, 60, 0},       // the whole time left
        {30, 60, 30},      // half of it
        {0, 60, 60},       // run out
        {1, 60, 59},       // the last sixtieth
        {59.5f, 60, 1},    // truncated, not rounded
        {120, 240, 30},
        {5, 0, 60},        // no total: nothing to show
    };
    for (const Case& c : cases) EXPECT_EQ(CooldownFrame(c.remaining, c.total), c.frame) << c.remaining << "/" << c.total;
}

// The overlay's sprite: frame k is k + 1 pixels wide, so the drawn width names the frame.
class CooldownOverlay : public GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        std::vector<fixture::SolidFrame> frames;
        // Widths run from 1 to 60, so a measured width of 0 means nothing was drawn, while frame 0
        // would still show one pixel. Index 60, the value for time run out, has no picture here.
        for (int k = 0; k < 60; ++k) frames.push_back({k + 1, 2, 0xFFFFFF});
        // The holder belongs to the global resource table and is handed out as const; the cast
        // lets the test plant its own sprite in it.
        m_holder = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"cooltime.spr"));
        ASSERT_NE(m_holder, nullptr);
        m_holder->pSprite = Sprite(frames);
    }
    void TearDown() override {
        // The global holder outlives the test, so its pointer is cleared before the harness goes
        // down. The null check covers a SetUp stopped by its assertion, since gtest still runs
        // TearDown then.
        if (m_holder) m_holder->pSprite = nullptr;
        GuiHarness::TearDown();
    }
    // Draws on white and counts the darkened pixels of row y.
    template <class F>
    int DarkWidth(int y, F&& draw) {
        m_device->Clear(0xFFFFFFFFu, 1.0f);
        m_device->BeginScene();
        draw();
        m_device->EndScene();
        int n = 0;
        // White reads back as 0xFFFF. The frames are white too, so they are counted only because
        // the overlay darkens what lies under it. The scan yields a width and says nothing of the
        // position.
        for (int x = 0; x < 400; ++x) n += Px(x, y) != 0xFFFF ? 1 : 0;
        return n;
    }
    MyResource::Holder* m_holder = nullptr;
};

TEST_F(CooldownOverlay, EachFormDrawsItsFrameOrNothing) {
    // The argument order differs between the forms: the scaled one takes the total before the
    // remaining time, the centred one the remaining time before the total.
    EXPECT_EQ(DarkWidth(100, [] { DrawCooldownScaled(100, 100, 1.0f, 60, 30); }), 31) << "frame 30";
    EXPECT_EQ(DarkWidth(100, [] { DrawCooldownScaled(100, 100, 1.0f, 60, 0); }), 0) << "frame 60 draws nothing";
    // With no time left this form still draws the last frame, 60 pixels wide, where the scaled and
    // skill forms draw nothing.
    EXPECT_EQ(DarkWidth(100, [] { DrawCooldownCentred(200, 100, 0, 60); }), 60) << "run out: drawn as frame 59";
    EXPECT_EQ(DarkWidth(100, [] { DrawCooldownCentred(200, 100, 30, 60); }), 31);
    EXPECT_EQ(DarkWidth(100, [] { DrawCooldownCentred(200, 100, 30, 0); }), 0) << "no total";
    EXPECT_EQ(DarkWidth(100, [] { DrawCooldownCentred(200, 100, 30, -5); }), 0);

    _SKILL_INFO skill;
    // 45 left of 60 gives 60 - 45 = 15, and frame 15 is 16 pixels wide.
    skill.nValue4 = 60, skill.nCoolTime = 45;
    EXPECT_EQ(DarkWidth(100, [&] { DrawSkillCooldown(100, 100, &skill); }), 16) << "frame 15";
    skill.nCoolTime = 0;
    EXPECT_EQ(DarkWidth(100, [&] { DrawSkillCooldown(100, 100, &skill); }), 0);
    EXPECT_EQ(DarkWidth(100, [] { DrawSkillCooldown(100, 100, nullptr); }), 0);

    m_holder->pSprite = nullptr;
    EXPECT_EQ(DarkWidth(100, [] { DrawCooldownScaled(100, 100, 1.0f, 60, 30); }), 0) << "no sprite loaded";
}

class Preview : public GuiHarness {
protected:
    void TearDown() override {
        // Theme and stage are globals, so the last map set would otherwise leak into later tests.
        g_nTheme = 0, g_nStage = 0;
        GuiHarness::TearDown();
    }
};

TEST_F(Preview, PreviewMapsAndThePreviewDialogs) {
    struct Case {
        int theme, stage;
        bool preview;
    };
    // Theme 1 is probed just inside and just outside its range of 91 to 96; theme 64 has stage 91
    // but not 92.
    const Case cases[] = {{1, 91, true},  {1, 96, true},  {1, 90, false}, {1, 97, false},
                          {64, 91, true}, {64, 92, false}, {2, 91, false}, {0, 0, false}};
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage;
        EXPECT_EQ(IsPreviewMap(), c.preview) << c.theme << "/" << c.stage;
    }
    g_nTheme = 1, g_nStage = 93;
    EXPECT_FALSE(IsInPreview()) << "no preview dialog";
    CGUIDialog* first = MakeDialog(100001, 0, 0, 20, 20);
    EXPECT_TRUE(IsInPreview());
    first->SetVisible(false);
    EXPECT_FALSE(IsInPreview());
    // The first dialog stays hidden, so this one, with another id, is what turns the answer back
    // to true.
    MakeDialog(100101, 0, 0, 20, 20);
    EXPECT_TRUE(IsInPreview());
    // Dialog 100101 is still visible, so the false answer comes from the stage alone.
    g_nStage = 97;
    EXPECT_FALSE(IsInPreview()) << "not on a preview map";
}

class DialogLookups : public GuiHarness {};

TEST_F(DialogLookups, TheItemGridIsFoundByIdAndType) {
    CGUIDialog* d = MakeDialog(11000, 0, 0, 300, 300);
    CGUIInvenListBox* grid = nullptr;
    ASSERT_TRUE(d->AddInvenListBox(11007, 10, 10, 36, 36, 6, 4, &grid));
    // The slot gives id 11009 a control of another type, so the lookup has to test the type as
    // well as the id.
    ASSERT_TRUE(d->AddSlot(11009, 10, 200, 0, 34, 34, true));
    EXPECT_EQ(d->GetInvenListBox(11007), grid);
    EXPECT_EQ(d->GetInvenListBox(11008), nullptr) << "no control of that id";
    EXPECT_EQ(d->GetInvenListBox(11009), nullptr) << "a slot is not a grid";
}

class LearnSkillRows : public GuiHarness {
protected:
    void TearDown() override {
        // The row copies are kept outside the dialog and have to be cleared separately.
        ClearLearnSkillRows();
        GuiHarness::TearDown();
    }
};

TEST_F(LearnSkillRows, TheStaticsShowTheSelectedRowsCopy) {
    CGUIDialog* d = MakeDialog(30032, 100, 100, 300, 300);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(d->AddListControl(30035, 10, 20, 200, 100, 1, nullptr, 0, 0, &list));
    CGUIStatic* level = nullptr;
    CGUIStatic* name = nullptr;
    CGUIStatic* other = nullptr;
    ASSERT_TRUE(d->AddStatic(30037, 10, 150, nullptr, 0, true, &level));
    ASSERT_TRUE(d->AddStatic(30036, 10, 170, nullptr, 0, true, &name));
    ASSERT_TRUE(d->AddStatic(30042, 10, 190, nullptr, 0, true, &other));
    TB_LEARNSKILL rec{};
    rec.nID = 10101;
    rec.aby4[0] = 5;
    list->AddItem(u"first", 0xFFFFFFFF, AttachLearnSkillRow(rec), 0);
    // 77 did not come from AttachLearnSkillRow, so this row can be selected but has no record
    // behind it.
    list->AddItem(u"no copy", 0xFFFFFFFF, 77, 0);

    char16_t out[CGUIStatic::kRowValueChars];
    EXPECT_FALSE(SelectedLearnSkillValue(*level, out, std::size(out))) << "no row selected";
    list->SelectItem(0);
    ASSERT_TRUE(SelectedLearnSkillValue(*level, out, std::size(out)));
    EXPECT_EQ(std::u16string(out), u"  5") << "the byte at 4 with %3d";
    // Room for one character and the terminator: of the three characters of the full value only
    // the first space is left.
    char16_t small[2];
    ASSERT_TRUE(SelectedLearnSkillValue(*level, small, std::size(small)));
    EXPECT_EQ(std::u16string(small), u" ") << "cut to the buffer";
    EXPECT_FALSE(SelectedLearnSkillValue(*other, out, std::size(out))) << "another id shows nothing";
    list->SelectItem(1);
    EXPECT_FALSE(SelectedLearnSkillValue(*name, out, std::size(out))) << "a row value no copy was made for";
    EXPECT_EQ(FindLearnSkillRow(0), nullptr);
}

}  // namespace
