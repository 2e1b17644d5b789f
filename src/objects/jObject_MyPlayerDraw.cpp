// The local player's own drawing: the body between its part layers in the fixed order of draw
// passes, the aura under its feet, skill marks, the weapon glow, the item icon and the arrow;
// the composite form that draws it as a whole (translucent, with the afterimage trail), the
// run effect beside it, the trail's bookkeeping and its guild mark.
#include "objects/jObject_MyPlayer.h"

#include <algorithm>
#include <string>

#include "core/ScreenSize.h"
#include "core/FrameCounter.h"
#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "objects/AfterimageTrail.h"
#include "objects/CompositeImage.h"
#include "objects/GuildMarkFile.h"
#include "objects/jObject_Effect.h"
#include "objects/PlayerDrawRules.h"
#include "objects/jObject_Player.h"
#include "platform/GfxDevice.h"
#include "stage/MyStage.h"
#include "stage/StagePlayerValues.h"
#include "tables/TblClasses.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
bool InRangeMyPlayerDraw(int v, int lo, int hi) { return v >= lo && v <= hi; }

// This must list the same skills as the cases in ApplyWeaponGlow. A skill missing here would leave
// the device adding colour after its glow.
bool GlowSkill(int s) { return s == 31101 || s == 31107 || s == 31207 || s == 31301 || s == 31308; }

plat::gfx::Device* Gfx() { return g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr; }

// Callers read m_Frames[0] after this, so the reported count alone is not enough. The frame's
// image pointer still needs its own test.
bool HasFramesMyPlayerDraw(jSprite* s) { return s && s->GetFrameCount() > 0 && !s->m_Frames.empty(); }

void DrawMark(int effect, int x, int y) {
    jSprite* s = GetEffectSprite(effect);
    if (HasFramesMyPlayerDraw(s)) s->DrawEx(0, x, y, 1, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
}

// The skill marks of the channelled pose; the last two rows both match skills 23104-23504.
void DrawSkillMarks(int s, int x, int y) {
    if (s == 51101 || s == 51201 || s == 51301 || s == 51401 || s == 51501 || s == 51601) DrawMark(2748, x - 44, y - 60);
    if (s == 52101 || s == 52201 || s == 52301 || s == 52401 || s == 52501 || s == 52601) DrawMark(2749, x - 44, y - 60);
    if (s == 53101 || s == 53201 || s == 53301 || s == 53401 || s == 53501) DrawMark(2755, x - 44, y - 60);
    // Matches by digits: 21304 / 10000 is 2 and 21304 % 10 is 4, so it gets this mark alone. 23104
    // passes as well and gets the next mark over it at the same place.
    if (s / 10000 == 2 && s % 10 == 4) DrawMark(2521, x - 40, y + 5);
    if (s == 23104 || s == 23204 || s == 23304 || s == 23404 || s == 23504) DrawMark(2525, x - 40, y + 5);
}

bool IsHat(int item) { return InRangeMyPlayerDraw(item, 8610000, 8689999); }

}  // namespace

// --- the aura, the attached objects and the weapon ---------------------------------------------

