// The map panel's names and the key-hint column, read back from the back buffer: the long name's
// shift, the region word's colour and its bound, the map pair that shows nothing, the short
// key names drawn from a copy, and the row that is never drawn.
#include <gtest/gtest.h>

#include <string>

#include "stage/MyStage.h"
#include "stage/ThemeValues.h"
#include "core/MapNumbers.h"
#include "gui/CGUIButton.h"
#include "media/device/jDib16.h"
#include "media/input/CKeyConfig.h"
#include "objects/jObject_MyPlayer.h"
#include "media/text/jFontManager.h"
#include "support/ScopedMapNames.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderMap.h"
#include "world/jProject.h"
#include "StaticRenderFixture.h"

namespace maprendertest {

constexpr uint16_t kNameColour = 0xFFF3;  // 0xFFFFFF9B in the 16-bit buffer

class MapPanelStatic : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        ASSERT_TRUE(texts.Loaded());
        savedTheme = g_nTheme, savedStage = g_nStage;
        std::copy(std::begin(g_anThemeValue), std::end(g_anThemeValue), savedRegions);
    }
    void TearDown() override {
        g_nTheme = savedTheme, g_nStage = savedStage;
        std::copy(std::begin(savedRegions), std::end(savedRegions), g_anThemeValue);
        StaticRenderFixture::TearDown();
    }
    // The centre of the lit columns of a colour, or -1 when nothing of it is lit.
    double Centre(uint16_t colour) {
        const Lit l = Count(colour);
        return l.inside ? (l.left + l.right) / 2.0 : -1.0;
    }
    int Width(const char16_t* text) { return g_pFontManager->GetTextWidth(text); }

    fixture::ScopedTextTables texts{{{1015143, "East"}, {1015142, "War"}}, {}};
    int savedTheme = 0, savedStage = 0;
    int8_t savedRegions[kThemeValues] = {};
};

TEST_F(MapPanelStatic, ALongNameMovesNameAndRegionWordLeftByItsExcess) {
    std::string longName = "Harbor";
    while (true) {
        const std::u16string w(longName.begin(), longName.end());
        SelectFontSlot(0);
        if (Width(w.c_str()) > 110) break;
        longName += "W";
    }
    fixture::ScopedMapNames names({{3, 1, "Harbor"}, {3, 2, longName}});
    ASSERT_TRUE(names.Loaded());
    g_anThemeValue[3] = 4;
    CGUIStatic* s = Add(28004, 200, 50);
    const int ox = 300;
    for (int stage : {1, 2}) {
        g_nTheme = 3, g_nStage = stage;
        Draw(*s);
        SelectFontSlot(0);
        const std::string& n8 = stage == 1 ? std::string("Harbor") : longName;
        const std::u16string name(n8.begin(), n8.end());
        const int n = Width(name.c_str()), r = Width(u"East");
        const int shift = n > 110 ? 110 - n : 0;
        EXPECT_NEAR(Centre(kNameColour), ox - (r / 2 + 2) + shift, 2.0) << n8;
        EXPECT_NEAR(Centre(kWhite565), ox + n / 2 + 2 + shift, 2.0) << "the region word of type 4 is white";
        if (stage == 2) EXPECT_LT(shift, 0);
    }
}

TEST_F(MapPanelStatic, RegionTypesOutsideTheTableShowNoWordAndTheNoMapPairNothing) {
    fixture::ScopedMapNames names({{0, 0, "Start"}, {5, 0, "Fields"}, {1200, 0, "Deep"}});
    ASSERT_TRUE(names.Loaded());
    CGUIStatic* s = Add(28004, 200, 50);
    struct Case {
        int theme, stage, type;
        bool name, word;
    };
    const Case cases[] = {{0, 0, 4, true, true}, {5, 0, 7, true, false}, {5, 0, -1, true, false},
                          {-1, -1, 4, false, false}, {1200, 0, 4, true, false}};
    for (const Case& c : cases) {
        if (c.theme >= 0 && c.theme < kThemeValues) g_anThemeValue[c.theme] = static_cast<int8_t>(c.type);
        g_nTheme = c.theme, g_nStage = c.stage;
        Draw(*s);
        EXPECT_EQ(Count(kNameColour).inside > 0, c.name) << c.theme << "/" << c.type;
        EXPECT_EQ(Count(kWhite565).inside > 0, c.word) << c.theme << "/" << c.type;
    }
    // The red word of type 1 in its colour.
    g_anThemeValue[0] = 1;
    g_nTheme = 0, g_nStage = 0;
    Draw(*s);
    EXPECT_GT(Count(fixture::Rgb565(0xFF0000)).inside, 0);
}

// ---- key hints ----

class KeyHintStatic : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        saved = g_KeyConfig;
        for (KeyBindSlot& k : g_KeyConfig.m_aKeyboardPage) k.nAction = -1;
        for (KeyBindSlot& k : g_KeyConfig.m_aPage1) k.nAction = -1;
        m_dialog.m_nID = 29100;
        m_dialog.AddButton(29101, 10, 20, nullptr, 0, true);
    }
    void TearDown() override {
        g_KeyConfig = saved;
        StaticRenderFixture::TearDown();
    }
    // The lit width of row k of the column (its band of 18 pixels).
    int RowWidth(int row) {
        const int top = 100 + 20 + 3 + static_cast<int>(18.5 * row);
        int left = 1 << 20, right = -1;
        for (int y = top; y < top + 18; ++y)
            for (int x = 0; x < 1024; ++x)
                if (At(x, y) == kHint) left = std::min(left, x), right = std::max(right, x);
        return right < 0 ? 0 : right - left + 1;
    }
    static constexpr uint16_t kHint = 0x0679;  // 0xFF00CCCC
    CKeyConfig saved;
};

