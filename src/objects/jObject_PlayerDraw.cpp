// Another player drawn straight to the screen: the body between its part layers in the fixed
// order of draw passes (behind, body, front), with the under-foot decorations, the attached
// objects' places, charge marks, the weapon slot with its glow, the arrow and the item icon.
#include <algorithm>

#include "core/ScreenSize.h"
#include "core/FrameCounter.h"
#include "core/WorldLeaving.h"
#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "objects/jObject_Effect.h"
#include "objects/PlayerDrawRules.h"
#include "objects/jObject_Player.h"
#include "platform/GfxDevice.h"
#include "stage/MyStage.h"
#include "stage/StagePlayerValues.h"
#include "world/jProject.h"

namespace {

constexpr uint32_t kPlayerDrawWhite = 0xFFFFFFFF;
bool InRangePlayerDraw(int v, int lo, int hi) { return v >= lo && v <= hi; }

plat::gfx::Device* GfxPlayerDraw() { return g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr; }

// Draws frame 0 unscaled and in plain white, and quietly draws nothing when the effect has no
// sprite.
void DrawEffectFrame(int effect, int x, int y) {
    if (jSprite* s = GetEffectSprite(effect)) s->DrawEx(0, x, y, 1, 1.0f, 0.0f, kPlayerDrawWhite, 0.0f, 0.0f);
}

}  // namespace

// Turns a costume effect id into a frame of the arrow sprite. Ids 1160 to 1162 give 14 to 16, and
// the even ids 1166 to 1180 give 17 to 24, so 1180 gives (1180 - 1166) / 2 + 17 = 24. farPoint may
// be null; otherwise it is written on every path.
int ArrowFrameOf(int32_t k, int32_t lastTargetKind, bool* farPoint) {
    if (farPoint) *farPoint = k == 1182;
    if (InRangePlayerDraw(k, 1160, 1162)) return k - 1160 + 14;
    if (InRangePlayerDraw(k, 1166, 1180) && k % 2 == 0) return (k - 1166) / 2 + 17;
    switch (k) {
    case 1182: return 25;
    case 1184: return 26;
    case 1186:
    case 1196: return 27;
    case 1188: return 28;
    case 1190: return 29;
    case 1192: return 30;
    case 1194: return 31;
    case 1198: return 32;
    case 1200: return 33;
    case 10001: return 34;
    case 10213: return 141;
    case 10215: return 140;
    default: break;
    }
    // Odd ids run from 10003, frame 35, to 10327, frame 197. The switch has to come first: by this
    // formula 10213 would give 140 and 10215 would give 141, while their cases give the two frames
    // the other way round.
    if (InRangePlayerDraw(k, 10003, 10327) && k % 2 == 1) return (k - 10003) / 2 + 35;
    // Nothing bounds this result: a last target kind of 0 gives -1121. The caller must check the
    // frame before using it, as DrawArrow does.
    return lastTargetKind - 1121;
}

// A plain draw overrides everything else. Special state 3 with kind 6 keeps the ordinary body even
// while m_bMusaForm is set; any other kind in state 3 uses the Musa body without needing that
// flag.
bool jObject_Player::UsesMusaBody(int plain) const {
    if (plain) return false;
    if (m_chSpecialState == 3 && m_chSpecialKind == 6) return false;
    return m_chSpecialState == 3 || m_bMusaForm;
}

// Only weapons with ids 8090011 to 8090020 can be hidden: in action 19 while the fishing state is
// 0, or in action 10 while charging.
bool jObject_Player::WeaponHidden() {
    if (!InRangePlayerDraw(m_AvatarWeapon.m_nItemId, 8090011, 8090020)) return false;
    const int a = GetAction();
    return (a == 19 && m_chFishingState == 0) || (m_bCharging == 1 && a == 10);
}

// The accessory wins here only if it has a frame to show or the weapon id is in the accessory
// ranges. Otherwise the choice falls to the second weapon, then to the first, so the result is
// never null.
jMotionInstance* jObject_Player::WeaponSlotA() {
    if (m_AvatarWeaponAcc.m_bShown && (m_AvatarWeaponAcc.GetSpriteFrame() || IsAccessoryWeapon()))
        return &m_AvatarWeaponAcc;
    if (m_AvatarWeapon2.m_bShown) return &m_AvatarWeapon2;
    return &m_AvatarWeapon;
}

