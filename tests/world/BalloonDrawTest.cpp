// Speech balloons in the back buffer: the base above the character by its look, the wrapped
// height, the short form of the special maps, and the NPC and pet forms.
#include "WorldDrawFixture.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/Edition.h"
#include "data/CItemManager.h"
#include "objects/WorldObjects.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"

namespace {
using namespace drawfix;

std::u16string Repeat(char16_t c, int n) { return std::u16string(static_cast<size_t>(n), c); }

class Balloon : public WorldDraw {};

TEST_F(Balloon, BaseFollowsTheLookAndTheRaiseClass) {
    struct Case {
        bool local;
        uint8_t transformed, raise, cls;
        int above;
    } cases[] = {
        {false, 0, 0, 0, 130}, {false, 0, 0, 1, 148}, {false, 0, 0, 2, 164}, {false, 0, 0, 255, 90},
        {true, 0, 0, 0, 155},  {true, 0, 0, 1, 165},  {true, 0, 0, 2, 180},  {true, 0, 0, 7, 100},
        {false, 0, 1, 0, 175}, {true, 0, 1, 2, 200},  {false, 0, 1, 3, 140}, {false, 1, 0, 0, 160},
        {true, 1, 0, 1, 173},  {false, 1, 0, 9, 140}, {false, 1, 1, 0, 230}, {true, 1, 1, 2, 250},
        {false, 1, 1, 4, 190},
    };
    for (const Case& c : cases) {
        Clear();
        jObject_Player other;
        jObject_MyPlayer me;
        // 9 pixels of text: the tail's columns stay clear of it.
        const auto setLook = [&c](auto& look) {
            look.m_byTransformed = c.transformed;
            look.m_byRaise = c.raise;
            look.m_byRaiseClass = c.cls;
        };
        if (c.local) {
            Place(me, 160, 270);
            std::u16string_view(u" b").copy(me.m_szBalloon, 2);
            setLook(me);
        } else {
            Place(other, 160, 270);
            other.m_szBalloon = u" b";
            setLook(other);
        }
        if (c.local)
            project->DrawMyPlayerBalloon(&me, 255, 10, 11, 37);
        else
            project->DrawPlayerBalloon(&other, 255, 10, 11, 37);
        const int t = 270 - c.above;
        // The tail's top row is 12 below the base.
        EXPECT_EQ(Px(156, t + 12), Piece(12)) << c.local << int(c.transformed) << int(c.raise) << int(c.cls);
        EXPECT_EQ(Px(156, t + 11), kBlack) << c.local << int(c.transformed) << int(c.raise) << int(c.cls);
    }
}

TEST_F(Balloon, EachCompleted92PixelLineAddsAFontHeight) {
    struct Case {
        int chars, width, height;
    } cases[] = {
        {2, 12, 0}, {15, 90, 0}, {16, 92, 12}, {30, 92, 12}, {31, 92, 24}, {33, 92, 24},
    };
    for (const Case& c : cases) {
        Clear();
        jObject_Player p;
        Place(p, 160, 200);
        p.m_szBalloon = Repeat(u'a', c.chars).c_str();
        project->DrawPlayerBalloon(&p, 255, 10, 11, 37);
        const int t = 200 - 90, top = t - c.height;
        const int L = static_cast<int>(160 - c.width / 2.0f);
        EXPECT_EQ(Px(L - 6, top - 3), Piece(5)) << c.chars;         // top-left corner
        EXPECT_EQ(Px(L - 6, top - 5), kBlack) << c.chars;
        EXPECT_EQ(Px(L + c.width - 1, top - 3), Piece(7)) << c.chars;  // top-right corner
        EXPECT_EQ(Px(L - 6, t + 14), Piece(11)) << c.chars;          // bottom-left corner
        // The left edge runs from 5 below the top, 1.16 h + 10 long, under the corners.
        EXPECT_EQ(Px(L - 6, top + 6), Piece(8)) << c.chars;
    }
}

TEST_F(Balloon, TextIsQueuedOverThePiecesAndFlushed) {
    jObject_Player p;
    Place(p, 160, 200);
    p.m_szBalloon = u"ab";
    project->DrawPlayerBalloon(&p, 255, 255, 255, 255);
    EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0);
    // The text at (L, top + 3) = (154, 113) lies over the middle piece in white.
    EXPECT_EQ(Px(155, 118), kWhite);
}

