/*
 * Copies the record's equipment into g_ViewedEquip2 first, then rebuilds and dresses the preview
 * figure from the same bytes. The figure becomes g_pViewedPlayer only after it is complete, so a
 * reader of that pointer finds the new name, level and items together.
 */
#include "protocol/MessengerProfile.h"

#include <cstring>
#include <string>

#include "objects/PreviewFigure.h"
#include "objects/jObject_Player.h"
#include "protocol/MessengerCommunity.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderPlayerState.h"

namespace {

int32_t ProfileInt(const uint8_t* r, int at) {
    int32_t v;
    std::memcpy(&v, r + at, sizeof v);
    return v;
}

// The level the friend list shows for the name; a name off the list has none.
uint8_t ListedLevel(const std::u16string& name) {
    const CommunityValues& v = g_CommunityValues;
    // Bounded by the array size as well as the count; the first entry with the name wins.
    for (int i = 0; i < v.nFriendCount && i < kFriendEntries; ++i)
        if (CpText(v.aFriends[i].szName, sizeof v.aFriends[i].szName) == name)
            return static_cast<uint8_t>(v.aFriends[i].nLevel);
    return 0;
}

void RebuildFigure(jObject_Player& p, const uint8_t* r, const std::u16string& name) {
    namespace pr = profile_record;
    RestartPreviewFigure(p, ProfileInt(r, pr::kBody));
    p.m_szName = name.c_str();
    SetPreviewLooks(p, r + pr::kAppearance);
    p.m_byLevel = ListedLevel(name);
    MyStage::WornItemSet worn{};
    // The worn set has its own order, so each piece looks up its record slot: piece 2 is slot 11,
    // read at 24 + 4 * 11 = 68.
    for (size_t i = 0; i < worn.size(); ++i) worn[i] = ProfileInt(r, pr::kEquipment + 4 * kProfileWornSlots[i]);
    g_MyStage.DressPlayer(&p, worn);
    p.m_nGuildValue = ProfileInt(r, pr::kGuildId);
}

}  // namespace

void ApplyFriendProfile(const uint8_t* record, const char16_t* name) {
    g_ViewedEquip2.Reset();
    for (int slot = 0; slot < kViewedEquipSlots; ++slot)
        g_ViewedEquip2.aSlot[slot].nItemId = ProfileInt(record, profile_record::kEquipment + 4 * slot);
    if (!g_pCharPreviewC) return;
    RebuildFigure(*g_pCharPreviewC, record, name ? std::u16string(name) : std::u16string());
    g_pViewedPlayer = g_pCharPreviewC;
}