// Unlike WeaponSlotA, being shown is enough for the accessory. With a shown accessory that has no
// frame and an ordinary weapon id, the two methods pick different layers within one draw.
jMotionInstance* jObject_Player::WeaponSlotB() {
    if (m_AvatarWeaponAcc.m_bShown) return &m_AvatarWeaponAcc;
    if (m_AvatarWeapon2.m_bShown) return &m_AvatarWeapon2;
    return &m_AvatarWeapon;
}

bool jObject_Player::IsAccessoryWeapon() {
    // The slot holding this player's id: this one whenever it is in use (ids are unique among the
    // slots in use), so a draw scans the pool only for a preview outside it.
    int32_t item = 0;
    if (m_bActive) {
        item = m_AvatarWeapon.m_nItemId;
    } else if (g_pProject) {
        for (int i = 0; i < kPlayers; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (p && p->m_bActive && p->m_nServerId == m_nServerId) {
                item = p->m_AvatarWeapon.m_nItemId;
                break;
            }
        }
    }
    // If no slot matched, item is still 0, which lies in none of the ranges, so the answer is
    // false.
    return InRangePlayerDraw(item, 8030001, 8049999) || InRangePlayerDraw(item, 18030011, 18039605) || InRangePlayerDraw(item, 18040000, 18049999);
}

// Sets an additive grey on the weapon layers, its level taken from how long the current frame has
// been held. A hold of 3 gives 240 - 72 = 168 for skills 31101 and 31107, and 54 - 18 = 36 for
// 31301. Other skills leave layers and device untouched.
void jObject_Player::BeginWeaponGlow() {
    const int f = GetFrame();
    plat::gfx::Device* dev = GfxPlayerDraw();
    if (!IsWeaponGlowAction(GetAction()) || !dev || f < 0 || f >= kFrameHolds || m_anFrameHold[f] <= 0) return;
    const int v = m_anFrameHold[f];
    int b;
    if (m_nSkillID == 31101 || m_nSkillID == 31107)
        b = 240 - 24 * v;
    else if (m_nSkillID == 31301)
        b = std::max(0, 18 * v - 18);
    else
        return;
    // The one level fills red, green and blue under full alpha, so 168 becomes 0xFFA8A8A8.
    const uint32_t c = static_cast<uint8_t>(b);
    // All three layers are set because the slot methods may hand any of them to DrawWeaponSlot.
    for (jMotionInstance* l : {&m_AvatarWeapon, &m_AvatarWeapon2, &m_AvatarWeaponAcc}) {
        l->m_bAddLight = 1;
        l->m_dwColor = 0xFF000000u | c << 16 | c << 8 | c;
    }
    // This is device state, so it would affect later draws too; EndWeaponGlow has to follow once
    // the weapon is drawn.
    dev->SetColorAdd(true);
}

// Repeats the tests of BeginWeaponGlow so that it undoes just what that method did. Action, frame,
// frame hold and skill must therefore not change between the two calls. The layer colours are not
// restored here.
void jObject_Player::EndWeaponGlow() {
    const int f = GetFrame();
    plat::gfx::Device* dev = GfxPlayerDraw();
    if (!IsWeaponGlowAction(GetAction()) || !dev || f < 0 || f >= kFrameHolds || m_anFrameHold[f] <= 0) return;
    if (m_nSkillID != 31101 && m_nSkillID != 31107 && m_nSkillID != 31301) return;
    for (jMotionInstance* l : {&m_AvatarWeapon, &m_AvatarWeapon2, &m_AvatarWeaponAcc}) l->m_bAddLight = 0;
    dev->SetColorAdd(false);
}

void jObject_Player::DrawWeaponSlot(jMotionInstance* l, const RECT& view, int pass, uint32_t colour, bool glow) {
    if (!glow) {
        l->DrawLayers(&view, pass, colour, 0.0f);
        return;
    }
    // Saved before BeginWeaponGlow, which may overwrite it. Only the layer being drawn gets its
    // colour back; the other two keep the glow colour until they are set again.
    const uint32_t saved = l->m_dwColor;
    BeginWeaponGlow();
    l->DrawLayers(&view, pass, colour, 0.0f);
    l->m_dwColor = saved;
    EndWeaponGlow();
}

