// The status sheet, the inventory window's places and money, the package panel and the stall's
// money, read back from the device's back buffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <cstring>
#include <ctime>
#include <string>
#include <memory>

#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "features/CTaehwaLinkBuff.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "support/GameListFixture.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "support/FixtureDir.h"
#include <filesystem>
#include "ui/StaticRenderInven.h"
#include "ui/StaticRenderPremium.h"
#include "ui/StaticRenderStatus.h"
#include "StaticRenderFixture.h"

namespace {

// Tests set the sheet's globals, draw one static and look for its colours in the back buffer. The
// state counts as loaded from the start; a test of the unloaded case switches that off itself.
class StatusStatics : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        // The icon map and the player global point into this fixture object. Both are cleared
        // here, before the members they point to are destroyed.
        for (int32_t id : m_icons) g_mapItemIcon.erase(id);
        g_pMyPlayer = nullptr;
        Reset();
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        fixture::ResetMyInfoState();
        g_MyInfoState.m_SheetCombat = SheetCombatValues();
        // Inspect mode and soul mode change what most of the sheet's statics show, so a test
        // starts with both off and turns on what it needs.
        g_bViewOtherInfo = g_bViewOtherEquip = 0;
        g_OtherSheet = StatusSheetValues();
        g_bSoulSheetMode = 0;
        g_HeldItem.Reset();
        g_MyInfoState.m_Premium.Clear();
        g_bPackagePanelOpen = 0;
        g_bInvenPanelsLeft = 0;
        g_nSlot10LookItemId = 0;
        g_SheetChoiceList.clear();
        g_nSheetChoiceKey = -1;
    }
    // A solid icon of the given colour for an item id, taken out again at the end.
    void Icon(int32_t id, uint32_t rgb) {
        // The fixture owns the sprite and the map only gets its address. Through the unique_ptr
        // that address stays the same when the vector grows with a further icon.
        m_iconSprites.push_back(fixture::MakeSolidSprite({{20, 20, rgb}}));
        g_mapItemIcon[id].pSprite = m_iconSprites.back().get();
        m_icons.push_back(id);
    }
    // A text colour as the back buffer holds it: texts keep their 6-bit green.
    static uint16_t Text565(uint32_t rgb) {
        // Red and blue keep their top five bits and green its top six. 0x9CCF00 gives 0x13, 0x33
        // and 0, packed as 0x9E60.
        return static_cast<uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
    }
    // This method hides the base fixture's type of the same name, which is why the tests write
    // fixture::StaticRenderFixture::Lit in full.
    int Lit(uint32_t rgb) { return Count(Text565(rgb)).inside; }

    std::vector<std::unique_ptr<jSprite>> m_iconSprites;
    std::vector<int32_t> m_icons;
    // Stands in as the local player only in tests that point g_pMyPlayer at it; in the others the
    // global stays null.
    jObject_MyPlayer m_me;
};

// The values sit on both sides of each step: 1000, 1500, 1750, 1875 and 2000. The argument is
// unsigned, so 0xFFFFFFFB, which is -5 as a signed number, lands in the top band.
TEST(StatusLadder, RanksValuesIntoTheirBands) {
    struct Case {
        uint32_t v, colour;
    } const cases[] = {{0, 0xFFFFFFFFu},    {1, 0xFFFFFFFFu},    {999, 0xFFFFFFFFu},  {1000, 0xFF9CCF00u},
                       {1499, 0xFF9CCF00u}, {1500, 0xFF00FF40u}, {1749, 0xFF00FF40u}, {1750, 0xFF008284u},
                       {1874, 0xFF008284u}, {1875, 0xFF00FFFFu}, {1999, 0xFF00FFFFu}, {2000, 0xFFCE9AFFu},
                       {0xFFFFFFFBu, 0xFFCE9AFFu}};
    for (const Case& c : cases) EXPECT_EQ(SheetLadderColour(c.v), c.colour) << c.v;
}