void jObject_MyPlayer::DrawAura(const RECT& view, uint32_t colour, bool composite) {
    // The Musa form shows neither aura nor ring, in both drawing forms.
    if (m_bMusaForm) return;
    // The C aura outranks B, and both outrank the rings further down.
    jObject* aura = m_cAuraC >= 1 ? g_apFootDecoration[3] : m_cAuraB >= 1 ? g_apFootDecoration[2] : nullptr;
    // The values are tested here, not the pointer: when the chosen decoration object is missing,
    // nothing is drawn and no ring takes its place.
    if (m_cAuraC >= 1 || m_cAuraB >= 1) {
        if (aura) {
            aura->SetPos(GetX(), GetY());
            aura->Draw(view, colour);
        }
        return;
    }
    // The composite form wants the first ring's value above 0, the plain form 0 or more.
    const bool ringA = composite ? m_cAuraA > 0 : m_cAuraA >= 0;
    // D wins over A. With D unset and m_cAuraA at 0, the plain form shows ring 0 and the composite
    // form shows none.
    jObject* ring = m_bAuraD == 1 ? g_apFootDecoration[1] : ringA ? g_apFootDecoration[0] : nullptr;
    jSprite* s = ring ? ring->GetSprite() : nullptr;
    if (!HasFramesMyPlayerDraw(s) || !s->m_Frames[0].m_pImage) return;
    // The position is taken as for frame 0, whatever frame the animation is on. The frame is put
    // back before the early return, so a failed placement cannot leave the animation reset.
    const int frame = m_nFrame;
    m_nFrame = 0;
    int x = 0, y = 0;
    const bool placed = GetDrawPos(view, &x, &y);
    m_nFrame = frame;
    if (!placed) return;
    y -= 5;
    const jDib16& img = *s->m_Frames[0].m_pImage;
    // The pulse is an integer quotient: 0 over most of the cycle, 16 at its peak.
    const int t = m_chFootPulse;
    // The division comes before the multiplication, so t 56 gives 16 while 55 and 57 both give 0.
    // Swapping the two would turn the single beat into a gradual swell.
    const int pulse = (t < 57 ? t : 112 - t) / 56 * 16;
    // Clearing the lowest bit makes both sizes even, 75 becoming 74, so the halves in the test
    // below are exact.
    const int w = pulse + (img.m_nWidth & ~1), h = img.m_nHeight & ~1;
    // Only the composite form tests the screen edges here; the plain form has already culled by
    // the body before it asks for the aura.
    if (composite && (x + w / 2 < 0 || x - w / 2 > GetScreenWidth() || y + h / 2 < 0 || y - h / 2 > GetScreenHeight()))
        return;
    s->DrawStretchCenter(0, x, y, w, h, GetDirection(), colour);
}

namespace {

// The attached effects' places: the back slot at the player, the summon slot raised over it
// (more in the Musa form), the timed object at the player or, for its carried kinds, ahead.
void PlaceAttached(jObject_MyPlayer& p) {
    const double x = p.GetX(), y = p.GetY();
    const bool raised = p.m_pBackEffect && IsRaisedEffectKind(p.m_pBackEffect->m_nKind);
    // frontDy moves m_pBackEffect and backDy moves m_pSummonEffect. Both depend on the back
    // effect's kind alone: with a raised kind the summon effect sits 40 up, or 110 up in the Musa
    // form, where the back effect itself goes 60 up.
    double frontDy = 0, backDy = raised ? -40 : 0;
    if (p.m_bMusaForm) {
        frontDy = raised ? -60 : 0;
        backDy = raised ? -110 : -60;
    }
    if (p.m_pBackEffect) p.m_pBackEffect->SetPos(x, y + frontDy);
    if (p.m_pSummonEffect) p.m_pSummonEffect->SetPos(x, y + backDy);
    if (jObject* o = p.m_pTimedEffect) {
        // These kinds go 43 ahead of the player and 62 above: at x 500 facing -1 that is 457.
        if (InRangeMyPlayerDraw(o->m_nKind, 6000000, 6999999))
            o->SetPos(x + 43 * p.GetDirection(), y - 62);
        else
            o->SetPos(x, y);
    }
}

// Draw and DrawComposite both ask this, so the two forms agree on which set of layers replaces the
// ordinary ones. A hidden Musa body counts only together with g_bAltLook.
bool UsesMusaPath(const jObject_MyPlayer& p) {
    return p.m_cSpecialMode == 3 || p.m_bMusaForm || (g_bAltLook && p.m_bMusaBodyHidden);
}

// The special weapons hide in the channelled pose unless it holds, and in the wind-up on a pet.
bool WeaponsHidden(jObject_MyPlayer& p) {
    if (jObject_MyPlayer::IsRegularWeaponItem(p.m_AvatarWeapon.m_nItemId)) return false;
    const int a = p.GetAction();
    return (a == 19 && p.m_cPoseHold == 0) || (a == 10 && p.m_bRiding);
}

// The group of passes -6 and 14: the weapon accessory when it shows something (or, drawn
// straight, when a charge weapon is worn), else the weapon.
jMotionInstance& WeaponGroupA(jObject_MyPlayer& p, bool chargeRule) {
    jMotionInstance& acc = p.m_AvatarWeaponAcc;
    // A shown accessory without a current sprite frame gives way to the weapon, except under
    // chargeRule with a charge weapon worn. Draw passes true and DrawComposite false, so the two
    // may pick different layers. The result refers to the player's own member, so colour changes
    // made through it stay on the layer.
    if (acc.m_bShown && (acc.GetSpriteFrame() || (chargeRule && IsChargeWeaponEquipped()))) return acc;
    return p.m_AvatarWeapon;
}

// Only the shown flag counts here, unlike in WeaponGroupA: a shown accessory without a sprite
// frame can be picked for pass -2 while the weapon is picked for -6 and 14.
jMotionInstance& WeaponGroupB(jObject_MyPlayer& p) {
    return p.m_AvatarWeaponAcc.m_bShown ? p.m_AvatarWeaponAcc : p.m_AvatarWeapon;
}

// The angle moves by 1 with each frame: count 0 gives 1, 359 gives 360 and 360 starts again at 1.
// Other mantles stay at 0.
float SpinAngle(const jObject_MyPlayer& p) {
    return IsSpinningItem(p.m_AvatarMantle.m_nItemId) ? static_cast<float>(g_nFrameCount % 360 + 1) : 0.0f;
}

}  // namespace