// Draws at most one decoration. The second aura comes before the first, and either one suppresses
// the ring, even when the aura's object is missing and nothing is drawn.
void jObject_Player::DrawFootDecoration(const RECT& view, uint32_t colour) {
    jObject* aura = m_chFootAura2 > 0 ? g_apFootDecoration[3] : m_chFootAura > 0 ? g_apFootDecoration[2] : nullptr;
    if (m_chFootAura2 > 0 || m_chFootAura > 0) {
        if (aura) {
            aura->SetPos(GetX(), GetY());
            aura->Draw(view, colour);
        }
        return;
    }
    // A ring value of 0 already counts as a ring, whereas the auras need a value above 0. The
    // alternative ring wins over the ordinary one.
    jObject* ring = m_chFootRingAlt == 1 ? g_apFootDecoration[1] : m_chFootRing >= 0 ? g_apFootDecoration[0] : nullptr;
    jSprite* s = ring ? ring->GetSprite() : nullptr;
    if (!s || s->GetFrameCount() <= 0 || s->m_Frames.empty() || !s->m_Frames[0].m_pImage) return;
    // The draw point frame 0 of the current action would have.
    const int frame = m_nFrame;
    m_nFrame = 0;
    int x = 0, y = 0;
    const bool placed = GetDrawPos(view, &x, &y);
    // Put back before the result is tested, so that the early return cannot leave the player on
    // frame 0.
    m_nFrame = frame;
    if (!placed) return;
    y -= 5;
    const jDib16& img = *s->m_Frames[0].m_pImage;
    // A triangle wave: the pulse climbs to 56 and then falls, 57 giving 55 and 112 giving 0. The
    // width grows by up to 16 pixels with it, 8 at p = 28, while the height stays fixed.
    const int p = m_chFootPulse < 57 ? m_chFootPulse : 112 - m_chFootPulse;
    const int w = img.m_nWidth + static_cast<int>(p / 56.0f * 16.0f);
    const int h = img.m_nHeight;
    if (x + w / 2 < 0 || x - w / 2 > GetScreenWidth() || y + h / 2 < 0 || y - h / 2 > GetScreenHeight()) return;
    s->DrawStretchCenter(0, x, y, w, h, GetDirection(), colour);
}

// Sets the heights of the carried effects from the Musa form and the back effect's kind. Without
// the form a raised kind lifts the summoned effect by 40. With it, a raised kind lifts the back
// effect by 60 and the summoned one by 110; otherwise the summoned one alone goes up 60.
void jObject_Player::PlaceAttachedObjects(bool composite) {
    const double x = GetX(), y = GetY();
    const bool raised = m_pBackEffect && IsRaisedEffectKind(m_pBackEffect->m_nKind);
    double backDy = 0, summonDy = 0;
    if (!m_bMusaForm) {
        summonDy = raised ? -40 : 0;
    } else if (raised) {
        backDy = -60, summonDy = -110;
    } else {
        summonDy = -60;
    }
    if (m_pBackEffect) m_pBackEffect->SetPos(x, y + backDy);
    if (m_pSummonEffect) m_pSummonEffect->SetPos(x, y + summonDy);
    if (m_pTimedEffect) {
        // These kinds stand beside the player on the side it faces, with slightly different
        // offsets for a composite draw. Any other kind sits exactly on the player.
        if (InRangePlayerDraw(m_pTimedEffect->m_nKind, 6000000, 6999999)) {
            const int dir = GetDirection();
            if (composite)
                m_pTimedEffect->SetPos(x + 40 * dir, y - 64);
            else
                m_pTimedEffect->SetPos(x + 43 * dir, y - 62);
        } else {
            m_pTimedEffect->SetPos(x, y);
        }
    }
}

