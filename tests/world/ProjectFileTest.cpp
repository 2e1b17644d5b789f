// The project file reader over files from our writer: record sizes, field order, the lists
// that take exactly their count against those that take their capacity, and the files it must
// refuse whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/ProjectFileWriter.h"
#include "support/SampleProject.h"
#include "world/ProjectFile.h"

namespace {

using fixture::DefinitionSpec;
using fixture::PlacementSpec;
using fixture::ProjectSpec;

// The buffer is freed when this returns while the callers go on using out, so nothing in out may
// point into the bytes that were read.
bool Read(const ProjectSpec& spec, ProjectFileData& out) {
    const auto bytes = fixture::WriteProjectFile(spec);
    return ReadProjectFile(bytes.data(), bytes.size(), out);
}

TEST(ProjectFile, EachRecordTakesItsSizeInTheFile) {
    // For a project with no records the sum is 92 + 268 + 272 + 76 + 32 = 740 bytes. This is the
    // baseline for the cases below: whatever a list adds beyond it must be its records alone,
    // since its count is already in the file when the list is empty.
    const size_t empty = fixture::WriteProjectFile(ProjectSpec{}).size();
    // Header 92, names 4 + 256 + 4 + 4, map record 12 + 256 + 4, then 19 counts and four extents.
    EXPECT_EQ(empty, 92u + 268u + 272u + 19u * 4u + 4u * 8u);
    // The lambdas below capture d and p by reference, so they see whatever these hold when the
    // loop runs. p must therefore stay without points until the loop is over, or the monster case
    // would come out larger than 41 bytes a record.
    const DefinitionSpec d{"d", 1, "a.spr", "a.mot"};
    PlacementSpec p{"p", 1};
    struct Case {
        const char* list;
        std::function<void(ProjectSpec&)> add;  // adds two records
        // Size of one record, not of the two that add puts in.
        size_t bytes;
    };
    const Case cases[] = {
        {"gate", [](ProjectSpec& s) { s.gates = {{"g"}, {"h"}}; }, 160},
        {"value", [](ProjectSpec& s) { s.values = {{1, 2, 3, 4}, {5, 6, 7, 8}}; }, 16},
        {"object definition", [&](ProjectSpec& s) { s.objectDefinitions = {d, d}; }, 425},
        {"definition A", [&](ProjectSpec& s) { s.monsterDefinitions = {d, d}; }, 437},
        {"definition B", [&](ProjectSpec& s) { s.npcDefinitions = {d, d}; }, 417},
        {"definition C", [&](ProjectSpec& s) { s.otherDefinitions = {d, d}; }, 429},
        {"definition D", [&](ProjectSpec& s) { s.equipNpcDefinitions = {d, d}; }, 446},
        {"placement", [&](ProjectSpec& s) { s.objects[4].records = {p, p}; }, 37},
        {"monster without points", [&](ProjectSpec& s) { s.monsters.records = {p, p}; }, 41},
    };
    // Two gates, for example, must give 740 + 2 * 160 = 1060 bytes. Reading the same spec back
    // ties the reader to the writer's sizes: if it took more bytes for a record than were written,
    // it would run past the end and refuse the file.
    for (const Case& c : cases) {
        ProjectSpec s;
        c.add(s);
        EXPECT_EQ(fixture::WriteProjectFile(s).size(), empty + 2 * c.bytes) << c.list;
        ProjectFileData data;
        EXPECT_TRUE(Read(s, data)) << c.list;
    }
    // Points vary the length of a monster record: each adds 8 bytes after the fixed 41, so this
    // file has 740 + 41 + 24 = 805 bytes.
    ProjectSpec s;
    p.points = {{1, 2}, {3, 4}, {5, 6}};
    s.monsters.records = {p};
    EXPECT_EQ(fixture::WriteProjectFile(s).size(), empty + 41 + 3 * 8);
}

TEST(ProjectFile, FieldsArriveInFileOrder) {
    ProjectFileData d;
    // A failed read ends the test here, because the checks below would look at fields that were
    // never filled. The ASSERTs on counts and pointers further down do the same before a list is
    // indexed or a pointer followed.
    ASSERT_TRUE(Read(fixture::SampleStageProject(), d));
    EXPECT_EQ(std::u16string(d.szName), u"first stage");
    EXPECT_EQ(d.nMapNumber, 101);
    EXPECT_EQ(d.nTheme, 1);
    EXPECT_EQ(d.nStage, 1);
    EXPECT_EQ(std::u16string(d.szTileDataName), u"/Data/Map/t1_s1.til");
    EXPECT_EQ(std::u16string(d.szMapDataName), u"/Data/Map/t1_s1.map");
    ASSERT_EQ(d.SpriteNames.nCount, 1);
    EXPECT_EQ(std::u16string(d.SpriteNames.p[0]), u"/Data/OBJ/Object/tree.spr");
    ASSERT_NE(d.pMapRecord, nullptr);
    EXPECT_EQ(d.pMapRecord->nKind, 1);
    EXPECT_EQ(d.pMapRecord->nWidth, 2048);
    EXPECT_EQ(d.pMapRecord->nBackgroundCount, 0);

    ASSERT_EQ(d.Gates.nCount, 1);
    EXPECT_EQ(std::u16string(d.Gates.p[0].szName), u"to login");
    EXPECT_EQ(d.Gates.p[0].rc.left, 1960);
    EXPECT_EQ(d.Gates.p[0].rc.bottom, 640);
    EXPECT_EQ(d.Gates.p[0].anValue[0], 1);
    EXPECT_EQ(d.Gates.p[0].anValue[1], 2);

    // The lettered lists come from named lists of the spec: monsterDefinitions arrive as
    // DefinitionsA, npcDefinitions as DefinitionsB, otherDefinitions as DefinitionsC. The
    // placements follow the same letters, with npcs in PlacementsB.
    ASSERT_EQ(d.DefinitionsA.nCount, 1);
    const MonsterDefinitionRecord& a = d.DefinitionsA.p[0];
    EXPECT_EQ(a.nId, 1000101);
    EXPECT_EQ(std::u16string(a.szSpriteName), u"/Data/OBJ/Monster/M000101.spr");
    EXPECT_EQ(std::u16string(a.szMotionName), u"/Data/OBJ/Monster/M000101.mot");
    EXPECT_EQ(a.byGround, 1);
    ASSERT_EQ(d.DefinitionsB.nCount, 1);
    EXPECT_EQ(d.DefinitionsB.p[0].nId, 2000001);
    ASSERT_EQ(d.DefinitionsC.nCount, 1);
    EXPECT_EQ(d.DefinitionsC.p[0].byGround, 1);

    ASSERT_EQ(d.Objects[3].nCount, 2);
    // Objects is indexed from 0 while the case names in this file count placement lists from 1, so
    // Objects[3] is placement list 4.
    const PlacementRecord& tree = d.Objects[3].p[1];
    EXPECT_EQ(tree.nKind, 3100001);
    EXPECT_EQ(tree.cDirection, 1);
    EXPECT_FLOAT_EQ(tree.fScale, 1.0f);
    EXPECT_EQ(tree.nX, 1500);
    EXPECT_EQ(tree.nY, 640);
    // Reading does not connect a placement to its definition. The pointer is null afterwards, and
    // code that follows it has to set it first.
    EXPECT_EQ(tree.pDefinition, nullptr);

    ASSERT_EQ(d.Monsters.nCount, 1);
    ASSERT_EQ(d.Monsters.p[0].Points.size(), 2u);
    EXPECT_EQ(d.Monsters.p[0].Points[1].x, 900);
    EXPECT_EQ(d.Monsters.p[0].Points[1].y, 640);
    ASSERT_EQ(d.PlacementsB.nCount, 1);
    EXPECT_EQ(d.PlacementsB.p[0].nX, 120);
    ASSERT_EQ(d.PlacementsC.nCount, 1);
    EXPECT_EQ(d.PlacementsC.p[0].nKind, 4000001);
}

// An extent takes 8 bytes in the file, room for a width and a height only, so left and top have to
// be set by the reader. rcLayer uses the same index as Objects: the size given with objects[7]
// comes back in rcLayer[7].
TEST(ProjectFile, BackgroundLayersKeepTheirExtentWithLeftAndTopZero) {
    ProjectSpec s;
    s.objects[0] = {640, 480, {}, {}};
    s.objects[2] = {100, 50, {}, {}};
    s.objects[7] = {3000, 900, {{"c", 5, -1, 2.0f, 7, 8}}, {}};
    ProjectFileData d;
    ASSERT_TRUE(Read(s, d));
    EXPECT_EQ(d.rcLayer[0].left, 0);
    EXPECT_EQ(d.rcLayer[0].top, 0);
    EXPECT_EQ(d.rcLayer[0].right, 640);
    EXPECT_EQ(d.rcLayer[0].bottom, 480);
    EXPECT_EQ(d.rcLayer[2].right, 100);
    EXPECT_EQ(d.rcLayer[7].right, 3000);
    ASSERT_EQ(d.Objects[7].nCount, 1);
    // The direction is signed and -1 is a real value, so reading it through an unsigned byte would
    // turn it into 255.
    EXPECT_EQ(d.Objects[7].p[0].cDirection, -1);
    EXPECT_FLOAT_EQ(d.Objects[7].p[0].fScale, 2.0f);
}

// Lists of exactly count records have none for an empty list; the others always have their
// capacity, so that an empty placement list still has its records.
TEST(ProjectFile, ExactCountListsAgainstCapacityLists) {
    ProjectFileData d;
    ASSERT_TRUE(Read(ProjectSpec{}, d));
    // A null p goes with a count of zero here, so these lists must be walked by nCount. For the
    // capacity lists below, a pointer that is not null says nothing about whether any record was
    // read.
    EXPECT_EQ(d.Gates.p, nullptr);
    EXPECT_EQ(d.Values.p, nullptr);
    EXPECT_EQ(d.ObjectDefinitions.p, nullptr);
    EXPECT_EQ(d.DefinitionsB.p, nullptr);
    EXPECT_EQ(d.DefinitionsC.p, nullptr);
    EXPECT_EQ(d.DefinitionsD.p, nullptr);
    EXPECT_NE(d.DefinitionsA.p, nullptr);
    EXPECT_NE(d.Monsters.p, nullptr);
    for (const auto& list : d.Objects) {
        EXPECT_NE(list.p, nullptr);
        EXPECT_EQ(list.nCount, 0);
    }
    EXPECT_NE(d.PlacementsB.p, nullptr);
    EXPECT_NE(d.PlacementsD.p, nullptr);
}

TEST(ProjectFile, TextsStayWithinTheirFields) {
    ProjectSpec s;
    s.name = std::string(200, 'n');                         // cut to the 80-byte field by the writer
    s.tileData = std::string(127, 't');                      // the longest a 128-byte field holds
    s.objects[3].records = {{std::string(40, 'p'), 1}};      // 20-byte field
    auto bytes = fixture::WriteProjectFile(s);
    // A field whose text fills it without its terminator: the reader still stops at its end.
    std::fill(bytes.begin(), bytes.begin() + 80, 'x');
    // The name is now 80 bytes of x with no zero among them. A reader that looked for the
    // terminator would run on into the fields behind the name.
    ProjectFileData d;
    ASSERT_TRUE(ReadProjectFile(bytes.data(), bytes.size(), d));
    // The full 80 characters are kept, not 79, so the text in memory needs room for a terminator
    // beyond the size of the file's field. The 40 letters given to the 20-byte field come back as
    // 19, since the writer keeps its last byte for the terminator.
    EXPECT_EQ(d.szName.Length(), 80u);
    EXPECT_EQ(d.szTileDataName.Length(), 127u);
    EXPECT_EQ(d.Objects[3].p[0].szName.Length(), 19u);
    // The map number was left at its default, so 0 shows that the overfull name did not spill into
    // it.
    EXPECT_EQ(d.nMapNumber, 0);
}

// Every bad count, and a file that ends early anywhere, refuses the whole file.
TEST(ProjectFile, RefusesBadCountsAndShortFiles) {
    const DefinitionSpec d{"d", 1};
    struct Case {
        const char* what;
        std::function<void(ProjectSpec&)> spoil;
    };
    // Files are spoiled in two ways. Setting only a count promises records that are not there,
    // which tests the sign and the bytes left. Assigning one record too many writes them all, so
    // the file is long enough and only the capacity check can refuse it.
    const Case cases[] = {
        {"negative gate count", [](ProjectSpec& s) { s.gateCount = -1; }},
        {"gate count beyond the file", [](ProjectSpec& s) { s.gateCount = 1000000000; }},
        {"negative value count", [](ProjectSpec& s) { s.valueCount = -5; }},
        {"two background names", [](ProjectSpec& s) { s.backgroundNames = {"a", "b"}; }},
        {"negative background names", [](ProjectSpec& s) { s.backgroundNameCount = -1; }},
        {"301 sprite names", [](ProjectSpec& s) { s.sprites.assign(301, "x.spr"); }},
        {"301 motion names", [](ProjectSpec& s) { s.motions.assign(301, "x.mot"); }},
        {"two map backgrounds", [](ProjectSpec& s) { s.mapBackgrounds = {"a.bg", "b.bg"}; }},
        {"negative map backgrounds", [](ProjectSpec& s) { s.mapBackgroundCount = -1; }},
        {"101 monster definitions", [&](ProjectSpec& s) { s.monsterDefinitions.assign(101, d); }},
        {"negative NPC definitions", [](ProjectSpec& s) { s.npcDefinitionCount = -1; }},
        {"object definitions beyond the file", [](ProjectSpec& s) { s.objectDefinitionCount = 3; }},
        {"101 in background layer 1", [](ProjectSpec& s) { s.objects[0].records.assign(101, {"p", 1}); }},
        {"201 in placement list 4", [](ProjectSpec& s) { s.objects[3].records.assign(201, {"p", 1}); }},
        {"101 in placement list 6", [](ProjectSpec& s) { s.objects[5].records.assign(101, {"p", 1}); }},
        {"201 in placement list 7", [](ProjectSpec& s) { s.objects[6].records.assign(201, {"p", 1}); }},
        {"101 in background layer 8", [](ProjectSpec& s) { s.objects[7].records.assign(101, {"p", 1}); }},
        {"negative placement list 5", [](ProjectSpec& s) { s.objects[4].count = -1; }},
        {"61 monsters", [](ProjectSpec& s) { s.monsters.records.assign(61, {"m", 1}); }},
        {"negative point count",
         [](ProjectSpec& s) {
             // The point count belongs to a monster record, so one monster must exist before its
             // count can be spoiled.
             s.monsters.records = {{"m", 1}};
             s.monsters.records[0].pointCount = -1;
         }},
        {"points beyond the file",
         [](ProjectSpec& s) {
             s.monsters.records = {{"m", 1}};
             // At 8 bytes a point, 1 << 28 points make 2147483648 bytes, one more than a signed
             // 32-bit number holds. The comparison with the bytes left must not be made on a
             // product that has wrapped.
             s.monsters.records[0].pointCount = 1 << 28;
         }},
        {"101 in placement list B", [](ProjectSpec& s) { s.npcs.records.assign(101, {"p", 1}); }},
        {"negative placement list C", [](ProjectSpec& s) { s.others.count = -2; }},
        {"placement list D beyond the file", [](ProjectSpec& s) { s.equipNpcs.count = 2; }},
    };
    for (const Case& c : cases) {
        ProjectSpec s;
        c.spoil(s);
        // A new result for each case, so that nothing from an earlier read can influence the next.
        ProjectFileData data;
        EXPECT_FALSE(Read(s, data)) << c.what;
    }

    // The same file at its full length reads; cut anywhere, it is refused.
    const auto whole = fixture::WriteProjectFile(fixture::SampleStageProject());
    ProjectFileData data;
    ASSERT_TRUE(ReadProjectFile(whole.data(), whole.size(), data));
    // The cuts fall at nothing at all, inside the 92-byte header, right behind it, further on in
    // the body, one placement record's length before the end and on the last byte. The bytes past
    // the cut are still in memory, so only the length passed in can tell the reader to stop.
    for (size_t cut : {size_t(0), size_t(50), size_t(92), size_t(400), size_t(700), whole.size() / 2,
                       whole.size() - 37, whole.size() - 1}) {
        ProjectFileData part;
        EXPECT_FALSE(ReadProjectFile(whole.data(), cut, part)) << cut;
    }
}

// Counterpart to the refusals above: each list holds one record fewer than the number refused
// there, such as 300 sprite names against 301. A limit check written with >= instead of > would
// fail here.
TEST(ProjectFile, CapacitiesThemselvesAreAccepted) {
    const DefinitionSpec d{"d", 1};
    ProjectSpec s;
    s.sprites.assign(300, "x.spr");
    s.monsterDefinitions.assign(100, d);
    s.objects[3].records.assign(200, {"p", 1});
    s.objects[7].records.assign(100, {"p", 1});
    s.monsters.records.assign(60, {"m", 1});
    s.npcs.records.assign(100, {"p", 1});
    ProjectFileData data;
    ASSERT_TRUE(Read(s, data));
    EXPECT_EQ(data.SpriteNames.nCount, 300);
    EXPECT_EQ(data.DefinitionsA.nCount, 100);
    EXPECT_EQ(data.Objects[3].nCount, 200);
    EXPECT_EQ(data.Monsters.nCount, 60);
    EXPECT_EQ(data.PlacementsB.nCount, 100);
}

}  // namespace