// Turns the hold count of the current frame into a colour, puts it on the three weapon layers and
// switches the device to adding colour. Each call needs EndWeaponGlow after the drawing, and the
// caller must keep the old layer colour itself, since it is overwritten here.
void jObject_MyPlayer::ApplyWeaponGlow() {
    const int f = GetFrame();
    plat::gfx::Device* dev = Gfx();
    if (!IsWeaponGlowAction(GetAction()) || !dev || f < 0 || f >= kFrameHolds || m_anFrameHold[f] < 1) return;
    const int g = m_anFrameHold[f];
    uint32_t c;
    switch (m_nSkillID) {
    case 31101:
    case 31107: {
        // A grey that fades by 18 per hold step: 234 at step 1, 0 at step 14.
        const uint32_t v = static_cast<uint8_t>((14 - g) * 18);
        c = 0xFF000000u | v << 16 | v << 8 | v;
        break;
    }
    case 31207: {
        // A reddish fade, with green and blue at half of red. Step 4 gives 180 and 90, so the
        // colour is 0xFFB45A5A; from step 14 on it stays black.
        const int v = std::max(0, (14 - g) * 18);
        const uint32_t r = static_cast<uint8_t>(v), gb = static_cast<uint8_t>(static_cast<int>(v * 0.5));
        c = 0xFF000000u | r << 16 | gb << 8 | gb;
        break;
    }
    case 31301:
    case 31308: {
        // This one brightens instead, from 0 at hold step 1 to 252 at step 15.
        const uint32_t v = static_cast<uint8_t>(std::max(0, (g - 1) * 18));
        c = 0xFF000000u | v << 16 | v << 8 | v;
        break;
    }
    // Leaving here keeps the layers and the device untouched, which is why the end call has to
    // check the skill too.
    default: return;
    }
    // All three layers are marked, because this method does not know which of them the weapon
    // group picked.
    for (jMotionInstance* l : {&m_AvatarWeapon, &m_AvatarWeaponAcc, &m_AvatarWeapon2}) {
        l->m_dwColor = c;
        l->m_bAddLight = 1;
    }
    dev->SetColorAdd(true);
}

// Repeats the tests of ApplyWeaponGlow so that it undoes only what was begun. That holds as long
// as action, frame, hold count and skill do not change between the two calls. It clears the flags
// but not the colours.
void jObject_MyPlayer::EndWeaponGlow() {
    const int f = GetFrame();
    plat::gfx::Device* dev = Gfx();
    if (!IsWeaponGlowAction(GetAction()) || !dev || f < 0 || f >= kFrameHolds || m_anFrameHold[f] < 1) return;
    if (!GlowSkill(m_nSkillID)) return;
    for (jMotionInstance* l : {&m_AvatarWeapon, &m_AvatarWeaponAcc, &m_AvatarWeapon2}) l->m_bAddLight = 0;
    dev->SetColorAdd(false);
}

// --- the body in its passes --------------------------------------------------------------------

