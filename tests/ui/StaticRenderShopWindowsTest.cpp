// The fixed captions and own texts of the NPC dialog and the 70000-70525 windows: which text
// each id queues, where and in which colour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CItemManager.h"
#include "media/device/jSprite.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedTextTables.h"
#include "ui/StaticRenderMessageBox.h"
#include "ui/StaticRenderPlayerState.h"
#include "ui/StaticRenderShopWindows.h"
#include "StaticRenderFixture.h"

namespace {

// A queued line copied out as plain values. The same type holds the expected lines of the caption
// table, where y is an offset instead of a screen position.
struct Queued {
    std::string text;
    int x, y;
    uint32_t colour;
};

// Lines builds a fresh static for one id, draws it and hands back what was queued, so a test can
// compare many ids in a row without one affecting the next.
class WindowCaptions : public fixture::StaticRenderFixture {
protected:
    // The lines a static queued that are not an outline's black passes.
    std::vector<Queued> Lines(int id, const char16_t* own) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(id, 20, 40);
        s->SetSize(200, 40);
        s->SetText(own);
        std::vector<Queued> out;
        // DrawGameStatic must return true even for ids that queue no text, such as 70493 in the
        // table below. An empty result with a true return means the id is handled and has nothing
        // to show.
        EXPECT_TRUE(DrawGameStatic(*s)) << id;
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            // Masking off the alpha makes the black outline passes 0, so one visible line gives
            // one entry however many passes surround it.
            if (e.pItem && (e.colour & 0xFFFFFFu) != 0) out.push_back({e.pItem->m_strText, e.x, e.y, e.colour});
        }
        g_pFontManager->Flush();
        return out;
    }
};

TEST_F(WindowCaptions, EachIdQueuesItsTextAtItsPlaceInItsColour) {
    // Each text id gets its own short text, so a wrong id in the drawing shows up as a wrong
    // letter instead of a missing line.
    fixture::ScopedTextTables texts({{1140267, "a"},   {1140101, "b"}, {1140013, "c1"}, {1140014, "c2"},
                                     {1111034, "c3"},  {1072007, "d"}, {1032234, "e"},  {1111026, "f"},
                                     {1032019, "g"},   {1074176, "h"}, {1015140, "Lv"}, {1010104, "i"}},
                                    {});
    struct Case {
        int id;
        const char16_t* own;
        std::vector<Queued> lines;  // y from the origin's 140 (x is not compared: some are centred)
    } const cases[] = {
        {49164, u"", {{"a", -2, 2, 0xFF00FF00u}}},
        {49166, u"", {{"b", 0, 2, 0xFF00FF00u}}},
        {49225, u"", {{"c1", 0, 2, 0xFFFFFFFFu}, {"c2", 0, 33, 0xFFFFFFFFu}, {"c3", 0, 63, 0xFFFFFFFFu}}},
        {49245, u"", {{"d", 0, 2, 0xFFFF0000u}}},
        {61101, u"", {{"e", 0, 0, 0xFFFFFFFFu}}},
        {70308, u"", {{"f", 0, 2, 0xFF00FF00u}}},
        {70310, u"", {{"g", 0, 2, 0xFFFF0000u}}},
        {70400, u"", {{"h", 0, 2, 0xFFFF0000u}}},
        {70410, u"", {{"i", 0, 2, 0xFFFFFFFFu}}},
        {70464, u"win", {{"win", 0, 0, 0xFF32FF32u}}},
        {70464, u"", {}},
        {70515, u"x", {{"x", 40, 30, 0xFFFFFF00u}}},
        {71359, u"x", {{"x", 40, 30, 0xFFFFFF00u}}},
        {70493, u"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<Queued> lines = Lines(c.id, c.own);
        // This has to be an ASSERT, because the loop below uses one index for both lists and would
        // run past the shorter one.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.id;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text, c.lines[i].text) << c.id;
            // The origin's 140 is the dialog's 100 plus the static's 40. The third line of 49225,
            // for example, is expected at 140 + 63 = 203.
            EXPECT_EQ(lines[i].y, 140 + c.lines[i].y) << c.id << " " << lines[i].text;
            EXPECT_EQ(lines[i].colour, c.lines[i].colour) << c.id << " " << lines[i].text;
        }
    }
}

