// Route guidance on a graph of our own arealink.dat: the direction line of each search (the
// arrival, one and nine map changes away, ten and more, ties, no route, a broken file), what a
// map outside the file shows, and the ways of setting a target (world-map record, the NPC
// search, quest goals of kinds 1-3, a clicked name) with their refusals.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "gui/CGUIDialog.h"
#include "media/misc/CSystemMsg.h"
#include "features/CWorldMap.h"
#include "stage/MyStage.h"
#include "support/AreaLinkWriter.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedCwd.h"
#include "support/ScopedMapNames.h"
#include "support/ScopedTextTables.h"
#include "support/ScopedWorldMap.h"
#include "ui/CGUIListControl.h"
#include "ui/QuestRecords.h"

namespace {

using fixture::AreaLinkMap;

// A copy of one shown system message, so a test can clear the real slots and still compare.
struct Line {
    std::u16string text;
    int r, g, b, life;
};

// Reads the used slots of g_SystemMsg2 in slot order; the unused ones may still hold old text and
// are skipped.
std::vector<Line> RouteLines() {
    std::vector<Line> out;
    for (int i = 0; i < CSystemMsg::kLines; ++i)
        if (g_SystemMsg2.m_abUsed[i])
            out.push_back({g_SystemMsg2.GetText(i), g_SystemMsg2.m_anRed[i], g_SystemMsg2.m_anGreen[i],
                           g_SystemMsg2.m_anBlue[i], g_SystemMsg2.GetLife(i)});
    return out;
}

// Marks the slots unused and zeroes the count, which is enough for RouteLines to return nothing;
// the old texts are left in place.
void ClearRouteLines() {
    for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg2.m_abUsed[i] = 0;
    g_SystemMsg2.m_nCount = 0;
}

// A chain (1, 1) - (1, 2) - ... - (1, 12), each map leading back and on.
std::vector<AreaLinkMap> Chain() {
    std::vector<AreaLinkMap> maps;
    for (int s = 1; s <= 12; ++s) {
        AreaLinkMap m{1, s, {}};
        // The ends have one link each: map 1 leads only to 2, and map 12 only to 11.
        if (s > 1) m.links.push_back({1, s - 1});
        if (s < 12) m.links.push_back({1, s + 1});
        maps.push_back(m);
    }
    return maps;
}

// Gives a stage three separate sources: the graph from Graph, the target names from the world-map
// records, and the next map's name from the map-name table. A direction line joins them as target,
// next map, number of map changes and time, at 20 seconds for each change. The player starts on
// map (1, 1).
class StageRoute : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        ASSERT_TRUE(texts.Loaded());
        ASSERT_TRUE(maps.Loaded());
        stage = std::make_unique<MyStage>();
        stage->ResetRoute();
        ClearRouteLines();
        fixture::ResetMessageBox();
        g_nAccountGrade = 0;
        g_nTheme = 1, g_nStage = 1;
        rows.clear();
        for (int s = 1; s <= 12; ++s) {
            fixture::WorldMapRow row;
            row.id = s, row.theme = 1, row.stage = s;
            // Stage 1 becomes "WorldA", stage 3 "WorldC" and stage 12 "WorldL".
            row.name = u"World" + std::u16string(1, static_cast<char16_t>(u'A' + s - 1));
            rows.push_back(row);
        }
        LoadRecords();
    }
    void TearDown() override {
        stage.reset();
        g_nTheme = g_nStage = 0;
        g_nAccountGrade = 0;
        ClearRouteLines();
        GuiHarness::TearDown();
    }
    // Builds the text of a link file and parses it into the stage's vector. m_pRouteNext and the
    // links point into that vector, so pointers taken before a rebuild must not be used after it.
    void Graph(const std::vector<AreaLinkMap>& m) { arealink::BuildAreaLinks(fixture::WriteAreaLinks(m), stage->m_vecAreaLink); }
    // Writes the target fields directly, so no search runs until the test calls FindRoute.
    // SetRouteTarget, by contrast, searches at once.
    void Target(int theme, int stage_, const char16_t* npc = u"") {
        stage->m_nRouteTheme = theme, stage->m_nRouteStage = stage_;
        stage->SetRouteNpc(npc);
        stage->m_bRouteGuide = true;
    }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> out;
        for (const Line& l : RouteLines()) out.push_back(l.text);
        return out;
    }

    // Short formats that keep each value visible in the result, so one string comparison checks
    // names, count and time together. The "far" format differs only in its first word.
    fixture::ScopedTextTables texts{{{1015053, "%d:%02d"},
                                     {1100040, "to %s by %s, %d maps, %s"},
                                     {1100041, "far to %s by %s, %d maps, %s"},
                                     {1100049, "arrived"},
                                     {1100070, "no route"},
                                     {1015464, "no map"},
                                     {1015465, "no npc"},
                                     {1015466, "no place"},
                                     {1120124, "no name"}},
                                    {}};
    // Only some maps are named on purpose: a next map without an entry, such as (1, 5), appears in
    // the line as "NonData".
    fixture::ScopedMapNames maps{{{1, 2, "Two"}, {1, 3, "Three"}, {2, 2, "Left"}, {2, 3, "Right"}, {4, 2, "Beyond"}}};
    // The world map's records, from the rows (row i is the map of stage i + 1).
    void LoadRecords() {
        // Name changes only the rows, so this has to run again afterwards for the records to
        // follow.
        worldMap.Rows(rows);
        ASSERT_TRUE(worldMap.Loaded());
    }
    // Points into g_WorldMap's records, so fetch it again after LoadRecords. A bad index throws
    // instead of reading past the end.
    static const _WORLDMAP_INFO* Record(size_t i) { return &g_WorldMap.m_vRecords.at(i); }
    // Names the first entry of list k (0 N, 1 O, 2 P) of row i.
    void Name(size_t i, int k, const char16_t* name) {
        // The count is kept in step with the list, which is replaced by this single name.
        rows[i].counts[k] = 1;
        rows[i].lists[k] = {name};
    }

    fixture::ScopedWorldMap worldMap;
    std::vector<fixture::WorldMapRow> rows;
    std::unique_ptr<MyStage> stage;
};

