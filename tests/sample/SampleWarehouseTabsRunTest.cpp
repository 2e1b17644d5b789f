// The built client, headless on the sample data against the local servers: the guard's warehouse
// at the field's west end opens with its four page tabs, and a click on each tab shows that page:
// its own item's picture in its cell, the other pages' cells bare, the tab drawn chosen and the
// page's time line under the grid; a page's lock button asks before it locks, and names the key
// it needs. A later page the servers give no time limit takes an item from the bag and gives it
// back, as the first does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleHandedItems.h"
#include "support/SampleHotKeyWindowArt.h"
#include "support/SampleLocalRun.h"

namespace {

// On the 1024 x 768 screen the warehouse stands at (300, 150): its grid's first cell (inside the
// grid lines), cells 37 pixels apart in rows of five, and its page tabs 33 pixels apart from
// (308, 178).
constexpr int kWarehouseTabsX = 300, kWarehouseTabsY = 150;
constexpr int kCellXWarehouseTabs = kWarehouseTabsX + 10 + 1, kCellYWarehouseTabs = kWarehouseTabsY + 51 + 1, kCellSideWarehouseTabs = 37, kColumnsWarehouseTabs = 5;
constexpr int kTabXWarehouseTabs = kWarehouseTabsX + 8, kTabYWarehouseTabs = kWarehouseTabsY + 28, kTabStepWarehouseTabs = 33;
// The middle of the lock button (12, 355) that pages 2-4 show.
const std::string kLockButtonWarehouseTabs = std::to_string(kWarehouseTabsX + 12 + 22) + " " + std::to_string(kWarehouseTabsY + 355 + 9);
// The OK button of the question the lock button asks, in the middle of the screen.
constexpr char kQuestionOkWarehouseTabs[] = "518 402";
// The sample tab's ground, chosen and not (its caption and edge lie elsewhere).
constexpr uint32_t kChosenTabWarehouseTabs = 0x4A6A98, kUnchosenTabWarehouseTabs = 0x2C3C54;

struct CellWarehouseTabs {
    int x, y;
};
CellWarehouseTabs CellOfWarehouseTabs(int slot) {
    return {kCellXWarehouseTabs + kCellSideWarehouseTabs * (slot % kColumnsWarehouseTabs), kCellYWarehouseTabs + kCellSideWarehouseTabs * (slot / kColumnsWarehouseTabs)};
}
std::string TabMiddleWarehouseTabs(int tab) {
    return std::to_string(kTabXWarehouseTabs + kTabStepWarehouseTabs * tab + fixture::kWarehouseTabW / 2) + " " +
           std::to_string(kTabYWarehouseTabs + fixture::kWarehouseTabH / 2);
}

// The pixels of a cell (inside its grid lines) that differ from those of another cell of the same
// picture.
int ChangedWarehouseTabs(const plat::image::Bitmap& shot, CellWarehouseTabs a, CellWarehouseTabs b) {
    int n = 0;
    for (int y = 1; y < kCellSideWarehouseTabs - 1; ++y)
        for (int x = 1; x < kCellSideWarehouseTabs - 1; ++x)
            n += !fixture::NearRgb(shot.At(a.x + x, a.y + y) & 0xFFFFFF, shot.At(b.x + x, b.y + y) & 0xFFFFFF);
    return n;
}

TEST(SampleWarehouseTabsRun, EachPageTabOfTheWarehouseShowsItsOwnPage) {
    // One item of each page, each in a cell of its own.
    std::vector<fixture::SampleBagCell> firsts;
    std::set<int> used;
    for (int tab = 0; tab < 4; ++tab) {
        const std::vector<fixture::SampleBagCell> cells = fixture::SampleWarehouseCells(tab);
        ASSERT_FALSE(cells.empty()) << "page " << tab + 1 << " holds an item";
        const fixture::SampleBagCell& c = cells.front();
        ASSERT_TRUE(used.insert(c.slot).second) << "page " << tab + 1 << "'s item has a cell of its own";
        ASSERT_FALSE(fixture::CellPictureTrigger(0, 0, c.id).empty()) << c.id << " has a picture to wait for";
        firsts.push_back(c);
    }
    // A cell no page fills, to compare with.
    int bare = 0;
    for (int tab = 0; tab < 4; ++tab)
        for (const fixture::SampleBagCell& c : fixture::SampleWarehouseCells(tab)) used.insert(c.slot);
    while (used.count(bare)) ++bare;
    ASSERT_LT(bare, 40);

    // West to the guard at the field's west end; his answer opens the warehouse on its first page.
    std::string s = fixture::InTheWorldScript() +
                    fixture::WalkWestScript(fixture::BesideTheFirstFieldsGuard()) + "+10 hold 32 57\n+100ms release 32 57\n";
    s += "drawn \"Warehouse\" move 430 246\n" + fixture::SettledTrigger("430 246") + "click 430 246\ndrawn \"No time limit\" move 1 1\n";
    const auto shown = [&firsts](int tab) {
        const CellWarehouseTabs at = CellOfWarehouseTabs(firsts[static_cast<size_t>(tab)].slot);
        return fixture::CellPictureTrigger(at.x, at.y, firsts[static_cast<size_t>(tab)].id);
    };
    s += shown(0) + "dump page1\n";
    // Each other tab, then the first again.
    for (int tab : {1, 2, 3, 0}) {
        const std::string at = TabMiddleWarehouseTabs(tab);
        s += fixture::SettledClickScript(at) + fixture::SettledTrigger(at) + "move 1 1\n";
        s += shown(tab) + "dump " + (tab == 0 ? std::string("back") : "page" + std::to_string(tab + 1)) + "\n";
    }
    // Back on the second page its lock button asks before it locks; without the key in the bag
    // the answer names the key.
    const std::string second = TabMiddleWarehouseTabs(1);
    s += fixture::SettledClickScript(second) + fixture::SettledTrigger(second) + "move 1 1\n" + shown(1) + "move " + kLockButtonWarehouseTabs +
         "\n" + fixture::SettledTrigger(kLockButtonWarehouseTabs) + "click " + kLockButtonWarehouseTabs + "\n" +
         fixture::SettledTrigger(kLockButtonWarehouseTabs) + "move 1 1\ndrawn \"Lock this page?\" dump lock\n";
    // Its OK without the key in the bag names the key it needs.
    s += fixture::SettledClickScript(kQuestionOkWarehouseTabs) + fixture::SettledTrigger(kQuestionOkWarehouseTabs) +
         "move 1 1\ndrawn \"You need a Lock key.\" dump lock_refused\n";
    s += "+10 dump last\n";

    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplewarehousetabs", s, &run));
    const std::vector<std::pair<std::string, int>> dumps = {{"page1", 0}, {"page2", 1}, {"page3", 2}, {"page4", 3}, {"back", 0}};
    for (const auto& [name, page] : dumps) {
        plat::image::Bitmap shot;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (name + ".png"), shot)) << name;
        for (int tab = 0; tab < 4; ++tab) {
            const fixture::SampleBagCell& c = firsts[static_cast<size_t>(tab)];
            const int changed = ChangedWarehouseTabs(shot, CellOfWarehouseTabs(c.slot), CellOfWarehouseTabs(bare));
            if (tab == page)
                EXPECT_GT(changed, 100) << name << ": page " << tab + 1 << "'s item " << c.id << " shows its picture";
            else
                EXPECT_LT(changed, 5) << name << ": the cell of page " << tab + 1 << "'s item is bare";
            const uint32_t ground = shot.At(kTabXWarehouseTabs + kTabStepWarehouseTabs * tab + 3, kTabYWarehouseTabs + 3) & 0xFFFFFF;
            EXPECT_TRUE(fixture::NearRgb(ground, tab == page ? kChosenTabWarehouseTabs : kUnchosenTabWarehouseTabs))
                << name << ": tab " << tab + 1 << (tab == page ? " drawn chosen" : " drawn unchosen") << ", not "
                << std::hex << ground;
        }
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, name);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "No time limit"), drawn.end()) << name << ": the page's time line";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << name << " draws \"" << t << "\"";
    }
    for (const char* box : {"lock", "lock_refused"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, box)))
            ADD_FAILURE() << box << " draws \"" << t << "\"";
}

