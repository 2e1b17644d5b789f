// The built client, headless on the sample data against the local servers: the guard's warehouse
// at the field's west end, and the bag it opens beside it walked through its five pages.
// Every cell the servers fill shows a drawn picture there (not the bare cell, not a block of one
// colour), and every cell they leave empty shows the bare cell.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleHandedItems.h"
#include "support/SampleItemIcons.h"
#include "support/SampleLocalRun.h"

namespace {

// On the 1024 x 768 screen: the warehouse's first cell, and beside it the bag's first cell and
// its tabs' row (the tabs 37 pixels apart); cells 37 pixels apart.
constexpr int kWarehouseX = 311, kWarehouseY = 202, kBagX = 31, kBagY = 408, kTabX = 47, kTabY = 394;
constexpr int kCell = 37, kBagColumns = 6, kWarehouseColumns = 5;
// A bag without extensions opens four rows of six.
constexpr int kOpenCells = 24;

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// The trigger of a cell's picture shown.
std::string PictureShownBagPages(int cellX, int cellY, int32_t id) { return fixture::CellPictureTrigger(cellX, cellY, id); }

// The dark slate of a bare cell, in the bag and in the warehouse alike.
constexpr uint32_t kBareCellRgbBagPages = 0x081018;

// The trigger of a cell's picture gone: the place its shown trigger looks at, bare again. The
// bag and the warehouse are told of a move by answers of their own, which may come frames apart.
std::string PictureGoneBagPages(int cellX, int cellY, int32_t id) {
    int x = 0, y = 0;
    if (std::sscanf(PictureShownBagPages(cellX, cellY, id).c_str(), "pixel %d %d", &x, &y) != 2) return "";
    return fixture::PixelTrigger(x, y, kBareCellRgbBagPages);
}

// The pixels of a cell (inside its grid lines) that differ from those of the same place in
// another picture, and how many colours they show.
struct CellChange {
    int pixels = 0;
    size_t colours = 0;
};
CellChange ChangeBagPages(const plat::image::Bitmap& a, int ax, int ay, const plat::image::Bitmap& b, int bx, int by) {
    CellChange c;
    std::set<uint32_t> colours;
    for (int y = 1; y < kCell - 1; ++y)
        for (int x = 1; x < kCell - 1; ++x) {
            const uint32_t p = a.At(ax + x, ay + y) & 0xFFFFFF;
            if (fixture::NearRgb(p, b.At(bx + x, by + y) & 0xFFFFFF)) continue;
            ++c.pixels;
            colours.insert(p);
        }
    c.colours = colours.size();
    return c;
}

// A drawn picture: a good part of the cell changed, in more than two colours (an item's
// picture has its colour, a darker or lighter part and its rim; a stand-in block has one).
void ExpectPictureBagPages(const CellChange& c, const std::string& what) {
    EXPECT_GT(c.pixels, 100) << what << " shows no picture";
    EXPECT_GT(c.colours, 2u) << what << " shows a block of " << c.colours << " colours";
}

std::string BagPagesScript(const std::map<int, std::vector<fixture::SampleBagCell>>& pages,
                           const std::vector<fixture::SampleBagCell>& warehouse) {
    // West to the guard at the field's west end; his answer opens the warehouse beside the bag,
    // which shows its first page.
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheFirstFieldsGuard()) + "+10 hold 32 57\n+100ms release 32 57\n";
    s += "drawn \"Warehouse\" move 430 246\n" + fixture::SettledTrigger("430 246") + "click 430 246\ndrawn \"No time limit\" move 1 1\n";
    const fixture::SampleBagCell& stored = warehouse.front();
    s += PictureShownBagPages(kWarehouseX + kCell * (stored.slot % kWarehouseColumns),
                              kWarehouseY + kCell * (stored.slot / kWarehouseColumns), stored.id) +
         "dump warehouse\n";
    // Each tab of the bag then shows its page, waited for by the picture of the page's first item.
    for (int page = 1; page <= 5; ++page) {
        if (page > 1) {
            const std::string tab = At(kTabX + kCell * (page - 1), kTabY);
            s += fixture::SettledClickScript(tab) + fixture::SettledTrigger(tab) + "move 1 1\n";
        }
        const fixture::SampleBagCell& first = pages.at(page).front();
        s += PictureShownBagPages(kBagX + kCell * (first.slot % kBagColumns), kBagY + kCell * (first.slot / kBagColumns),
                                  first.id) +
             "dump page" + std::to_string(page) + "\n";
    }
    return s + "+0 dump last\n";
}