// Nine changes still give the near line: 9 x 20 s = 180 s = 3:00. The tenth switches to the far
// one: 200 s = 3:20.
TEST_F(StageRoute, TheDirectionLineCountsTheMapChangesAndTheirTime) {
    Graph(Chain());
    struct Case {
        int target;
        const char16_t* line;
    } cases[] = {
        {2, u"to WorldB by Two, 1 maps, 0:20"},
        {10, u"to WorldJ by Two, 9 maps, 3:00"},
        {11, u"far to WorldK by Two, 10 maps, 3:20"},
        {12, u"far to WorldL by Two, 11 maps, 3:40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        ClearRouteLines();
        Target(1, c.target);
        stage->FindRoute();
        const std::vector<Line> lines = RouteLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, c.line);
        // No channel goes above 255, so the sum reaches 765 only when all three are full.
        EXPECT_EQ(lines[0].r + lines[0].g + lines[0].b, 3 * 255) << "white";
        EXPECT_EQ(lines[0].life, 1000);
        ASSERT_NE(stage->m_pRouteNext, nullptr);
        EXPECT_EQ(stage->m_pRouteNext->nStage, 2);
        EXPECT_TRUE(stage->m_bRouteGuide);
        // The search leaves nothing behind in its queue, whose entries are pointers into the
        // graph.
        EXPECT_TRUE(stage->m_queRoute.empty());
    }
    // From the middle of the chain the way back goes through the earlier map.
    g_nTheme = 1, g_nStage = 6;
    ClearRouteLines();
    Target(1, 3);
    stage->FindRoute();
    // 6 - 5 - 4 - 3 is three changes, or 60 seconds; the next map (1, 5) has no entry in the name
    // table.
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"to WorldC by NonData, 3 maps, 1:00"});
    EXPECT_EQ(stage->m_pRouteNext->nStage, 5);
}

