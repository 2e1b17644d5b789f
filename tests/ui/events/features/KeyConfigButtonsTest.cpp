// The key configuration window's five buttons by real clicks: the capture each ends first, the
// two questions that share a text under different kinds, and the page the defaults load into.
#include "FeatureSession.h"

#include <cstring>

#include "stage/MouseStagePending.h"
#include "support/ScopedTextTables.h"
#include "ui/events/features/KeyConfigButtons.h"

namespace {

class KeyConfigButtons : public fixture::FeatureSession {
protected:
    void SetUp() override {
        FeatureSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
    }
    void ResetState() override {
        g_nKeyCaptureSlot = -1;
        g_nKeyConfigPage = 0;
        g_KeyConfigMouse = KeyConfigMousePending{};
    }
    static int RecordedSlot(size_t i) {
        int32_t v = -1;
        const auto& c = FeatureCallsPending().at(i);
        if (c.bytes.size() == 4) std::memcpy(&v, c.bytes.data(), 4);
        return v;
    }
    fixture::ScopedTextTables m_texts{{{160400, "Keep the keys?"}}, {}};
};

TEST_F(KeyConfigButtons, EveryButtonFirstRedrawsTheWaitingSlotOfItsPage) {
    struct Case {
        int button, page, slot;
        std::vector<std::string> ops;
    } cases[] = {
        {60003, 2, 12, {"CKeyConfig::RefreshActionSlot", "CKeyConfig::ClearAllBindings"}},
        {60003, 1, 4, {"CKeyConfig::RefreshPrintSlot", "CKeyConfig::ClearAllBindings"}},
        {60003, 2, -1, {"CKeyConfig::ClearAllBindings"}},
        {60004, 3, 0, {"CKeyConfig::RefreshActionSlot", "CKeyConfig::LoadActionBindings"}},
        {60004, 1, -1, {"CKeyConfig::CopyDefaultBindings", "CKeyConfig::LoadPrintBindings"}},
        {60004, 0, 7, {"CKeyConfig::RefreshPrintSlot", "CKeyConfig::CopyDefaultBindings", "CKeyConfig::LoadPrintBindings"}},
        {60001, 2, 9, {"CKeyConfig::RefreshActionSlot"}},
        {60002, 0, 5, {"CKeyConfig::RefreshPrintSlot"}},
        {60005, 2, -1, {}},
    };
    for (const Case& c : cases) {
        FeatureCallsPending().clear();
        fixture::ResetMessageBox();
        g_nKeyConfigPage = c.page;
        g_nKeyCaptureSlot = c.slot;
        Press(g_Dialog60000, c.button);
        EXPECT_EQ(FeatureOps(), c.ops) << c.button << " page " << c.page;
        if (c.slot >= 0) EXPECT_EQ(RecordedSlot(0), c.slot) << c.button;
        EXPECT_EQ(g_nKeyCaptureSlot, -1) << c.button;
    }
}

TEST_F(KeyConfigButtons, SaveAndCloseAskTheSameTextUnderTheirOwnKinds) {
    Press(g_Dialog60000, 60001);
    ASSERT_TRUE(fixture::MessageBoxShows(37544));
    EXPECT_EQ(fixture::MessageBoxText(), u"Keep the keys?");
    EXPECT_NE(BoxButton(37546), nullptr);
    EXPECT_EQ(BoxButton(37548), nullptr);
    fixture::ResetMessageBox();

    Press(g_Dialog60000, 60005);
    ASSERT_TRUE(fixture::MessageBoxShows(37545));
    EXPECT_EQ(fixture::MessageBoxText(), u"Keep the keys?");
    EXPECT_NE(BoxButton(37548), nullptr);
    EXPECT_EQ(BoxButton(37546), nullptr);
}

TEST_F(KeyConfigButtons, CancelGoesBackToTheSavedBindings) {
    Press(g_Dialog60000, 60002);
    EXPECT_EQ(g_KeyConfigMouse.nRestores, 1);
    EXPECT_EQ(BoxKind(), -1);
}

}  // namespace
