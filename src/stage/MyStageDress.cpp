// Putting worn-item sets onto the layers of the equipment NPCs and the players, the wedding
// costumes of the wedding maps and the seven VLM layers by VLM level.
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "features/CWedding.h"
#include "media/PackLookup.h"
#include "objects/jObject_EquipNPC.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/MyStageDressTables.h"

using namespace dress;

namespace {

// A layer follows the object's place (one decimal, as the object gives it).
template <class O>
void PlaceDress(const O& o, jMotionInstance& l) {
    l.m_dX = o.GetX();
    l.m_dY = o.GetY();
}

// An id outside the ranges, or one whose sprite or motion is missing, leaves the layer as the
// clearing left it.
template <size_t N>
bool AvatarOf(int32_t id, const std::array<IdRange, N>& ranges, jSprite*& sprite, jMotion*& motion) {
    // The range test comes first, so an unworn slot such as id 0 never reaches the sprite lookup.
    // The caller's pointers keep their null start when the id is refused.
    if (!InRanges(id, ranges)) return false;
    sprite = GetAvatarSprite(id);
    motion = GetAvatarMotion(id);
    return sprite && motion;
}

// The range test comes in as a flag because the hair layer has no single range list: its id is
// already chosen by HairLayerItem and only has to differ from 0. An id that is not in range
// returns before the layer is touched, so the caller must have cleared the layer first.
void Wear(jObject_EquipNPC& npc, EquipLayer layer, int32_t id, bool inRange) {
    if (!inRange) return;
    npc.SetLayer(layer, GetAvatarSprite(id), GetAvatarMotion(id));
    jMotionInstance& l = npc.Layer(layer);
    PlaceDress(npc, l);
    l.m_nItemId = id;
}

// The setter and the member below always go in as a pair for the same layer. The compiler can't
// check this: a dress setter passed with the mantle member would compile and put the place and
// item id on the wrong layer.
template <class P>
using Setter = void (P::*)(jSprite*, jMotion*);
template <class P>
using Member = jMotionInstance P::*;

// The member pointers let one body serve every layer whose setter takes just a sprite and a
// motion, on both player classes. A refused id returns before the setter, so the layer gets its
// sprite, motion, place and item id together or not at all.
template <class P, size_t N>
void Wear(P& p, Setter<P> set, Member<P> layer, int32_t id, const std::array<IdRange, N>& ranges) {
    jSprite* s = nullptr;
    jMotion* m = nullptr;
    if (!AvatarOf(id, ranges, s, m)) return;
    (p.*set)(s, m);
    jMotionInstance& l = p.*layer;
    PlaceDress(p, l);
    l.m_nItemId = id;
}

// The weapon needs its own function because SetAvatarWeapon takes a third argument and so does not
// fit Setter.
template <class P>
void WearWeapon(P& p, int32_t id) {
    jSprite* s = nullptr;
    jMotion* m = nullptr;
    if (!AvatarOf(id, kWeapon, s, m)) return;
    p.SetAvatarWeapon(s, m, true);
    PlaceDress(p, p.m_AvatarWeapon);
    p.m_AvatarWeapon.m_nItemId = id;
}

// The hat takes the hair's layer: with hair 9010005 and hat 8610001 the layer shows 8610001, and
// with hat 0 it shows 9010005. HairLayerItem has already tested the ranges, so the chosen id is
// passed as a range of its own, which lets it through. If a hat in range has no sprite, the hair
// is not tried in its place and the layer stays cleared.
template <class P>
void WearHair(P& p, const MyStage::WornItemSet& w) {
    const int32_t hair = HairLayerItem(w[MyStage::kWornHair], w[MyStage::kWornHat]);
    if (hair) Wear(p, &P::SetAvatarHair, &P::m_AvatarHair, hair, std::array<IdRange, 1>{{{hair, hair}}});
}

// Every layer the worn items fill, with the spare and second weapon layers no item fills.
template <class P>
void ClearLayers(P& p) {
    p.ClearAvatarMantle();
    p.ClearAvatarDress();
    p.ClearAvatarDress2();
    p.ClearAvatarEye();
    p.ClearAvatarFace();
    p.ClearAvatarFace2();
    p.ClearAvatarHair();
    p.ClearAvatarWeapon();
    p.m_AvatarSpare.Reset();
    p.m_AvatarWeapon2.Reset();
    p.ClearAvatarHairAccessory();
    p.ClearAvatarWeaponAcc();
}

// The two player classes share the layer names; the dressing is the same on both.
template <class P>
void DressLayers(P& p, const MyStage::WornItemSet& w) {
    // Clearing must come before any wearing: Wear leaves a layer alone when its id is refused, so
    // an item just taken off would otherwise stay visible.
    ClearLayers(p);

    WearWeapon(p, w[MyStage::kWornWeapon]);
    Wear(p, &P::SetAvatarDress, &P::m_AvatarDress, w[MyStage::kWornDress], kDress);
    Wear(p, &P::SetAvatarDress2, &P::m_AvatarDress2, w[MyStage::kWornDress2], kDress2);
    Wear(p, &P::SetAvatarMantle, &P::m_AvatarMantle, w[MyStage::kWornMantle], kMantle);
    WearHair(p, w);
    Wear(p, &P::SetAvatarEye, &P::m_AvatarEye, w[MyStage::kWornEye], kEye);
    Wear(p, &P::SetAvatarFace, &P::m_AvatarFace, w[MyStage::kWornFace], kFace);
    Wear(p, &P::SetAvatarFace2, &P::m_AvatarFace2, w[MyStage::kWornFace2], kFace2);
    Wear(p, &P::SetAvatarHairAccessory, &P::m_AvatarHairAccessory, w[MyStage::kWornHairAcc], kHairAcc);
    Wear(p, &P::SetAvatarWeaponAcc, &P::m_AvatarWeaponAcc, w[MyStage::kWornWeaponAcc], kWeaponAcc);
}

// Unlike Wear, this does not write m_nItemId, because a costume comes from CWedding and not from
// an id in the worn set.
template <class P>
void WearCostume(P& p, Setter<P> set, Member<P> layer, jSprite* sprite, jMotion* motion) {
    (p.*set)(sprite, motion);
    PlaceDress(p, p.*layer);
}

// A player's gender by its body kind: 1001 the man's, any other the woman's.
int GenderOf(const jObject& p) { return p.m_nKind == 1001 ? 1 : 2; }

template <class P>
void DressVlmDress(P& p) {
    // All parts are emptied before the level is looked at, so a level of 0 or one out of range
    // leaves the player without VLM parts.
    for (int i = 0; i < kVlmParts; ++i) p.ClearMusaPart(i);
    // Five levels share a row: level 83 gives (83 - 1) / 5 = 16, the row {3, 4, 4, 4, 3, 3, 1}.
    const VlmGrades* grades = VlmGradesOf(p.m_nMusaLevel);
    if (!grades) {
        // Level 0 is the ordinary case of no VLM and stays silent; a negative level or one such as
        // 201 is logged.
        if (p.m_nMusaLevel != 0) g_Log.Write("VLM level %d refused: the grades go from 1 to %d", p.m_nMusaLevel, kVlmLevels);
        return;
    }
    for (int i = 0; i < kVlmParts; ++i) {
        const int grade = (*grades)[static_cast<size_t>(i)];
        // Only the second hair has grade 0 in the table, up to level 65.
        if (grade == 0) continue;
        const VlmLayer& v = kVlmLayers[static_cast<size_t>(i)];
        int spriteEntry = -1, motionEntry = -1;
        // Grades count from 1 because 0 means none, while the lookup counts from 0: grade 3 asks
        // for 2.
        jSprite* s = GetVLMAvatarSprite(spriteEntry, grade - 1, v.partCode);
        jMotion* m = GetVLMAvatarMotion(motionEntry, grade - 1, v.partCode);
        // This also decides for the avatar's weapon below, which is tried only when the graded
        // weapon of the level was found.
        if (!s || !m) continue;
        // The VLM avatar brings its own weapon in place of the graded one (none when its pack
        // has no entry for the avatar).
        if (i == kVlmWeapon && p.m_bMusaAvatar) {
            s = GetVLMAvatarSprite(spriteEntry, p.m_nMusaAvatarItem, kVlmAvatarWeaponCode);
            m = GetVLMAvatarMotion(motionEntry, p.m_nMusaAvatarItem, kVlmAvatarWeaponCode);
            if (s && m) p.SetMusaPart(v.musaIndex, s, m);
        } else {
            p.SetMusaPart(v.musaIndex, s, m);
        }
        // The part is addressed by musaIndex and not by the dressing order: hair is dressed first
        // but lives in part 3. The indices cover 0 to 6 once each, so the clearing loop above
        // reaches every part filled here.
        jMotionInstance& l = p.m_MusaPart[v.musaIndex];
        PlaceDress(p, l);
        l.m_nItemId = grade;
    }
}

}  // namespace

