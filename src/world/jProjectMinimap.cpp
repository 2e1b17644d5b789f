// The minimap image: drawn once per map through a render target, or filled on the processor
// when the device cannot; its deletion and the blinking alpha of the panel's markers.
#include <algorithm>
#include <cstring>

#include "core/AccountGrade.h"
#include "media/misc/CSystemMsg.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "platform/GfxDevice.h"
#include "world/MapDrawInputs.h"
#include "world/ObjectPassRules.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "world/jRenderTarget.h"

namespace {

constexpr int32_t kLayer8EventKind = 3360418;
// The background layers and layer 8 appear only at scales above this (the export's).
constexpr float kDetailScale = 0.15f;

// The minimap leaves out the event objects the map and foreground passes leave out.
bool HiddenMapObject(const jProject& p, int32_t kind) {
    return IsHiddenByEventRuleA(4, kind, p.m_nTheme, p.m_nStage) || IsHiddenByEventRuleB(4, kind);
}

bool HiddenForegroundObject(int32_t kind) { return IsHiddenByEventRuleB(5, kind); }

jDib16* FrameImage(jObject& o) {
    jSpriteFrame* fs = o.GetFrameSprite();
    return fs ? fs->m_pImage.get() : nullptr;
}

// One pool into the render target: in-use objects with a frame image that the filter keeps.
template <typename Pool, typename Skip>
void DrawPoolOnTarget(Pool& pool, Skip skip) {
    for (jObject_Object& o : pool) {
        if (!o.m_bActive) continue;
        jDib16* image = FrameImage(o);
        if (!image || skip(o, *image)) continue;
        o.DrawMinimapFrame();
    }
}

// One pool into the 16-bit buffer; images stored 1 wide or 4 high are markers, not scenery.
template <typename Pool, typename Skip>
void BlitPool(Pool& pool, uint16_t* buffer, int rowLength, int height, Skip skip) {
    for (jObject_Object& o : pool) {
        if (!o.m_bActive) continue;
        jDib16* image = FrameImage(o);
        if (!image || image->m_nWidth == 1 || image->m_nHeight == 4 || skip(o)) continue;
        o.BlitToMinimapBuffer(buffer, rowLength, height);
    }
}

// Draws one tile layer into the locked target's pixels.
bool RasterizeInto(jMap* map, int layer, plat::gfx::Surface* surface) {
    if (!surface) return false;
    const plat::gfx::Locked bits = surface->Lock();
    if (!bits.bits || bits.pitch < 2) return false;
    if (map) map->RasterizeLayer(layer, reinterpret_cast<uint16_t*>(bits.bits), bits.pitch / 2, surface->H());
    surface->Unlock();
    return true;
}

}  // namespace

