// The status window's stat point distribution: the free points after a reset and after the
// typed values, and the boxes a value beyond the free points resets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "support/MyInfoStateReset.h"

namespace {

// The distribution code finds its controls through the global dialog manager, so the fixture
// registers a window with the four edit boxes and the static for the free points.
class StatPoints : public ::testing::Test {
protected:
    void SetUp() override {
        fixture::ResetMyInfoState();
        window = std::make_unique<CGUIDialog>(24321);
        // Boxes start at 7 and the static at 12, so a control the code has written can be told
        // from one it left alone.
        for (int id = 24327; id <= 24330; ++id)
            ASSERT_TRUE(window->AddIMEEditBox(id, u"7", 8, 40, 10, 10 + 20 * (id - 24327), 40, 16, false));
        ASSERT_TRUE(window->AddStatic(24331, 60, 10, nullptr, 0, true));
        window->GetStatic(24331)->SetText(u"12");
        g_GUIManager.m_Dialogs.Add(window.get());
    }
    void TearDown() override {
        // The manager holds a plain pointer while the fixture owns the window, so it is removed
        // before the fixture destroys it.
        g_GUIManager.m_Dialogs.RemoveAll();
        fixture::ResetMyInfoState();
    }
    std::u16string Box(int id) {
        char16_t text[16] = {};
        window->GetIMEEditBox(id)->GetText(text, 16);
        return text;
    }
    MyInfoState& s = g_MyInfoState;
    std::unique_ptr<CGUIDialog> window;
};

TEST_F(StatPoints, AResetFreesWhatEachStatHoldsAboveItsBonusAndThree) {
    s.m_wStatPoint = 5;
    s.m_asStat[0] = 10, s.m_asStat[1] = 8, s.m_asStat[2] = 6, s.m_asStat[3] = 4;
    s.m_sField50 = 2;
    s.ResetStatPoints();
    EXPECT_EQ(s.m_sStatEditFree, 19);  // 5 + 28 - 2 - 12
    // The pending values go back to 3 while the boxes show 0, so the two are not the same number
    // after a reset.
    for (int16_t v : s.m_asStatEdit) EXPECT_EQ(v, 3);
    for (int id = 24327; id <= 24330; ++id) EXPECT_EQ(Box(id), u"0") << id;
}

TEST_F(StatPoints, AResetWrapsIn16Bits) {
    s.m_wStatPoint = 0xFFFF;  // 65535 + 16 - 12 wraps to 3
    s.m_asStat[0] = s.m_asStat[1] = s.m_asStat[2] = s.m_asStat[3] = 4;
    s.ResetStatPoints();
    EXPECT_EQ(s.m_sStatEditFree, 3);
}

TEST_F(StatPoints, TypedValuesUseUpTheFreePointsOrResetTheStatsBeyondThem) {
    // Values are taken in order. With 12 free points, 5 leaves 7 and the 9 does not fit, so that
    // stat and the ones after it become 0, even though 1 alone would fit, and the free points drop
    // to 0. Four threes use up exactly 12 and are all kept. The static is rewritten only when a
    // value did not fit.
    struct Case {
        int16_t free;
        int16_t v[4];
        int16_t freeAfter;
        int16_t edits[4];
        const char16_t* boxes[4];
        const char16_t* freeStatic;
    } cases[] = {
        {12, {3, 3, 3, 3}, 0, {3, 3, 3, 3}, {u"7", u"7", u"7", u"7"}, u"12"},
        {12, {5, 9, 1, 1}, 0, {5, 0, 0, 0}, {u"7", u"0", u"0", u"0"}, u"0"},
        {12, {13, 0, 0, 0}, 0, {0, 0, 0, 0}, {u"0", u"0", u"0", u"0"}, u"0"},
        {12, {2, 2, 2, 2}, 4, {2, 2, 2, 2}, {u"7", u"7", u"7", u"7"}, u"12"},
        // Negative free points: nothing changes, not even the pending values.
        {-1, {1, 1, 1, 1}, -1, {3, 3, 3, 3}, {u"7", u"7", u"7", u"7"}, u"12"},
    };
    for (const Case& c : cases) {
        // Every case starts from the same texts and pending values, since the one before may have
        // changed them. The pending 3 also differs from the typed 1 in the last case, which shows
        // that nothing was stored.
        for (int id = 24327; id <= 24330; ++id) window->GetIMEEditBox(id)->SetText(u"7");
        window->GetStatic(24331)->SetText(u"12");
        for (int16_t& e : s.m_asStatEdit) e = 3;
        s.m_sStatEditFree = c.free;
        s.SetStatEdit(c.v[0], c.v[1], c.v[2], c.v[3]);
        const std::string label = std::to_string(c.free) + "/" + std::to_string(c.v[0]) + "," + std::to_string(c.v[1]);
        EXPECT_EQ(s.m_sStatEditFree, c.freeAfter) << label;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.m_asStatEdit[k], c.edits[k]) << label << " stat " << k;
            EXPECT_EQ(Box(24327 + k), c.boxes[k]) << label << " box " << k;
        }
        EXPECT_EQ(std::u16string(window->GetStatic(24331)->GetText()), c.freeStatic) << label;
    }
}

}  // namespace