TEST_F(Balloon, SpecialMapsHideTheLocalBalloonAndShortenOthers) {
    struct Case {
        int theme, stage;
        bool flag, special;
    } cases[] = {
        {1, 93, true, true},  {1, 91, true, true},   {1, 96, true, true},  {64, 91, true, true},
        {1, 97, true, false}, {1, 90, true, false},  {64, 92, true, false}, {1, 93, false, false},
    };
    for (const Case& c : cases) {
        g_nTheme = c.theme, g_nStage = c.stage, g_bSpecialMap = c.flag;
        Clear();
        jObject_MyPlayer me;
        Place(me, 160, 200);
        std::u16string_view(u"ab").copy(me.m_szBalloon, 2);
        project->DrawMyPlayerBalloon(&me, 255, 10, 11, 37);
        EXPECT_EQ(AnyDrawn(), !c.special) << c.theme << "/" << c.stage;
        Clear();
        jObject_Player other;
        Place(other, 160, 200);
        other.m_szBalloon = u"ab";
        project->DrawPlayerBalloon(&other, 255, 10, 11, 37);
        // The short form: frame 6 at (x - 30, y - 103); the normal one has its corner at (L - 7, t - 4).
        EXPECT_EQ(Px(131, 98) == Piece(6), c.special) << c.theme << "/" << c.stage;
        EXPECT_EQ(Px(148, 107) == Piece(5), !c.special) << c.theme << "/" << c.stage;
    }
}

TEST_F(Balloon, SpecialMapShortFormsByWidth) {
    g_nTheme = 1, g_nStage = 94, g_bSpecialMap = true;
    struct Case {
        int chars, frame, x, y;
    } cases[] = {
        {6, 6, 130, 97},    // 36 pixels: one line
        {7, 11, 110, 57},   // 42: the middle form
        {61, 11, 110, 57},  // 366
        {62, 12, 90, 0},    // 372: the wide form
    };
    for (const Case& c : cases) {
        Clear();
        jObject_Player p;
        Place(p, 160, 200);
        p.m_szBalloon = Repeat(u'a', c.chars).c_str();
        project->DrawPlayerBalloon(&p, 255, 10, 11, 37);
        EXPECT_EQ(Px(c.x + 1, c.y + 1), Piece(c.frame)) << c.chars;
    }
}

TEST_F(Balloon, NpcBalloonWrapsAt110AndIsLeftAnchored) {
    struct Case {
        int chars, height;
    } cases[] = {{10, 0}, {18, 0}, {19, 12}, {50, 24}};  // 50 characters: 300 pixels, three lines
    for (const Case& c : cases) {
        Clear();
        jObject_NPC npc;
        Place(npc, 160, 220);
        npc.SetChatLine(Repeat(u'a', c.chars).c_str());
        npc.m_fChatAlpha = 1.0f;
        project->DrawSpeechBalloon(&npc, 255, 10, 11, 37);
        const int W = std::min(6 * c.chars, 110);
        const int t = 220 - 4 - 15, top = t - c.height;
        EXPECT_EQ(Px(147, top - 3), Piece(25)) << c.chars;
        EXPECT_EQ(Px(160 + W - 1, top - 3), Piece(27)) << c.chars;
        EXPECT_EQ(Px(145, t + 14), Piece(32)) << c.chars;  // the tail left of the corner
    }
}