TEST_F(StageRoute, ArrivingEndsGuidanceUnlessAnNpcIsStillToBeFound) {
    Graph(Chain());
    Target(1, 1);
    // A leftover next map, so the null checked below must come from the arrival.
    stage->m_pRouteNext = &stage->m_vecAreaLink[1];
    stage->FindRoute();
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"arrived"});
    EXPECT_EQ(stage->m_pRouteNext, nullptr);
    EXPECT_FALSE(stage->m_bRouteGuide);
    // Arrival without an NPC resets the target too, not only the guide flag.
    EXPECT_EQ(stage->m_nRouteTheme, -1);
    ClearRouteLines();
    Target(1, 1, u"Keeper");
    stage->FindRoute();
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"arrived"});
    EXPECT_TRUE(stage->m_bRouteGuide) << "the arrow still points at the NPC";
    EXPECT_EQ(std::u16string(stage->m_szRouteNpc), u"Keeper");
    // Guidance off: no search at all.
    ClearRouteLines();
    stage->m_bRouteGuide = false;
    stage->FindRoute();
    EXPECT_TRUE(RouteLines().empty());
}

TEST_F(StageRoute, OfTwoEqualWaysTheEarlierNeighbourInFileOrderWins) {
    // The start names the right map first, but the left one comes first in the file.
    g_nTheme = 2, g_nStage = 1;
    // Both ways to (2, 4) take two changes. Going by the start's own link order would give (2, 3),
    // "Right"; the file order gives (2, 2), "Left".
    Graph({{2, 1, {{2, 3}, {2, 2}}}, {2, 2, {{2, 4}}}, {2, 3, {{2, 4}}}, {2, 4, {}}});
    Target(2, 4);
    stage->FindRoute();
    ASSERT_NE(stage->m_pRouteNext, nullptr);
    EXPECT_EQ(stage->m_pRouteNext->nStage, 2);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"to  by Left, 2 maps, 0:40"}) << "no world-map record: no name";
}