TEST(StatusValues, TheExperiencePercentNeverDividesByZero) {
    EXPECT_DOUBLE_EQ(SheetExpPercent(0, 1000), 0.0);
    EXPECT_DOUBLE_EQ(SheetExpPercent(500, 0), 0.0);
    EXPECT_DOUBLE_EQ(SheetExpPercent(250, 1000), 25.0);
    // An integer 3 / 7 would be 0 and lose the whole percentage; the result has to be about 42.86.
    EXPECT_DOUBLE_EQ(SheetExpPercent(3, 7), 300.0 / 7.0) << "not stepped through an integer quotient";
}

// The base goes from 1800 to 7200 at level 194, and slot 18 adds 3600 on either side of that step:
// 5400 and 10800.
TEST(StatusValues, TheTimedBonusCapacityFollowsLevelAndSlot18) {
    EXPECT_EQ(SheetTimedBonusCapacity(193, false), 1800);
    EXPECT_EQ(SheetTimedBonusCapacity(193, true), 5400);
    EXPECT_EQ(SheetTimedBonusCapacity(194, false), 7200);
    EXPECT_EQ(SheetTimedBonusCapacity(194, true), 10800);
}

TEST_F(StatusStatics, TheAttackIsColouredByTheLadderOfItsMaximum) {
    g_pMyPlayer = &m_me;
    // Place 0 is the weapon. Without an item there the attack would read 0 and the ladder could
    // not be seen.
    g_MyInfoState.m_aEquip[0].nItemID = 8110001;
    CGUIStatic* s = Add(10021, 20, 40);
    s->SetSize(60, 14);
    struct Case {
        // The last case, -3, turns into a very large number when ranked as unsigned, so it takes
        // the top colour just as 2000 and 2500 do.
        int32_t max;
        uint32_t rgb;
    } const cases[] = {{500, 0xFFFFFF}, {1000, 0x9CCF00}, {2000, 0xCE9AFF}, {2500, 0xCE9AFF}, {-3, 0xCE9AFF}};
    for (const Case& c : cases) {
        g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = c.max;
        Draw(*s);
        EXPECT_GT(Lit(c.rgb), 0) << c.max;
        EXPECT_EQ(Count(Text565(c.rgb)).left, 120) << "left-aligned at the origin: " << c.max;
    }
}

TEST_F(StatusStatics, TheAttackWithoutAWeaponIsZeroWhateverItsValues) {
    g_pMyPlayer = &m_me;
    g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 1200;
    CGUIStatic* s = Add(10021, 20, 40);
    Draw(*s);
    // 1200 would be drawn in this colour, so its absence shows that the stored attack was not
    // used.
    EXPECT_EQ(Lit(0x9CCF00), 0);
    const fixture::StaticRenderFixture::Lit white = Count(kWhite565);
    EXPECT_GT(white.inside, 0);
    EXPECT_LE(white.right - white.left + 1, g_pFontManager->GetTextWidth(u"0")) << "only the \"0\"";
    // Without a local player nothing at all.
    g_pMyPlayer = nullptr;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0);
}

TEST_F(StatusStatics, AnEqualAttackWithABonusShowsThePlusInRedAfterTheControl) {
    g_pMyPlayer = &m_me;
    g_MyInfoState.m_aEquip[0].nItemID = 8110001;
    g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 120;
    g_MyInfoState.m_SheetCombat.awAttackBonus[1] = 12;
    CGUIStatic* s = Add(10021, 20, 40);
    s->SetSize(60, 14);
    Draw(*s);
    const fixture::StaticRenderFixture::Lit red = Count(Text565(0xFF0000));
    EXPECT_GT(red.inside, 0);
    // The bonus starts 3 pixels after the control's right edge, 120 + 60 + 3 = 183, however wide
    // the attack number is. The size set above is therefore part of the result.
    EXPECT_EQ(red.left, 120 + 60 + 3);
}

