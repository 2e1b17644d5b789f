// The per-kind draws of shop stalls, equipment NPCs, seances, kind-3 pets and player shadows,
// the monster kinds without plate or bar, and the ornaments of the name boards.
#include <algorithm>
#include <iterator>
#include <cmath>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "media/FillSprite.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "world/MapDrawInputs.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

using namespace worlddraw;

namespace {

constexpr uint32_t kWhiteShops = 0xFFFFFFFF;

bool Live(const jObject* o) { return o && o->m_bActive && o->m_bShow; }

// Event kinds shown only in one event phase.
bool HiddenByEventPhase(int32_t kind) {
    // The two kinds are opposites: 4318001 is hidden while any event phase is 3, and 4318026 is
    // shown only then. Other kinds are not affected.
    if (kind == 4318001) return g_EventPhases.AnyPhaseIs(3);
    if (kind == 4318026) return !g_EventPhases.AnyPhaseIs(3);
    return false;
}

// -1 stands for no owner, so a missing owner can be compared with a match index without a null
// test.
int32_t OwnerIndex(const jObject* owner) { return owner ? owner->m_nServerId : -1; }

void DrawWhite(jObject* o, const RECT& view) {
    if (o) o->Draw(view, kWhiteShops);
}

// The aura (only while no summon effect plays), the quest mark (the local Seance only), the
// Seance with its trail, then the summon effect in the Seance's colour.
void DrawSeanceBody(jObject_Seance& s, const RECT& view, bool withMark) {
    if (!s.m_pSummonFx && s.m_pAura) DrawWhite(s.m_pAura, view);
    if (withMark) DrawWhite(s.m_pMark, view);
    s.DrawSeance(view);
    if (s.m_pSummonFx) s.m_pSummonFx->Draw(view, s.m_dwColor);
}

// A pet's name plate (kind-3 pets): the plain plate 15 and 20 pixels below its point.
void DrawPetName(jObject_PET& pet, const RECT& view) {
    int sx, sy;
    ScreenPos(pet, view, sx, sy);
    DrawNamePlate(pet.m_szName.c_str(), sx, sy, 15, 20);
}

bool PetNameShown(jObject_PET& pet) {
    return !pet.m_szName.IsEmpty() && !pet.m_bCarry.Get() && !g_bGuildWarDisplay;
}

// Monster kinds that show neither plate nor bar.
struct KindRangeShops {
    int32_t first, last;
};
constexpr KindRangeShops kPlainMonsters[] = {
    {1006003, 1006012}, {1010003, 1010009}, {1015010, 1015016}, {1015021, 1015026}, {1015031, 1015033},
    {1016006, 1016013}, {1018505, 1018505}, {1018511, 1018523}, {1060071, 1060073}, {1090005, 1090009},
    {1099801, 1099802},
};
// Both ends of a range count, so a single kind is written with equal ends. Kind 1018515 lies in
// 1018511 to 1018523 and is plain; 1018506 falls between two ranges and is not.
bool IsPlainMonster(int32_t kind) {
    for (const KindRangeShops& r : kPlainMonsters)
        if (kind >= r.first && kind <= r.last) return true;
    return false;
}

}  // namespace

bool IsMonsterPlateShown(int32_t kind) { return !IsPlainMonster(kind); }
bool IsMonsterBarShown(int32_t kind) { return !IsPlainMonster(kind); }

void jProject::DrawShop(jObject_SHOPNPC* shop, int layer, uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    if (!Live(shop) || shop->m_byLayer != layer || g_MyStage.m_bWatchMarkedOnly) return;
    const RECT view = ViewOf(*this);
    if (!shop->IsInView(view)) return;
    shop->m_dwColor = kWhiteShops;
    shop->Draw(view, Argb(alpha, red, green, blue));
    // The stall is drawn before this test, so without a font manager it still appears, only
    // without its title board.
    if (!g_pFontManager) return;
    int sx, sy;
    ScreenPos(*shop, view, sx, sy);
    const char16_t* title = shop->m_strTitle.c_str();
    const int w = g_pFontManager->GetTextWidth(title);
    g_sprFill.DrawStretchCenter(0, sx, sy + 10, w + 4, 15, 1, 0x96001E00);
    g_pFontManager->DrawText(sx, sy + 5, title, 0x1001, 1.0f, kWhiteShops, 255, 0xFF000000);
    g_pFontManager->Flush();
}