// The bag the guard opens beside the warehouse: its first cell, its tabs' row (37 pixels apart)
// and the cells a bag without extensions opens (four rows of six).
constexpr int kBagXWarehouseTabs = 31, kBagYWarehouseTabs = 408, kBagTabXWarehouseTabs = 47, kBagTabYWarehouseTabs = 394;
constexpr int kBagColumnsWarehouseTabs = 6, kBagOpenCellsWarehouseTabs = 24;

CellWarehouseTabs BagCellWarehouseTabs(int slot) {
    return {kBagXWarehouseTabs + kCellSideWarehouseTabs * (slot % kBagColumnsWarehouseTabs),
            kBagYWarehouseTabs + kCellSideWarehouseTabs * (slot / kBagColumnsWarehouseTabs)};
}
std::string MiddleWarehouseTabs(CellWarehouseTabs c) {
    return std::to_string(c.x + kCellSideWarehouseTabs / 2) + " " + std::to_string(c.y + kCellSideWarehouseTabs / 2);
}
// A right click once the pointer has been seen over the cell, and the pointer taken away once
// the step after it has drawn its answer.
std::string RightClickWarehouseTabs(const std::string& at) {
    return fixture::SettledTrigger(at) + "move " + at + "\n" + fixture::SettledTrigger(at) + "rclick " + at + "\n" +
           fixture::SettledTrigger(at) + "move 1 1\n";
}
// The first cell of a page (of the bag or of a warehouse page) that none of the cells fills.
int FirstFreeWarehouseTabs(const std::vector<fixture::SampleBagCell>& cells, int page, int limit, int without = -1) {
    std::set<int> taken;
    for (const fixture::SampleBagCell& c : cells)
        if (c.page == page && c.slot != without) taken.insert(c.slot);
    for (int s = 0; s < limit; ++s)
        if (!taken.count(s)) return s;
    return -1;
}

