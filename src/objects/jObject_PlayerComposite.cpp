// Translucent players and the afterimage trail: the whole character is painted into one
// shared 256 x 256 image of 16-bit pixels (its draw point at (128, 216)), which is then drawn
// once in the player's colour, so that it fades as a whole, and again at the trail's earlier
// positions with fading alpha.

#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/AfterimageTrail.h"
#include "objects/CompositeImage.h"
#include "objects/jObject_Player.h"
#include "tables/TblClasses.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Layers are painted back to front: the negative passes, then the body image, then the positive
// passes, after which the image is uploaded and drawn at the trail points and finally at the
// player. The pixel buffer is shared, so one character must be cleared, painted, uploaded and
// drawn before the next begins. Layers of listed items skip the buffer and go straight to the
// screen with the colour, so they lie beneath the composite and are not repeated along the trail.
// UpdateAfterImage feeds the trail that DrawComposite reads.
bool Listed(const jMotionInstance& l) { return FindTgaAvatar(l.m_nItemId); }

}  // namespace

uint16_t* CompositePixels() { return CompositeImage::Shared().Pixels(); }

void jObject_Player::DrawTranslucent(const RECT& view, uint32_t colour, int trail) {
    if (!m_bMusaForm) DrawFootDecoration(view, colour);
    // The mantle and hair accessory are brought up to date before painting, because DrawComposite
    // reads their item ids to choose between buffer and screen.
    SyncAvatarMantle();
    SyncAvatarHairAccessory();
    DrawComposite(view, colour, trail);
}