void jProject::DrawEquipNPC(jObject_EquipNPC* npc, int layer, uint8_t alpha, uint8_t red, uint8_t green,
                            uint8_t blue) {
    if (!Live(npc) || npc->m_byLayer != layer || g_MyStage.m_bWatchMarkedOnly) return;
    const RECT view = ViewOf(*this);
    if (!npc->IsInView(view) || HiddenByEventPhase(npc->m_nKind)) return;
    npc->Draw(view, Argb(alpha, red, green, blue));
    // While chat time remains the balloon replaces the marker, so the two are not drawn together.
    if (npc->m_nChatTime > 0)
        DrawSpeechBalloon(npc, 255, 10, 11, 37);
    else
        DrawWhite(npc->m_pMarker, view);
}

void jProject::DrawMySeance(jObject_Seance* seance, int layer) {
    if (!Live(seance) || g_nTheme == 101 || seance->m_byLayer != layer) return;
    const RECT view = ViewOf(*this);
    if (!seance->IsInView(view)) return;
    DrawSeanceBody(*seance, view, true);
}

// The result does not say whether anything was drawn. False comes from the checks on liveness,
// theme, view, duel and league arena; true also comes when the hide or watch rules filter the
// owner or the layer differs. Moving a test from one group to the other changes what the caller is
// told.
bool jProject::DrawSeance(jObject_Seance* seance, int layer, jObject_MyPlayer* me) {
    if (!Live(seance) || g_nTheme == 101 || !me) return false;
    const RECT view = ViewOf(*this);
    if (!seance->IsInView(view)) return false;
    jObject_Player* owner = FindPlayerOf(seance);
    if (OnDuelField() && OwnerIndex(owner) != g_MyStage.m_anDuelMatchIndex[1]) return false;
    // In the league arena a Seance needs an owner on the local player's team; one without a known
    // owner is left out.
    if (InLeagueArena(g_nTheme, g_nStage) && (!owner || owner->m_nTeamId != me->m_nTeamId)) return false;
    if (me->m_bHideOthers && (!owner || !owner->m_byMarked)) return true;
    if (HiddenByWatch(owner) || seance->m_byLayer != layer) return true;
    DrawSeanceBody(*seance, view, false);
    return true;
}

void jProject::DrawMyKind3Pet(jObject_PET* pet, int layer) {
    if (!Live(pet) || pet->m_byLayer != layer || g_nTheme == 101) return;
    if (IsLeagueArenaMap(g_nTheme, g_nStage) || IsLeagueArenaMap2(g_nTheme, g_nStage)) return;
    const RECT view = ViewOf(*this);
    if (!pet->IsInView(view)) return;
    // A ridden pet is not drawn here, but its name still can be. In DrawKind3Pet a rider ends the
    // call before both.
    if (!pet->m_pRider) pet->Draw(view, pet->m_dwColor);
    if (PetNameShown(*pet) && !g_bHideNames && pet->m_szName.c_str() != std::u16string_view(u" "))
        DrawPetName(*pet, view);
}

