// Translucent players and the afterimage trail: the whole character is painted into one
// shared 256 x 256 image of 16-bit pixels (its draw point at (128, 216)), which is then drawn
// once in the player's colour, so that it fades as a whole, and again at the trail's earlier
// positions with fading alpha.
#include <algorithm>
#include <vector>

#include "app/ScreenGeometry.h"
#include "media/device/PixelRoutines16.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/jObject_Player.h"
#include "platform/GfxFormat.h"
#include "platform/GfxSurface.h"
#include "tables/TblClasses.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kSide = 256;
constexpr int kOriginX = 128, kOriginY = 216;

// The composite's system copy and its texture, made again when the device changes.
struct Composite {
    std::vector<uint16_t> pixels = std::vector<uint16_t>(static_cast<size_t>(kSide) * kSide, 0);
    jDib16 image;
    const jD3DDevice* device = nullptr;

    bool Ready() {
        if (!g_pD3DDevice) return false;
        if (device != g_pD3DDevice || !image.m_pTexture) {
            image.ReleaseTexture();
            if (!CreateDibTexture(image.m_pTexture, kSide, kSide, plat::gfx::Fmt::A1R5G5B5, nullptr, 0)) return false;
            image.m_nWidth = image.m_nHeight = image.m_nDrawWidth = image.m_nDrawHeight = kSide;
            image.m_nPixelCount = kSide * kSide;
            device = g_pD3DDevice;
        }
        return true;
    }
    void Upload() {
        plat::gfx::Texture& tex = *image.m_pTexture;
        plat::gfx::Locked lock = tex.Lock();
        if (lock.bits)
            for (int y = 0; y < kSide; ++y)
                std::copy_n(pixels.data() + static_cast<size_t>(y) * kSide, kSide,
                            reinterpret_cast<uint16_t*>(lock.bits + static_cast<size_t>(y) * lock.pitch));
        tex.Unlock();
    }
};

Composite& Shared() {
    static Composite c;
    return c;
}

bool Listed(const jMotionInstance& l) { return FindTgaAvatar(l.m_nItemId); }

}  // namespace

uint16_t* CompositePixels() { return Shared().pixels.data(); }

void jObject_Player::DrawTranslucent(const RECT& view, uint32_t colour, int trail) {
    if (!m_bMusaForm) DrawFootDecoration(view, colour);
    SyncAvatarMantle();
    SyncAvatarHairAccessory();
    DrawComposite(view, colour, trail);
}

