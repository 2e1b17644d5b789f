/*
 * Lets a test read a tooltip as text instead of pixels. While a TipTest runs, CatchBox is the
 * observer of the box drawing: for each box it copies the font manager's queue into one static
 * list, which the test reads through Boxes(). A test first loads the texts, items and skills it
 * needs with the helpers, which replace global tables, then triggers the tooltip. SetUp keeps
 * copies of the two skill tables, and TearDown puts these back, empties the item records and
 * clears the pointers to fixture members before the base class shuts down.
 */
#pragma once
// The tooltip tests' world: the headless interface, our own string table, item records, skill
// records and the skill attribute and condition tables, a local player, and every tooltip box
// caught with its queued lines just before it is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/jWinApp.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "data/SkillCountTable.h"
#include "game/MyInfoState.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/SampleTooltipTexts.h"
#include "support/ScrambledFileWriter.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"
#include "ui/CToolTip.h"
#include "ui/ToolTipBox.h"

namespace tiptest {

// A copy of one queue entry, text included, so it stays readable after the box has been drawn and
// the queue emptied.
struct QueuedLine {
    std::string text;
    uint32_t colour = 0;
    int x = 0, y = 0;
    uint32_t flags = 0;
    float scale = 0;
};
struct CaughtBox {
    int x = 0, y = 0;
    std::vector<QueuedLine> lines;
    // The texts of the lines, in queue order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const QueuedLine& l : lines) out.push_back(l.text);
        return out;
    }
    // The queued piece with exactly this text; null when none.
    const QueuedLine* Find(const std::string& text) const {
        // Returns the first exact match, as a pointer into this box's own lines: it is good only
        // while the box lives and its lines are unchanged.
        for (const QueuedLine& l : lines)
            if (l.text == text) return &l;
        return nullptr;
    }
};

// The observer is a free function with no fixture to write to, so the list is a static that SetUp
// and TearDown both clear. Being inside an inline function, it is one list for the whole program.
inline std::vector<CaughtBox>& Caught() {
    static std::vector<CaughtBox> boxes;
    return boxes;
}

inline void CatchBox(int x, int y) {
    CaughtBox b;
    b.x = x;
    b.y = y;
    for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
        const TextQueueEntry& e = g_pFontManager->GetQueued(i);
        // Entries without an item carry no text and are left out, so a caught box can hold fewer
        // lines than GetQueuedCount reports.
        if (!e.pItem) continue;
        b.lines.push_back({e.pItem->m_strText, e.colour, e.x, e.y, e.lineFlags, e.scale});
    }
    Caught().push_back(std::move(b));
}

class TipTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_ToolTip.Reset();
        // Skills and SkillCounts overwrite these globals; the copies taken here are what TearDown
        // restores.
        m_savedSkills = g_M000011Tbl;
        m_savedCounts = g_SkillCountTable;
        Caught().clear();
        tipbox::SetBoxObserver(CatchBox);
        g_pMyPlayer = &m_me;
    }
    void TearDown() override {
        // The observer goes first, so nothing done during the rest of the teardown can add boxes.
        tipbox::SetBoxObserver(nullptr);
        Caught().clear();
        // m_me is a member of the fixture, so the global must let go of it before the fixture is
        // destroyed.
        g_pMyPlayer = nullptr;
        g_M000011Tbl = m_savedSkills;
        g_SkillCountTable = m_savedCounts;
        // No copy of the item records is kept; loading a file without items clears out what the
        // test loaded.
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        // The global is cleared only if it still points to this fixture's table, so one that was
        // put there by other code stays.
        if (g_pSkillAttrTbl == m_attrs.get()) g_pSkillAttrTbl = nullptr;
        if (g_pConditionTbl == m_conditions.get()) g_pConditionTbl = nullptr;
        g_ToolTip.Reset();
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }

    void MouseAt(int x, int y) {
        g_pWinApp->m_nMouseX = x;
        g_pWinApp->m_nMouseY = y;
    }
    void Texts(const std::vector<std::pair<int32_t, std::string>>& rows) {
        m_texts = std::make_unique<fixture::ScopedTextTables>(rows, std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(m_texts->Loaded());
    }
    void Items(fixture::ItemFileWriter& w) {
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    void Skills(const std::vector<SkillDataRec>& records) {
        // Starts from a default table, so no record of an earlier call can be left among the new
        // ones.
        g_M000011Tbl = M000011Tbl();
        const std::vector<uint8_t> bytes = fixture::SkillDataFile(records);
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    void SkillCounts(const std::vector<SkillCountPair>& pairs) {
        g_SkillCountTable = SkillCountTable();
        const std::vector<uint8_t> bytes = fixture::SkillCountFile(pairs);
        ASSERT_TRUE(g_SkillCountTable.LoadBytes(bytes.data(), bytes.size()));
    }
    // The skill attribute table of these rows and a condition table with one generated row (3).
    void Attributes(const std::vector<fixture::SkillAttributeRow>& rows) {
        const auto layout = fixture::TblLayout(14, 2, {2, 8});
        fixture::TblWriter conditions(layout);
        std::vector<fixture::TblCell> row = fixture::TblGeneratedRow(layout, 3, "cond", 0);
        conditions.Row(row);
        const std::filesystem::path chart = m_tables.Path() / "zKorea" / "Chart";
        std::filesystem::create_directories(chart);
        m_tables.Write("zKorea/Chart/tb_SkillAttribute.tbl", fixture::SkillAttributeTblFile(rows));
        m_tables.Write("zKorea/Chart/tb_Condition.tbl", conditions.Bytes());
        // Both files must be on disk before this, because the tables load inside the callback,
        // while the fixture folder is in force.
        fixture::LoadFromFixtureFolder(m_tables.Path(), [this] {
            m_attrs = std::make_unique<SkillAttrTbl>();
            m_conditions = std::make_unique<ConditionTbl>();
            m_attrs->Load();
            m_conditions->Load();
        });
        // The globals only borrow the tables; m_attrs and m_conditions own them until the fixture
        // ends.
        g_pSkillAttrTbl = m_attrs.get();
        g_pConditionTbl = m_conditions.get();
    }
    // One learned skill in the first list.
    void Learn(int32_t id, int level, int second = 0) {
        // Entry 0 is written each time, so a second call replaces the first skill. Level and
        // second value are narrowed to int8_t, so keep them within -128 to 127.
        g_MyInfoState.m_aSkillList[0].nSkillID = id;
        g_MyInfoState.m_aSkillList[0].cLevel = static_cast<int8_t>(level);
        g_MyInfoState.m_aSkillList[0].cValue2 = static_cast<int8_t>(second);
    }
    const std::vector<CaughtBox>& Boxes() const { return Caught(); }

    jObject_MyPlayer m_me;
    std::unique_ptr<fixture::ScopedTextTables> m_texts;
    std::unique_ptr<SkillAttrTbl> m_attrs;
    std::unique_ptr<ConditionTbl> m_conditions;
    fixture::FixtureDir m_tables{"tiptables"};
    M000011Tbl m_savedSkills;
    SkillCountTable m_savedCounts;
};

}  // namespace tiptest
