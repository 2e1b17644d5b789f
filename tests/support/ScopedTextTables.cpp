/*
 * Writes both tables into one scratch folder, creates their objects while that folder is current
 * and swaps them into the two globals. The destructor undoes each swap on its own, then deletes
 * the fixture's objects.
 */
#include "support/ScopedTextTables.h"

#include <filesystem>

#include "support/FixtureCharts.h"
#include "support/SampleTables.h"
#include "support/TblWriter.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

namespace fixture {

ScopedTextTables::ScopedTextTables(const std::vector<std::pair<int32_t, std::string>>& texts,
                                   const std::vector<ChatBuffRow>& buffs, const std::map<int32_t, int>& shownKinds)
    : m_pPreviousStrings(g_pStringTbl), m_pPreviousBuffs(g_pChatBuffTbl) {
    TblWriter buff(ChatBuffTblColumns());
    for (const ChatBuffRow& r : buffs) buff.Row({int64_t{r.id}, int64_t{r.enabled ? 1 : 0}, r.text});
    const std::filesystem::path chart = m_dir.Path() / "zKorea" / "Chart";
    try {
        std::filesystem::create_directories(chart);
        WriteAll(chart / "tb_string.tbl", StringTblFile(texts, shownKinds));
        WriteAll(chart / "tb_ChatBuff.tbl", buff.Bytes());
    } catch (...) {
        // A failure on either file leaves both globals untouched and both own pointers null.
        return;
    }
    LoadFromFixtureFolder(m_dir.Path(), [this] {
        m_pStrings = new StringTbl;
        m_pBuffs = new ChatBuffTbl;
        // Only the chat-buff table is loaded explicitly and can fall back to null here; the string
        // table object is kept as constructed.
        if (!m_pBuffs->Load()) {
            delete m_pBuffs;
            m_pBuffs = nullptr;
        }
    });
    g_pStringTbl = m_pStrings;
    g_pChatBuffTbl = m_pBuffs;
}

ScopedTextTables::~ScopedTextTables() {
    // The globals are put back before the deletes, so neither is left pointing at a freed table.
    if (g_pStringTbl == m_pStrings) g_pStringTbl = m_pPreviousStrings;
    if (g_pChatBuffTbl == m_pBuffs) g_pChatBuffTbl = m_pPreviousBuffs;
    delete m_pStrings;
    delete m_pBuffs;
}

}  // namespace fixture