// The missing map (77, 77) matters only if the search gets as far as it. Looking for (4, 9)
// exhausts the graph and meets the broken link, while (4, 2) is found before that. In either case
// the player gets a line; the box is extra, for grades 1 and 2.
TEST_F(StageRoute, NoWayNoStartAndABrokenFile) {
    g_nTheme = 4, g_nStage = 1;
    // (4, 1) leads to (4, 2) and to a map not in the file; (4, 9) is cut off.
    Graph({{4, 1, {{4, 2}, {77, 77}}}, {4, 2, {{4, 1}}}, {4, 9, {}}});
    struct Case {
        const char* what;
        int grade, target;
        bool box;
        const char16_t* line;
    } cases[] = {
        {"a player: no route, no box", 0, 9, false, u"no route"},
        {"grade 1: the broken file is reported", 1, 9, true, u"no route"},
        {"grade 2 too", 2, 9, true, u"no route"},
        {"grade 3 is no game master here", 3, 9, false, u"no route"},
        {"the way is found before the broken place", 1, 2, false, u"to  by Beyond, 1 maps, 0:20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearRouteLines();
        fixture::ResetMessageBox();
        g_nAccountGrade = c.grade;
        // Points at the cut-off map beforehand, so a null afterwards shows that the failed search
        // cleared it.
        stage->m_pRouteNext = &stage->m_vecAreaLink[2];
        Target(4, c.target);
        stage->FindRoute();
        EXPECT_EQ(Texts(), std::vector<std::u16string>{c.line});
        EXPECT_EQ(fixture::MessageBoxShown(), c.box);
        if (c.box) {
            EXPECT_EQ(fixture::MessageBoxText(), u"[GM]지역링크파일의 연결상태가 불량합니다. 지역링크파일의 점검이 필요합니다.");
        }
        EXPECT_EQ(stage->m_pRouteNext != nullptr, c.target == 2);
    }
    // A map outside the file: nothing shown, the next map kept.
    g_nTheme = 50, g_nStage = 50;
    ClearRouteLines();
    // Not null here: the last case of the table found (4, 2).
    _AREA_LINK* before = stage->m_pRouteNext;
    Target(4, 2);
    stage->FindRoute();
    EXPECT_TRUE(RouteLines().empty());
    EXPECT_EQ(stage->m_pRouteNext, before);
    // An empty graph behaves the same.
    stage->m_vecAreaLink.clear();
    g_nTheme = 4, g_nStage = 1;
    // Clearing the vector left this pointer dangling, so it is dropped before the next search.
    stage->m_pRouteNext = nullptr;
    stage->FindRoute();
    EXPECT_TRUE(RouteLines().empty());
}

TEST_F(StageRoute, AGraphOfMoreThanAByteOfMapChangesHoldsItsDepth) {
    std::vector<AreaLinkMap> chain;
    // Each map leads only onward, and the last one names (5, 201), which the file does not hold.
    for (int s = 1; s <= 200; ++s) chain.push_back({5, s, {{5, s + 1}}});
    Graph(chain);
    g_nTheme = 5, g_nStage = 1;
    Target(5, 200);
    stage->FindRoute();
    const std::vector<std::u16string> t = Texts();
    ASSERT_EQ(t.size(), 1u);
    // Map 200 is 199 changes away, but the count is held at 127, the top of a signed byte. The
    // time follows the held count: 127 x 20 s = 2540 s = 42:20.
    EXPECT_EQ(t[0], u"far to  by NonData, 127 maps, 42:20") << "the count stops at the byte's top, not below zero";
}

TEST_F(StageRoute, TheFileIsReadFromTheTableFolderAndAMissingOneKeepsTheGraph) {
    // A fresh folder, so arealink.dat is certain to be missing for the first load.
    fixture::ScopedCwd cwd{"arealink"};
    Graph(Chain());
    stage->LoadAreaLinks();
    EXPECT_EQ(stage->m_vecAreaLink.size(), 12u) << "no file: the graph as it was";
    cwd.Dir().Write("arealink.dat", fixture::WriteAreaLinks({{7, 1, {{7, 2}}}, {7, 2, {}}}, "\r\n"));
    // An entry pointing into the old graph. The reload replaces that graph, so the queue must be
    // emptied with it or it would hold dangling pointers.
    stage->m_queRoute.push_back(&stage->m_vecAreaLink[0]);
    stage->LoadAreaLinks();
    ASSERT_EQ(stage->m_vecAreaLink.size(), 2u);
    // The link is a pointer to the neighbour's entry in the new vector, found from the numbers in
    // the file.
    EXPECT_EQ(stage->m_vecAreaLink[0].vecLink, std::vector<_AREA_LINK*>{&stage->m_vecAreaLink[1]});
    EXPECT_TRUE(stage->m_queRoute.empty());
}

TEST_F(StageRoute, AWorldMapRecordSetsTheTargetAndItsName) {
    Graph(Chain());
    // A null record is ignored: neither guidance nor a search starts.
    stage->SetRouteTarget(nullptr, true, u"X");
    EXPECT_FALSE(stage->m_bRouteGuide);
    // Record 2 is stage 3. The call sets the target and searches at once, so the line is there
    // without a separate FindRoute.
    stage->SetRouteTarget(Record(2), true, u"Smith");
    EXPECT_TRUE(stage->m_bRouteGuide);
    EXPECT_EQ(stage->m_nRouteStage, 3);
    EXPECT_EQ(std::u16string(stage->m_szRouteNpc), u"Smith");
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"to WorldC by Two, 2 maps, 0:40"});
    stage->SetRouteTarget(Record(3), false, u"Other");
    EXPECT_EQ(std::u16string(stage->m_szRouteNpc), u"Smith") << "no name flag: the name stays";
    EXPECT_EQ(stage->m_nRouteStage, 4);
}

