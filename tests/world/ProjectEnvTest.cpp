// The map environment file: entries in file order, exact lookups, and files that say more than
// they hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ByteReader.h"
#include "platform/FileSystem.h"
#include "support/ProjectFileWriter.h"
#include "support/ScopedCwd.h"
#include "world/jProjectEnv.h"

namespace {

using fixture::ProjectEnvSpec;

class ProjectEnvTest : public ::testing::Test {
protected:
    // On the heap: the table is 2,000 entries.
    std::unique_ptr<jProjectEnv> env = std::make_unique<jProjectEnv>();
    fixture::ScopedCwd cwd{"vdprojectenv"};

    void WriteFile(const std::vector<uint8_t>& bytes) {
        cwd.Dir().Write("Data/Project/proenv.env", bytes);
        plat::fs::InvalidateCache();
    }
    ProjectEnvEntry Find(const char16_t* name) const {
        ProjectEnvEntry out;
        env->Find(name, out);
        return out;
    }
};

TEST_F(ProjectEnvTest, EntriesAreFoundByTheirExactName) {
    WriteFile(fixture::WriteProjectEnvFile({{"t1_s1.prj", {2, 7, 9, 4, 5, 6, 7, 8}},
                                            {"t3_s2.prj", {3, 0, 1}},
                                            {"t1_s1.prj", {1, 1, 1}},
                                            {"login.prj", {0, 5}}}));
    ASSERT_TRUE(env->Load(u"./Data/Project/proenv.env"));
    EXPECT_EQ(env->m_bLoaded, 1);
    EXPECT_EQ(env->m_bLoaded2, 1);
    EXPECT_EQ(env->m_nCount, 4);

    const ProjectEnvEntry first = Find(u"t1_s1.prj");  // the first of two wins
    EXPECT_EQ(std::u16string(first.szName), u"t1_s1.prj");
    EXPECT_EQ(first.anValue[0], 2);
    EXPECT_EQ(first.anValue[2], 9);   // value 3 at +44
    EXPECT_EQ(first.anValue[3], 4);   // value 4 at +48
    EXPECT_EQ(first.anValue[7], 8);
    EXPECT_EQ(Find(u"t3_s2.prj").anValue[0], 3);
    EXPECT_EQ(Find(u"login.prj").anValue[1], 5);

    // Letter case counts; a missing name leaves the caller's entry as it was.
    ProjectEnvEntry out;
    out.anValue[0] = 42;
    for (const char16_t* name : {u"T1_S1.PRJ", u"t1_s1", u"t1_s1.prj ", u""}) {
        env->Find(name, out);
        EXPECT_EQ(out.anValue[0], 42) << std::string(name, name + std::char_traits<char16_t>::length(name));
        EXPECT_EQ(out.szName[0], 0);
    }
}

TEST_F(ProjectEnvTest, AMissingFileLeavesTheTableUnloaded) {
    EXPECT_FALSE(env->Load(u"./Data/Project/proenv.env"));
    EXPECT_EQ(env->m_bLoaded, 0);
    EXPECT_EQ(env->m_bLoaded2, 0);
    // Even an entry read by hand is not found before a load.
    std::vector<uint8_t> bytes = fixture::WriteProjectEnvFile({{"t1_s1.prj", {2}}});
    vd::ByteReader r(bytes);
    ASSERT_TRUE(env->Read(r));
    EXPECT_EQ(env->m_nCount, 1);
    EXPECT_EQ(Find(u"t1_s1.prj").anValue[0], 0);
}

// The count is taken at most at the table's size and at most as far as whole entries go.
TEST_F(ProjectEnvTest, CountsAreBoundedByTheTableAndTheFile) {
    std::vector<ProjectEnvSpec> many(2001);
    for (size_t i = 0; i < many.size(); ++i) many[i] = {"t" + std::to_string(i) + "_s1.prj", {int32_t(i)}};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t expected;
    };
    std::vector<uint8_t> cut = fixture::WriteProjectEnvFile({{"a.prj", {1}}, {"b.prj", {2}}, {"c.prj", {3}}});
    cut.resize(cut.size() - 1);
    const std::vector<Case> cases = {
        {"2,001 entries", fixture::WriteProjectEnvFile(many), 2000},
        {"a count above what follows", fixture::WriteProjectEnvFile({{"a.prj", {1}}}, 3), 1},
        {"a cut last entry", cut, 2},
        {"a negative count", fixture::WriteProjectEnvFile({{"a.prj", {1}}}, -5), 0},
        {"no count at all", {1, 2}, 0},
        {"nothing", {}, 0},
    };
    for (const Case& c : cases) {
        env = std::make_unique<jProjectEnv>();
        vd::ByteReader r(c.bytes);
        EXPECT_TRUE(env->Read(r)) << c.what;
        EXPECT_EQ(env->m_nCount, c.expected) << c.what;
    }
    env = std::make_unique<jProjectEnv>();
    WriteFile(fixture::WriteProjectEnvFile(many));
    ASSERT_TRUE(env->Load(u"./Data/Project/proenv.env"));
    EXPECT_EQ(Find(u"t1999_s1.prj").anValue[0], 1999);
    EXPECT_EQ(Find(u"t2000_s1.prj").anValue[0], 0);
}

// A name fills at most the 32 units of the entry, with its end.
TEST_F(ProjectEnvTest, ANameFillingItsFieldStaysInsideTheEntry) {
    std::vector<uint8_t> bytes = {1, 0, 0, 0};
    bytes.insert(bytes.end(), 32, 'a');
    bytes.insert(bytes.end(), 32, 0);
    bytes[36] = 9;
    vd::ByteReader r(bytes);
    ASSERT_TRUE(env->Read(r));
    ASSERT_EQ(env->m_nCount, 1);
    const std::u16string name = env->GetEntry(0).szName;
    EXPECT_EQ(name, std::u16string(31, u'a'));
    EXPECT_EQ(env->GetEntry(0).anValue[0], 9);
}

}  // namespace