TEST_F(KeyHintStatic, KeyNamesAreShortenedInACopyAndTheLastActionIsNeverDrawn) {
    g_KeyConfig.m_aKeyboardPage[67].nAction = 0;   // PAGEDOWN
    g_KeyConfig.m_aKeyboardPage[4].nAction = 1;    // F5
    g_KeyConfig.m_aKeyboardPage[45].nAction = 4;   // SHIFT
    g_KeyConfig.m_aKeyboardPage[46].nAction = 42;  // Z, the row that is never drawn
    CGUIStatic* s = Add(29113, 0, 0);
    Draw(*s);
    SelectFontSlot(4);
    const int slack = 2;
    EXPECT_NEAR(RowWidth(0), g_pFontManager->GetTextWidth(u"PDn"), slack);
    EXPECT_NEAR(RowWidth(1), g_pFontManager->GetTextWidth(u"F5"), slack);
    EXPECT_NEAR(RowWidth(2), g_pFontManager->GetTextWidth(u"Sht"), slack);
    EXPECT_EQ(RowWidth(12), 0);
    EXPECT_NEAR(RowWidth(13), g_pFontManager->GetTextWidth(u"Esc"), slack);
    // Everyone else still reads the full names.
    EXPECT_EQ(std::u16string(g_KeyConfig.GetKeyLabel(0)), u"PAGEDOWN");
    EXPECT_EQ(std::u16string(g_KeyConfig.GetKeyLabel(4)), u"SHIFT");
    // A hidden dialog draws no column.
    m_dialog.SetVisible(false);
    Draw(*s);
    EXPECT_EQ(Count(kHint).inside, 0);
}

TEST(ShortKeyNames, EveryLongNameHasItsShortFormAndOthersStay) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"SHIFT", u"Sht"}, {u"CTRL", u"Ctl"}, {u"SPACE", u"Spc"}, {u"INSERT", u"Ins"}, {u"HOME", u"Hom"},
        {u"PAGEUP", u"PUp"}, {u"DELETE", u"Del"}, {u"PAGEDOWN", u"PDn"}, {u"ALT", u"Alt"}, {u"END", u"End"},
        {u"F5", u"F5"}, {u"", u""}, {u"PAGE", u"PAGE"}};
    for (const auto& [full, brief] : cases) EXPECT_EQ(std::u16string(ShortKeyName(full)), brief);
    EXPECT_EQ(std::u16string(ShortKeyName(nullptr)), u"");
}

// ---- the minimap's frame cover ----

class MinimapFrame : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        savedProject = g_pProject, savedPlayer = g_pMyPlayer;
        savedKind = g_MyStage.m_byMyMapKind, savedFrame = g_bMinimapFrame;
        // A project with a minimap image but no map: the panel itself draws nothing, so what the
        // static leaves on the grey background is the cover alone.
        project.MinimapImage = &image;
        g_pProject = &project;
        g_pMyPlayer = &me;
        minimap = Add(28003, 30, 40);
        minimap->SetSize(120, 99);
    }
    void TearDown() override {
        project.MinimapImage = nullptr;
        g_pProject = savedProject, g_pMyPlayer = savedPlayer;
        g_MyStage.m_byMyMapKind = savedKind, g_bMinimapFrame = savedFrame;
        StaticRenderFixture::TearDown();
    }
    // The static drawn over a grey screen; the count of black pixels and their box.
    Lit Covered() {
        m_display.Device().Clear(0xFF808080u, 1.0f);
        m_display.Device().BeginScene();
        minimap->Render();
        m_display.Device().EndScene();
        return Count(0);
    }
    jProject project;
    jDib16 image;
    jObject_MyPlayer me;
    jProject* savedProject = nullptr;
    jObject_MyPlayer* savedPlayer = nullptr;
    uint8_t savedKind = 0, savedFrame = 0;
    CGUIStatic* minimap = nullptr;
};

TEST_F(MinimapFrame, TheFrameOptionCoversThePanelInBlackExceptOnDarkMaps) {
    struct Case {
        uint8_t frame, kind;
        bool covered;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 5, true}, Case{1, 3, false}, Case{1, 12, false}}) {
        g_bMinimapFrame = c.frame;
        g_MyStage.m_byMyMapKind = c.kind;
        const Lit l = Covered();
        if (!c.covered) {
            EXPECT_EQ(l.inside, 0) << int(c.frame) << "/" << int(c.kind);
            continue;
        }
        // Width less 20 and height less 19, from the static's corner in the dialog at (100, 100).
        EXPECT_EQ(l.inside, 100 * 80) << int(c.kind);
        EXPECT_EQ(l.left, 130);
        EXPECT_EQ(l.top, 140);
        EXPECT_EQ(l.right, 229);
        EXPECT_EQ(l.bottom, 219);
    }
    g_bMinimapFrame = 1, g_MyStage.m_byMyMapKind = 0;
    project.MinimapImage = nullptr;
    EXPECT_EQ(Covered().inside, 0) << "no minimap, no cover";
}

}  // namespace maprendertest