TEST_F(StatusStatics, ANegativeRatingIsWhiteOnTheRatingButLadderedOnTheAttack) {
    // The attack ranks a negative value in the top band, while the rating must leave it white.
    // From 1500 on the rating uses the same ladder, so 1600 gets that band's colour.
    g_MyInfoState.m_SheetCombat.nRating = -40;
    CGUIStatic* s = Add(10023, 20, 40);
    Draw(*s);
    EXPECT_GT(Count(kWhite565).inside, 0);
    EXPECT_EQ(Lit(0xCE9AFF), 0);
    g_MyInfoState.m_SheetCombat.nRating = 1600;
    Draw(*s);
    EXPECT_GT(Lit(0x00FF40), 0);
}

TEST_F(StatusStatics, TheDefenceRanksTheLowSixteenBits) {
    CGUIStatic* s = Add(10022, 20, 40);
    // Only the low sixteen bits count: 66536 - 65536 = 1000. Ranked whole, the value would be past
    // 2000 and take the top colour.
    g_MyInfoState.m_SheetCombat.nDefenceMin = g_MyInfoState.m_SheetCombat.nDefenceMax = 65536 + 1000;
    Draw(*s);
    EXPECT_GT(Lit(0x9CCF00), 0) << "65536 + 1000 ranks as 1000";
    g_bSoulSheetMode = 1;
    Draw(*s);
    EXPECT_EQ(Count(Text565(0x9CCF00)).inside + Count(kWhite565).inside, 0) << "soul mode shows nothing";
}

TEST_F(StatusStatics, ThePvpPointIsClampedAndWrittenBack) {
    CGUIStatic* s = Add(10042, 20, 40);
    struct Case {
        // The range is 0 to 10000. Drawing also stores the corrected value, so the check reads the
        // state itself and not only the pixels.
        int32_t stored, shown;
    } const cases[] = {{-5, 0}, {12000, 10000}, {4321, 4321}};
    for (const Case& c : cases) {
        g_MyInfoState.m_nPvpPoint = c.stored;
        Draw(*s);
        EXPECT_EQ(g_MyInfoState.m_nPvpPoint, c.shown) << c.stored;
        EXPECT_GT(Count(kWhite565).inside, 0);
    }
    // Inspect mode corrects the inspected value and leaves the own one.
    g_bViewOtherInfo = 1;
    g_OtherSheet.nPvpPoint = 20000;
    g_MyInfoState.m_nPvpPoint = -1;
    Draw(*s);
    EXPECT_EQ(g_OtherSheet.nPvpPoint, 10000);
    // The own value is out of range as well, so its staying at -1 shows that inspect mode corrects
    // only the inspected sheet.
    EXPECT_EQ(g_MyInfoState.m_nPvpPoint, -1);
}

TEST_F(StatusStatics, TheNamesWaitForTheLoadedState) {
    // Ten bytes are the four letters and the terminator at two bytes each.
    std::memcpy(g_MyInfoState.m_szName, u"Hero", 10);
    CGUIStatic* s = Add(10005, 20, 40);
    g_MyInfoState.m_bLoaded = false;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0);
    g_MyInfoState.m_bLoaded = true;
    Draw(*s);
    const fixture::StaticRenderFixture::Lit lit = Count(kWhite565);
    EXPECT_GT(lit.inside, 0);
    // Centred on ox + 60.
    EXPECT_NEAR((lit.left + lit.right) / 2.0, 120 + 60, 4.0);
}

TEST_F(StatusStatics, TheDraggedItemOfPlaceSixShowsLargerAndPaler) {
    Icon(9010005, 0x20A040);
    g_MyInfoState.m_aEquip[6].nItemID = 9010005;
    CGUIStatic* s = Add(11008, 20, 40);
    Draw(*s);
    const fixture::StaticRenderFixture::Lit plain = Count(fixture::Rgb565(0x20A040));
    EXPECT_EQ(plain.right - plain.left + 1, 20);
    // The icon is centred 18 pixels right of the origin, so at its normal size its middle is at
    // 138.
    EXPECT_EQ((plain.left + plain.right + 1) / 2, 120 + 18);
    // The hand now holds the item worn at place 6, the place this static shows, and that switches
    // it to the enlarged drawing.
    g_HeldItem.Set(9010005, 0, 6);
    Draw(*s);
    // Blending changes the colour, so it cannot be searched for by value. Anything not black is
    // counted instead, over the whole 1024 by 768 screen.
    int lit = 0, left = 1 << 20, right = -1;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (At(x, y) != 0) ++lit, left = std::min(left, x), right = std::max(right, x);
    EXPECT_EQ(Lit(0x20A040), 0) << "drawn at alpha 0xC8 over black, never the full colour";
    EXPECT_NEAR(right - left + 1, 27, 1) << "20 px at 1.35";
    // In inspect mode the local hand changes nothing.
    g_bViewOtherEquip = 1;
    // The hand still holds place 6. The inspected character wears the same item there and its icon
    // must keep the plain 20 pixels.
    g_OtherSheet.anEquip[6] = 9010005;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0x20A040)).right - Count(fixture::Rgb565(0x20A040)).left + 1, 20);
}