// Returns false only for a null NPC; refused ids just leave their layers empty. The Spare layer is
// left out of the clearing and keeps what it holds, while ClearLayers resets the spare layer of a
// player.
bool MyStage::DressEquipNPC(jObject_EquipNPC* npc, const WornItemSet& w) {
    if (!npc) return false;
    for (int i = 0; i < jObject_EquipNPC::kDressedLayers; ++i)
        if (i != static_cast<int>(EquipLayer::Spare)) npc->ClearLayer(static_cast<EquipLayer>(i));
    Wear(*npc, EquipLayer::Weapon, w[kWornWeapon], InRanges(w[kWornWeapon], kWeapon));
    Wear(*npc, EquipLayer::Dress, w[kWornDress], InRanges(w[kWornDress], kDress));
    Wear(*npc, EquipLayer::Dress2, w[kWornDress2], InRanges(w[kWornDress2], kDress2));
    Wear(*npc, EquipLayer::Mantle, w[kWornMantle], InRanges(w[kWornMantle], kMantle));
    const int32_t hair = HairLayerItem(w[kWornHair], w[kWornHat]);
    Wear(*npc, EquipLayer::Hair, hair, hair != 0);
    Wear(*npc, EquipLayer::Eye, w[kWornEye], InRanges(w[kWornEye], kEye));
    Wear(*npc, EquipLayer::Face, w[kWornFace], InRanges(w[kWornFace], kFace));
    Wear(*npc, EquipLayer::Face2, w[kWornFace2], InRanges(w[kWornFace2], kFace2));
    Wear(*npc, EquipLayer::HairAcc, w[kWornHairAcc], InRanges(w[kWornHairAcc], kHairAcc));
    Wear(*npc, EquipLayer::WeaponAcc, w[kWornWeaponAcc], InRanges(w[kWornWeaponAcc], kWeaponAcc));
    return true;
}