TEST_F(StageRoute, TheNpcSearchRoutesToTheRowsMapAndKnownNpc) {
    Graph(Chain());
    // Row 4 is stage 5, "WorldE"; Smith goes into its list O and Baker into its list P.
    Name(4, 1, u"Smith");
    Name(4, 2, u"Baker");
    LoadRecords();
    CGUIDialog* search = MakeDialog(24337, 0, 0, 300, 200);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(search->AddListControl(24342, 10, 10, 200, 100, 2, nullptr, 0, 0, &list));
    list->AddItem(u"bAKER", 0xFFFFFFFF, 0, 0);
    // Column 1 holds the map's name, in another case than the record's "WorldE", to show that case
    // does not count.
    list->SetItemText(0, 1, u"worlde");
    list->AddItem(u"Nobody", 0xFFFFFFFF, 0, 0);
    list->SetItemText(1, 1, u"WorldE");
    list->AddItem(u"Smith", 0xFFFFFFFF, 0, 0);
    list->SetItemText(2, 1, u"Atlantis");
    search->SetVisible(true);

    // No row chosen: nothing.
    list->m_nSelected = 0;
    // The list does have a selected row, so it is m_nRouteSearchRow = -1 alone that stops the
    // call.
    stage->m_nRouteSearchRow = -1;
    stage->RouteToSearchResult();
    EXPECT_FALSE(stage->m_bRouteGuide);
    // A map no record names: nothing.
    stage->m_nRouteSearchRow = 0;
    // The row whose texts are read is the list's own selection: m_nRouteSearchRow is 0, yet
    // "Atlantis" from row 2 is what fails.
    list->m_nSelected = 2;
    stage->RouteToSearchResult();
    EXPECT_FALSE(stage->m_bRouteGuide);
    EXPECT_TRUE(search->IsVisible());
    // The row's name is one of the map's NPCs (list P, any case): it becomes the NPC to find.
    list->m_nSelected = 0;
    stage->RouteToSearchResult();
    EXPECT_TRUE(stage->m_bRouteGuide);
    EXPECT_EQ(stage->m_nRouteStage, 5);
    // The name is stored as the list row spells it, not as the record does.
    EXPECT_EQ(std::u16string(stage->m_szRouteNpc), u"bAKER");
    // Success closes the search window; the failed lookup above left it open.
    EXPECT_FALSE(search->IsVisible());
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"to WorldE by Two, 4 maps, 1:20"});
    // A name of no list leaves the NPC name as it was.
    list->m_nSelected = 1;
    stage->RouteToSearchResult();
    EXPECT_EQ(std::u16string(stage->m_szRouteNpc), u"bAKER");
}

TEST_F(StageRoute, QuestGoalsOfEachKindFindTheirTarget) {
    Graph(Chain());
    Name(6, 1, u"Old Smith");
    Name(7, 0, u"Well of Stars");
    LoadRecords();
    CGUIDialog* window = MakeDialog(15335, 0, 0, 300, 200);
    // Fills one entry of the global goal table. copy writes no terminator, so the zero is added by
    // hand at the text's full length; the text must therefore be shorter than kQuestGoalChars.
    auto goal = [](int index, const char16_t* text, int kind) {
        std::u16string(text).copy(g_QuestGoalTable.aszText[index], kQuestGoalChars - 1);
        g_QuestGoalTable.aszText[index][std::u16string(text).size()] = 0;
        g_QuestGoalTable.anKind[index] = kind;
    };
    // The name to look for stands between the brackets. The kind chooses where: 1 the map names, 2
    // the NPC names, 3 the names of list N.
    goal(10, u"[WORLDF]", 1);
    goal(11, u"[Smith]", 2);
    goal(12, u"[Stars]", 3);
    goal(13, u"[Nowhere]", 1);
    goal(14, u"[Nobody]", 2);
    goal(15, u"[Never]", 3);
    goal(16, u"[WorldF]", 4);
    goal(17, u"[]", 1);
    struct Case {
        // A stageWanted of -1 means the target is still as ResetRoute left it, and a null line
        // means that not even a refusal is shown.
        const char* what;
        int mode, index;
        bool visible;
        int stageWanted;
        const char16_t* npcWanted;
        const char16_t* line;
    } cases[] = {
        {"a map by its name, any case", 3, 10, true, 6, u"", u"to WorldF by Two, 5 maps, 1:40"},
        {"an NPC whose name ends with the goal", 3, 11, true, 7, u"Smith", u"to WorldG by Two, 6 maps, 2:00"},
        {"a name of list N", 3, 12, true, 8, u"", u"to WorldH by Two, 7 maps, 2:20"},
        {"no such map", 3, 13, true, -1, u"", u"no map"},
        {"no such NPC", 3, 14, true, -1, u"", u"no npc"},
        {"no such place", 3, 15, true, -1, u"", u"no place"},
        {"another kind", 3, 16, true, -1, u"", nullptr},
        {"an empty goal", 3, 17, true, -1, u"", nullptr},
        {"another mode", 2, 10, true, -1, u"", nullptr},
        {"the window hidden", 3, 10, false, -1, u"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Needed for each case, because a target left from the one before would be routed to
        // again, as the check after the loop shows.
        stage->ResetRoute();
        ClearRouteLines();
        window->SetVisible(c.visible);
        stage->RouteToQuestGoal(c.mode, c.index);
        EXPECT_EQ(stage->m_nRouteStage, c.stageWanted);
        EXPECT_EQ(stage->m_bRouteGuide, c.stageWanted > 0);
        EXPECT_EQ(std::u16string(stage->m_szRouteNpc), c.npcWanted);
        EXPECT_EQ(Texts(), c.line ? std::vector<std::u16string>{c.line} : std::vector<std::u16string>{});
    }
    // A target set earlier still counts when the goal finds none.
    stage->ResetRoute();
    ClearRouteLines();
    window->SetVisible(true);
    // Sets a target without guidance. Goal 13 matches no map, but the search then runs for (1, 3)
    // and the "no map" refusal is not shown.
    stage->m_nRouteTheme = 1, stage->m_nRouteStage = 3;
    stage->RouteToQuestGoal(3, 13);
    EXPECT_TRUE(stage->m_bRouteGuide);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"to WorldC by Two, 2 maps, 0:40"});
    // The quest window's goals: nothing fills them, so nothing happens.
    stage->ResetRoute();
    ClearRouteLines();
    MakeDialog(16000, 0, 0, 100, 100)->SetVisible(true);
    stage->RouteToQuestGoalEx(3, 10);
    EXPECT_FALSE(stage->m_bRouteGuide);
    EXPECT_TRUE(RouteLines().empty());
    // The goal table is global, so entries 10 to 17 are emptied for later tests.
    for (int i = 10; i <= 17; ++i) goal(i, u"", 0);
}