TEST_F(WindowCaptions, TheAlbumMarkerStandsAtItsStaticInTheAlbumWindow) {
    auto marker = fixture::MakeSolidSprite({{6, 6, 0xE0E020}});
    // The global only borrows the sprite that marker owns, so it is set back to null before marker
    // goes out of scope.
    g_pAlbumSortSprite = marker.get();
    m_dialog.RemoveAllControls();
    CGUIStatic* s = Add(70525, 20, 40);
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0xE0E020)).inside, 0) << "no album window";
    {
        // The marker follows the static inside window 70521, not the one being drawn. That gives
        // 300 + 15 = 315 and 200 + 25 = 225, while the drawn static's own origin is (120, 140).
        fixture::ScopedGameDialog album(70521, 300, 200);
        ASSERT_TRUE(album->AddStatic(70525, 15, 25, nullptr, 0, true));
        Draw(*s);
        const Lit lit = Count(fixture::Rgb565(0xE0E020));
        // The whole 6 by 6 sprite is visible, 36 pixels, so it is neither scaled nor clipped.
        EXPECT_EQ(lit.inside, 36);
        EXPECT_EQ(lit.left, 315);
        EXPECT_EQ(lit.top, 225);
        album->RemoveAllControls();
    }
    g_pAlbumSortSprite = nullptr;
}

// Loads an item file with two named items, so the captions that take their text from an item id
// have something to find.
class ItemNames : public WindowCaptions {
protected:
    void SetUp() override {
        WindowCaptions::SetUp();
        fixture::ItemFileWriter w;
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8871701, u"Tonic"));
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8871702, u"Salve"));
        // The file is built and loaded in memory, so the test needs no item file on disk.
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    void TearDown() override {
        g_nShownItemId = 0;
        std::fill(std::begin(g_anCostumePreviewItem), std::end(g_anCostumePreviewItem), 0);
        g_nCostumeTryItem = 0;
        // Loading an empty file replaces the two items in the global manager, so later tests do
        // not find their names there.
        fixture::ItemFileWriter empty;
        const std::vector<uint8_t> bytes = empty.Plain();
        g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
        WindowCaptions::TearDown();
    }
};

TEST_F(ItemNames, TheListItemNameShowsOnlyItemsOfItsRange) {
    g_nShownItemId = 8871702;
    std::vector<Queued> lines = Lines(50529, u"");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Salve");
    EXPECT_EQ(lines[0].colour, 0xFFA5FEE0u);
    // The ids are zero, one on each side of the 88 and 89 hundred-thousands, and a valid id with
    // its sign turned. None may queue a line, not even an empty one.
    for (int32_t id : {0, 8799999, 8910000, -8871702}) {
        g_nShownItemId = id;
        EXPECT_TRUE(Lines(50529, u"").empty()) << id;
    }
}

TEST_F(ItemNames, TheCostumePreviewNamesItsTriedOnItems) {
    // Place 1 stays 0 and is skipped, but the others do not close up. The places are 26 pixels
    // apart, so place 2 is drawn at 2 * 26 = 52.
    g_anCostumePreviewItem[0] = 8871701;
    g_anCostumePreviewItem[2] = 8871702;
    const std::vector<Queued> three = Lines(37788, u"");
    ASSERT_EQ(three.size(), 2u) << "an empty place has no name";
    EXPECT_EQ(three[0].text, "Tonic");
    EXPECT_EQ(three[0].y, 140);
    EXPECT_EQ(three[1].text, "Salve");
    EXPECT_EQ(three[1].y, 140 + 52);
    g_nCostumeTryItem = 8871701;
    // Both ids read the single tried-on item instead of the preview places, which are still filled
    // here and must not add lines.
    for (int id : {37796, 37805}) {
        const std::vector<Queued> one = Lines(id, u"");
        ASSERT_EQ(one.size(), 1u) << id;
        EXPECT_EQ(one[0].text, "Tonic");
        EXPECT_EQ(one[0].y, 140 + 40);
    }
}

}  // namespace