// The braces fill the set by position, and all eleven values are plain ints, so two swapped
// arguments would still compile. The order here must stay that of the kWorn indices.
bool MyStage::DressEquipNPC(jObject_EquipNPC* npc, int weapon, int dress, int dress2, int mantle, int hair, int hat,
                            int eye, int face, int face2, int hairAcc, int weaponAcc) {
    return DressEquipNPC(npc, WornItemSet{weapon, dress, dress2, mantle, hair, hat, eye, face, face2, hairAcc,
                                          weaponAcc});
}

bool MyStage::DressMyPlayer(jObject_MyPlayer* player, const WornItemSet& items) {
    if (!player) return false;
    DressLayers(*player, items);
    // The couple on the wedding hall wear the costumes over their own dress; without the
    // costumes loaded (the same test as for the other players) the own dress stays.
    const int role = player->m_nCostumeMode;
    // Only stage 3 counts here, whereas DressPlayerWedding also works on stage 2. Role 3 keeps the
    // own dress.
    if (g_nTheme != 101 || g_nStage != 3 || role == 3 || !g_pWedding) return true;
    const CWedding& w = *g_pWedding;
    if (!w.m_pGroomSprite || !w.m_pGroomMotion) return true;
    using P = jObject_MyPlayer;
    // The role must agree with the body: role 1 on a kind other than 1001, or role 2 on kind 1001,
    // changes nothing.
    const int gender = GenderOf(*player);
    if (role == 1 && gender == 1) {
        // The one costume fills both dress layers, so a worn second dress does not show along with
        // it.
        WearCostume<P>(*player, &P::SetAvatarDress, &P::m_AvatarDress, w.m_pGroomSprite, w.m_pGroomMotion);
        WearCostume<P>(*player, &P::SetAvatarDress2, &P::m_AvatarDress2, w.m_pGroomSprite, w.m_pGroomMotion);
    } else if (role == 2 && gender == 2) {
        WearCostume<P>(*player, &P::SetAvatarHairAccessory, &P::m_AvatarHairAccessory, w.m_pBrideAccSprite,
                       w.m_pBrideAccMotion);
        WearCostume<P>(*player, &P::SetAvatarDress, &P::m_AvatarDress, w.m_pBrideSprite, w.m_pBrideMotion);
        WearCostume<P>(*player, &P::SetAvatarDress2, &P::m_AvatarDress2, w.m_pBrideSprite, w.m_pBrideMotion);
    }
    return true;
}