bool jProject::DrawKind3Pet(jObject_PET* pet, int layer, jObject_MyPlayer* me) {
    if (!Live(pet) || pet->m_byLayer != layer || g_nTheme == 101 || !me) return false;
    jObject_Player* owner = dynamic_cast<jObject_Player*>(pet->m_pOwner);
    if ((owner && owner->m_byHidden) || InLeagueArena(g_nTheme, g_nStage)) return false;
    if (OnDuelField() && OwnerIndex(owner) != g_MyStage.m_anDuelMatchIndex[1]) return false;
    if (me->m_bHideOthers) {
        if (!owner || !owner->m_byMarked) return true;
    } else if (owner && owner->m_byHidden) {
        return false;
    }
    const RECT view = ViewOf(*this);
    if (!pet->IsInView(view)) return false;
    if (pet->m_pRider) return true;
    const int countdown = pet->GetCountdown();
    // Below 1 the pet is drawn every time; from 1 up only on even counts, so it shows at 4 and 2
    // and drops out at 3 and 1. The name is outside the test and does not blink.
    if (countdown < 1 || countdown % 2 == 0) pet->Draw(view, pet->m_dwColor);
    if (PetNameShown(*pet)) DrawPetName(*pet, view);
    return true;
}

namespace {

// A part of a shadow (its effect first) in its own alpha in all four bytes.
void DrawShadowPart(AttachedPart* part, const RECT& view, bool blinking) {
    if (!part) return;
    const uint32_t a = static_cast<uint32_t>(part->m_fAlpha) & 0xFF;
    // Multiplying by 0x01010101 copies the alpha into all four bytes: 128 gives 0x80808080. While
    // blinking the draw is opaque white, and the alpha is kept in m_dwColor with white, as
    // 0x80FFFFFF, for the part and its effect alike.
    const uint32_t colour = blinking ? kWhiteShops : a * 0x01010101u;
    if (blinking) {
        const uint32_t member = a << 24 | 0xFFFFFF;
        if (part->m_pEffect) part->m_pEffect->m_dwColor = member;
        part->m_dwColor = member;
    }
    if (part->m_pEffect) part->m_pEffect->Draw(view, colour);
    part->Draw(view, colour);
}

}  // namespace

// The four colour arguments are ignored: the shadow is drawn in white with its own alpha, and the
// parts in theirs.
void jProject::DrawPlayerShadow(jObject_PlayerShadow* shadow, int layer, uint8_t, uint8_t, uint8_t, uint8_t) {
    if (!Live(shadow) || shadow->m_byLayer != layer) return;
    const RECT view = ViewOf(*this);
    if (!shadow->IsInView(view) || HiddenByWatch(FindPlayerOf(shadow))) return;
    if (g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2) && g_MyStage.m_bTheme99Event) return;
    // Both duel indices are accepted here, where DrawSeance and DrawKind3Pet accept only the
    // second.
    if (OnDuelField() && shadow->m_nServerId != g_MyStage.m_anDuelMatchIndex[0] && shadow->m_nServerId != g_MyStage.m_anDuelMatchIndex[1])
        return;
    const int a = static_cast<int>(std::lround(shadow->m_fAlpha));
    if (shadow->m_chStealthCount > 0) return;
    const jMotionInstance* layers[] = {&shadow->m_AvatarDress,  &shadow->m_AvatarDress2, &shadow->m_AvatarEye,
                                       &shadow->m_AvatarFace,   &shadow->m_AvatarFace2,  &shadow->m_AvatarHair,
                                       &shadow->m_AvatarMantle, &shadow->m_AvatarWeapon, &shadow->m_AvatarHairAccessory,
                                       &shadow->m_AvatarWeaponAcc};
    // With no avatar layer shown the call ends here, so parts, held object and companion are not
    // drawn on their own.
    if (std::none_of(std::begin(layers), std::end(layers), [](const jMotionInstance* l) { return l->m_bShown != 0; }))
        return;
    const uint32_t body = Argb(static_cast<uint32_t>(a), 255, 255, 255);
    const int countdown = shadow->GetCountdown();
    const bool blinking = countdown >= 1;
    const auto parts = [&] {
        for (AttachedPart* part : shadow->m_Parts) DrawShadowPart(part, view, blinking);
    };
    if (shadow->m_bPartsFirst) parts();
    // Only the body skips odd counts; the parts are drawn on all of them, before or after the body
    // by m_bPartsFirst, and turn white instead.
    if (!blinking || countdown % 2 == 0) {
        if (a < 255)
            shadow->DrawTranslucent(view, body, 0);
        else
            shadow->DrawCharacter(view, body, 1.0f, 0);
    }
    if (!shadow->m_bPartsFirst) parts();
    DrawHeld(shadow->m_pTimedEffect, view, shadow->GetDirection(), body);
    if (shadow->m_apCompanion[0]) shadow->m_apCompanion[0]->Draw(view, body);
    if (g_pFontManager) g_pFontManager->Flush();
}