// The second page, which the servers send without a time limit, as a player uses it: on that
// page a right click on the bag's weapon puts it into the page's first empty cell, and a right
// click there takes it back into the bag. The page's refusal is never shown.
TEST(SampleWarehouseTabsRun, ThePagesWithoutATimeLimitTakeAnItemAndGiveItBack) {
    const std::vector<fixture::SampleBagCell> bag = fixture::SampleBagCells();
    const std::vector<fixture::SampleBagCell> second = fixture::SampleWarehouseCells(1);
    ASSERT_FALSE(second.empty()) << "the second page holds an item to wait for";
    const fixture::SampleBagCell* weapon = nullptr;
    for (const fixture::SampleBagCell& c : bag)
        if (c.page == 1 && c.slot < kBagOpenCellsWarehouseTabs && (!weapon || c.slot < weapon->slot)) weapon = &c;
    ASSERT_NE(weapon, nullptr) << "a weapon on the bag's first page";
    ASSERT_FALSE(fixture::CellPictureTrigger(0, 0, weapon->id).empty()) << weapon->id << " has a picture to wait for";
    // The page's first empty cell, where the weapon goes, and its next one, bare, to compare with.
    std::set<int> takenSecond;
    for (const fixture::SampleBagCell& c : second) takenSecond.insert(c.slot);
    int free = 0;
    while (takenSecond.count(free)) ++free;
    int bareStored = free + 1;
    while (takenSecond.count(bareStored)) ++bareStored;
    ASSERT_LT(bareStored, 40) << "a second empty cell of the page to compare with";
    const int back = FirstFreeWarehouseTabs(bag, 1, kBagOpenCellsWarehouseTabs, weapon->slot);
    ASSERT_GE(back, 0);
    const int emptyBag = FirstFreeWarehouseTabs(bag, 1, kBagOpenCellsWarehouseTabs);
    ASSERT_GE(emptyBag, 0);

    std::string s = fixture::InTheWorldScript() +
                    fixture::WalkWestScript(fixture::BesideTheFirstFieldsGuard()) + "+10 hold 32 57\n+100ms release 32 57\n";
    s += "drawn \"Warehouse\" move 430 246\n" + fixture::SettledTrigger("430 246") + "click 430 246\ndrawn \"No time limit\" move 1 1\n";
    // The second page, with its own item shown.
    const std::string page2 = TabMiddleWarehouseTabs(1);
    const CellWarehouseTabs own = CellOfWarehouseTabs(second.front().slot);
    s += fixture::SettledClickScript(page2) + fixture::SettledTrigger(page2) + "move 1 1\n" +
         fixture::CellPictureTrigger(own.x, own.y, second.front().id) + "move 1 1\n";
    // The bag's first page with the weapon.
    const std::string bagTab = std::to_string(kBagTabXWarehouseTabs) + " " + std::to_string(kBagTabYWarehouseTabs);
    const CellWarehouseTabs from = BagCellWarehouseTabs(weapon->slot), to = CellOfWarehouseTabs(free),
                            home = BagCellWarehouseTabs(back);
    s += fixture::SettledClickScript(bagTab) + fixture::SettledTrigger(bagTab) + "move 1 1\n" +
         fixture::CellPictureTrigger(from.x, from.y, weapon->id) + "dump before\n";
    s += RightClickWarehouseTabs(MiddleWarehouseTabs(from));
    s += fixture::CellPictureTrigger(to.x, to.y, weapon->id) + "dump stored\n";
    s += RightClickWarehouseTabs(MiddleWarehouseTabs(to));
    s += fixture::CellPictureTrigger(home.x, home.y, weapon->id) + "dump back\n+10 dump last\n";

    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplewarehousepage2", s, &run));
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 172 (24 bytes)"), 1u) << run.served;
    EXPECT_EQ(fixture::CountOccurrences(run.served, "field request 173 (24 bytes)"), 1u) << run.served;
    plat::image::Bitmap before, stored, taken;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "before.png", before));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "stored.png", stored));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "back.png", taken));
    const CellWarehouseTabs bare = CellOfWarehouseTabs(bareStored), empty = BagCellWarehouseTabs(emptyBag);
    // On the second page and gone from the bag.
    EXPECT_GT(ChangedWarehouseTabs(stored, to, bare), 100) << "the weapon shows in the second page's cell " << free;
    const auto bagChanged = [](const plat::image::Bitmap& a, CellWarehouseTabs at, const plat::image::Bitmap& b,
                               CellWarehouseTabs ref) {
        int n = 0;
        for (int y = 1; y < kCellSideWarehouseTabs - 1; ++y)
            for (int x = 1; x < kCellSideWarehouseTabs - 1; ++x)
                n += !fixture::NearRgb(a.At(at.x + x, at.y + y) & 0xFFFFFF, b.At(ref.x + x, ref.y + y) & 0xFFFFFF);
        return n;
    };
    EXPECT_LT(bagChanged(stored, from, before, empty), 5) << "the weapon is gone from the bag";
    // Back in the bag and gone from the page.
    EXPECT_GT(bagChanged(taken, home, before, empty), 100) << "the weapon is back in the bag's cell " << back;
    EXPECT_LT(ChangedWarehouseTabs(taken, to, bare), 5) << "the weapon is gone from the second page";
    for (const char* name : {"before", "stored", "back", "last"}) {
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, name);
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "This warehouse page is locked."), drawn.end())
            << name << ": the page is not refused";
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "No time limit"), drawn.end()) << name << ": the page's time line";
        for (const std::string& t : fixture::PlaceholderTexts(drawn)) ADD_FAILURE() << name << " draws \"" << t << "\"";
    }
}

}  // namespace
