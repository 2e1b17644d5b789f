// TODO(features): replaced by the territory war, the instance dungeon and the PvP league.
#include "features/ListControlFeaturesPending.h"

#include <cstring>

bool CInfinityDungeon::IsDungeonMap(int, int) { return false; }
void CInfinityDungeon::DrawRankTab() {}
PvpLeagueStatePending g_PvpLeagueState;
CGUIDialog* g_pTraGrStatusBoardPending = nullptr;

int32_t g_nInfinityDungeonEndValue = 0;

namespace {
int32_t IntAtListControlPending(const uint8_t* record, int size, int offset) {
    int32_t v = 0;
    if (record && offset >= 0 && offset + 4 <= size) std::memcpy(&v, record + offset, 4);
    return v;
}
}  // namespace

void CInfinityDungeon::ShowClearRecords(const uint8_t* record, int size) {
    RecordFeatureCall("CInfinityDungeon::ShowClearRecords", record, size > 0 ? static_cast<size_t>(size) : 0);
    constexpr int kRows = 50, kRowBytes = 32, kFirstRow = 80, kFirstEntry = 16;
    m_nClearMode = IntAtListControlPending(record, size, 12);
    if (m_nClearMode == 0) {
        m_nFirstCount = IntAtListControlPending(record, size, kFirstEntry + 24);
        m_nFirstSeconds = IntAtListControlPending(record, size, kFirstEntry + 28);
    }
    m_ShownRows.clear();
    for (int i = 0; i < kRows; ++i) {
        const int32_t number = IntAtListControlPending(record, size, kFirstRow + kRowBytes * i);
        if (number == 0) break;
        m_ShownRows.push_back(number);
    }
}
