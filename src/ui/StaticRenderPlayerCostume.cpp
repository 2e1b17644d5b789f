// The costume preview windows (dialogs 37780, 37792, 37801): the preview figure tried on with
// the chosen items, then dressed back as the local player.
#include "ui/StaticRenderPlayer.h"

#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "media/PackLookup.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/MyStageDressTables.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderPlayerState.h"

namespace costume_statics {

using Look = MyStage::WornItemSet;

// The worn place whose layer shows the item, or -1.
int LookIndexOf(int32_t item) {
    using namespace dress;
    // An item number of 0 or below means no item. After that the first range that holds the item
    // decides, so the order of the tests is the order of precedence.
    if (item <= 0) return -1;
    if (InRanges(item, kWeapon)) return MyStage::kWornWeapon;
    if (InRanges(item, kDress)) return MyStage::kWornDress;
    if (InRanges(item, kDress2)) return MyStage::kWornDress2;
    if (InRanges(item, kMantle)) return MyStage::kWornMantle;
    if (InRanges(item, kHair)) return MyStage::kWornHair;
    if (InRanges(item, kHat)) return MyStage::kWornHat;
    if (InRanges(item, kEye)) return MyStage::kWornEye;
    if (InRanges(item, kFace)) return MyStage::kWornFace;
    if (InRanges(item, kFace2)) return MyStage::kWornFace2;
    if (InRanges(item, kHairAcc)) return MyStage::kWornHairAcc;
    if (InRanges(item, kWeaponAcc)) return MyStage::kWornWeaponAcc;
    return -1;
}

// The local player's look: its worn items, the first two shown as their look-change items.
Look LocalLook() {
    // Without a local player the look stays empty, so callers can dress a figure with it without a
    // check of their own.
    Look look{};
    if (!g_pMyPlayer) return look;
    for (int i = 0; i < MyStage::kWornItems; ++i) look[static_cast<size_t>(i)] = g_pMyPlayer->m_anWorn[i];
    // Where LookID() gives 0 or less, the worn item copied above stays in place.
    for (int slot : {0, 1})
        if (const int32_t shown = g_MyInfoState.m_aEquip[slot].LookID(); shown > 0)
            look[static_cast<size_t>(slot)] = shown;
    return look;
}

// Sprite and motion are looked up by the same body number and have to change together, or the
// figure would move with another body's motion.
void TakeBody(jObject_Player& p, int32_t body) {
    p.SetSprite(GetAvatarSprite(body));
    p.m_pMotion = GetAvatarMotion(body);
}

void DrawAt(jObject_Player& p, int x, int y) {
    p.SetPos(x, y);
    p.DrawCharacter(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, kWhiteText, 1.0f, 0);
}

// An item of 0, or one without a name, draws an empty text.
void Name(int x, int y, int32_t item) {
    if (!g_pFontManager) return;
    const char16_t* name = item > 0 ? g_ItemManager.GetName(item) : nullptr;
    g_pFontManager->DrawText(x, y, name ? name : u"", kStyleCentred, 1.0f, kWhiteText, 255, 0xFF000000u);
}

// 37781: the three items on the other body kind.
void TriedOnOtherBody(const StaticOrigin& o) {
    jObject_Player& p = *g_pPreviewPlayer;
    const int32_t body = g_MyInfoState.m_nBodyId;
    // The two body kinds are neighbouring numbers: with m_cSex 1 the partner of body 3 is 4,
    // otherwise the partner of body 4 is 3.
    TakeBody(p, g_MyInfoState.m_cSex == 1 ? body + 1 : body - 1);
    // Starts from an empty set, so the player's own worn items do not show here. If two of the
    // three items belong to the same place, the later one wins.
    Look tried{};
    for (int32_t item : g_anCostumePreviewItem)
        if (const int k = LookIndexOf(item); k >= 0) tried[static_cast<size_t>(k)] = item;
    g_MyStage.DressPlayer(&p, tried);
    DrawAt(p, o.x, o.y);
    // The figure is shared with TriedOnOwnLook, which draws before it sets the body, so the
    // player's own body and look must be back before this returns.
    TakeBody(p, body);
    g_MyStage.DressPlayer(&p, LocalLook());
}

// 37793 and 37802: the single item over the local player's look.
void TriedOnOwnLook(const StaticOrigin& o) {
    jObject_Player& p = *g_pPreviewPlayer;
    Look look = LocalLook();
    // The kind is used directly as the place index, so any value but 7 or 8 leaves the own look
    // unchanged.
    if (g_nCostumeTryItem > 0 && (g_nCostumeTryKind == 7 || g_nCostumeTryKind == 8))
        look[static_cast<size_t>(g_nCostumeTryKind)] = g_nCostumeTryItem;
    g_MyStage.DressPlayer(&p, look);
    DrawAt(p, o.x, o.y + 30);
    TakeBody(p, g_MyInfoState.m_nBodyId);
    g_MyStage.DressPlayer(&p, LocalLook());
}

}  // namespace costume_statics

// Picks the drawing by the static's number. The figure cases need g_pPreviewPlayer, while the name
// cases work without it.
void DrawCostumePreviewStatic(CGUIStatic& s) {
    namespace cs = costume_statics;
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    switch (s.m_nID) {
    case 37781:
        if (g_pPreviewPlayer) cs::TriedOnOtherBody(o);
        return;
    case 37788:
        // The names stand 26 pixels apart, so the third lies 52 below the static's origin.
        for (int k = 0; k < kCostumePreviewItems; ++k) cs::Name(o.x, o.y + 26 * k, g_anCostumePreviewItem[k]);
        return;
    case 37793:
    case 37802:
        if (g_pPreviewPlayer) cs::TriedOnOwnLook(o);
        return;
    case 37796:
    case 37805: return cs::Name(o.x, o.y + 40, g_nCostumeTryItem);
    default: return;
    }
}