void jObject_MyPlayer::Draw(const RECT& view, uint32_t colour) {
    const double savedX = m_dX.Get(), savedY = m_dY.Get();
    // The destructor gives the true position back on every way out, including the early returns
    // below, because the shift that follows is written into the real coordinates.
    struct Restore {
        jObject_MyPlayer& p;
        double x, y;
        ~Restore() { p.m_dX.Set(x), p.m_dY.Set(y); }
    } restore{*this, savedX, savedY};
    // This skill draws the player pulled back against its facing. At x 500 facing 1, frame 3 is
    // drawn at 490 and frame 4 at 495; other frames stay at 500.
    if (m_nSkillID == 31406 && GetAction() == 12) {
        if (GetFrame() == 3) m_dX.Set(savedX - 10.0 * GetDirection());
        if (GetFrame() == 4) m_dX.Set(savedX - 5.0 * GetDirection());
    }
    int dx = 0, dy = 0;
    jSpriteFrame* body = GetFrameSprite();
    // Without a place or a body image nothing is drawn, and the attached effects are not moved
    // either.
    if (!GetDrawPos(view, &dx, &dy) || !body || !body->m_pImage) return;
    const float scale = GetScale();
    // The edge test holds only for an upright body, as a turned one can reach past its half width
    // and height. A body 80 wide at scale 1 is skipped once dx is -40 or less.
    if (GetAngle() == 0.0f) {
        const float hw = body->m_pImage->m_nWidth * scale / 2.0f, hh = body->m_pImage->m_nHeight * scale / 2.0f;
        if (dx <= -hw || dx >= GetScreenWidth() + hw || dy <= -hh || dy >= GetScreenHeight() + hh) return;
    }
    // The marks and the aura are drawn first, so they lie under the body and its layers.
    if (GetAction() == 19) DrawSkillMarks(m_nSkillID, dx, dy);
    DrawAura(view, colour, false);
    // The layers have to match the body's current frame before the first pass reads them. Doing it
    // after the edge test spares the work for a player off screen.
    SyncAvatarLayers(true);
    if (m_bMusaForm) SyncMusaParts();
    PlaceAttached(*this);

    const bool musa = UsesMusaPath(*this);
    const bool hidden = WeaponsHidden(*this);
    const float spin = SpinAngle(*this);
    const int8_t dir = GetDirection();
    const RECT* v = &view;
    // The weapon group with the glow around it, its colour given back after.
    const auto glowing = [&](jMotionInstance& l, int pass) {
        // Saved before ApplyWeaponGlow overwrites it; without this the glow colour would stay on
        // the layer in later frames.
        const uint32_t saved = l.m_dwColor;
        ApplyWeaponGlow();
        l.DrawLayers(v, pass, colour, 0.0f);
        l.m_dwColor = saved;
        EndWeaponGlow();
    };
    // Passes run in rising order, and what comes later covers what came before: negative numbers
    // lie behind the body image, positive ones in front. Keep the order when adding a layer.
    if (musa) {
        // A hidden Musa body drops part 4 and the front parts, but part 5 is still drawn, both
        // behind and in front.
        if (!m_bMusaBodyHidden) m_MusaPart[4].DrawLayers(v, -10, colour, 0.0f);
        m_MusaPart[5].DrawLayers(v, -2, colour, 0.0f);
        if (m_cSpecialMode == 3) {
            m_AvatarCostume.DrawLayers(v, -6, colour, 0.0f);
            m_AvatarCostume.DrawLayers(v, -2, colour, 0.0f);
        }
    } else {
        // The mantle appears at -10 and -4 behind the body and again at 16 in front, so one item
        // can wrap around the player.
        m_AvatarMantle.DrawLayers(v, -10, colour, spin);
        m_AvatarFace2.DrawLayers(v, -9, colour, 0.0f);
        m_AvatarHair.DrawLayers(v, -8, colour, 0.0f);
        if (!hidden) WeaponGroupA(*this, true).DrawLayers(v, -6, colour, 0.0f);
        m_AvatarMantle.DrawLayers(v, -4, colour, spin);
        if (!hidden) glowing(WeaponGroupB(*this), -2);
    }

    body->DrawCenterEx(dx, dy, dir, scale, GetAngle(), colour, 0.0f, 0.0f);
    m_nFrameLayer = 0;

    if (musa) {
        if (!m_bMusaBodyHidden) {
            DrawMusaFrontParts(*this, v, colour);
        }
        m_MusaPart[5].DrawLayers(v, 14, colour, 0.0f);
        if (m_cSpecialMode == 3) m_AvatarCostume.DrawLayers(v, 14, colour, 0.0f);
    } else {
        DrawAvatarHeadPasses(*this, v, colour, spin);
        if (!hidden) {
            // The rod angle is multiplied by the facing so that the tilt mirrors with the player.
            m_AvatarWeapon.DrawLayers(v, 13, colour, m_fRodAngle * dir);
            if (m_nIconTime > 0 && m_nIconItem > 0) {
                jSprite* icon = GetItemIconSprite(m_nIconItem);
                if (HasFramesMyPlayerDraw(icon) && icon->m_Frames[0].m_pImage) {
                    const jDib16& f0 = *icon->m_Frames[0].m_pImage;
                    // The icon's height follows the time down to 120 and then rests: t 200 puts it
                    // 60 below the player's y, while 120 and less put it 20 below. At 120 both
                    // branches give 60, so it does not jump.
                    const int t = m_nIconTime;
                    icon->DrawCenterEx(0, static_cast<int>(GetX() - view.left + 62 * dir),
                                       static_cast<int>(GetY() - view.top - 40 + (t > 119 ? t / 2 : 60)), 1, 1.0f,
                                       m_fIconAngle, kWhite, f0.m_nWidth / 3.0f, f0.m_nHeight / 3.0f);
                }
            }
            // Drawn after the icon, so this weapon layer lies over it.
            glowing(WeaponGroupA(*this, true), 14);
        }
        // A hat worn in the hair slot takes the place of the hair accessory, so the accessory is
        // left out.
        if (!IsHat(m_AvatarHair.m_nItemId)) m_AvatarHairAccessory.DrawLayers(v, 15, colour, 0.0f);
        m_AvatarMantle.DrawLayers(v, 16, colour, spin);
    }

    // The bow's arrow on the release frames.
    const int a = GetAction(), f = GetFrame();
    // The first frame's image is required whichever frame is drawn, because its size sets the last
    // two arguments below.
    if ((a == 29 || a == 30) && f >= 1 && f <= 3 && HasFramesMyPlayerDraw(g_pArrowSprite) && g_pArrowSprite->m_Frames[0].m_pImage) {
        bool far = false;
        const int frame = ArrowFrameOf(g_MyInfoState.GetCostumeAttackEffect(), m_nAttackEffectKind, &far);
        jSprite& s = *g_pArrowSprite;
        // The chosen frame may be negative or past the loaded frames, so it is checked against the
        // reported count and the actual list before use.
        if (frame >= 0 && frame < s.GetFrameCount() && static_cast<size_t>(frame) < s.m_Frames.size()) {
            const jDib16& f0 = *s.m_Frames[0].m_pImage;
            s.DrawCenterEx(frame, static_cast<int>(GetX() - view.left + (far ? 35 : 20) * dir),
                           static_cast<int>(GetY() - view.top - (far ? 40 : 34)), dir, 1.0f, 0.0f, kWhite,
                           f0.m_nWidth / 3.0f, f0.m_nHeight / 3.0f);
        }
    }
}

