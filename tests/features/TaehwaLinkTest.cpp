// The taehwa link bonuses: the four percentages summed from a character record's link slots
// through the table, the information box drawn only with a bonus, the five link values of
// message 1849 and the character window's two tab radios.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ResourceConfig.h"
#include "features/CTaehwaLinkBuff.h"
#include "features/CVLMSoulPanel.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldMessageTable.h"
#include "support/ScopedCwd.h"
#include "support/ScopedGameDialog.h"
#include "support/TblWriter.h"

namespace {

// A character record with link slots of (count, grade).
std::vector<uint8_t> Record(const std::vector<std::pair<uint8_t, int8_t>>& slots, size_t size = 1584) {
    std::vector<uint8_t> r(size, 0);
    for (size_t s = 0; s < slots.size(); ++s) {
        r[58 + 120 * s] = slots[s].first;
        r[59 + 120 * s] = static_cast<uint8_t>(slots[s].second);
    }
    return r;
}

class TaehwaLink : public ::testing::Test {
protected:
    void SetUp() override {
        cfg.CheckResourcePaths();
        g_pResourceCfg = &cfg;
        // Grade 1 adds 1234 thousandths per count to bonus 0; grade 2 adds 1239, 9, 0, 100000.
        fixture::TblWriter w(fixture::TblLayout(24, 4, {}));
        w.Row({int64_t{1}, int64_t{0}, int64_t{1234}, int64_t{0}, int64_t{0}, int64_t{0}});
        w.Row({int64_t{2}, int64_t{0}, int64_t{1239}, int64_t{9}, int64_t{0}, int64_t{100000}});
        cwd.Dir().Write("zKorea/Chart/tb_TaehwaLinkBuff.tbl", w.Bytes());
        links.Load();
        g_bTaehwaLinkTab = 0;
    }
    void TearDown() override {
        g_pResourceCfg = nullptr;
        g_bTaehwaLinkTab = 0;
        g_bCharWindowExpanded = false, g_bCharWindowSecondState = true;
        g_pMyPlayer = nullptr;
    }
    fixture::ScopedCwd cwd{"taehwa-links"};
    CResourceCfg cfg{u"./Config/Resource.cfg"};
    CTaehwaLinkBuff links;
};

}  // namespace

TEST_F(TaehwaLink, TheSumsKeepTwoDecimalsRoundedDown) {
    ASSERT_NE(links.GetRecord(1), nullptr);
    struct Case {
        std::vector<std::pair<uint8_t, int8_t>> slots;
        float p0, p1, p3;
    } cases[] = {
        {{{1, 1}}, 1.23f, 0.0f, 0.0f},
        {{{1, 2}}, 1.23f, 0.0f, 100.0f},
        {{{0, 0}, {1, 2}}, 1.23f, 0.0f, 100.0f},
        {{{2, 1}, {3, 2}}, 6.18f, 0.02f, 300.0f},  // 2468 + 3717 = 6185; 27
        {{{5, 0}, {5, -1}}, 0.0f, 0.0f, 0.0f},       // no positive grade
        {{{4, 9}, {1, 1}}, 1.23f, 0.0f, 0.0f},       // a grade without a record is skipped
    };
    for (const Case& c : cases) {
        const auto r = Record(c.slots);
        links.ComputeFromSlots(r.data(), static_cast<int>(r.size()));
        EXPECT_FLOAT_EQ(links.GetPercent(0), c.p0);
        EXPECT_FLOAT_EQ(links.GetPercent(1), c.p1);
        EXPECT_FLOAT_EQ(links.GetPercent(3), c.p3);
    }
    // Nine thousandths are 0.00; a record too short for its slots counts what it holds.
    auto nine = Record({{1, 2}});
    nine[59] = 0;
    nine[59 + 120] = 2;
    nine[58 + 120] = 1;
    links.ComputeFromSlots(nine.data(), 58 + 120 + 1);
    EXPECT_FLOAT_EQ(links.GetPercent(0), 0.0f);
    links.ComputeFromSlots(nine.data(), static_cast<int>(nine.size()));
    EXPECT_FLOAT_EQ(links.GetPercent(1), 0.0f) << "9 thousandths";
    links.ComputeFromSlots(nullptr, 0);
    EXPECT_FLOAT_EQ(links.GetPercent(0), 0.0f);
}

TEST_F(TaehwaLink, TheValuesOfMessage1849AndTheTabRadios) {
    g_pTaehwaLinkBuff = &links;
    std::vector<uint8_t> p(32, 0);
    const uint16_t head[4] = {0x0105, 1849, 32, static_cast<uint16_t>(0x0105 + 1849 + 32)};
    std::memcpy(p.data(), head, sizeof head);
    for (int i = 0; i < 5; ++i) {
        const int32_t v = 10 * (i + 1);
        std::memcpy(p.data() + 12 + 4 * i, &v, 4);
    }
    HandleFieldPacket(1849, p.data(), 32);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(links.GetLinkValue(i), 10 * (i + 1));
    EXPECT_EQ(links.GetLinkValue(5), 0);
    g_pTaehwaLinkBuff = nullptr;

    jObject_MyPlayer me;
    g_pMyPlayer = &me;
    fixture::ScopedGameDialog window(10000, 0, 0);
    for (int id : {10032, 10058, 10063}) window->AddStatic(id, 0, 0, nullptr, 0, true);
    window->AddRadioButton(10031, 1, 0, 0, nullptr, 0, true, false);
    window->AddRadioButton(10057, 1, 0, 0, nullptr, 0, true, true);
    window->SetSize(400, 300);
    g_bCharWindowExpanded = true, g_bCharWindowSecondState = false;
    SelectLinkTab();
    EXPECT_EQ(g_bTaehwaLinkTab, 1);
    EXPECT_TRUE(window->GetStatic(10058)->GetVisible());
    EXPECT_TRUE(window->GetStatic(10063)->GetVisible()) << "radio 10057 is checked";
    // The shown tab's radio again: the window folds to the narrow width.
    SelectLinkTab();
    EXPECT_TRUE(g_bCharWindowSecondState);
    EXPECT_EQ(window->m_width, 24) << "no background here: 0 + 24";
    EXPECT_FALSE(window->GetStatic(10058)->GetVisible());
    g_bCharWindowSecondState = false;
    SelectCharInfoTab();
    EXPECT_EQ(g_bTaehwaLinkTab, 0);
    EXPECT_TRUE(window->GetStatic(10032)->GetVisible());
    EXPECT_FALSE(window->GetStatic(10063)->GetVisible());
    EXPECT_TRUE(window->GetRadioButton(10031)->GetChecked());
}