TEST_F(Balloon, PetBalloonWrapsAt92AndRefusesBadIndexes) {
    // The sayings of pet type 0 in situation 0: form 0 the lines of column C 0-4, form 1 5-9.
    // " b" is 9 pixels wide: the tail's columns stay clear of the text. Loaded once: the
    // loader appends to the lists.
    static const bool loaded = [] {
        auto cols = fixture::EtbLetterColumns(13, 2);
        cols[1].type = 0;
        fixture::EtbWriter w(cols, 10);
        w.AddNamedRow({{u"B", int32_t{0}}, {u"C", Repeat(u'a', 33)}});
        w.Set(0, 1, u"C", std::u16string(u" b"));
        w.Set(0, 5, u"C", std::u16string(u"x"));
        w.Set(0, 6, u"C", std::u16string(u" b"));
        fixture::FixtureDir dir("petsay");
        return g_ItemManager.LoadPetSay(dir.Write("PetSay.etb", w.Plain()).u16string().c_str());
    }();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(g_ItemManager.PetSay()[0].lists[0].GetCount(), 2);
    struct Case {
        const char* what;
        int situation, type, line, grade;
        bool drawn;
        int width, height;
    } cases[] = {
        {"200 pixels: three lines", 0, 0, 0, 0, true, 92, 24},
        {"one line: height 0", 0, 0, 1, 0, true, 9, 0},
        {"grown: 17 higher", 0, 0, 1, 7, true, 9, 0},
        {"line past the list", 0, 0, 2, 0, false, 0, 0},
        {"negative line", 0, 0, -1, 0, false, 0, 0},
        {"type past the table", 0, 1000, 0, 0, false, 0, 0},
        {"negative type", 0, -1, 0, 0, false, 0, 0},
        {"situation above 10", 11, 0, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        Clear();
        jObject_PET pet;
        Place(pet, 160, 220);
        pet.m_nSayIndex = c.situation;
        pet.m_nSayGroup.Set(c.type);
        pet.m_nSayLine = c.line;
        pet.m_cLevel.Set(static_cast<uint8_t>(c.grade));
        project->DrawPetBalloon(&pet, 255, 10, 11, 37);
        EXPECT_EQ(AnyDrawn(), c.drawn) << c.what;
        if (!c.drawn) continue;
        // Grade 7 is grown: its list is situation x 2 + form 1.
        const int t = 220 - 2 - 15 - (c.grade > 5 ? 17 : 0), D = t - c.height, L = 160 - c.width / 2;
        EXPECT_EQ(Px(L - 6, D - 3), Piece(15)) << c.what;
        EXPECT_EQ(Px(L + c.width - 1, D - 3), Piece(17)) << c.what;
        EXPECT_EQ(Px(156, t + 12), Piece(22)) << c.what;
    }
}


// The world's slot 1 is the interface font (the first font file): a balloon's text is drawn in
// it, not in the large font of the file after it.
TEST_F(Balloon, TextIsDrawnInTheInterfaceFont) {
    fixture::FixtureDir dir("balloonfonts");
    const std::string large = dir.Write("large.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(24, 16), 16)).string();
    ASSERT_LT(large.size(), kFontNameBytes);
    char saved[kFontNameBytes];
    std::memcpy(saved, g_aBitmapFontPath[1], kFontNameBytes);
    std::snprintf(g_aBitmapFontPath[1], kFontNameBytes, "%s", large.c_str());
    jObject_Player p;
    Place(p, 160, 200);
    p.m_szBalloon = u"ab";
    project->DrawPlayerBalloon(&p, 255, 255, 255, 255);
    std::memcpy(g_aBitmapFontPath[1], saved, kFontNameBytes);
    // The text starts at (154, 113): 12 rows of the interface font, not the large font's 24.
    EXPECT_EQ(Px(155, 113 + 11), kWhite);
    EXPECT_NE(Px(155, 113 + 16), kWhite);
}

}  // namespace
