/*
 * Resolves a title id to its row among the listed, named titles and hands back that row's name.
 */
#include "objects/PlayerRecordFields.h"

#include "tables/TblClasses.h"
#include "tables/TblRecords.h"

namespace {
constexpr int kTitleSlotsPlayerRecordFields = 200;
}

const char16_t* PlayerRecordFields::SetTitleIndex(int32_t titleId) {
    m_nTitleIndex = titleId;
    if (!g_pTitleNicknameTbl) return nullptr;
    const char16_t* found = nullptr;
    int slot = 0, row = 0;
    g_pTitleNicknameTbl->Walk([&](const TB_TITLENICKNAME& t) {
        // The cap counts every record visited, unlisted ones too, whereas row advances only past
        // records that pass both tests below.
        if (slot++ >= kTitleSlotsPlayerRecordFields) return true;
        if (t.aby8[0] == 0) return false;
        const char16_t* name = g_pTitleNicknameTbl->Text(t.szText4);
        if (!name || !*name) return false;
        if (t.nID == titleId) {
            m_nTitleIndex = row;
            found = name;
            return true;
        }
        ++row;
        return false;
    });
    return found;
}
