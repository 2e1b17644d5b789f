// TODO(features): replaced by the league and event windows.
#include "features/ChatCommandFeaturesPending.h"

#include <cstring>

#include "gui/MessageBox.h"
#include "tables/StringTbl.h"

CGtEvent g_GtEvent;
bool g_bLeagueWaitMapPending = false;
bool IsLeagueWaitMap() { return g_bLeagueWaitMapPending; }

void CGtEvent::FillRanking(const uint8_t* record, int size) {
    constexpr int kRows = 30, kRowBytes = 352, kHalf = 176, kFirst = 12, kInt = 172;
    // Reset first, so the notice path leaves no rows; m_bRankingShown keeps its earlier value
    // there.
    m_nRankingRows = 0;
    int32_t a = 0, b = 0;
    // The first row's two ints lie at bytes 184 and 360, one in each half. A null or short record
    // leaves both at 0 and so ends in the notice too.
    if (record && size >= kFirst + kRowBytes) {
        std::memcpy(&a, record + kFirst + kInt, 4);
        std::memcpy(&b, record + kFirst + kHalf + kInt, 4);
    }
    if (a == 0 && b == 0) {
        const char16_t* text = GetStringText(1065225);
        ShowMessageBox(text ? text : u"", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    RecordFeatureCall("CGtEvent::FillRanking", record, static_cast<size_t>(size));
    m_nRankingRows = kRows;
    m_bRankingShown = true;
}