namespace {

// The frame of an ornament kind, or -1 for a kind outside 1-40.
int OrnamentFrame(int kind, int boardSet) {
    // Two cycles, of 130 and 20 counts, drive the animated kinds. Kind 11 rests on frame 10 for
    // counts 0 to 119, then runs through 11, 12, 13 and 12 in the last ten.
    const int c130 = g_nFrameCount % 130, c20 = g_nFrameCount % 20;
    const bool alt20 = c20 > 9;
    const bool widest = boardSet == 3;
    if (kind >= 1 && kind <= 10) return kind - 1;
    if (kind == 11) {
        if (c130 >= 120 && c130 <= 121) return 11;
        if (c130 >= 122 && c130 <= 123) return 12;
        if (c130 >= 124 && c130 <= 127) return 13;
        if (c130 >= 128) return 12;
        return 10;
    }
    if (kind >= 12 && kind <= 17) return kind + 2;
    if (kind == 18) return c130 > 119 ? 21 : 20;
    if (kind >= 19 && kind <= 29) return kind + 3;
    if (kind == 30) return alt20 ? 34 : 33;
    if (kind == 31 || kind == 32) return kind + 4;
    // Five kinds own two frames each, swapped every 10 counts: kind 35 gives 37 + 2 * 2 = 41, then
    // 42.
    if (kind >= 33 && kind <= 37) return 37 + 2 * (kind - 33) + (alt20 ? 1 : 0);
    // Board set 3 takes other frames for the last three kinds, and there kinds 39 and 40 share
    // frame 39.
    if (kind == 38) return widest ? 37 : 47;
    if (kind == 39) return widest ? 39 : 49;
    if (kind == 40) return widest ? 39 : 48;
    return -1;
}

struct OrnamentOffset {
    int dx, dy;
};
// By name width class: narrow (below 67), middle (67-90), widest (91 and more). Kind 7 sits a
// little higher; every other kind keeps the first kind's place on its board.
constexpr OrnamentOffset kOrnamentOffsets[2][3] = {
    {{5, 7}, {6, 11}, {4, 11}},
    {{0, 5}, {0, 9}, {-1, 9}},
};

}  // namespace

void jProject::DrawNameBoardOrnament(int kind, int nameWidth, int boardSet, int x, int y, int xOffset) {
    if (boardSet < 0 || boardSet > 3) return;
    jSprite* sprite = g_apNameBoardSprite[boardSet];
    const int frame = OrnamentFrame(kind, boardSet);
    // A kind outside 1 to 40, or a frame the board's sprite lacks, draws nothing; the -1 has to be
    // caught before Draw.
    if (!sprite || frame < 0 || frame >= sprite->GetFrameCount()) return;
    // The width class comes from the name width alone, not from boardSet. Kind 7 with a name 80
    // wide is in class 1 and lands at x + xOffset, y + 9; another kind lands 6 further right and 2
    // lower.
    const int cls = nameWidth < 67 ? 0 : nameWidth < 91 ? 1 : 2;
    const OrnamentOffset& o = kOrnamentOffsets[kind == 7 ? 1 : 0][cls];
    sprite->Draw(frame, x + xOffset + o.dx, y + o.dy);
}