TEST_F(StatusStatics, TheMoneyEndsFivePixelsInsideTheControl) {
    g_MyInfoState.m_i64Money = 1234567;
    CGUIStatic* s = Add(11017, 20, 40);
    s->SetSize(150, 16);
    Draw(*s);
    const fixture::StaticRenderFixture::Lit lit = Count(Text565(0xFFFF00));
    ASSERT_GT(lit.inside, 0);
    // The text is right-aligned: its left edge is the control's right edge, 270, less the text's
    // width and 5 pixels.
    EXPECT_EQ(lit.left, 120 + 150 - g_pFontManager->GetTextWidth(u"1,234,567") - 5);
    EXPECT_EQ(lit.top, 143);
}

TEST_F(StatusStatics, TheStallMoneyIsItsOwnTextWithSeparators) {
    CGUIStatic* s = Add(15009, 20, 40);
    s->SetSize(150, 16);
    s->SetText(u"1234567");
    Draw(*s);
    const fixture::StaticRenderFixture::Lit lit = Count(Text565(0xFFFF00));
    ASSERT_GT(lit.inside, 0);
    // The stall keeps 2 pixels from the right edge where the inventory's money keeps 5. The
    // separators are added while drawing; the text set above has none.
    EXPECT_EQ(lit.left, 120 + 150 - g_pFontManager->GetTextWidth(u"1,234,567") - 2);
    // Twenty-three nines are more than a signed 64-bit number holds, which ends at nineteen
    // digits. Something must still be drawn.
    s->SetText(u"99999999999999999999999");
    Draw(*s);
    EXPECT_GT(Count(Text565(0xFFFF00)).inside, 0) << "a number past the 64-bit range is cut, not undefined";
}

TEST_F(StatusStatics, ThePackagePanelShowsTheGradeAndPercentOfItsItem) {
    EXPECT_EQ(PackageGradeOf(8863906).grade, 4);
    EXPECT_EQ(PackageGradeOf(8863906).percent, 120);
    EXPECT_EQ(PackageGradeOf(8863905).percent, 100);
    // An id without a grade gives -1, so a grade can be told from none by its sign.
    EXPECT_EQ(PackageGradeOf(8863900).grade, -1);
    CGUIStatic* s = Add(11025, 20, 40);
    g_MyInfoState.m_Premium.nPackageItem = 8863906;
    Draw(*s);
    // The item is already set, so it is the closed panel alone that keeps the text away.
    EXPECT_EQ(Lit(0x72BB46), 0) << "closed panel";
    g_bPackagePanelOpen = 1;
    Draw(*s);
    const fixture::StaticRenderFixture::Lit green = Count(Text565(0x72BB46));
    ASSERT_GT(green.inside, 0);
    // px = dialog x + width - 17; the percent line at (px + 152, py + 16), a second pass 1 px left.
    EXPECT_EQ(green.left, 100 + 400 - 17 + 152 - 1);
    EXPECT_EQ(green.top, 100 + 16);
    // The second pass widens the text by one pixel and its last glyph column is empty.
    EXPECT_EQ(green.right - green.left + 1, g_pFontManager->GetTextWidth(u"120 %"));
}

