// The world's drawing of one layer: every pool in its fixed order of passes, the character
// lineup's tint, the event figures, the floating number and the items.
#include <cstdint>
#include <string_view>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/jFontManager.h"
#include "objects/WorldObjects.h"
#include "platform/GfxDevice.h"
#include "scenes/CMyChapter.h"
#include "scenes/MyCharSelect.h"
#include "scenes/MyCharSelectShared.h"
#include "stage/MyStage.h"
#include "world/PlayerOwnerIndex.h"
#include "world/RenderRules.h"
#include "world/SeanceEffectRepeats.h"
#include "world/WorldDraw.h"
#include "world/jMap.h"
#include "world/jProject.h"

using namespace worldrender;

namespace worldrender {

// A missing frame and a frame without an image both answer false, so a pass can drop the object
// before it works out any colour.
bool HasImage(jObject& o) {
    jSpriteFrame* f = o.GetFrameSprite();
    return f && f->m_pImage;
}

// Decides between a grey and an alpha colour in the passes below. An object without an image
// answers false and so falls on the alpha side.
bool IsFormat1(jObject& o) {
    jSpriteFrame* f = o.GetFrameSprite();
    return f && f->m_pImage && f->m_pImage->m_nFormat == 1;
}

// The colour stays on the object after the call, so a later Draw that passes m_dwColor uses it
// again. The argument to Draw is separate because the two can differ: attached format 1 sprites
// store a grey and pass white.
void StoreAndDraw(jObject& o, const RECT& view, uint32_t colour, uint32_t arg) {
    o.m_dwColor = colour;
    o.Draw(view, arg);
}

}  // namespace worldrender