// Row 8 is stage 9 with an NPC, row 9 is stage 10 with a place. An NPC match also sets the name to
// find; a map or place match leaves it empty, so guidance can end on arrival.
TEST_F(StageRoute, AClickedNameTriesMapsThenNpcsThenPlaces) {
    Graph(Chain());
    Name(8, 2, u"Guard Rolf");
    Name(9, 0, u"Old Mill");
    LoadRecords();
    CGUIDialog* window = MakeDialog(15335, 0, 0, 300, 200);
    window->SetVisible(true);
    stage->RouteToName(3, u"worldd");
    EXPECT_EQ(stage->m_nRouteStage, 4);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"to WorldD by Two, 3 maps, 1:00"});
    // Guidance already on: the name is cleared and the search runs again, the target kept.
    ClearRouteLines();
    stage->SetRouteNpc(u"Someone");
    // "Rolf" would match stage 9, but with guidance on the name is not looked up and stage 4 stays
    // the target.
    stage->RouteToName(3, u"Rolf");
    EXPECT_EQ(stage->m_nRouteStage, 4);
    EXPECT_EQ(stage->m_szRouteNpc[0], 0);
    EXPECT_EQ(RouteLines().size(), 1u);
    // Guidance has to be off before the next name is looked up at all.
    stage->ResetRoute();
    stage->RouteToName(3, u"Rolf");
    EXPECT_EQ(stage->m_nRouteStage, 9);
    EXPECT_EQ(std::u16string(stage->m_szRouteNpc), u"Rolf");
    stage->ResetRoute();
    stage->RouteToName(3, u"Mill");
    EXPECT_EQ(stage->m_nRouteStage, 10);
    EXPECT_EQ(stage->m_szRouteNpc[0], 0);
    stage->ResetRoute();
    ClearRouteLines();
    stage->RouteToName(3, u"Nothing");
    EXPECT_FALSE(stage->m_bRouteGuide);
    EXPECT_EQ(Texts(), std::vector<std::u16string>{u"no name"});
    ClearRouteLines();
    // The name is one that was found above, and guidance is off after the failed lookup, so the
    // hidden window is the only reason left for nothing to happen.
    window->SetVisible(false);
    stage->RouteToName(3, u"worldd");
    EXPECT_FALSE(stage->m_bRouteGuide);
    EXPECT_TRUE(RouteLines().empty());
}

}  // namespace
