/*
 * Runs the same load checks over the whole catalogue of table classes, using generated files
 * instead of hand-written rows. A catalogue entry gives the file name, record size, key width,
 * text offsets and whether keys may repeat, plus a load function that reports the result, keys and
 * texts. The tests loop over all entries in one body, so recorded boxes, and the quit flag where a
 * load is meant to fail, must be reset for each entry.
 */
#include <gtest/gtest.h>

#include <set>

#include "TblTestEnv.h"
#include "support/TblCatalogue.h"
#include "tables/SkillTbl.h"
#include "tables/StringTbl.h"

using fixture::TblClassCases;

namespace {

// Cutting each unit to a char is right only for ASCII, which the generated texts and messages are.
std::string Narrow(const std::u16string& s) { return std::string(s.begin(), s.end()); }

// The text the generated row holds at each described text offset.
std::vector<std::string> ExpectedTexts(const fixture::TblSpec& spec, const std::string& prefix) {
    auto cols = fixture::TblLayout(spec.recordSize, spec.keyWidth, spec.texts);
    std::vector<std::string> out;
    size_t off = 0;
    // off is the byte offset of column i, so a text column counts only if it starts at a described
    // offset. Its expected text is the prefix and its column number, such as "t1".
    for (size_t i = 0; i < cols.size(); ++i) {
        bool text = cols[i].code == 7;
        for (size_t t : spec.texts)
            if (text && t == off) out.push_back(prefix + std::to_string(i));
        off += static_cast<size_t>(TblColumnSize(cols[i].code));
    }
    return out;
}

class TblCatalogueTest : public TblTest {
protected:
    void TearDown() override {
        // The pointer is only cleared, not deleted.
        g_pSkillTbl = nullptr;
        TblTest::TearDown();
    }
};

}  // namespace

TEST_F(TblCatalogueTest, EveryClassIsListedOnce) {
    std::set<std::string> names;
    for (const auto& c : TblClassCases()) names.insert(c.spec.className);
    EXPECT_EQ(names.size(), 71u);
    size_t multi = 0;
    for (const auto& name : names)
        for (const auto& c : TblClassCases())
            if (c.spec.className == name) {
                multi += c.spec.multi;
                // Only the first entry of a name is counted, so a class listed with several files
                // adds its multi flag once.
                break;
            }
    EXPECT_EQ(multi, 6u);
}

TEST_F(TblCatalogueTest, EveryClassLoadsItsFileWithTextsAtTheirOffsets) {
    for (const auto& c : TblClassCases()) {
        SCOPED_TRACE(c.spec.className + " " + c.spec.file);
        plat::dialog::ClearRecords();
        bool textKey = !c.spec.texts.empty() && c.spec.texts[0] == 0;
        int rows = textKey ? 1 : 3;  // a text key column gives every generated row one key
        Write(c.spec.file, fixture::TblSpecFile(c.spec, rows, "t"));
        auto out = c.load();
        EXPECT_TRUE(out.ok);
        EXPECT_EQ(out.count, rows);
        EXPECT_TRUE(Boxes().empty());
        auto expected = ExpectedTexts(c.spec, "t");
        ASSERT_EQ(out.texts.size(), expected.size() * rows);
        // Texts come record by record with the same set in each, so the index wraps at the number
        // of texts per record.
        for (size_t i = 0; i < out.texts.size(); ++i) EXPECT_EQ(Narrow(out.texts[i]), expected[i % expected.size()]);
        if (!textKey) {
            EXPECT_EQ(out.keysInOrder, (std::vector<int>{1, 2, 3}));
        }
    }
}

TEST_F(TblCatalogueTest, EveryClassRefusesAFileOneByteTooWide) {
    for (const auto& c : TblClassCases()) {
        SCOPED_TRACE(c.spec.className);
        plat::dialog::ClearRecords();
        // A refused load requests quit; without this reset the check below would pass on the
        // previous class's failure.
        SetGameExit(0);
        auto cols = fixture::TblLayout(c.spec.recordSize, c.spec.keyWidth, c.spec.texts);
        cols.push_back({1, "extra"});
        // No rows are needed, as the sizes are compared from the column list alone.
        Write(c.spec.file, fixture::TblWriter(cols).Bytes());
        auto out = c.load();
        EXPECT_FALSE(out.ok);
        ASSERT_FALSE(Boxes().empty());
        std::string want = "Table Size Mismatch [" + c.spec.file + "] -  Code Size = " +
                           std::to_string(c.spec.recordSize) + ", Data Size = " +
                           std::to_string(c.spec.recordSize + 1);
        EXPECT_EQ(Narrow(Boxes()[0].text), want);
        EXPECT_TRUE(IsQuitRequested());
    }
}

TEST_F(TblCatalogueTest, RepeatedKeysLoadOnlyIntoMultimaps) {
    for (const auto& c : TblClassCases()) {
        if (!c.spec.texts.empty() && c.spec.texts[0] == 0) continue;
        SCOPED_TRACE(c.spec.className);
        plat::dialog::ClearRecords();
        SetGameExit(0);
        // The last argument gives all three rows the key 1. A multimap keeps them all; the other
        // classes fail and name that key in the first box.
        Write(c.spec.file, fixture::TblSpecFile(c.spec, 3, "r", true));
        auto out = c.load();
        EXPECT_EQ(out.ok, c.spec.multi);
        EXPECT_EQ(IsQuitRequested(), !c.spec.multi);
        if (c.spec.multi) {
            EXPECT_EQ(out.keysInOrder, (std::vector<int>{1, 1, 1}));
        } else {
            ASSERT_FALSE(Boxes().empty());
            EXPECT_EQ(Narrow(Boxes()[0].text), c.spec.file + " Table Duplication Error[ID: 1]");
        }
    }
}
