/*
 * Draws one static of the party window per call. The static's id is split into a row and a part,
 * the row is turned into an index in g_PartyTable, and the part decides whether the background,
 * the name, one of two gauges or the member's item is drawn. The helpers take the origin and the
 * entry that DrawPartyRowStatic has already checked, and nothing is kept between calls.
 */
#include "ui/StaticRenderParty.h"

#include <algorithm>

#include "core/ItemRef.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "protocol/ItemCooldownList.h"
#include "protocol/PartyTable.h"
#include "scenes/MyResource.h"
#include "stage/MyStageCountdowns.h"
#include "ui/SlotRender.h"
#include "ui/StaticMouseParty.h"
#include "ui/StaticRenderCaptions.h"

namespace party_statics {

constexpr int kRows = 5, kFirstId = 38011;
// Places 0-9 stand for cooldown groups 1-10.
constexpr int kCooldownPlaces = 10;
constexpr uint32_t kHeldColour = 0xC8FFFFFFu, kCooldownColour = 0xC8323232u, kRowNumberColour = 0xFF64FF64u;
constexpr uint32_t kStyleOutlinedBold = kStyleOutlined | 0x11u;
constexpr float kSmallScale = 0.54f, kHeldScale = 1.35f, kNameScale = 0.66f;

jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// The caller has to check g_pFontManager first, as Item does for both of its numbers.
void Number(int x, int y, int value, uint32_t style, uint32_t colour) {
    const std::u16string text = FormatFilled(u"%d", {int64_t{value}});
    g_pFontManager->DrawText(x, y, text.c_str(), style, kSmallScale, colour, 255, 0xFF000000u);
}

void Gauge(CGUIStatic& s, const StaticOrigin& o, int current, int maximum) {
    if (current <= 0 || !s.m_pSprite) return;
    // The button state doubles as the frame number, so it is checked against the sprite's frames
    // before use.
    const int frame = s.m_nButtonState;
    if (frame < 0 || frame >= s.m_pSprite->GetFrameCount()) return;
    const float p = static_cast<float>(PartyGaugePercent(current, maximum));
    s.m_pSprite->DrawPercent(frame, o.x, o.y, 0.0f, 0.0f, p, 100.0f, kWhiteText);
}

void Name(CGUIStatic& s, const StaticOrigin& o, const PartyEntry& e, int row) {
    // The mark belongs to entry 0 of the table, which need not be the entry in row 0. It is drawn
    // once, with the first row, at the dialog's corner, and is left out when entry 0 is the local
    // player.
    const PartyEntry& first = g_PartyTable.m_aEntries[0];
    if (row == 0 && first.nIndex != g_nMyPlayerIndex && PartyTable::InParty())
        if (jSprite* mark = Resource(u"Party_King_Other.spr")) mark->Draw(0, s.m_pDialog->m_x, s.m_pDialog->m_y);
    if (!g_pFontManager) return;
    // One unit longer than the stored name and zeroed, so a name that fills all kPartyNameChars
    // still ends.
    char16_t name[kPartyNameChars + 1] = {};
    std::copy(e.szName, e.szName + kPartyNameChars, name);
    g_pFontManager->DrawText(o.x, o.y, name, kStyleCentredOutlined, kNameScale, kWhiteText, 255, 0xFF000000u);
}

// The member's potion: its count, its icon (lifted while it is held on the mouse), the
// cooldowns of its group and the row's number, which is its key.
void Item(const StaticOrigin& o, const PartyEntry& e, int row) {
    if (e.nItemSlot < 0 || e.nItemPage < 0) return;
    // Zeroed so that a lookup that fills nothing leaves the id at 0 and stops at the check below.
    _ITEM_INFO it{};
    g_MyInfoState.GetItem(&it, static_cast<unsigned>(e.nItemPage), static_cast<unsigned>(e.nItemSlot));
    if (it.nItemID <= 0) return;
    if (g_pFontManager && it.sCount > 1) Number(o.x + 1, o.y + 1, it.sCount, kStyleOutlined, kWhiteText);
    if (jSprite* icon = GetItemIconSprite(it.nItemID)) {
        const int32_t held = g_HeldItem.nItemID;
        // The item on the mouse counts as this one when it comes from inventory tab 3 and has the
        // same slot number. Its icon is then drawn larger and partly transparent.
        const bool lifted = held > 0 && g_ItemManager.GetInvenTab(held, g_HeldItem.nPage) == 3 &&
                            g_HeldItem.nSlot == e.nItemSlot;
        if (lifted) icon->DrawCenterEx(0, o.x + 17, o.y + 17, 1, kHeldScale, 0.0f, kHeldColour, 0.0f, 0.0f);
        else icon->DrawCenter(0, o.x + 17, o.y + 17);
    }
    const int group = GetItemCooldownGroup(it.nItemID);
    if (jSprite* cool = slotdraw::CooltimeSprite())
        for (int i = 0; i < kCooldownPlaces; ++i) {
            // Place i keeps group i + 1; a start time of 0 means no time left.
            if (g_adwCooldownStart[i] == 0 || i + 1 != group) continue;
            // The step serves as the frame of the cooldown sprite, drawn over the icon. An item
            // whose group lies outside 1-10 matches no place and gets no shade.
            cool->DrawEx(g_anCooldownStep[i], o.x, o.y, 1, 1.0f, 0.0f, kCooldownColour, 0.0f, 0.0f);
        }
    // Comes last so that the number lies on top of the icon and the shade.
    if (g_pFontManager) Number(o.x + 25, o.y + 22, row + 1, kStyleOutlinedBold, kRowNumberColour);
}

}  // namespace party_statics

int PartyGaugePercent(int current, int maximum) {
    // Keeps the division below from meeting a maximum of 0.
    if (maximum <= 0 || current <= 0) return 0;
    const double p = 100.0 * static_cast<double>(current) / static_cast<double>(maximum);
    // The cap is applied before the cast, so a huge ratio cannot overflow int. 30 of 120 gives 25,
    // 1 of 300 gives 0.33 and so 0, and 500 of 200 gives 100.
    return std::clamp(static_cast<int>(std::min(p, 100.0)), 0, 100);
}

void DrawPartyRowStatic(CGUIStatic& s) {
    namespace ps = party_statics;
    const int offset = s.m_nID - ps::kFirstId;
    // Ids step by 10 per row and use five of the ten: 38023 has offset 12, so row 1 and part 2,
    // while 38016 has offset 5 and is refused.
    if (offset < 0 || offset >= 10 * ps::kRows || offset % 10 > 4) return;
    const int row = offset / 10, part = offset % 10;
    const int m = PartyPanelEntry(row);
    // The row may have no member; the index is checked before it reaches the table.
    if (m < 0 || m >= kPartyEntries) return;
    const PartyEntry& e = g_PartyTable.m_aEntries[m];
    StaticOrigin o;
    if (e.nIndex < 0 || !GetStaticOrigin(s, o)) return;
    switch (part) {
    case 0:
        if (s.m_pSprite) s.m_pSprite->Draw(0, o.x, o.y);
        return;
    case 1: return ps::Name(s, o, e, row);
    // The status values lie in pairs with the maximum first: 0 and 1 for this gauge, 2 and 3 for
    // the next.
    case 2: return ps::Gauge(s, o, e.anStatus[1], e.anStatus[0]);
    case 3: return ps::Gauge(s, o, e.anStatus[3], e.anStatus[2]);
    default: return ps::Item(o, e, row);
    }
}