void jObject_Player::DrawComposite(const RECT& view, uint32_t colour, int trail) {
    PlaceAttachedObjects(true);
    jSpriteFrame* body = GetFrameSprite();
    int dx = 0, dy = 0, fx = 0, fy = 0;
    if (!body || !body->m_pImage || !GetDrawPos(view, &dx, &dy) || !GetFrameOffset(&fx, &fy)) return;
    const float scale = GetScale();
    if (GetAngle() == 0.0f) {
        const float hw = body->m_pImage->m_nWidth * scale / 2.0f, hh = body->m_pImage->m_nHeight * scale / 2.0f;
        if (dx <= -hw || dx >= GetScreenWidth() + hw || dy <= -hh || dy >= GetScreenHeight() + hh) return;
    }
    Composite& c = Shared();
    if (!c.Ready()) return;
    std::fill(c.pixels.begin(), c.pixels.end(), uint16_t(0));
    uint16_t* buf = c.pixels.data();
    const bool musa = UsesMusaBody(0);
    const bool hidden = WeaponHidden();
    const RECT* v = &view;
    // A layer into the composite, or straight to the screen when its item is listed.
    const auto paint = [&](jMotionInstance& l, int pass, bool toScreen) {
        if (toScreen)
            l.DrawLayers(v, pass, colour, 0.0f);
        else
            l.DrawLayersToBuffer(v, pass, buf, fx, fy);
    };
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
    jDib16& img = *body->m_pImage;
    if (img.m_pTexture && plat::gfx::BytesPerPixel(img.m_pTexture->Format()) == 2) {
        plat::gfx::Texture& tex = *img.m_pTexture;
        plat::gfx::Locked lock = tex.Lock();
        if (lock.bits)
            BltKey16(buf, lock.pitch / 2, kSide, kSide, reinterpret_cast<const uint16_t*>(lock.bits), img.m_nWidth,
                     img.m_nHeight, kOriginX + img.m_nOffsetX - img.m_nWidth / 2,
                     kOriginY + img.m_nOffsetY - img.m_nHeight / 2, 0);
        tex.Unlock();
    }

    if (musa) {
        if (!m_bMusaBodyHidden) {
            static constexpr int kFront[7][2] = {{1, 2}, {0, 6}, {2, 7}, {4, 7}, {3, 10}, {6, 12}, {5, 14}};
            for (const auto& pp : kFront) paint(m_MusaPart[pp[0]], pp[1], false);
        }
        if (m_chSpecialState == 3) paint(m_AvatarCostume, 14, false);
    } else {
        m_AvatarEye.DrawLayerToBuffer(v, 2, m_nBlinkTicks > 0 ? 1 : 0, buf, fx, fy);
        paint(m_AvatarFace2, 4, false);
        paint(m_AvatarFace, 5, false);
        paint(m_AvatarDress2.m_bShown ? m_AvatarDress2 : m_AvatarDress, 6, false);
        paint(m_AvatarFace2, 7, false);
        paint(m_AvatarMantle, 8, Listed(m_AvatarMantle));
        paint(m_AvatarHair, 10, Listed(m_AvatarHair));
        paint(m_AvatarHair, 12, hairAccScreen);
        if (!hidden) {
            if (Listed(m_AvatarWeapon))
                m_AvatarWeapon.DrawLayers(v, 13, colour, m_fWeaponAngle);
            else
                m_AvatarWeapon.DrawLayerRotatedToBuffer(13, m_fWeaponAngle, buf, fx, fy);
            jMotionInstance& a = m_AvatarWeaponAcc.m_bShown && m_AvatarWeaponAcc.GetSpriteFrame() ? m_AvatarWeaponAcc
                                 : m_AvatarWeapon2.m_bShown                                     ? m_AvatarWeapon2
                                                                                                : m_AvatarWeapon;
            paint(a, 14, Listed(a));
        }
        if (m_AvatarHair.m_nItemId < 8610000 || m_AvatarHair.m_nItemId > 8689999) {
            if (hairAccScreen)
                m_AvatarHairAccessory.DrawLayers(v, 12, colour, 0.0f);
            else
                paint(m_AvatarHairAccessory, 15, false);
        }
        paint(m_AvatarMantle, 16, Listed(m_AvatarMantle));
    }
    c.Upload();

    const int8_t dir = GetDirection();
    const float angle = GetAngle();
    if (trail) {
        for (int i = kTrailEntries - 1; i >= 0; --i) {
            const TrailEntry& e = m_Trail[i];
            if (e.alpha == 0) continue;
            int tx = 0, ty = 0;
            if (!GetTrailDrawPoint(view, &tx, &ty, e.x, e.y, false)) continue;
            const uint32_t tc = static_cast<uint32_t>(e.alpha) << 24 | (m_dwColor & 0xFFFFFF);
            c.image.DrawEx(tx - kOriginX, ty - kOriginY, dir, scale, angle, tc, 0.0f, 0.0f);
        }
    }
    c.image.DrawEx(dx - kOriginX, dy - kOriginY, dir, scale, angle, colour, 0.0f, 0.0f);
}

void jObject_Player::UpdateAfterImage() {
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    const RECT view = map ? map->GetViewRect() : RECT{0, 0, 0, 0};
    int px = 0, py = 0;
    if (!GetDrawPos(view, &px, &py)) return;
    for (TrailEntry& e : m_Trail) {
        if (e.alpha == 0) continue;
        if (e.alpha - e.step > 0) {
            e.alpha = static_cast<uint8_t>(e.alpha - e.step);
            e.step = static_cast<uint8_t>(e.step + 1);
        }
    }
    if (m_nTrailCount % 4 == 3) {
        TrailEntry& e = m_Trail[m_nTrailCount / 4];
        e.x = static_cast<int32_t>(GetX());
        e.y = static_cast<int32_t>(GetY());
        e.alpha = 220;
        e.step = 5;
    }
    if (++m_nTrailCount > 24) m_nTrailCount = 0;
}

bool jObject_Player::GetTrailDrawPoint(const RECT& view, int* outX, int* outY, int x, int y, bool) {
    jMotionFrame* f = GetFrameData();
    if (!f) return false;
    int ox, oy;
    switch (m_nFrameLayer) {
    case 1: ox = f->sX1, oy = f->sY1; break;
    case 2: ox = f->sX2, oy = f->sY2; break;
    default: ox = f->sX0, oy = f->sY0; break;
    }
    double bx = x, by = y;
    if (m_nCoordMode != 2) bx -= view.left, by -= view.top;
    *outX = static_cast<int>(bx + ox * GetScale() * GetDirection());
    *outY = static_cast<int>(by + oy * GetScale());
    return true;
}