TEST(PremiumDates, AnExpiryOfZeroMayShowZeroes) {
    fixture::ScopedTextTables texts{{{1074006, "%d/%d %d"}}, {}};
    char16_t text[64];
    // A stamp of 0 with the flag set prints zeroes for all three numbers instead of being turned
    // into a calendar date.
    FormatExpiryDate(0, true, text, 64);
    EXPECT_EQ(std::u16string(text), u"0/0 0");
    // The date is formatted in local time, so the zone is fixed to make the result the same on
    // every machine. tzset makes the C library read the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    // Forty days after 1 January 1970 is 10 February, since January takes 31 of them, and 3600 * 5
    // seconds make it 5 o'clock: 2/10 5.
    FormatExpiryDate(86400 * 40 + 3600 * 5, false, text, 64);
    EXPECT_EQ(std::u16string(text), u"2/10 5");
    unsetenv("TZ");
    tzset();
}

}  // namespace

namespace {

TEST_F(StatusStatics, TheLinkValuesShowBesideTheirStatics) {
    CTaehwaLinkBuff links;
    // The global is pointed at a local object, so the old pointer is kept and put back before that
    // object goes out of scope.
    CTaehwaLinkBuff* saved = g_pTaehwaLinkBuff;
    g_pTaehwaLinkBuff = &links;
    // Static 10060 shows the value of link 2; the other links are left as they are constructed.
    links.SetLinkValue(2, 7);
    CGUIStatic* s = Add(10060, 20, 40);
    Draw(*s);
    const fixture::StaticRenderFixture::Lit lit = Count(kWhite565);
    EXPECT_GT(lit.inside, 0);
    EXPECT_NEAR((lit.left + lit.right) / 2.0, 120 + 26, 4.0) << "centred 26 px right of the origin";
    g_bSoulSheetMode = 1;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0);
    g_pTaehwaLinkBuff = saved;
}

TEST_F(StatusStatics, AHelpStaticShowsItsGreenLineBelowTheCursor) {
    fixture::ScopedTextTables texts{{{1090137, "Help"}}, {}};
    g_nMouseX = 300, g_nMouseY = 200;
    CGUIStatic* s = Add(10027, 20, 40);
    Draw(*s);
    const fixture::StaticRenderFixture::Lit green = Count(Text565(0x00FF00));
    ASSERT_GT(green.inside, 0);
    // The line is placed 30 pixels below the cursor at y 200, less up to 8 pixels of tolerance, so
    // its first lit row may be no higher than 222.
    EXPECT_GE(green.top, 200 + 30 - 8);
    g_nMouseX = g_nMouseY = 0;
}

}  // namespace