TEST(SampleBagPagesRun, EveryFilledCellOfTheBagsPagesAndOfTheWarehouseShowsItsPicture) {
    std::map<int, std::vector<fixture::SampleBagCell>> pages;
    for (const fixture::SampleBagCell& c : fixture::SampleBagCells())
        if (c.slot < kOpenCells) pages[c.page].push_back(c);
    for (int page = 1; page <= 5; ++page) ASSERT_FALSE(pages[page].empty()) << "page " << page << " holds an item";
    const std::vector<fixture::SampleBagCell> warehouse = fixture::SampleWarehouseCells();
    ASSERT_FALSE(warehouse.empty());
    // The pictures the run waits for.
    for (const auto& [page, cells] : pages)
        ASSERT_FALSE(PictureShownBagPages(0, 0, cells.front().id).empty()) << cells.front().id << " of page " << page;
    ASSERT_FALSE(PictureShownBagPages(0, 0, warehouse.front().id).empty()) << warehouse.front().id;

    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(
        fixture::RunOnSampleLocalServers("vdsamplebagpages", BagPagesScript(pages, warehouse), &run));
    std::map<int, plat::image::Bitmap> shots;
    for (int page = 1; page <= 5; ++page) {
        ASSERT_TRUE(fixture::ReadPng(run.dumps / ("page" + std::to_string(page) + ".png"), shots[page])) << page;
        for (const std::string& t :
             fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "page" + std::to_string(page))))
            ADD_FAILURE() << "page " << page << " draws \"" << t << "\"";
    }
    // Each cell against the same cell of a page that leaves it empty: the bare cell.
    std::map<int, std::map<int, int32_t>> held;
    for (const auto& [page, cells] : pages)
        for (const fixture::SampleBagCell& c : cells) held[page][c.slot] = c.id;
    for (int slot = 0; slot < kOpenCells; ++slot) {
        int bare = 0;
        for (int page = 5; page >= 1; --page)
            if (!held[page].count(slot)) bare = page;
        ASSERT_NE(bare, 0) << "cell " << slot << " is empty on some page";
        const int x = kBagX + kCell * (slot % kBagColumns), y = kBagY + kCell * (slot / kBagColumns);
        for (int page = 1; page <= 5; ++page) {
            const std::string what = "page " + std::to_string(page) + " cell " + std::to_string(slot);
            const CellChange c = ChangeBagPages(shots[page], x, y, shots[bare], x, y);
            if (held[page].count(slot))
                ExpectPictureBagPages(c, what + " (item " + std::to_string(held[page][slot]) + ")");
            else
                EXPECT_LT(c.pixels, 5) << what << " is empty and shows the bare cell";
        }
    }

    // The warehouse's cells against an empty one of its first row.
    plat::image::Bitmap stored;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "warehouse.png", stored));
    std::set<int> filled;
    for (const fixture::SampleBagCell& c : warehouse) filled.insert(c.slot);
    int bare = 0;
    while (filled.count(bare)) ++bare;
    ASSERT_LT(bare, kWarehouseColumns) << "an empty cell in the warehouse's first row";
    const int bx = kWarehouseX + kCell * bare, by = kWarehouseY;
    for (int slot = 0; slot < 40; ++slot) {
        const int x = kWarehouseX + kCell * (slot % kWarehouseColumns),
                  y = kWarehouseY + kCell * (slot / kWarehouseColumns);
        const CellChange c = ChangeBagPages(stored, x, y, stored, bx, by);
        if (filled.count(slot))
            ExpectPictureBagPages(c, "warehouse cell " + std::to_string(slot));
        else
            EXPECT_LT(c.pixels, 5) << "warehouse cell " << slot << " is empty and shows the bare cell";
    }
    for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, "warehouse")))
        ADD_FAILURE() << "the warehouse draws \"" << t << "\"";
}

}  // namespace