// --- the composite form ------------------------------------------------------------------------

void jObject_MyPlayer::DrawComposite(const RECT& view, uint32_t colour, bool afterimage) {
    // The aura goes straight to the screen, so it must come before the finished image, which would
    // otherwise lie under it.
    DrawAura(view, colour, true);
    SyncAvatarMantle();
    SyncAvatarHairAccessory();
    PlaceAttached(*this);
    jSpriteFrame* body = nullptr;
    int dx = 0, dy = 0, fx = 0, fy = 0;
    // The rest relies on a true result meaning that body and its image exist; both are used below
    // without another test.
    if (!CompositeImage::PlaceBody(*this, view, &body, &dx, &dy, &fx, &fy)) return;
    const float scale = GetScale();
    // The image is shared, so it has to be cleared first, and what is painted here lasts only
    // until its next user.
    CompositeImage& c = CompositeImage::Shared();
    if (!c.Ready()) return;
    c.Clear();
    uint16_t* buf = c.Pixels();
    const bool musa = UsesMusaPath(*this);
    const bool hidden = WeaponsHidden(*this);
    const RECT* v = &view;
    // A layer into the image, or straight to the screen when its item is see-through.
    const auto paint = [&](jMotionInstance& l, int pass, bool toScreen) {
        // A layer sent to the screen is drawn at once, while the image follows at the end. Such a
        // layer therefore lies under the whole image, whatever its pass number.
        if (toScreen)
            l.DrawLayers(v, pass, colour, 0.0f);
        else
            l.DrawLayersToBuffer(v, pass, buf, fx, fy);
    };
    const auto listed = [](const jMotionInstance& l) { return FindTgaAvatar(l.m_nItemId); };
    const int hairAccItem = m_AvatarHairAccessory.m_nItemId;
    // Hair pass 12 also goes to the screen when the accessory does. Painted into the image
    // instead, it would end up over the accessory that belongs in front of it.
    const bool hairAccScreen = FindTgaAvatar(hairAccItem) || IsTgaAvatarFlagged(hairAccItem);

    if (musa) {
        if (!m_bMusaBodyHidden) paint(m_MusaPart[4], -10, false);
        paint(m_MusaPart[5], -2, false);
        if (m_cSpecialMode == 3) {
            paint(m_AvatarCostume, -6, false);
            paint(m_AvatarCostume, -2, false);
        }
    } else {
        paint(m_AvatarMantle, -10, listed(m_AvatarMantle));
        paint(m_AvatarFace2, -9, false);
        paint(m_AvatarHair, -8, listed(m_AvatarHair));
        if (!hidden) {
            jMotionInstance& w1 = WeaponGroupA(*this, false);
            paint(w1, -6, listed(w1));
        }
        paint(m_AvatarMantle, -4, listed(m_AvatarMantle));
        if (!hidden) {
            jMotionInstance& w2 = WeaponGroupB(*this);
            paint(w2, -2, listed(w2));
        }
    }

    // The body enters the image between the negative and the positive passes, just as it stands
    // between them in Draw.
    c.BlitBody(*body->m_pImage);

    if (musa) {
        if (!m_bMusaBodyHidden) {
            // Pairs of part and pass, sorted by pass: part 1 in pass 2 first, part 6 in pass 12
            // last. Reordering the rows changes which part covers which.
            static constexpr int kFront[6][2] = {{1, 2}, {0, 6}, {2, 7}, {4, 8}, {3, 10}, {6, 12}};
            for (const auto& pp : kFront) paint(m_MusaPart[pp[0]], pp[1], false);
        }
        paint(m_MusaPart[5], 14, false);
        if (m_cSpecialMode == 3) paint(m_AvatarCostume, 14, false);
    } else {
        // The eye layer uses frame 1 while blink ticks remain and frame 0 otherwise.
        m_AvatarEye.DrawLayerToBuffer(v, 2, m_nBlinkTicks > 0 ? 1 : 0, buf, fx, fy);
        paint(m_AvatarFace2, 4, false);
        paint(m_AvatarFace, 5, false);
        // A shown second dress replaces the first; they are never painted together.
        paint(m_AvatarDress2.m_bShown ? m_AvatarDress2 : m_AvatarDress, 6, false);
        paint(m_AvatarFace2, 7, false);
        paint(m_AvatarMantle, 8, listed(m_AvatarMantle));
        paint(m_AvatarHair, 10, listed(m_AvatarHair));
        paint(m_AvatarHair, 12, hairAccScreen || listed(m_AvatarHair));
        if (!hidden) {
            // On the screen the angle has to be multiplied by the facing. In the image it is not,
            // because DrawAt mirrors the finished image with the facing.
            if (listed(m_AvatarWeapon))
                m_AvatarWeapon.DrawLayers(v, 13, colour, m_fRodAngle * GetDirection());
            else
                m_AvatarWeapon.DrawLayerRotatedToBuffer(13, m_fRodAngle, buf, fx, fy);
            jMotionInstance& w1 = WeaponGroupA(*this, false);
            paint(w1, 14, listed(w1));
        }
        if (!IsHat(m_AvatarHair.m_nItemId)) paint(m_AvatarHairAccessory, 15, hairAccScreen);
        paint(m_AvatarMantle, 16, listed(m_AvatarMantle));
    }
    // Has to follow the last layer and come before the first DrawAt; pixels painted later would
    // not be in this drawing.
    c.Upload();

    const int8_t dir = GetDirection();
    const float angle = GetAngle();
    if (afterimage) {
        // Runs from point 5 down to 0, so lower points cover higher ones and the player itself,
        // drawn after the loop, covers them all.
        for (int i = 5; i >= 0; --i) {
            const TrailPoint& e = m_Trail[i];
            if (e.alpha == 0) continue;  // an empty point shows nothing
            int tx = 0, ty = 0;
            if (!GetTrailDrawPos(view, e.x, e.y, tx, ty)) continue;
            // The point supplies the opacity and the player's own colour the rest, not the colour
            // argument: alpha 128 with a white m_dwColor gives 0x80FFFFFF.
            c.DrawAt(tx, ty, dir, scale, angle, static_cast<uint32_t>(e.alpha) << 24 | (m_dwColor & 0x00FFFFFF));
        }
    }
    c.DrawAt(dx, dy, dir, scale, angle, colour);
}