namespace {

TEST_F(StatusStatics, InspectModeShowsTheOtherCharactersValues) {
    g_bViewOtherInfo = 1;
    g_MyInfoState.m_aEquip[0].nItemID = 8110001;
    // The own 1000 and the inspected 2100 fall into different colour bands, so the colour alone
    // tells whose attack was drawn.
    g_MyInfoState.m_lAttackMin = g_MyInfoState.m_lAttackMax = 1000;
    g_OtherSheet.nAttackMin = g_OtherSheet.nAttackMax = 2100;
    CGUIStatic* s = Add(10021, 20, 40);
    Draw(*s);
    EXPECT_EQ(Lit(0xCE9AFF), 0) << "the other character wears no weapon: \"0\"";
    EXPECT_EQ(Lit(0x9CCF00), 0) << "the own values are not shown";
    EXPECT_GT(Count(kWhite565).inside, 0);
    g_OtherSheet.anEquip[0] = 8110002;
    Draw(*s);
    EXPECT_GT(Lit(0xCE9AFF), 0);
    // The inspected sheet's experience: 100 x exp / next, two decimals.
    g_OtherSheet.nExp = 1, g_OtherSheet.nExpNext = 0;
    CGUIStatic* exp = Add(10015, 20, 80);
    Draw(*exp);
    const fixture::StaticRenderFixture::Lit lit = Count(kWhite565);
    // The lit width is one less than the measured one because the last column of the last glyph is
    // empty.
    EXPECT_EQ(lit.right - lit.left + 1, g_pFontManager->GetTextWidth(u"0.00 %") - 1) << "a next of 0 shows 0.00";
}

// The job texts read the job table of a scratch client folder.
class StatusJobTexts : public StatusStatics {
protected:
    void SetUp() override {
        StatusStatics::SetUp();
        m_old = std::filesystem::current_path();
        std::filesystem::create_directories(m_dir.Path() / "zKorea" / "Chart");
        // The resource paths are relative, so the working folder has to be the scratch folder
        // before CheckResourcePaths runs.
        std::filesystem::current_path(m_dir.Path());
        g_nNation = 0;
        m_cfg.CheckResourcePaths();
        g_pResourceCfg = &m_cfg;
        // The three columns c, f and s form the key the job texts are looked up by, written below
        // as (c, f, s).
        std::vector<fixture::TblColumn> cols = {{5, "nID"}, {7, "szName"}, {7, "szSecond"}, {1, "c"}, {1, "f"}, {1, "s"}};
        for (int i = 0; i < 4; ++i) cols.push_back({5, "pad"});
        fixture::TblWriter w(cols);
        w.Row({int64_t{1}, std::string("Squire"), std::string("Squire II"), int64_t{1}, int64_t{0}, int64_t{3}});
        w.Row({int64_t{2}, std::string("Knight"), std::string("Knight II"), int64_t{4}, int64_t{1}, int64_t{1}});
        // The table file is written before the table object is made, and the resource
        // configuration is already in place by then.
        m_dir.Write("zKorea/Chart/tb_JobGrowth.tbl", w.Bytes());
        g_pJobGrowthTbl = new JobGrowthTbl;
    }
    void TearDown() override {
        delete g_pJobGrowthTbl;
        g_pJobGrowthTbl = nullptr;
        // The working folder is process-wide, so it is put back before later tests use relative
        // paths.
        std::filesystem::current_path(m_old);
        g_pResourceCfg = nullptr;
        StatusStatics::TearDown();
    }
    // The white text's width and middle column.
    std::pair<int, int> WhiteText() {
        const fixture::StaticRenderFixture::Lit lit = Count(kWhite565);
        // A width of 0 stands for no white pixel, and the -1 cannot be taken for a screen column.
        if (lit.inside == 0) return {0, -1};
        return {lit.right - lit.left + 1, (lit.left + lit.right) / 2};
    }