void jObject_Player::DrawArrow(const RECT& view) {
    const int a = GetAction(), f = GetFrame();
    if ((a != 29 && a != 30) || f < 1 || f > 3 || !g_pArrowSprite) return;
    bool far = false;
    const int frame = ArrowFrameOf(g_MyInfoState.GetCostumeAttackEffect(), m_nLastTargetEffectKind, &far);
    jSprite& s = *g_pArrowSprite;
    // The frame may be negative or past the end, so it is checked against both the reported count
    // and the stored frames. Frame 0 needs an image as well, because the draw offsets below are
    // taken from its size.
    if (frame < 0 || frame >= s.GetFrameCount() || static_cast<size_t>(frame) >= s.m_Frames.size() ||
        s.m_Frames.empty() || !s.m_Frames[0].m_pImage)
        return;
    const int dir = GetDirection();
    const int x = static_cast<int>(GetX() - view.left + (far ? 35 : 20) * dir);
    const int y = static_cast<int>(GetY() - view.top - (far ? 40 : 34));
    const jDib16& f0 = *s.m_Frames[0].m_pImage;
    s.DrawCenterEx(frame, x, y, static_cast<int8_t>(dir), 1.0f, 0.0f, kPlayerDrawWhite, f0.m_nWidth / 3.0f, f0.m_nHeight / 3.0f);
}

void jObject_Player::DrawItemIcon(const RECT& view) {
    if (m_nShowItemID <= 0 || m_nShowItemTime <= 0) return;
    jSprite* s = GetItemIconSprite(m_nShowItemID);
    if (!s || s->GetFrameCount() <= 0 || s->m_Frames.empty() || !s->m_Frames[0].m_pImage) return;
    const jDib16& f0 = *s->m_Frames[0].m_pImage;
    const int x = static_cast<int>(GetX() - view.left + 62 * GetDirection());
    // The term never falls below 60. A show time of 200 gives 100, which puts the icon 60 below
    // the player's position; from 120 downwards it stays 20 below.
    const int y = static_cast<int>(GetY() - view.top - 40 + std::max(m_nShowItemTime / 2, 60));
    s->DrawCenterEx(0, x, y, 1, 1.0f, m_fShowItemAngle, kPlayerDrawWhite, f0.m_nWidth / 3.0f, f0.m_nHeight / 3.0f);
}