bool jObject_MyPlayer::GetTrailDrawPos(const RECT& view, int x, int y, int& outX, int& outY) {
    return TrailDrawPoint(*this, view, x, y, outX, outY);
}

void jObject_MyPlayer::RecordAfterimage() {
    int px = 0, py = 0;
    const RECT none{0, 0, 0, 0};
    // The empty view serves only to ask whether the player has a drawing position; px and py are
    // dropped. The trail keeps map coordinates, cut to whole numbers, which DrawComposite converts
    // with the view of the moment.
    if (!GetDrawPos(none, &px, &py)) return;
    StepAfterimageTrail(m_Trail, m_nTrailCount, static_cast<int32_t>(GetX()), static_cast<int32_t>(GetY()));
}

void jObject_MyPlayer::DrawRunEffect(const RECT& view) {
    if (!m_bRunEffect || m_bMusaForm) return;
    jSprite* s = GetEffectSprite(2267);
    if (!HasFramesMyPlayerDraw(s)) return;
    static constexpr int kOffset[3][2] = {{-27, -34}, {-42, -33}, {-62, -34}};
    // Each image lasts four steps: 0-3 show image 0, 4-7 image 1, 8-11 image 2, and step 12 starts
    // over.
    const int i = (m_nRunEffectStep % 12) / 4;
    if (i < 0) return;  // a step count that ran past the int range
    const int8_t dir = GetDirection();
    // The horizontal offset is mirrored by the facing, so the effect stays behind the runner:
    // image 2 is 62 to the left when facing 1 and 62 to the right when facing -1.
    s->DrawCenterEx(i, static_cast<int>(GetX() - view.left + kOffset[i][0] * dir),
                    static_cast<int>(GetY() - view.top + kOffset[i][1]), dir, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
}

void jObject_MyPlayer::DrawNameBadge(int x, int y, int8_t direction, float scale, float angle, uint32_t colour,
                                     float px, float py) {
    if (m_pNameBadge && m_pNameBadge->m_pTexture) m_pNameBadge->DrawEx(x, y, direction, scale, angle, colour, px, py);
}

bool jObject_MyPlayer::HasDrawnLayer() {
    // The spare layer and the second weapon layer are never filled for drawing.
    const jMotionInstance* layers[] = {&m_AvatarDress,  &m_AvatarDress2, &m_AvatarEye,    &m_AvatarFace,
                                       &m_AvatarFace2,  &m_AvatarHair,   &m_AvatarMantle, &m_AvatarWeapon,
                                       &m_AvatarHairAccessory, &m_AvatarWeaponAcc, &m_AvatarCostume};
    // A layer counts as soon as it has a sprite, even if its shown flag is off.
    for (const jMotionInstance* l : layers)
        if (l->m_pSprite) return true;
    return false;
}

bool jObject_MyPlayer::LoadGuildMark(const char16_t* key) {
    // The key comes from the server's guild name: the path keeps it inside the mark folder.
    std::u16string path;
    const int found = FindGuildMarkFile(key, path);
    // Only a result of 0 asks the server for the mark, and this call still returns false; a later
    // call has to load it. A negative result fails without a request.
    if (found == 0) SendGuildMarkRequest(m_nGuildId);
    return found > 0 && LoadGuildMarkImage(path, m_pGuildMark);
}