    fixture::FixtureDir m_dir{"status-jobs"};
    std::filesystem::path m_old;
    CResourceCfg m_cfg{u"./Config/Resource.cfg"};
};

TEST_F(StatusJobTexts, TheJobTextIsNamedByTheJobsAndCentredBesideTheLabel) {
    g_MyInfoState.m_cJob1 = 3;  // first step only: (1, 0, 3)
    CGUIStatic* s = Add(10008, 20, 40);
    Draw(*s);
    const auto [width, middle] = WhiteText();
    EXPECT_EQ(width, g_pFontManager->GetTextWidth(u"Squire") - 1);
    EXPECT_NEAR(middle, 120 + 28, 2);
    // The own job is cleared first, so the name can only come from the inspected character's job.
    g_MyInfoState.m_cJob1 = 0;
    g_bViewOtherInfo = 1;
    g_OtherSheet.acJob[0] = 3;
    Draw(*s);
    EXPECT_EQ(WhiteText().first, g_pFontManager->GetTextWidth(u"Squire") - 1) << "the inspected character's jobs";
}

TEST_F(StatusJobTexts, TheTransformedJobTakesTheTitleOnlyInTheOwnForm) {
    g_pMyPlayer = &m_me;
    g_MyInfoState.m_cJob1 = 3;  // first step only, no faction: (1, 0, 3)
    const char16_t title[] = u"Hero";
    // The copy takes the terminator along, so the title ends after four letters whatever the field
    // held before.
    std::copy(std::begin(title), std::end(title), m_me.m_szTitle);
    CGUIStatic* s = Add(10009, 20, 40);
    Draw(*s);
    const auto [width, middle] = WhiteText();
    // The job and the title are joined by a hyphen. With the title emptied further down, the
    // hyphen goes too and only the job's width is left.
    EXPECT_EQ(width, g_pFontManager->GetTextWidth(u"Squire-Hero") - 1);
    EXPECT_NEAR(middle, 120 + 70, 2);
    m_me.m_szTitle[0] = 0;
    Draw(*s);
    EXPECT_EQ(WhiteText().first, g_pFontManager->GetTextWidth(u"Squire") - 1);
    // A second step takes the transform value as its branch: (3 + 1, 1, 1).
    g_MyInfoState.m_cJob2 = 1;
    g_MyInfoState.m_cTransformer = 1;
    Draw(*s);
    EXPECT_EQ(WhiteText().first, g_pFontManager->GetTextWidth(u"Knight") - 1);
    // Without the transform value the first part of the key stays 3, and a key missing from the
    // table is shown as NonData instead of being left blank.
    g_MyInfoState.m_cTransformer = 0;
    Draw(*s);
    EXPECT_EQ(WhiteText().first, g_pFontManager->GetTextWidth(u"NonData") - 1) << "(3, 1, 1) is not in the table";
    g_MyInfoState.m_cJob1 = g_MyInfoState.m_cJob2 = 0;
    Draw(*s);
    EXPECT_EQ(WhiteText().first, g_pFontManager->GetTextWidth(u"NonData") - 1) << "no job: (0, 0, 0)";
    g_bViewOtherInfo = 1;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0) << "another character untransformed shows nothing";
    g_bViewOtherInfo = 0;
    // The fill leaves no terminator in the field, so the drawing has to stop at the field's size.
    std::fill(std::begin(m_me.m_szTitle), std::end(m_me.m_szTitle), u'W');
    Draw(*s);
    EXPECT_GT(Count(kWhite565).inside, 0) << "a title filling its field is read up to the field's end";
    g_bViewOtherInfo = 1;
    Draw(*s);
    EXPECT_EQ(Count(kWhite565).inside, 0) << "inspect mode never shows the local title";
}

TEST_F(StatusStatics, TheChoiceTextShowsTheHintOrTheChosenEnabledName) {
    fixture::ScopedTextTables texts({{1022205, "Pick"}}, {});
    ASSERT_TRUE(texts.Loaded());
    CGUIStatic* s = Add(10048, 20, 80);
    // Each call draws again and returns the white text's width, or 0 if nothing was drawn, so the
    // state can be changed between checks.
    const auto width = [&] {
        Draw(*s);
        const fixture::StaticRenderFixture::Lit lit = Count(kWhite565);
        return lit.inside ? lit.right - lit.left + 1 : 0;
    };
    EXPECT_EQ(width(), g_pFontManager->GetTextWidth(u"Pick") - 1) << "nothing chosen";
    g_nSheetChoiceKey = 3;
    EXPECT_EQ(width(), 0) << "an empty list";
    // Key 3 appears twice. The widths of the names tell which entry was taken, and the search has
    // to stop at the first.
    g_SheetChoiceList = {{2, '1', u"Other"}, {3, '1', u"Bold"}, {3, '1', u"Second"}};
    EXPECT_EQ(width(), g_pFontManager->GetTextWidth(u"Bold") - 1) << "the first entry of the key";
    // The enable byte may be a number or a digit character: 0 and '0' both hide the name, 1 and
    // '1' both allow it. An enabled entry with an empty name still shows nothing.
    struct Case {
        uint8_t enable;
        const char16_t* name;
        bool shown;
    } const cases[] = {{0, u"Bold", false}, {'0', u"Bold", false}, {'1', u"", false}, {1, u"Bold", true}};
    for (const Case& c : cases) {
        g_SheetChoiceList = {{3, c.enable, c.name}};
        EXPECT_EQ(width() > 0, c.shown) << int(c.enable);
    }
    g_nSheetChoiceKey = 9;
    EXPECT_EQ(width(), 0) << "no entry has the key";
}

}  // namespace
