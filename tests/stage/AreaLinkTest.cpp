// The reader of arealink.dat: the count line, the map lines with their offset numbers, the
// links kept in the file order of the maps, and the lines it skips or holds to.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "stage/AreaLink.h"
#include "support/AreaLinkWriter.h"

namespace {

using fixture::AreaLinkMap;
using Pair = std::pair<int, int>;

// Each entry's map and the maps of its links ((-1, -1) for an unresolved place).
struct Graph {
    // Both lists run in step: links[i] belongs to the map in maps[i].
    std::vector<Pair> maps;
    std::vector<std::vector<Pair>> links;
};

// The links are pointers into the local list g, so they are turned into number pairs here, before
// g goes out of scope. On the way each entry is checked to have nMark and byDepth at -1.
Graph Read(const std::string& text) {
    std::vector<_AREA_LINK> g;
    arealink::BuildAreaLinks(text, g);
    Graph out;
    for (const _AREA_LINK& e : g) {
        out.maps.push_back({e.nTheme, e.nStage});
        std::vector<Pair> l;
        for (const _AREA_LINK* p : e.vecLink) {
            if (p) {
                // A pointer taken before the vector last moved its storage, or into a copy of an
                // entry, would fall outside this range.
                EXPECT_TRUE(p >= g.data() && p < g.data() + g.size()) << "a link points into the list";
                l.push_back({p->nTheme, p->nStage});
            } else {
                l.push_back({-1, -1});
            }
        }
        out.links.push_back(l);
        EXPECT_EQ(e.nMark, -1);
        EXPECT_EQ(e.byDepth, -1);
    }
    return out;
}

// Every number in the line is written 10000 too high: 10001=10003 is theme 1, stage 3. Slot (1) of
// the text is anSlot[0], and a slot written 10000-10000 comes back as theme 0, which means empty.
TEST(AreaLink, TheExampleMapLineReadsBackWithoutTheOffset) {
    arealink::MapLine m;
    ASSERT_TRUE(arealink::ParseMapLine(
        "10001=10003, (1)10001-10002, (2)10002-10001, (3)10000-10000, (4)10000-10000, (5)10000-10000, "
        "(6)10000-10000, (7)10000-10000, (8)10000-10000, (9)10000-10000, (10)10000-10000",
        m));
    EXPECT_EQ(m.nTheme, 1);
    EXPECT_EQ(m.nStage, 3);
    EXPECT_EQ(m.anSlot[0][0], 1);
    EXPECT_EQ(m.anSlot[0][1], 2);
    EXPECT_EQ(m.anSlot[1][0], 2);
    EXPECT_EQ(m.anSlot[1][1], 1);
    for (int k = 2; k < 10; ++k) EXPECT_EQ(m.anSlot[k][0], 0);
    // Blanks where the form has one match any run; elsewhere the text must be as written.
    EXPECT_TRUE(arealink::ParseMapLine(fixture::AreaLinkLine({5, 6, {{7, 8}}}) + "  trailing", m));
    EXPECT_FALSE(arealink::ParseMapLine("10001=10003; (1)10001-10002", m));
}

// An entry has as many link places as it has slots with a theme above 0, and the maps fill them in
// file order, not slot order. In the last case two slots give two places; both lines of map 1-2
// match first and take them, so map 1-3 finds none left.
TEST(AreaLink, LinksKeepTheFileOrderOfTheMaps) {
    struct Case {
        const char* what;
        std::vector<AreaLinkMap> maps;
        std::vector<std::vector<Pair>> links;
    } cases[] = {
        {"slot order differs from file order",
         {{1, 1, {{1, 3}, {1, 2}}}, {1, 2, {{1, 1}}}, {1, 3, {{1, 1}}}},
         {{{1, 2}, {1, 3}}, {{1, 1}}, {{1, 1}}}},
        {"a map named in two slots is linked once, its spare place stays null",
         {{1, 1, {{1, 2}, {1, 2}}}, {1, 2, {}}},
         {{{1, 2}, {-1, -1}}, {}}},
        {"a link that no map matches leaves a null at the end",
         {{1, 1, {{9, 9}, {1, 2}}}, {1, 2, {}}},
         {{{1, 2}, {-1, -1}}, {}}},
        {"empty slots link no map, not even a map line of theme 0 stage 0",
         {{0, 0, {{1, 1}}}, {1, 1, {{1, 2}}}, {1, 2, {}}},
         {{{1, 1}}, {{1, 2}}, {}}},
        {"a slot of a negative theme is empty too",
         {{1, 1, {{-3, 2}, {1, 2}}}, {1, 2, {}}, {-3, 2, {}}},
         {{{1, 2}}, {}, {}}},
        {"a map written on two lines is linked by both of its entries",
         {{1, 1, {{1, 2}, {1, 3}}}, {1, 2, {}}, {1, 2, {}}, {1, 3, {}}},
         {{{1, 2}, {1, 2}}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Graph g = Read(fixture::WriteAreaLinks(c.maps));
        ASSERT_EQ(g.maps.size(), c.maps.size());
        for (size_t i = 0; i < c.maps.size(); ++i) EXPECT_EQ(g.maps[i], (Pair{c.maps[i].theme, c.maps[i].stage}));
        // The whole lists are compared, so the number of null places and their position at the end
        // count as well.
        EXPECT_EQ(g.links, c.links);
    }
}

// The number of map lines is the first line minus 100000000: 100000002 announces two. The same
// three-line body stands under each count line, so only the count can change the result.
TEST(AreaLink, TheCountLineDecidesHowManyMapLinesAreRead) {
    const std::vector<AreaLinkMap> three = {{1, 1, {{1, 2}}}, {1, 2, {{1, 3}}}, {1, 3, {}}};
    std::string body;
    for (const AreaLinkMap& m : three) body += fixture::AreaLinkLine(m) + "\n";
    struct Case {
        const char* what;
        std::string first;
        size_t entries;
    } cases[] = {
        {"the base alone: an empty graph", "100000000", 0},
        {"below the base", "99999999", 0},
        {"not a number", "many", 0},
        {"two of three lines", "100000002", 2},
        {"more announced than present: held to the lines there are", "100000050", 3},
        {"a count far past any file", "2147483647", 3},
        {"far below any count: nothing, and no overflow", "-9999999999999999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.first + "\n" + body).maps.size(), c.entries);
    }
    // Two lines read: the link to the third map, not read, stays unresolved.
    EXPECT_EQ(Read("100000002\n" + body).links[1], (std::vector<Pair>{{-1, -1}}));
    // Without a count line there is nothing to read.
    EXPECT_TRUE(Read("").maps.empty());
}

TEST(AreaLink, LinesTooLongOrShortOfNumbersAreSkipped) {
    const std::string good1 = fixture::AreaLinkLine({1, 1, {{1, 3}}});
    const std::string good3 = fixture::AreaLinkLine({1, 3, {{1, 1}}});
    const std::string shortLine = "10001=10002, (1)10001-10001";
    std::string longLine = fixture::AreaLinkLine({1, 2, {{1, 1}}});
    // Padded with blanks to exactly 256 characters, one too many; the text itself is valid, so
    // only its length can get it skipped.
    longLine += std::string(256 - longLine.size(), ' ');
    std::string justFits = fixture::AreaLinkLine({1, 4, {{1, 1}}});
    // 255 characters is the longest line taken. It is ended by \r\n below, which shows that the
    // carriage return is not counted in the length.
    justFits += std::string(255 - justFits.size(), ' ');
    // The count of 5 covers the two skipped lines too. They leave no gap in the list: the three
    // good maps stand next to each other.
    const Graph g = Read("100000005\n" + good1 + "\n" + shortLine + "\n" + longLine + "\n" + justFits + "\r\n" + good3 + "\n");
    EXPECT_EQ(g.maps, (std::vector<Pair>{{1, 1}, {1, 4}, {1, 3}}));
    EXPECT_EQ(g.links, (std::vector<std::vector<Pair>>{{{1, 3}}, {{1, 1}}, {{1, 1}}}));
}

TEST(AreaLink, WindowsLineEndsReadAsTheirText) {
    const std::vector<AreaLinkMap> maps = {{3, 1, {{3, 2}}}, {3, 2, {{3, 1}}}};
    const Graph unix = Read(fixture::WriteAreaLinks(maps));
    const Graph windows = Read(fixture::WriteAreaLinks(maps, "\r\n"));
    EXPECT_EQ(windows.maps, unix.maps);
    EXPECT_EQ(windows.links, unix.links);
    // Two equally wrong graphs would pass the comparisons above, so one link is checked against
    // its real value.
    EXPECT_EQ(windows.links[0], (std::vector<Pair>{{3, 2}}));
}

TEST(AreaLink, NumbersPastTheIntRangeStopAtItsLimits) {
    arealink::MapLine m;
    std::string line = fixture::AreaLinkLine({1, 1, {}});
    // The first five characters are the theme, 10001. The new number is held at 2147483647 before
    // the offset comes off, which gives 2147473647.
    line.replace(0, 5, "99999999999");
    ASSERT_TRUE(arealink::ParseMapLine(line, m));
    EXPECT_EQ(m.nTheme, 2147483647 - 10000);
    // The eleven digits put in above are replaced in turn. Taking 10000 off the lowest int would
    // overflow, so the result stays at that lowest value.
    line.replace(0, 11, "-99999999999");
    ASSERT_TRUE(arealink::ParseMapLine(line, m));
    EXPECT_EQ(m.nTheme, -2147483647 - 1) << "held at the bottom, not wrapped by the offset";
}

}  // namespace