namespace {

constexpr uint32_t kWhiteRender = 0xFFFFFFFF;

bool Qualifies(const jObject& o, int layer) { return o.m_bActive && o.m_byLayer == layer; }
// Both ends count as inside, so 9210051 and 9210054 are front mounts themselves.
bool InRangeRender(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Mounted pets of these kinds are drawn again in front of the players.
bool IsFrontMount(int32_t kind) { return InRangeRender(kind, 9210051, 9210054) || InRangeRender(kind, 9210071, 9210076); }
bool IsBehindMount(int32_t kind) { return InRangeRender(kind, 9210131, 9210136); }

// Figure k (0-2) of the event scene at its fixed point in screen space.
void DrawEventFigure(int k) {
    // The index is not checked here, so k must stay within 0 to 2. An empty or hidden figure is
    // skipped.
    jObject* f = g_MyStage.m_apEventFigure[k];
    if (!f || !f->m_bShow) return;
    // The position is written again before each draw, and g_rcScreenView replaces the map's view,
    // so the figure does not move when the map scrolls.
    f->SetPos(867.0, 312.0);
    f->Draw(g_rcScreenView, kWhiteRender);
}

// Any shown figure brings up the backdrop, figure 2 included, although that one is drawn only in
// pass 22, after the local player.
void DrawEventFigures() {
    const auto& s = g_MyStage;
    bool any = false;
    for (jObject* f : s.m_apEventFigure) any = any || (f && f->m_bShow);
    if (any && s.m_pEventFigureBack) s.m_pEventFigureBack->DrawCenter(0, 780, 205);
    DrawEventFigure(0);
    DrawEventFigure(1);
}

// Frames 0 to 9 are the digits, 10 and 11 the signs. The sprite itself is not tested here, so the
// caller must have done that.
void DrawGlyph(int frame, float x, float y, uint32_t colour) {
    jSpriteFrame* f = g_sprFloatDigits->GetFrame(frame);
    if (f) f->DrawCenterEx(static_cast<int>(x), static_cast<int>(y), 1, 1.0f, 0.0f, colour, 0, 0);
}

// Every call raises the number by 0.6, even when the sprite is missing, so its speed follows the
// number of Render calls, not elapsed time. The life is only read here; its countdown has to
// happen elsewhere.
void DrawFloatingNumber(const RECT& view) {
    FloatingNumber& n = g_FloatingNumber;
    if (n.nLife <= 0 || n.nValue == 0) return;
    n.y -= 0.6f;
    if (!g_sprFloatDigits) return;
    const float sx = n.x - static_cast<float>(view.left), sy = n.y - static_cast<float>(view.top);
    int digits[20];
    int count = 0;
    // The magnitude in 64 bits: the most negative value has no positive int.
    int64_t v = n.nValue < 0 ? -static_cast<int64_t>(n.nValue) : n.nValue;
    // The digits come out lowest first, 305 as 5, 0, 3, which is why the drawing loop walks the
    // array backwards.
    do {
        digits[count++] = static_cast<int>(v % 10);
        v /= 10;
    } while (v != 0 && count < 20);
    // One 8 pixel cell for each digit and one for the sign, centred on sx. For 305 the width is
    // 32, the sign lands at sx - 13 and the digits at sx - 5, sx + 3 and sx + 11.
    const float width = static_cast<float>(count + 1) * 8.0f;
    float pen = sx - width * 0.5f;
    // The fade covers the last 29 steps of life: 29 gives alpha 246, 1 gives 8. From 30 on the
    // product would reach 255, so plain white takes over.
    const uint32_t colour = n.nLife < 30 ? AlphaColour(static_cast<uint32_t>(static_cast<int>(n.nLife * 8.5f)) & 0xFF)
                                         : kWhiteRender;
    // The digits hold only the magnitude, so the sign needs its own glyph. The two sign frames sit
    // at different heights, hence the separate y offsets.
    if (n.nValue < 0)
        DrawGlyph(11, pen + 3.0f, sy + 1.0f, colour);
    else
        DrawGlyph(10, pen + 3.0f, sy + 3.0f, colour);
    for (int i = count - 1; i >= 0; --i) {
        pen += 8.0f;
        DrawGlyph(digits[i], pen + 3.0f, sy, colour);
    }
}

bool IsSealItem(int32_t kind) { return kind == 8990078 || kind == 8990079 || kind == 8990081; }

}  // namespace

// Finds the player by name among the three slots of the current page and turns that slot's stored
// light into a grey tint. The outputs are reset to white first because Render passes the same
// variables for each player; otherwise one player's tint would carry over to the next.
void jProject::RenderLineupTint(jObject_Player& player, int& red, int& green, int& blue) {
    MyCharSelect& cs = g_MyCharSelect;
    red = green = blue = 255;
    if (!cs.m_bLineupShown) return;
    const int page = cs.m_nCharPage;
    // One screen rectangle for each place on a page, picked by i % 3.
    static constexpr RECT kSpots[3] = {{250, 400, 400, 550}, {450, 400, 600, 550}, {650, 400, 800, 550}};
    // Pages count from 1: page 2 covers slots 3 to 5, and page 0 gives only negative slots, which
    // are all skipped.
    for (int i = 3 * page - 3; i <= 3 * page - 1; ++i) {
        // The page comes from the character select: slots outside the 13 lineup entries are skipped.
        if (i < 0 || i >= CharSelectLineup::kLineupSlots) continue;
        const auto& slot = cs.m_aCharSlots[i];
        if (!slot.bUsed || !cs.m_bLineupHover || (slot.byFlag && slot.nValue <= 0)) continue;
        // The buffer is zeroed and one byte longer than the copy limit, so the name is terminated
        // even when all 64 bytes are in use.
        char name[65] = {};
        for (int k = 0; k < 64 && slot.szName[k]; ++k) name[k] = slot.szName[k];
        char16_t wide[65];
        AnsiToWide(wide, name, g_nCodePage, 65);
        // A match does not end the loop, so a later slot on the page with the same name would
        // replace the tint.
        if (std::u16string_view(wide) != std::u16string_view(player.m_szName.c_str())) continue;
        float& light = m_afLineupLight[i];
        // The selected slot is held at full light, so once deselected it starts from 255 instead
        // of jumping to an old value.
        if (i == cs.m_nSelectedSlot) {
            light = 255.0f;
            red = green = blue = 255;
            continue;
        }
        const RECT& r = kSpots[i % 3];
        const int mx = charsel::MouseX(), my = charsel::MouseY();
        // The left and top edges are outside and the right and bottom ones inside: x = 250 misses
        // the first spot, x = 400 hits it.
        if (mx > r.left && mx <= r.right && my > r.top && my <= r.bottom) {
            // Light rises only after the pointer has been off the slot once, which sets it to 80
            // and marks it seen. The 254 limit stops it at 255.5 at most; at 256 the mask below
            // would turn full light into black. Going down, it stops at the first value under 80.
            if (m_anLineupSeen[i] == 1 && light <= 254.0f) light += 1.5f;
        } else if (m_anLineupSeen[i] == 0) {
            light = 80.0f;
            m_anLineupSeen[i] = 1;
        } else if (light >= 80.0f) {
            light -= 1.5f;
        }
        red = green = blue = static_cast<int>(light) & 0xFF;
    }
}

// The numbers on the passes give the drawing order. With bOnlyMyPlayer set, the passes over the
// shared pools are left out, while the event figures, the local player with its pets, shadow and
// Seance, and the floating number remain.
void jProject::Render(int nLayer, int nAlpha, int nRed, int nGreen, int nBlue, jObject_MyPlayer* pMyPlayer,
                      bool bOnlyMyPlayer) {
    if (!m_pMap) return;
    const RECT view = m_pMap->GetViewRect();
    const bool world = !bOnlyMyPlayer;
    const uint32_t tint = worlddraw::Argb(nAlpha, nRed, nGreen, nBlue);
    const int32_t myId = pMyPlayer ? pMyPlayer->m_nServerId : -1;
    const bool eventScene = g_MyStage.m_bEventScene != 0;

    worlddraw::SelectFont(worlddraw::kNormalFont);  // 1
    if (world) {
        // Must come before passes 10d and 17, which draw from the list built here. When this step
        // is skipped, pass 17 leaves the effects out too, so an old list is not used.
        CollectSeanceEffects(nLayer);
        RenderTimerEffects(nLayer, view);  // 2
        for (jObject_Other& o : m_Others)  // 3: they show their own colour
            if (Qualifies(o, nLayer) && o.IsInView(view)) o.Draw(view, tint);
        for (jObject_Object& o : m_ObjectPool6) {  // 4
            if (!Qualifies(o, nLayer) || !o.IsInView(view)) continue;
            // Format 1 objects get a fresh grey from their opacity on each call; the others keep
            // whatever colour they already carry.
            if (IsFormat1(o)) {
                const uint32_t c = GreyColour(AlphaOf(o.m_fAlpha));
                StoreAndDraw(o, view, c, c);
            } else {
                o.Draw(view, o.m_dwColor);
            }
        }
        RenderMonsters(nLayer, view, pMyPlayer);  // 5
    }
    if (eventScene) DrawEventFigures();  // 6
    // Filled in pass 10a and read in pass 12. It has room for every slot but 0, which belongs to
    // the local player and is handled in passes 15 and 21.
    jObject_PET* front[kPets - 1];
    int fronts = 0;
    if (world) {
        // NPCs are split by key: those with key 0 are drawn before the players, the rest after
        // them in pass 13. Pass 14 does the same for the equipment NPCs.
        for (jObject_NPC& n : m_NPCs)  // 7
            if (n.m_nNpcKey == 0) DrawNPC(&n, nLayer, nAlpha, nRed, nGreen, nBlue);
        for (jObject_EquipNPC& n : m_EquipNPCs)  // 8
            if (n.m_nNpcKey == 0) DrawEquipNPC(&n, nLayer, nAlpha, nRed, nGreen, nBlue);
        for (jObject_SHOPNPC& s : m_ShopNPCs) DrawShop(&s, nLayer, nAlpha, nRed, nGreen, nBlue);  // 9
        for (int i = 1; i < kPets; ++i) {  // 10a: every slot, the callee tests activity
            jObject_PET* pet = m_Pets.Get(i);
            if (pet->m_bCarry.Get() && IsFrontMount(pet->m_nKind) && fronts < kPets - 1) front[fronts++] = pet;
            DrawPetPlate(pet, nLayer, pMyPlayer);
        }
        {
            // The shadows and Seances look up their owners among the players, which these passes
            // leave as they are.
            const PlayerOwnerIndex owners(*this);
            for (int i = 1; i < kShadows; ++i)  // 10b
                DrawPlayerShadow(m_Shadows.Get(i), nLayer, nAlpha, nRed, nGreen, nBlue);
            if (g_pFontManager) g_pFontManager->Flush();  // 10c
            {
                // The same Seance effects are drawn after each other player's Seance: kept
                // together, the device leaves out those that a later drawing of them covers
                // exactly as it was.
                const plat::gfx::KeptDraws kept(g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr);
                SeanceEffectRepeats repeats(g_pD3DDevice, view);
                for (int i = 1; i < kSeances; ++i) {  // 10d
                    jObject_Seance* s = m_Seances.Get(i);
                    // A Seance that reports nothing drawn brings no effects. The local player's
                    // own are left for pass 17.
                    if (!DrawSeance(s, nLayer, pMyPlayer)) continue;
                    const jObject_Player* owner = FindPlayerOf(s);
                    if (owner && owner->m_nServerId != myId) repeats.Run([this] { RenderSeanceEffects(); });
                }
            }
        }
        const bool lineup = g_MyCharSelect.m_nViewMode == 4;
        // While the lineup fade is under way no player is drawn, yet the tint step still runs in
        // mode 4, so the stored lights keep moving.
        const bool held = g_nScene.load() != 5 &&
                          (g_MyCharSelect.m_nViewMode == 4 || g_MyCharSelect.m_nViewMode == 1) &&
                          g_MyCharSelect.m_bLineupShown && g_MyCharSelect.m_fLineupFade != 255.0f;
        for (jObject_Player& p : m_Players) {  // 11
            if (lineup) RenderLineupTint(p, nRed, nGreen, nBlue);
            if (!held) DrawPlayer(&p, nLayer, nAlpha, static_cast<uint8_t>(nRed), static_cast<uint8_t>(nGreen),
                                  static_cast<uint8_t>(nBlue));
        }
    }
    for (int i = 0; i < fronts; ++i) DrawPetPlate(front[i], nLayer, pMyPlayer);  // 12
    if (world) {
        for (jObject_NPC& n : m_NPCs)  // 13
            if (n.m_nNpcKey != 0) DrawNPC(&n, nLayer, nAlpha, nRed, nGreen, nBlue);
        for (jObject_EquipNPC& n : m_EquipNPCs)  // 14
            if (n.m_nNpcKey != 0) DrawEquipNPC(&n, nLayer, nAlpha, nRed, nGreen, nBlue);
    }
    jObject_PET* myPet = m_Pets.Get(0);
    const bool petMounted = myPet->m_bCarry.Get();
    const int petStyle = myPet->m_cMoveClass;
    // The pet's three drawing places exclude each other. Not mounted or style 1 draws here, style
    // 2 with a behind kind draws in 15b, and any other style 2 mount waits for pass 21, in front
    // of the player. A mounted pet of another style is not drawn by any of them.
    if (g_nTeamMatchState < 2 && (!petMounted || petStyle == 1)) DrawMyPetPlate(nLayer);  // 15a
    if (petMounted && petStyle == 2 && IsBehindMount(myPet->m_nKind)) DrawMyPetPlate(nLayer);  // 15b
    if (g_nTeamMatchState < 2)  // 16
        DrawPlayerShadow(m_Shadows.Get(0), nLayer, nAlpha, nRed, nGreen, nBlue);
    if (!eventScene && g_nTeamMatchState < 2) {  // 17
        jObject_Seance* mine = m_Seances.Get(0);
        DrawMySeance(mine, nLayer);
        // The effects follow only when slot 0 is active and its id is the local player's.
        if (pMyPlayer && mine->m_bActive && mine->m_nServerId == myId && !bOnlyMyPlayer) RenderSeanceEffects();
    }
    if (pMyPlayer && pMyPlayer->m_bActive) {
        RenderMyPlayer(nLayer, view, *pMyPlayer);  // 18
        // What the local player says floats over it as the others' lines do over them.
        if (nLayer == 1 && pMyPlayer->m_nBalloonTicks > 0) DrawMyPlayerBalloon(pMyPlayer, 255, 10, 11, 37);
    }
    if (world) {  // 19
        for (int i = 1; i < kPets; ++i) DrawKind3Pet(m_Kind3Pets.Get(i), nLayer, pMyPlayer);
        if (g_pFontManager) g_pFontManager->Flush();
    }
    jObject_PET* mySecond = m_Kind3Pets.Get(0);  // 20
    if (g_nTeamMatchState < 2 && (!mySecond->m_bCarry.Get() || mySecond->m_cMoveClass == 1))
        DrawMyKind3Pet(mySecond, nLayer);
    if (petMounted && petStyle == 2 && !IsBehindMount(myPet->m_nKind)) DrawMyPetPlate(nLayer);  // 21
    if (eventScene) DrawEventFigure(2);  // 22
    DrawFloatingNumber(view);  // 23
    if (!world) return;
    RenderEffects(nLayer, view);  // 24
    for (jObject_Item& it : m_Items) {  // 25
        if (!Qualifies(it, nLayer) || !it.IsInView(view)) continue;
        // The item is withheld from everyone while either state is 13; a GM with the display on
        // gets a line of text instead.
        if (IsSealItem(it.m_nKind) && (g_MyStage.m_nSealStateA == 13 || g_MyStage.m_nSealStateB == 13)) {
            if (IsGMDisplayOn() && g_pFontManager)
                g_pFontManager->DrawText(10, 110, u"[GM]옥새있습니다. 다만 안보일뿐.", 0x10001, 1.0f, kWhiteRender, 255,
                                         0xFF000000);
            continue;
        }
        const uint32_t c = AlphaColour(AlphaOf(it.m_fAlpha));
        StoreAndDraw(it, view, c, c);
    }
    for (jObject_Instantly_Item& it : m_InstantlyItems) {  // 26
        if (!Qualifies(it, nLayer)) continue;
        // The result is kept instead of skipping at once, since the attached object may be in view
        // while the item is not.
        const bool seen = it.IsInView(view);
        if (seen) {
            const uint32_t c = AlphaColour(AlphaOf(it.m_fAlpha));
            StoreAndDraw(it, view, c, c);
        }
        jObject* a = it.m_pAttached;
        if (!a || !HasImage(*a) || !(seen || a->IsInView(view))) continue;
        const auto* e = dynamic_cast<jObject_Effect*>(a);
        // An attached effect of kind 999990000 fades by its own opacity; everything else follows
        // the item's.
        const float af = a->m_nKind == 999990000 && e ? e->m_fAlpha : it.m_fAlpha;
        const uint32_t alpha = AlphaOf(af);
        if (IsFormat1(*a))
            StoreAndDraw(*a, view, GreyColour(alpha), kWhiteRender);
        else
            StoreAndDraw(*a, view, AlphaColour(alpha), AlphaColour(alpha));
    }
}
