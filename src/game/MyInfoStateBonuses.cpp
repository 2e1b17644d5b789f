// Equipment bonus totals: what socketed stones and jewel option bytes add to the thirteen stat
// bonuses and the two jewel totals, and the stat bonus a reader asks for by kind.
#include "game/MyInfoState.h"

#include "data/StartupDataSets.h"

namespace {

constexpr int kStatRow = 3;
constexpr int kJewelA = 9, kJewelB = 10;

// The weighted sum of the first five option bytes, read as signed.
int32_t OptionWeight(const uint8_t option[10]) {
    int32_t w = 0;
    for (int i = 0; i < 5; ++i) w += (5 - i) * static_cast<int8_t>(option[i]);
    return w;
}

// Totals of server values wrap at 32 bits as the client's own sums do, rather than overflow.
void Add(int32_t& total, int32_t value) {
    total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(value));
}

struct StatKind {
    int32_t kind, stat;
};
constexpr StatKind kStatKinds[] = {{1, 1},  {2, 2},  {3, 3},    {4, 4},   {5, 5},   {6, 6},  {8, 7},
                                   {9, 8},  {11, 9}, {999, 10}, {18, 11}, {35, 12}, {28, 13}};

}  // namespace

void MyInfoState::AddSocketStatBonus(int32_t stoneId, int32_t value) {
    for (const SocketRow& r : g_SocketTable) {
        if (r.a == stoneId && r.b == kStatRow && r.c >= 1 && r.c <= 13) Add(m_anStatBonus[r.c - 1], value);
    }
}

void MyInfoState::AddSocketJewelBonus(int32_t stoneId, int32_t value) {
    for (const SocketRow& r : g_SocketTable) {
        if (r.a != stoneId || (r.b != 1 && r.b != 2)) continue;
        if (r.c == kJewelA) Add(m_nJewelBonusA, value);
        else if (r.c == kJewelB) Add(m_nJewelBonusB, value);
    }
}

void MyInfoState::AddJewelOptionBonus(int32_t itemId, const uint8_t option[10]) {
    if (itemId == 7511051 || itemId == 7511065) Add(m_nJewelBonusA, OptionWeight(option) * 200);
    else if (itemId == 7511054 || itemId == 7511066) Add(m_nJewelBonusB, OptionWeight(option) * 240);
}

int32_t MyInfoState::GetStatBonus(int32_t kind) const {
    for (const StatKind& k : kStatKinds)
        if (k.kind == kind) return m_anStatBonus[k.stat - 1];
    return 0;
}