bool jProject::RenderMinimap(int width, int height) {
    if (!g_pD3DDevice || !g_pD3DDevice->GetDevice() || !MinimapImage || !MinimapImage->m_pTexture) return false;
    plat::gfx::Device* device = g_pD3DDevice->GetDevice();
    std::lock_guard lk(device->Mutex());
    jRenderTarget target;
    if (!target.Create(width, height, plat::gfx::Fmt::A1R5G5B5, true)) return false;
    if (!target.Begin()) {
        target.Release();
        return false;
    }
    plat::gfx::Surface* surface = target.GetSurface();
    device->Clear(0x00FFFFFF, 1.0f);
    device->BeginScene();

    const bool detail = g_fMinimapScale > kDetailScale;
    const auto keepAll = [](jObject_Object&, jDib16&) { return false; };
    if (detail) {
        DrawPoolOnTarget(m_ObjectPool1, keepAll);
        DrawPoolOnTarget(m_ObjectPool2, keepAll);
        DrawPoolOnTarget(m_ObjectPool3, keepAll);
    }
    DrawPoolOnTarget(m_ObjectPool4, [this](jObject_Object& o, jDib16&) { return HiddenMapObject(*this, o.m_nKind); });
    device->EndScene();
    if (!RasterizeInto(m_pMap, 2, surface)) return false;
    device->BeginScene();

    DrawPoolOnTarget(m_ObjectPool5, [](jObject_Object& o, jDib16&) { return HiddenForegroundObject(o.m_nKind); });
    device->EndScene();
    if (!RasterizeInto(m_pMap, 1, surface)) return false;
    device->BeginScene();

    // Additive frames (glows) would whiten the small picture.
    DrawPoolOnTarget(m_ObjectPool7, [](jObject_Object&, jDib16& image) { return image.m_nBlend == 1; });
    if (detail)
        DrawPoolOnTarget(m_ObjectPool8, [](jObject_Object& o, jDib16&) {
            return o.m_nKind == kLayer8EventKind && !g_EventPhases.AnyFlagIs(1);
        });
    device->EndScene();
    if (!target.End()) return false;

    // Rows are copied at the narrower of the two pitches: the target's rows may be shorter
    // than the texture's.
    plat::gfx::Texture* tex = MinimapImage->m_pTexture.get();
    const plat::gfx::Locked src = surface->Lock();
    const plat::gfx::Locked dst = tex->Lock();
    if (!src.bits || !dst.bits) return false;
    const int rows = std::min({height, surface->H(), tex->H()});
    const size_t bytes = static_cast<size_t>(std::min(src.pitch, dst.pitch));
    for (int y = 0; y < rows; ++y)
        std::memcpy(dst.bits + static_cast<size_t>(y) * dst.pitch, src.bits + static_cast<size_t>(y) * src.pitch,
                    bytes);
    tex->Unlock();
    surface->Unlock();

    if (g_bDevMsg.Get() && g_nAccountGrade >= 1) g_SystemMsg.AddMsg(u"RenderTarget Minimap OK", 255, 255, 255, 1000);
    target.Release();
    return true;
}

bool jProject::BuildMinimap(int width, int height) {
    if (!MinimapImage || !MinimapImage->m_pTexture) return false;
    plat::gfx::Texture* tex = MinimapImage->m_pTexture.get();
    const plat::gfx::Locked bits = tex->Lock();
    if (!bits.bits || bits.pitch < 2) return false;
    // Rows keep the texture's pitch; what the caller asks beyond the texture is not there.
    const int rowLength = bits.pitch / 2;
    const int rows = std::min(height, tex->H());
    const int columns = std::min(width, rowLength);
    auto* buffer = reinterpret_cast<uint16_t*>(bits.bits);
    for (int y = 0; y < rows; ++y) std::memset(buffer + static_cast<size_t>(y) * rowLength, 0, 2u * columns);

    BlitPool(m_ObjectPool4, buffer, rowLength, rows, [this](jObject_Object& o) { return HiddenMapObject(*this, o.m_nKind); });
    if (m_pMap) m_pMap->RasterizeLayer(2, buffer, rowLength, rows);
    BlitPool(m_ObjectPool5, buffer, rowLength, rows, [](jObject_Object& o) { return HiddenForegroundObject(o.m_nKind); });
    if (m_pMap) m_pMap->RasterizeLayer(1, buffer, rowLength, rows);
    BlitPool(m_ObjectPool7, buffer, rowLength, rows, [](jObject_Object&) { return false; });
    tex->Unlock();
    return true;
}

bool jProject::DeleteMinimap() {
    delete MinimapImage;
    MinimapImage = nullptr;
    return true;
}

void jProject::UpdateMinimapBlink() {
    if (MinimapBlinkRising) {
        MinimapBlinkAlpha += 4;
        if (MinimapBlinkAlpha >= 255) {
            MinimapBlinkAlpha = 255;
            MinimapBlinkRising = 0;
        }
    } else {
        MinimapBlinkAlpha -= 4;
        if (MinimapBlinkAlpha <= 50) {
            MinimapBlinkAlpha = 50;
            MinimapBlinkRising = 1;
        }
    }
}