void jObject_Player::DrawCharacter(const RECT& view, uint32_t colour, float scale, int plain) {
    const double savedX = m_dX.Get(), savedY = m_dY.Get();
    // Puts the position back on every way out, including the early returns, so the shift made
    // below lasts only for this draw.
    struct Restore {
        jObject_Player& p;
        double x, y;
        ~Restore() { p.m_dX.Set(x), p.m_dY.Set(y); }
    } restore{*this, savedX, savedY};
    // Skill 31406 pushes the player back against its facing, by 10 on frame 3 and by 5 on frame 4.
    // This must precede GetDrawPos and the placing of attached objects for them to share the
    // shift.
    if (m_nSkillID == 31406 && GetAction() == 12) {
        const int f = GetFrame();
        if (f == 3) m_dX.Set(savedX - 10.0 * GetDirection());
        if (f == 4) m_dX.Set(savedX - 5.0 * GetDirection());
    }
    m_fScale = scale;
    int dx = 0, dy = 0;
    jSpriteFrame* body = GetFrameSprite();
    if (!GetDrawPos(view, &dx, &dy) || !body || !body->m_pImage) return;
    // Culls by the scaled half size: an image 100 wide at scale 1 is skipped once dx is -50 or
    // less. A turned body can reach outside that box, so it skips this test.
    if (GetAngle() == 0.0f) {
        const float hw = body->m_pImage->m_nWidth * scale / 2.0f, hh = body->m_pImage->m_nHeight * scale / 2.0f;
        if (dx <= -hw || dx >= GetScreenWidth() + hw || dy <= -hh || dy >= GetScreenHeight() + hh) return;
    }

    if (GetAction() == 19) {
        const int s = m_nSkillID;
        if (s == 51101 || s == 51201 || s == 51301 || s == 51401 || s == 51501 || s == 51601)
            DrawEffectFrame(2748, dx - 44, dy - 60);
        else if (s == 52101 || s == 52201 || s == 52301 || s == 52401 || s == 52501 || s == 52601)
            DrawEffectFrame(2749, dx - 44, dy - 60);
        else if (s == 53101 || s == 53201 || s == 53301 || s == 53401 || s == 53501)
            DrawEffectFrame(2755, dx - 44, dy - 60);
        // Separate from the chain above, so marks can add up: skill 23104 matches this line and
        // the next and draws both 2521 and 2525.
        if (s / 10000 == 2 && s % 10 == 4) DrawEffectFrame(2521, dx - 40, dy + 5);
        if (s == 23104 || s == 23204 || s == 23304 || s == 23404 || s == 23504) DrawEffectFrame(2525, dx - 40, dy + 5);
    }
    if (!g_bLeaving && !m_bMusaForm) DrawFootDecoration(view, colour);

    // Also clears any glow colour an earlier draw left on a weapon layer. The costume and the Musa
    // parts are not in this list and get the colour only through DrawLayers.
    for (jMotionInstance* l : {&m_AvatarDress, &m_AvatarDress2, &m_AvatarEye, &m_AvatarFace, &m_AvatarFace2,
                               &m_AvatarHair, &m_AvatarMantle, &m_AvatarSpare, &m_AvatarWeapon, &m_AvatarWeapon2,
                               &m_AvatarHairAccessory, &m_AvatarWeaponAcc})
        l->m_dwColor = colour;
    SyncLayers(true);
    PlaceAttachedObjects(false);

    const bool musa = UsesMusaBody(plain);
    const bool hidden = WeaponHidden();
    // Runs from 1 to 360 with the frame counter and then starts again, giving a spinning mantle
    // item one turn per 360 counts.
    const float spin = IsSpinningItem(m_AvatarMantle.m_nItemId) ? static_cast<float>(g_nFrameCount % 360 + 1) : 0.0f;
    const RECT* v = &view;
    if (musa) {
        // The hidden flag covers the Musa parts alone; in state 3 the costume is still drawn
        // around the body.
        if (!m_bMusaBodyHidden) {
            m_MusaPart[4].DrawLayers(v, -10, colour, 0.0f);
            m_MusaPart[5].DrawLayers(v, -2, colour, 0.0f);
        }
        if (m_chSpecialState == 3) {
            m_AvatarCostume.DrawLayers(v, -6, colour, 0.0f);
            m_AvatarCostume.DrawLayers(v, -2, colour, 0.0f);
        }
    } else {
        m_AvatarMantle.DrawLayers(v, -10, colour, spin);
        m_AvatarFace2.DrawLayers(v, -9, colour, 0.0f);
        m_AvatarHair.DrawLayers(v, -8, colour, 0.0f);
        // The slot is chosen anew for each pass. Behind the body, the -6 pass takes slot A without
        // glow and the -2 pass takes slot B with it.
        if (!hidden) DrawWeaponSlot(WeaponSlotA(), view, -6, colour, false);
        m_AvatarMantle.DrawLayers(v, -4, colour, spin);
        if (!hidden) DrawWeaponSlot(WeaponSlotB(), view, -2, colour, true);
    }

    // Turned about the frame offset, as every object's frame is.
    int ox = 0, oy = 0;
    GetFrameOffset(&ox, &oy);
    const float angle = GetAngle();
    if (angle == 0.0f)
        body->DrawCenterEx(dx, dy, GetDirection(), scale, angle, colour, static_cast<float>(ox), static_cast<float>(oy));
    else
        body->DrawCenterEx(dx - ox, dy - oy, GetDirection(), scale, angle, colour, static_cast<float>(ox),
                           static_cast<float>(oy));
    m_nFrameLayer = 0;

    if (musa) {
        if (!m_bMusaBodyHidden) {
            DrawMusaFrontParts(*this, v, colour);
            m_MusaPart[5].DrawLayers(v, 14, colour, 0.0f);
        }
        if (m_chSpecialState == 3) m_AvatarCostume.DrawLayers(v, 14, colour, 0.0f);
    } else {
        DrawAvatarHeadPasses(*this, v, colour, spin);
        if (!hidden) {
            // This pass takes the first weapon directly rather than a chosen slot, and is the one
            // pass turned by m_fWeaponAngle.
            m_AvatarWeapon.DrawLayers(v, 13, colour, m_fWeaponAngle);
            // Drawn between passes 13 and 14, so the weapon slot can cover the icon. A hidden
            // weapon or a Musa body leaves the icon out as well.
            DrawItemIcon(view);
            DrawWeaponSlot(WeaponSlotA(), view, 14, colour, true);
        }
        // Hair items from 8610000 to 8689999 suppress the hair accessory.
        if (!InRangePlayerDraw(m_AvatarHair.m_nItemId, 8610000, 8689999)) m_AvatarHairAccessory.DrawLayers(v, 15, colour, 0.0f);
        m_AvatarMantle.DrawLayers(v, 16, colour, spin);
    }
    // Comes last, over every layer, and for the Musa body too.
    DrawArrow(view);
}