void jObject_Player::DrawComposite(const RECT& view, uint32_t colour, int trail) {
    // Attached objects are placed before the early returns, so this happens even when the body
    // cannot be drawn.
    PlaceAttachedObjects(true);
    jSpriteFrame* body = nullptr;
    int dx = 0, dy = 0, fx = 0, fy = 0;
    if (!CompositeImage::PlaceBody(*this, view, &body, &dx, &dy, &fx, &fy)) return;
    const float scale = GetScale();
    CompositeImage& c = CompositeImage::Shared();
    if (!c.Ready()) return;
    // The buffer still holds the character painted last, which would show through wherever this
    // one has no pixels.
    c.Clear();
    uint16_t* buf = c.Pixels();
    const bool musa = UsesMusaBody(0);
    const bool hidden = WeaponHidden();
    const RECT* v = &view;
    // A layer into the composite, or straight to the screen when its item is listed.
    const auto paint = [&](jMotionInstance& l, int pass, bool toScreen) {
        // Only the screen route takes the colour here. Buffer layers get it once from DrawAt, so
        // overlapping parts fade as one picture.
        if (toScreen)
            l.DrawLayers(v, pass, colour, 0.0f);
        else
            l.DrawLayersToBuffer(v, pass, buf, fx, fy);
    };
    // One weapon layer stands for all: the accessory if shown, else the second weapon if shown,
    // else the main one.
    const auto slot = [&]() -> jMotionInstance& {
        if (m_AvatarWeaponAcc.m_bShown) return m_AvatarWeaponAcc;
        if (m_AvatarWeapon2.m_bShown) return m_AvatarWeapon2;
        return m_AvatarWeapon;
    };
    const bool hairAccScreen =
        Listed(m_AvatarHairAccessory) || IsTgaAvatarFlagged(m_AvatarHairAccessory.m_nItemId);

    if (musa) {
        if (!m_bMusaBodyHidden) {
            paint(m_MusaPart[4], -10, false);
            paint(m_MusaPart[5], -2, false);
        }
        if (m_chSpecialState == 3) {
            paint(m_AvatarCostume, -6, false);
            paint(m_AvatarCostume, -2, false);
        }
    } else {
        paint(m_AvatarMantle, -10, Listed(m_AvatarMantle));
        paint(m_AvatarFace2, -9, false);
        paint(m_AvatarHair, -8, Listed(m_AvatarHair));
        if (!hidden) paint(slot(), -6, Listed(slot()));
        paint(m_AvatarMantle, -4, Listed(m_AvatarMantle));
        if (!hidden) paint(slot(), -2, Listed(slot()));
        paint(m_AvatarMantle, 16, Listed(m_AvatarMantle));
    }

    // The body's own image at the origin, moved by its origin offsets.
    c.BlitBody(*body->m_pImage);

    if (musa) {
        if (!m_bMusaBodyHidden) {
            // Each pair is a part index and its pass, listed in rising pass order: part 1 goes
            // first with pass 2, part 5 last with pass 14.
            static constexpr int kFront[7][2] = {{1, 2}, {0, 6}, {2, 7}, {4, 7}, {3, 10}, {6, 12}, {5, 14}};
            for (const auto& pp : kFront) paint(m_MusaPart[pp[0]], pp[1], false);
        }
        if (m_chSpecialState == 3) paint(m_AvatarCostume, 14, false);
    } else {
        m_AvatarEye.DrawLayerToBuffer(v, 2, m_nBlinkTicks > 0 ? 1 : 0, buf, fx, fy);
        paint(m_AvatarFace2, 4, false);
        paint(m_AvatarFace, 5, false);
        // A shown second dress replaces the first instead of being painted over it.
        paint(m_AvatarDress2.m_bShown ? m_AvatarDress2 : m_AvatarDress, 6, false);
        paint(m_AvatarFace2, 7, false);
        paint(m_AvatarMantle, 8, Listed(m_AvatarMantle));
        paint(m_AvatarHair, 10, Listed(m_AvatarHair));
        // The hair's pass 12 is routed by the accessory's item, not by the hair's own as in pass
        // 10.
        paint(m_AvatarHair, 12, hairAccScreen);
        if (!hidden) {
            // Pass 13 is the one weapon layer turned by m_fWeaponAngle, and both routes have to
            // apply the same angle.
            if (Listed(m_AvatarWeapon))
                m_AvatarWeapon.DrawLayers(v, 13, colour, m_fWeaponAngle);
            else
                m_AvatarWeapon.DrawLayerRotatedToBuffer(13, m_fWeaponAngle, buf, fx, fy);
            // Unlike the choice behind the body, the accessory must also have a sprite frame here;
            // otherwise the second or main weapon is used.
            jMotionInstance& a = m_AvatarWeaponAcc.m_bShown && m_AvatarWeaponAcc.GetSpriteFrame() ? m_AvatarWeaponAcc
                                 : m_AvatarWeapon2.m_bShown                                     ? m_AvatarWeapon2
                                                                                                : m_AvatarWeapon;
            paint(a, 14, Listed(a));
        }
        // Hair items from 8610000 to 8689999 are drawn without the hair accessory.
        if (m_AvatarHair.m_nItemId < 8610000 || m_AvatarHair.m_nItemId > 8689999) {
            if (hairAccScreen)
                m_AvatarHairAccessory.DrawLayers(v, 12, colour, 0.0f);
            else
                paint(m_AvatarHairAccessory, 15, false);
        }
        paint(m_AvatarMantle, 16, Listed(m_AvatarMantle));
    }
    // The upload has to follow the last paint and precede the first DrawAt, as the draws below use
    // the uploaded image.
    c.Upload();

    const int8_t dir = GetDirection();
    const float angle = GetAngle();
    if (trail) {
        // Entries are drawn from the last index down to 0, so entry 0 covers the others and the
        // player, drawn after the loop, covers them all.
        for (int i = kTrailEntries - 1; i >= 0; --i) {
            const TrailEntry& e = m_Trail[i];
            if (e.alpha == 0) continue;
            int tx = 0, ty = 0;
            if (!GetTrailDrawPoint(view, &tx, &ty, e.x, e.y, false)) continue;
            // The entry's alpha replaces the one in the player's colour: alpha 0x80 with
            // 0xFF112233 gives 0x80112233. The cast to unsigned keeps the shift into the top byte
            // well defined.
            const uint32_t tc = static_cast<uint32_t>(e.alpha) << 24 | (m_dwColor & 0xFFFFFF);
            c.DrawAt(tx, ty, dir, scale, angle, tc);
        }
    }
    c.DrawAt(dx, dy, dir, scale, angle, colour);
}

void jObject_Player::UpdateAfterImage() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    const RECT view = map ? map->GetViewRect() : RECT{0, 0, 0, 0};
    int px = 0, py = 0;
    // Without a draw position the trail is not stepped, so its entries stay as they were.
    if (!GetDrawPos(view, &px, &py)) return;
    StepAfterimageTrail(m_Trail, m_nTrailCount, static_cast<int32_t>(GetX()), static_cast<int32_t>(GetY()));
}

bool jObject_Player::GetTrailDrawPoint(const RECT& view, int* outX, int* outY, int x, int y, bool) {
    return TrailDrawPoint(*this, view, x, y, *outX, *outY);
}
