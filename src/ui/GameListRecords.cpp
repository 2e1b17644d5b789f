/*
 * Steps the shared glow alpha, tests items for full durability and wraps the refusal sound and
 * message, besides holding the hover record and the list sprites.
 */
#include "ui/GameListRecords.h"

#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "data/CItemManager.h"
#include "tables/StringTbl.h"

HoverShopItemRecord g_HoverShopItem;
int16_t g_sItemGlowPulse = 0;
GameListSprites g_GameListSprites;

namespace {
bool s_bItemGlowPulseFalling = false;
}  // namespace

void StepItemGlowPulse() {
    constexpr int kStep = 10, kTop = 255;
    if (g_sItemGlowPulse <= 0) s_bItemGlowPulseFalling = false;
    if (g_sItemGlowPulse >= kTop) s_bItemGlowPulseFalling = true;
    const int next = g_sItemGlowPulse + (s_bItemGlowPulseFalling ? -kStep : kStep);
    // Clamped at both ends: 250 goes to 255, not 260, and the next step turns down to 245.
    g_sItemGlowPulse = static_cast<int16_t>(next < 0 ? 0 : (next > kTop ? kTop : next));
}

bool IsFullDurabilityItem(int32_t itemId, int64_t durability) {
    if (itemId < 8510000 || itemId > 8609999 || durability <= 0) return false;
    const uint32_t max = g_ItemManager.GetMaxDurability(itemId);
    // No record or a maximum of 0: nothing to compare, no glow.
    if (max == 0) return false;
    // Widened to 64 bits before multiplying; 199 of 200 gives 99 and fails, 200 of 200 gives 100.
    return static_cast<uint64_t>(durability) * 100u / max >= 100u;
}

void PlayErrorSound() { PlayEffectSound(400, u"sound/Ui_Effect/UI_error.wav", 0, 0); }

void RefuseWithText(int textId, int r, int g, int b) { g_SystemMsg.AddMsg(GetStringText(textId), r, g, b, 1600); }
