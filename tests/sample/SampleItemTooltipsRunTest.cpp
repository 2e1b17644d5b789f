// The built client, headless on the sample data against the local servers: every item the sample
// gives the player shows its tooltip as a framed box (the hint box frame around its lines, drawn
// in the back buffer) without a text the data lacks: the pedlar's blade in his store, then each
// item of the bag's five pages; the bag closed under the mouse takes its box with it. The gift
// doll's speech is a framed box too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleLocalRun.h"
#include "support/SampleTooltipArt.h"

namespace {

// A place the mouse rests on and a line only the tooltip there draws (the item's title, or a
// line of the box where the title is drawn beside it as well).
struct HoverItemTooltipsRun {
    const char* name;  // the dump
    int tab;           // the bag's tab to choose first (-1: none, a store row)
    int x, y;
    const char* line;
};

// On the 1024 x 768 screen, with the store open and the bag beside it at (15, 150): the store's
// first ware; the bag's tabs on its y 393 and its grid from (30, 407) in 37-pixel cells.
constexpr int kTabXItemTooltipsRun[5] = {47, 85, 121, 158, 195};
constexpr int kTabYItemTooltipsRun = 393, kGridXItemTooltipsRun = 30, kGridYItemTooltipsRun = 407;
constexpr int kCellItemTooltipsRun = 37;

HoverItemTooltipsRun CellItemTooltipsRun(const char* name, int page, int slot, const char* line) {
    const int c = slot % 6, r = slot / 6;
    return {name, page - 1, kGridXItemTooltipsRun + kCellItemTooltipsRun * c + kCellItemTooltipsRun / 2,
            kGridYItemTooltipsRun + kCellItemTooltipsRun * r + kCellItemTooltipsRun / 2, line};
}

const std::vector<HoverItemTooltipsRun>& HoversItemTooltipsRun() {
    static const std::vector<HoverItemTooltipsRun> hovers = {
        // The pedlar's blade asks for no job: the store's list names it, the box its job.
        {"short_blade", -1, 345, 262, "Any job"},
        // Page 1: the element-marked sword and guard, the ring, the worn samples.
        CellItemTooltipsRun("sword", 1, 0, "Fire 3 Training sword"),
        CellItemTooltipsRun("guard", 1, 1, "Shadow 7 Iron guard"),
        CellItemTooltipsRun("ring", 1, 7, "Copper ring"),
        CellItemTooltipsRun("graded_ring", 1, 10, "Ring of the third grade"),
        CellItemTooltipsRun("warden_blade", 1, 11, "Warden's blade"),
        CellItemTooltipsRun("hat", 1, 12, "Feathered hat"),
        CellItemTooltipsRun("coat", 1, 13, "Warden's coat"),
        CellItemTooltipsRun("cape", 1, 14, "Festival cape"),
        CellItemTooltipsRun("belt", 1, 15, "Warden's belt"),
        CellItemTooltipsRun("sash", 1, 16, "Festival sash"),
        CellItemTooltipsRun("mantle", 1, 17, "Traveller's mantle"),
        // Page 2: the card; page 3: the potions, the arrows and the charged flask.
        CellItemTooltipsRun("card", 2, 6, "Spirit of the road"),
        CellItemTooltipsRun("tonic", 3, 0, "Blue tonic"),
        CellItemTooltipsRun("red_potion", 3, 1, "Red potion"),
        CellItemTooltipsRun("small_potion", 3, 2, "Small potion"),
        CellItemTooltipsRun("arrows", 3, 3, "Arrows"),
        CellItemTooltipsRun("flask", 3, 6, "Refilling flask"),
        // Page 4: the storage key, the dungeon's pass and tokens, the package.
        CellItemTooltipsRun("storage_key", 4, 0, "Storage key"),
        CellItemTooltipsRun("dungeon_pass", 4, 1, "Dungeon pass"),
        CellItemTooltipsRun("dungeon_token", 4, 2, "Dungeon token"),
        CellItemTooltipsRun("chest", 4, 6, "Traveller's chest"),
        // Page 5: the lamp, the pet holder and the pet.
        CellItemTooltipsRun("lamp", 5, 6, "Road lamp"),
        CellItemTooltipsRun("holder", 5, 7, "Box of growth"),
        CellItemTooltipsRun("pet", 5, 8, "Pup"),
    };
    return hovers;
}

std::string AtItemTooltipsRun(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

std::string TooltipsScriptItemTooltipsRun() {
    // West to the elder, east to the pedlar beside her, his store (the bag opens beside it).
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    s += fixture::WalkEastScript(fixture::BesideThePedlar()) + "+10 hold 32 57\n+100ms release 32 57\n";
    s += "drawn \"Store\" move 428 249\n" + fixture::SettledTrigger("428 249") + "click 428 249\ndrawn \"Short blade\" move 1 1\n";
    int tab = -1;
    bool storeOpen = true;
    for (const HoverItemTooltipsRun& h : HoversItemTooltipsRun()) {
        if (h.tab >= 0 && storeOpen) {
            // Escape closes the store and leaves the bag open.
            s += "+10 hold 27 1\n+100ms release 27 1\ngone \"Pedlar's wares\" move 1 1\n";
            storeOpen = false;
        }
        if (h.tab >= 0 && h.tab != tab) {
            const std::string at = AtItemTooltipsRun(kTabXItemTooltipsRun[h.tab], kTabYItemTooltipsRun);
            s += fixture::SettledClickScript(at);
            tab = h.tab;
        }
        // The mouse comes to rest as a player's does, from a step beside; each box is waited for by
        // its own line, and gone again before the next is looked for.
        const std::string at = AtItemTooltipsRun(h.x, h.y), line = std::string("\"") + h.line + "\"";
        s += "+10 move " + AtItemTooltipsRun(h.x - 3, h.y - 3) + "\n+10 move " + at + "\ndrawn " + line + " move " + at +
             "\n+2 dump " + h.name + "\n";
        // The mouse leaving the store's row or the bag's cell takes its box away.
        s += "+10 move 1 1\ngone " + line + " move 1 1\n";
    }
    // The bag closed by its key while the mouse rests on the last item: the box goes with it.
    const HoverItemTooltipsRun& rest = HoversItemTooltipsRun().back();
    s += std::string("+10 hold 73 23\n+100ms release 73 23\ngone \"") + rest.line + "\" move " +
         AtItemTooltipsRun(rest.x, rest.y) + "\n";
    return s + "+1 dump last\n";
}

// The frame's grey, as the 16-bit device keeps it.
constexpr uint32_t kFrameGreyItemTooltipsRun = 0x969696;

bool GreyItemTooltipsRun(const plat::image::Bitmap& bmp, int x, int y) {
    return x >= 0 && y >= 0 && x < bmp.w && y < bmp.h && fixture::NearRgb(bmp.At(x, y), kFrameGreyItemTooltipsRun);
}

bool DarkItemTooltipsRun(const plat::image::Bitmap& bmp, int x, int y) {
    if (x < 0 || y < 0 || x >= bmp.w || y >= bmp.h) return false;
    const uint32_t p = bmp.At(x, y);
    return (p >> 16 & 0xFF) < 0x40 && (p >> 8 & 0xFF) < 0x40 && (p & 0xFF) < 0x40;
}

// A hint box whose frame's left edge lies in columns [x0, x1]: the edge a grey band of its
// thickness at least 20 rows tall, the top edge running on from its top row, and the box's
// translucent black ground just inside it.
bool FramedBoxItemTooltipsRun(const plat::image::Bitmap& bmp, int x0, int x1) {
    constexpr int e = fixture::kSampleTooltipEdge;
    for (int x = x0; x <= x1; ++x)
        for (int y = 0; y < bmp.h; ++y) {
            int run = 0;
            while (y + run < bmp.h && [&] {
                for (int i = 0; i < e; ++i)
                    if (!GreyItemTooltipsRun(bmp, x + i, y + run)) return false;
                return true;
            }())
                ++run;
            if (run < 20) {
                y += run;
                continue;
            }
            bool top = true;
            for (int i = 0; i < 30 && top; ++i) top = GreyItemTooltipsRun(bmp, x + i, y);
            if (top && DarkItemTooltipsRun(bmp, x + e + 3, y + 10)) return true;
            y += run;
        }
    return false;
}

TEST(SampleItemTooltipsRun, EveryItemOfTheStoreAndTheBagShowsAFramedBoxWithItsTexts) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleitemtips", TooltipsScriptItemTooltipsRun(), &run));
    for (const HoverItemTooltipsRun& h : HoversItemTooltipsRun()) {
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, h.name)))
            ADD_FAILURE() << h.name << "'s tooltip draws \"" << t << "\"";
        plat::image::Bitmap shot;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(h.name) + ".png"), shot)) << h.name;
        // The box stands at the mouse, its frame 13 pixels left of it (a box near the bottom is
        // moved up, not sideways).
        EXPECT_TRUE(FramedBoxItemTooltipsRun(shot, h.x - 20, h.x - 8)) << h.name << "'s tooltip has no frame";
    }
}

TEST(SampleItemTooltipsRun, TheGiftDollsSpeechIsAFramedBox) {
    // The doll speaks once the stage is loaded, while the entry's banner and question may still
    // be up: its line is looked for from the entry on.
    const std::string script =
        fixture::EnterWorldScript() + "drawn \"A gift for you! Click me.\" dump spoken\n+1 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplegifttip", script, &run));
    plat::image::Bitmap shot;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "spoken.png", shot));
    EXPECT_TRUE(FramedBoxItemTooltipsRun(shot, 0, shot.w - 1)) << "the speech has no frame";
}

}  // namespace
