// The slot lookup, the message records the state keeps whole or in part, option values from
// the server, the delayed quest request and the pet request wait.
#include "game/MyInfoState.h"

#include <cstring>

#include "net/PacketRecords.h"
#include "platform/Format.h"
#include "features/CTeamMatch.h"
#include "ui/events/windows/OptionsDialog.h"

int32_t MyInfoState::FindItemSlot(int32_t itemId, int32_t page) const {
    if (page < 0 || page > kInvenPages) return -1;
    const _ITEM_INFO* slots = page == 0 ? m_aEquip : m_aInven[page - 1];
    const int n = page == 0 ? kEquipSlots : kInvenSlots;
    for (int s = 0; s < n; ++s)
        if (slots[s].nItemID == itemId) return s;
    return -1;
}

void MyInfoState::StorePkt283(const PKT_283& r) { m_Pkt283 = r; }
void MyInfoState::StorePkt624(const PKT_624& r) { m_Pkt624 = r; }

void MyInfoState::SetPreviewItems(const PKT_SC_968& r) {
    std::memset(m_anPreviewItem, 0, sizeof m_anPreviewItem);
    // The record ends after seven values: the eighth would lie past the message.
    for (int i = 0; i < 8 && 12 + 4 * (i + 1) <= static_cast<int>(PKT_SC_968::kSize); ++i)
        m_anPreviewItem[i] = r.Get<int32_t>(12 + 4 * i);
}

void MyInfoState::SetItem4Records(const PKT_SC_982& r) {
    for (int n = 0; n < 4; ++n) {
        _ITEM_INFO& it = m_aItemExtra4[n];
        it.Clear();
        it.nItemID = r.Get<int32_t>(12 + 4 * n);
        // Each record takes its own byte of the four between the ids and the option bytes.
        it.byState1 = r.Get<uint8_t>(28 + n);
        std::memcpy(it.abyState2, r.Data() + 32 + 10 * n, sizeof it.abyState2);
        std::memcpy(it.abyState3, r.Data() + 72 + 20 * n, sizeof it.abyState3);
    }
}

void MyInfoState::SetPendValue05(int64_t value) {
    m_anPendValue05[1] = static_cast<int32_t>(static_cast<uint64_t>(value) & 0xFFFFFFFFu);
    m_anPendValue05[2] = static_cast<int32_t>(static_cast<uint64_t>(value) >> 32);
}

void MyInfoState::SetField186(uint8_t flag) {
    m_byField186 = flag;
    g_nTeamMatchMode = flag ? 2 : 0;
}

bool MyInfoState::IsInIdList(int32_t id) const {
    if (id < 0) return false;
    for (int32_t v : m_anField150)
        if (v == id) return true;
    return false;
}

void MyInfoState::ApplyOptionData(const PKT_OPTION_DATA& r) {
    OptionsWindowValues& w = g_OptionsWindowValues;
    for (int i = 0; i < 14; ++i) w.anValue[i] = r.Get<int32_t>(16 + 4 * i);
    static constexpr int kTextOffsets[15] = {72, 74, 78, 80, 82, 84, 86, 88, 90, 94, 96, 98, 102, 104, 106};
    for (int i = 0; i < 15; ++i) plat::FormatW(w.aszText[i], u"%d", static_cast<int>(r.Get<int16_t>(kTextOffsets[i])));
    static constexpr int kFlagOffsets[3] = {76, 92, 100};
    for (int i = 0; i < 3; ++i) w.abFlag[i] = r.Get<int16_t>(kFlagOffsets[i]) != 0;
}

int32_t MyInfoState::SetPendingQuestDelay(int32_t seconds) {
    m_nPendingQuestDelay = seconds;
    m_nPendingQuestTicks = seconds * 40 + 40;
    return m_nPendingQuestTicks;
}

int32_t MyInfoState::ClearPendingQuest() {
    m_nPendingQuestID = 0;
    m_nPendingQuestDelay = 0;
    m_nPendingQuestTicks = 0;
    return 0;
}
