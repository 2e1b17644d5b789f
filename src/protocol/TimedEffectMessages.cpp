/*
 * Applies player-state records by reading fields at fixed offsets from byte 12 on. Most of the
 * results go into g_MyInfoState, while the values other screens read are kept in globals here.
 * OnTimed645 and OnTimed647 store their own fields first and then pass the same record on to
 * OnTimedItem.
 */
#include "protocol/TimedEffectMessages.h"

#include <cstdint>

#include "data/CItemManager.h"
#include "data/DataLookups.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "game/SkillExecution.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "net/PacketRecords.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PlayerValueHandlers.h"
#include "stage/MyStage.h"
#include "ui/QuickSlotEntry.h"

uint8_t g_byTimed645State = 0;
int32_t g_nTimed645Item = 0;
std::u16string g_szTimed647Name;
int32_t g_anValueBlock909[21] = {};
uint8_t g_byOptionSwitch110 = 0;

namespace {

constexpr int32_t kLongBuffItemTimed = 8871471;
constexpr int kSecondTimed = 40;
// The bar rows of slots 19001-19018.
constexpr int kCooldownRowsTimed = 3;

}  // namespace

void OnLongBuff(const PKT_SC_639& r) {
    MyInfoState& s = g_MyInfoState;
    // Only the value 1 starts the buff; any other value ends it, zeroes its time and removes its
    // icon.
    if (r.Get<int32_t>(12) == 1) {
        s.m_bLongBuff = 1;
        s.m_nLongBuffTime = 24000;
        return;
    }
    s.m_bLongBuff = 0;
    s.m_nLongBuffTime = 0;
    g_MyStage.RemoveBuffIcon(kLongBuffItemTimed);
}

void OnTimed645(const PKT_BUFF_645& r) {
    g_byTimed645State = r.Get<uint8_t>(12);
    g_nTimed645Item = r.Get<int32_t>(16);
    CGUIDialog* bar = FindGameDialog(18400);
    // A missing bar or button skips only this step; the state and item are already stored and the
    // record still goes on to OnTimedItem.
    if (CGUIButton* b = bar ? bar->GetButton(30042) : nullptr) b->SetVisible(g_byTimed645State == 1);
    OnTimedItem(r);
}

void OnTimed647(const PKT_BUFF_647& r) {
    g_szTimed647Name = msgr::Cp(r.Data(), 20, 20);
    OnTimedItem(r);
}

void OnRewardRecord(const PKT_624& r) {
    g_MyInfoState.StorePkt624(r);
    constexpr int32_t kRewards[] = {8990111, 8990112, 8990113, 8990114, 8990158, 8990159, 8990160};
    const int32_t id = r.Get<int32_t>(12);
    // The range check keeps the index below inside the seven rewards: 8863901 gives the first,
    // 8990111, and 8863905 the fifth, 8990158. An id the item manager does not find ends the
    // handler without a notice.
    if (id < 8863901 || id > 8863907 || !g_ItemManager.FindItem8800000(id)) return;
    const char16_t* name = GetItemName(kRewards[id - 8863901]);
    msgr::NoticeText(FormatFilled(u"%s %s", {std::u16string(name ? name : u""), msgr::Text(1072033)}));
}

void OnSkillToggle(const PKT_SC_694& r) { g_MyInfoState.ApplySkillMark(r); }

void OnValue64(const PKT_SC_731& r) { g_MyInfoState.SetValue64(r.Get<int64_t>(12)); }

void OnTextPanel(const PKT_SC_738& r) {
    g_MyInfoState.SetTextPanel(msgr::Cp(r.Data(), 12, 20), r.Get<int32_t>(32), r.Get<int32_t>(36));
}

void OnSkillCooldown(const PKT_SC_782& r) {
    const int32_t skillId = r.Get<int32_t>(12), seconds = r.Get<int32_t>(16);
    if (skillId == 0 || seconds <= 0) return;
    const SkillDataRec* data = g_M000011Tbl.Find(skillId);
    // The full length comes from the skill's table record and the remaining time from the message,
    // both at 40 counts a second: 30 seconds become 1200. Without a table record the full length
    // is 0.
    const int full = data ? WholeOf(static_cast<double>(data->f9) * kSecondTimed) : 0;
    // A cooldown the tick count cannot hold lasts as long as the count can.
    const int remaining = seconds > INT32_MAX / kSecondTimed ? INT32_MAX : seconds * kSecondTimed;
    for (int row = 0; row < kCooldownRowsTimed; ++row)
        for (const QuickSlotEntry& e : g_QuickSlots[row]) {
            // An item's entry has no skill record, whatever its page and index name.
            if (e.nID < 1 || e.nID > 90000) continue;
            _SKILL_INFO* s = g_MyInfoState.GetSkillSlot(e.nPage, e.nIndex);
            // The scan goes on after a match, so every quick-bar entry that leads to this skill is
            // updated.
            if (!s || s->nSkillID != skillId) continue;
            s->nCoolTime = remaining;
            s->nValue4 = full;
        }
}

void OnValueBlock909(const PKT_SC_909& r) {
    for (int i = 0; i < 21; ++i) g_anValueBlock909[i] = r.Get<int32_t>(12 + 4 * i);
    // The pairs start right behind the block: 12 + 4 * 21 = 96.
    for (int i = 0; i < MyInfoState::kPairs; ++i) g_MyInfoState.SetPair(i, r.Get<int32_t>(96 + 4 * i), 0);
}