namespace {

// The count box the warehouse opens for a stack, over the middle of the screen: its OK button.
constexpr char kCountOkBagPages[] = "476 368";

// A right click once the pointer has been seen over the cell, and the pointer taken away once
// the step after it has drawn its answer.
std::string ClickBagPages(const std::string& at) {
    return fixture::SettledTrigger(at) + "move " + at + "\n" + fixture::SettledTrigger(at) + "rclick " + at + "\n" +
           fixture::SettledTrigger(at) + "move 1 1\n";
}

// The first cell of a page the bag leaves empty (within its open cells), or -1.
int FirstEmptyBagPages(const std::vector<fixture::SampleBagCell>& cells, int page, int without = -1) {
    std::set<int> taken;
    for (const fixture::SampleBagCell& c : cells)
        if (c.page == page && c.slot != without) taken.insert(c.slot);
    for (int s = 0; s < kOpenCells; ++s)
        if (!taken.count(s)) return s;
    return -1;
}

struct PlaceBagPages {
    int x, y;
};
PlaceBagPages BagCellBagPages(int slot) { return {kBagX + kCell * (slot % kBagColumns), kBagY + kCell * (slot / kBagColumns)}; }
PlaceBagPages WarehouseCellBagPages(int slot) {
    return {kWarehouseX + kCell * (slot % kWarehouseColumns), kWarehouseY + kCell * (slot / kWarehouseColumns)};
}
std::string MiddleBagPages(PlaceBagPages p) { return At(p.x + kCell / 2, p.y + kCell / 2); }

// The guard's warehouse as a player uses it: a right click on an item of the bag puts it into
// the warehouse's first empty cell and a right click there takes it back into the bag; a stack
// goes through the count box, which asks how many, both ways. Each time the item shows where it
// went and is gone from where it was.
TEST(SampleBagPagesRun, ARightClickPutsAnItemInTheWarehouseAndAnotherTakesItBack) {
    const std::vector<fixture::SampleBagCell> bag = fixture::SampleBagCells();
    const std::vector<fixture::SampleBagCell> stored = fixture::SampleWarehouseCells();
    std::set<int> storedSlots;
    for (const fixture::SampleBagCell& c : stored) storedSlots.insert(c.slot);
    int free = 0;
    while (storedSlots.count(free)) ++free;
    ASSERT_LT(free, 40);
    int bareStored = free + 1;
    while (storedSlots.count(bareStored)) ++bareStored;
    ASSERT_LT(bareStored, 40) << "a second empty warehouse cell to compare with";

    struct Move {
        const char* name;
        int page;
        const char* putPrompt;   // the count box's question, none for a whole item
        const char* takePrompt;
    };
    // A weapon of the first page is a whole item; the potions of the third page a stack.
    const Move moves[] = {
        {"weapon", 1, nullptr, nullptr},
        {"potions", 3, "How many to put in?", "How many to take out?"},
    };
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheFirstFieldsGuard()) + "+10 hold 32 57\n+100ms release 32 57\n";
    s += "drawn \"Warehouse\" move 430 246\n" + fixture::SettledTrigger("430 246") + "click 430 246\ndrawn \"No time limit\" move 1 1\n";
    s += PictureShownBagPages(WarehouseCellBagPages(stored.front().slot).x, WarehouseCellBagPages(stored.front().slot).y,
                              stored.front().id) +
         "dump opened\n";
    struct Expect {
        std::string name;
        int32_t id;
        int from, back;
    };
    std::vector<Expect> expects;
    for (const Move& m : moves) {
        const fixture::SampleBagCell* item = nullptr;
        for (const fixture::SampleBagCell& c : bag)
            if (c.page == m.page && c.slot < kOpenCells && (!item || c.slot < item->slot)) item = &c;
        ASSERT_NE(item, nullptr) << m.name;
        ASSERT_FALSE(PictureShownBagPages(0, 0, item->id).empty()) << m.name << " has a picture to wait for";
        ASSERT_FALSE(PictureGoneBagPages(0, 0, item->id).empty()) << m.name;
        // It comes back to the first empty cell of its page once it has left.
        const Expect e{m.name, item->id, item->slot, FirstEmptyBagPages(bag, m.page, item->slot)};
        ASSERT_GE(e.back, 0) << m.name;
        expects.push_back(e);
        const std::string tab = At(kTabX + kCell * (m.page - 1), kTabY);
        s += fixture::SettledClickScript(tab) + fixture::SettledTrigger(tab) + "move 1 1\n";
        s += PictureShownBagPages(BagCellBagPages(e.from).x, BagCellBagPages(e.from).y, e.id) + "dump " + e.name + "_bag\n";
        s += ClickBagPages(MiddleBagPages(BagCellBagPages(e.from)));
        if (m.putPrompt)
            s += std::string("drawn \"") + m.putPrompt + "\" move 1 1\n+2 dump " + e.name + "_put_box\n" +
                 fixture::SettledClickScript(kCountOkBagPages) + fixture::SettledTrigger(kCountOkBagPages) + "move 1 1\n";
        s += PictureShownBagPages(WarehouseCellBagPages(free).x, WarehouseCellBagPages(free).y, e.id) + "move 1 1\n" +
             PictureGoneBagPages(BagCellBagPages(e.from).x, BagCellBagPages(e.from).y, e.id) + "dump " + e.name + "_stored\n";
        s += ClickBagPages(MiddleBagPages(WarehouseCellBagPages(free)));
        if (m.takePrompt)
            s += std::string("drawn \"") + m.takePrompt + "\" move 1 1\n+2 dump " + e.name + "_take_box\n" +
                 fixture::SettledClickScript(kCountOkBagPages) + fixture::SettledTrigger(kCountOkBagPages) + "move 1 1\n";
        s += PictureShownBagPages(BagCellBagPages(e.back).x, BagCellBagPages(e.back).y, e.id) + "move 1 1\n" +
             PictureGoneBagPages(WarehouseCellBagPages(free).x, WarehouseCellBagPages(free).y, e.id) + "dump " + e.name + "_back\n";
    }
    s += "+0 dump last\n";

    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplewarehousemoves", s, &run));
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 172 (24 bytes)"), 2u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 173 (24 bytes)"), 2u) << run.served;
    for (const Expect& e : expects) {
        plat::image::Bitmap before, storedShot, back;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (e.name + "_bag.png"), before)) << e.name;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (e.name + "_stored.png"), storedShot)) << e.name;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (e.name + "_back.png"), back)) << e.name;
        const PlaceBagPages from = BagCellBagPages(e.from), to = WarehouseCellBagPages(free),
                            bare = WarehouseCellBagPages(bareStored), home = BagCellBagPages(e.back);
        // In the warehouse and gone from the bag: its cell as bare as the page's first empty one
        // was before (the cell it comes back to, unless that is its own).
        ExpectPictureBagPages(ChangeBagPages(storedShot, to.x, to.y, storedShot, bare.x, bare.y), e.name + " in the warehouse");
        const PlaceBagPages empty = BagCellBagPages(FirstEmptyBagPages(bag, e.name == "weapon" ? 1 : 3));
        EXPECT_LT(ChangeBagPages(storedShot, from.x, from.y, before, empty.x, empty.y).pixels, 5)
            << e.name << " is gone from the bag";
        // Back in the bag and gone from the warehouse.
        ExpectPictureBagPages(ChangeBagPages(back, home.x, home.y, before, empty.x, empty.y), e.name + " back in the bag");
        EXPECT_LT(ChangeBagPages(back, to.x, to.y, back, bare.x, bare.y).pixels, 5) << e.name << " is gone from the warehouse";
    }
    for (const char* box : {"potions_put_box", "potions_take_box", "weapon_stored", "potions_back"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, box)))
            ADD_FAILURE() << box << " draws \"" << t << "\"";
}

}  // namespace
