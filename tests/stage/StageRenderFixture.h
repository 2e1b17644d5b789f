#pragma once
// The stage's frame drawn on a 1024 x 768 device with the test font: the fixture stage over a
// map with a local player, and pictures from our sprite writer (solid frames are format 1,
// A1R5G5B5; the white body is a 32-bit image). The frame's globals are put back after each test.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "StageFixture.h"
#include "core/FrameCounter.h"
#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "core/PlayerIndex.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "objects/ObjectFixture.h"
#include "objects/WorldObjects.h"
#include "platform/GfxDevice.h"
#include "support/SolidSprite.h"
#include "support/SpriteWriter.h"
#include "support/TestDisplay.h"
#include "world/RenderRules.h"
#include "world/jMap.h"

namespace renderstage {

constexpr int kW = 1024, kH = 768;
constexpr uint16_t kBlack = 0x0000, kWhite = 0xFFFF;

// Frame k of a sheet: a solid square of its own colour (distinct for 0-63, never black).
inline uint32_t FrameRgb(int k) { return static_cast<uint32_t>((k & 31) << 19 | 0xF800 | (k >> 5) << 3); }
inline uint16_t FramePx(int k) { return fixture::Rgb565(FrameRgb(k)); }

// An item held on the mouse whose icon is a solid square of frame colour kFrame.
struct HeldIcon {
    static constexpr int32_t kItem = 8800005;
    static constexpr int kFrame = 9, kX = 300, kY = 300;
    HeldIcon() {
        g_mapItemIcon[kItem].pSprite = icon.get();
        g_HeldItem.Set(kItem, 2, 0);
        g_nMouseX = kX, g_nMouseY = kY;
    }
    ~HeldIcon() {
        g_mapItemIcon.erase(kItem);
        g_HeldItem.Reset();
    }
    std::unique_ptr<jSprite> icon = fixture::MakeSolidSprite({{12, 12, FrameRgb(kFrame)}});
};

inline void ResetFrameGlobals() {
    g_bStageBlackout = 0;
    g_bBlackoutPose = g_bBlackoutPoseApplied = 0;
    g_pPreviewPlayer = nullptr;
    g_bBoardGameScreen = 0;
    g_bPvpCountdown = g_bPvpResult = 0;
    g_nPvpResultFrame = 0;
    g_nPvpCountdownTime = 0;
    g_nHelperCount = 0;
    g_byServiceKind = 0;
    g_nEventCountdown = 0;
    g_szEventCaption[0] = 0;
    g_nPairPartnerIndex = -1;
    g_bSpecialMap = false;
    g_nMouseX = g_nMouseY = 0;
    g_nFrameCount = 0;
}

class StageRender : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        ASSERT_TRUE(display.Ready());
        ResetFrameGlobals();
        g_nScreenAlpha = 0;
        g_nMyPlayerIndex = 7;
        body = MakeWhite32(4, 4);
        solid = fixture::MakeSolidSprite({{4, 4, 0xFFFFFF}});
        ASSERT_NE(body, nullptr);
        ASSERT_NE(solid, nullptr);
        // The local player stands far outside the view, so it is never in the picture.
        me.m_bActive = true;
        me.m_nServerId = 7;
        me.SetPos(1900.0, 950.0);
        project->m_pMyPlayer = &me;
        stage->m_pMyPlayer = &me;
        stage->m_bLoaded = true;
        view = map.GetViewRect();
        Clear();
    }
    void TearDown() override {
        project->m_pMyPlayer = nullptr;
        ResetFrameGlobals();
        g_nMyPlayerIndex = -1;
        StageTest::TearDown();
    }
    static std::unique_ptr<jSprite> MakeWhite32(int w, int h) {
        return objfix::MakeSprite(
            {fixture::Image32(w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), 0xFFFFFFFF))}, true);
    }
    // A sheet of n square frames of the given side in their own colours.
    static std::unique_ptr<jSprite> Sheet(int n, int side) {
        std::vector<fixture::SolidFrame> frames;
        for (int k = 0; k < n; ++k) frames.push_back({side, side, FrameRgb(k)});
        return fixture::MakeSolidSprite(frames);
    }
    // Text still queued from an earlier frame is drawn first, so it cannot land on the new one.
    void Clear(uint32_t colour = 0) {
        if (g_pFontManager) g_pFontManager->Flush();
        display.Device().Clear(colour, 1.0f);
    }
    uint16_t Px(int x, int y) {
        if (g_pFontManager) g_pFontManager->Flush();
        uint16_t v = kBlack;
        if (!display.Pixel(x, y, &v)) ADD_FAILURE() << "pixel (" << x << ", " << y << ") is off the screen";
        return v;
    }
    bool AnyIn(int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (Px(x, y) != kBlack) return true;
        return false;
    }
    bool AnyDrawn() {
        for (int y = 0; y < kH; y += 2)
            for (int x = 0; x < kW; x += 2)
                if (Px(x, y) != kBlack) return true;
        return false;
    }
    // Where an object at a world point lands on the screen.
    void ScreenOf(jObject& o, int& x, int& y) { o.GetScreenPos(view, &x, &y); }
    // Whether the 4 x 4 body of an object is in the picture.
    bool Shown(jObject& o) {
        int x = 0, y = 0;
        ScreenOf(o, x, y);
        return AnyIn(x - 5, y - 5, x + 5, y + 5);
    }
    // An object of the test's own in use and shown at (x, y) on a layer, with a picture.
    template <typename T>
    void Place(T& o, double x, double y, jSprite* sprite, uint8_t layer = 1) {
        o.SetSprite(sprite);
        o.m_pMotion = motion.get();
        o.m_bActive = o.m_bShow = true;
        o.m_byLayer = layer;
        o.SetAction(0);
        o.SetFrame(0);
        o.SetPos(x, y);
    }
    // An effect of a kind, owner and layer byte in effect slot `slot`.
    jObject_Effect& Effect(int slot, int kind, double x, double y, jSprite* sprite, int owner = 7, uint8_t layer = 2) {
        jObject_Effect& e = *project->GetEffect(slot);
        Place(e, x, y, sprite);
        e.m_nKind = kind;
        e.m_nServerId = owner;
        e.jObject_Effect::m_byLayer = layer;
        e.m_fAlpha = 255.0f;
        return e;
    }

    fixture::TestDisplay display{kW, kH};
    jObject_MyPlayer me;
    RECT view{};
    std::unique_ptr<jSprite> body, solid;
    std::unique_ptr<jMotion> motion = objfix::MakeMotion({{"a", {objfix::LayerFrame(1, 0)}}});
};

}  // namespace renderstage
