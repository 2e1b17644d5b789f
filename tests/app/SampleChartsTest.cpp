// The sample client's chart folders load through the table classes as the start-up reads them.
#include <gtest/gtest.h>
#include "tables/TblTestEnv.h"
#include "support/SampleTables.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

TEST_F(TblTest, SampleDataTablesLoad) {
    ASSERT_TRUE(fixture::WriteSampleCharts(m_dir.Path()));
    // The string table is reached through a global pointer, so the test owns it for these checks
    // and clears the pointer after deleting it.
    g_pStringTbl = new StringTbl;
    EXPECT_EQ(std::u16string(g_pStringTbl->String(100010)), u"Vardelune");
    EXPECT_EQ(std::u16string(g_pStringTbl->String(1150063)), u"Connected. Asking for the servers...");
    delete g_pStringTbl;
    g_pStringTbl = nullptr;
    FilterTbl chat(u"tb_FilterChat.tbl"), name(u"tb_FilterName.tbl");
    ChatBuffTbl buff;
    YangYakTextTbl yangyak;
    ResourcePathTbl paths;
    FortuneBaseTbl fortuneBase;
    FortuneTextTbl fortuneText;
    // The braced list runs every Load, from left to right, before the first result is checked, so
    // one failure does not keep the others from loading.
    for (bool ok : {chat.Load(), name.Load(), buff.Load(), yangyak.Load(), paths.Load(), fortuneBase.Load(),
                    fortuneText.Load()})
        EXPECT_TRUE(ok);
    EXPECT_EQ(std::u16string(paths.GetFolder(u"WHITE.SPR")), u"Main");
    EXPECT_TRUE(Boxes().empty());
}