// Must run after the player's own items are on, since it overwrites both dress layers and, for
// role 2, the hair accessory. Here the role alone picks the costume, without the body test of
// DressMyPlayer.
void MyStage::DressPlayerWedding(jObject_Player* player) {
    if (!player || g_nTheme != 101 || (g_nStage != 2 && g_nStage != 3) || !g_pWedding) return;
    const CWedding& w = *g_pWedding;
    if (!w.m_pGroomSprite || !w.m_pGroomMotion) return;
    using P = jObject_Player;
    const int role = player->m_nWeddingRole;
    if (role == 1) {
        player->SetAvatarDress(w.m_pGroomSprite, w.m_pGroomMotion);
        player->SetAvatarDress2(w.m_pGroomSprite, w.m_pGroomMotion);
    } else if (role == 2) {
        player->SetAvatarHairAccessory(w.m_pBrideAccSprite, w.m_pBrideAccMotion);
        player->SetAvatarDress(w.m_pBrideSprite, w.m_pBrideMotion);
        player->SetAvatarDress2(w.m_pBrideSprite, w.m_pBrideMotion);
    } else {
        return;
    }
    // The hall shows the couple large, turned towards the guests.
    static constexpr Member<P> kShown[] = {&P::m_AvatarDress, &P::m_AvatarDress2, &P::m_AvatarEye,
                                           &P::m_AvatarFace,  &P::m_AvatarFace2,  &P::m_AvatarHair,
                                           &P::m_AvatarMantle, &P::m_AvatarHairAccessory};
    // The costume setters above are not followed by a placing of their own, so this loop does it.
    // Every listed layer needs the same direction and scale, or the parts of the figure would come
    // apart. The weapon layers are not in the list and keep theirs.
    for (Member<P> m : kShown) {
        jMotionInstance& l = player->*m;
        PlaceDress(*player, l);
        l.m_cDirection = -1;
        l.m_fScale = 2.5f;
    }
}

// The result tells only whether there was a player: a refused level is logged, yet still returns
// true.
bool MyStage::DressMyPlayerVlm(jObject_MyPlayer* player) {
    if (!player) return false;
    DressVlmDress(*player);
    return true;
}

bool MyStage::DressPlayerVlm(jObject_Player* player) {
    if (!player) return false;
    DressVlmDress(*player);
    return true;
}

bool MyStage::DressPlayer(jObject_Player* player, const WornItemSet& w) {
    if (!player) return false;
    using P = jObject_Player;
    P& p = *player;
    // Does not go through DressLayers because the syncs below have to fall between the layers.
    ClearLayers(p);

    Wear(p, &P::SetAvatarDress, &P::m_AvatarDress, w[kWornDress], kDress);
    Wear(p, &P::SetAvatarDress2, &P::m_AvatarDress2, w[kWornDress2], kDress2);
    Wear(p, &P::SetAvatarEye, &P::m_AvatarEye, w[kWornEye], kEye);
    Wear(p, &P::SetAvatarFace, &P::m_AvatarFace, w[kWornFace], kFace);
    Wear(p, &P::SetAvatarFace2, &P::m_AvatarFace2, w[kWornFace2], kFace2);
    WearHair(p, w);
    Wear(p, &P::SetAvatarHairAccessory, &P::m_AvatarHairAccessory, w[kWornHairAcc], kHairAcc);
    // A newly dressed player is shown whole, its accessory already turned and posed with it.
    p.m_fAlpha = 255.0f;
    // Each sync follows the wearing of its own layer; run earlier, it would work on the layer as
    // just cleared.
    p.SyncAvatarHairAccessory();
    Wear(p, &P::SetAvatarMantle, &P::m_AvatarMantle, w[kWornMantle], kMantle);
    p.SyncAvatarMantle();
    WearWeapon(p, w[kWornWeapon]);
    Wear(p, &P::SetAvatarWeaponAcc, &P::m_AvatarWeaponAcc, w[kWornWeaponAcc], kWeaponAcc);
    // The map's costume rule: the wedding maps dress the couple.
    DressPlayerWedding(player);
    return true;
}

bool MyStage::DressPlayer(jObject_Player* player, int weapon, int dress, int dress2, int mantle, int hair, int hat,
                          int eye, int face, int face2, int hairAcc, int weaponAcc) {
    return DressPlayer(player,
                       WornItemSet{weapon, dress, dress2, mantle, hair, hat, eye, face, face2, hairAcc, weaponAcc});
}

// The ranges have gaps: 8493506 spins, 8493507 does not, and 8493521 does again.
bool IsSpinningItem(int itemId) { return InRanges(itemId, kSpinning); }
