#pragma once
// A font manager on a small display device with fonts written by our own .fnt writer:
// printable ASCII 6 pixels wide (space 3), the double-byte codes 0xB0A1 and 0xB0A2 12 wide;
// every glyph is fully covered except its last column. The quads the renderer gives the
// device are kept in m_quads; the back buffer holds what was drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFont.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"

// A device of w x h pixels installed as g_pD3DDevice for the test's life.
struct TestDisplay {
    TestDisplay(int w, int h) {
        g_DisplayEnvironment = VdDisplayEnvironment{};
        ok = dev.Create(nullptr, w, h, true);
        dev.SetScreenTransform(w, h);
        dev.SetTextureFilter(1);
        g_pD3DDevice = &dev;
        g_rcClip = {0, 0, w, h};
    }
    ~TestDisplay() {
        g_pD3DDevice = nullptr;
        g_rcClip = {0, 0, 1024, 768};
    }
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& s = *dev.GetDevice()->BackBuffer();
        uint16_t v;
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }
    // A pool texel of A4R4G4B4.
    uint16_t Texel(int slot, int x, int y) {
        int pitch = 0;
        const uint8_t* bits = dev.LockPoolTexture(slot, &pitch);
        if (!bits) return 0;
        uint16_t v;
        std::memcpy(&v, bits + y * pitch + 2 * x, 2);
        dev.UnlockPoolTexture(slot);
        return v;
    }
    int PoolTextures() const {
        int n = 0;
        for (int s = 1; s < jD3DDevice::kPoolSize; ++s) n += dev.GetPoolEntry(s).texture ? 1 : 0;
        return n;
    }
    jD3DDevice dev;
    bool ok = false;
};

// An opaque ARGB colour as the 16-bit back buffer holds it.
inline uint16_t Rgb565(uint32_t argb) {
    return static_cast<uint16_t>((((argb >> 19) & 0x1F) << 11) | (((argb >> 10) & 0x3F) << 5) | ((argb >> 3) & 0x1F));
}

class TextTest : public ::testing::Test {
protected:
    static constexpr int kW = 256, kH = 160;

    void SetUp() override {
        ASSERT_TRUE(m_display.ok);
        g_nCodePage = 949;
        g_nResolution = 0;  // 1024 x 768
        m_font12 = m_dir.Write("f12.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16, {0xB0A1, 0xB0A2}), 16))
                       .string();
        m_font10 = m_dir.Write("f10.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(10, 4), 4)).string();
        ASSERT_TRUE(m_mgr.SelectFont(m_font12.c_str()));
        m_mgr.GetRenderer()->SetQuadObserver([this](const jTextQuad& q) { m_quads.push_back(q); });
    }

    int Count() const { return m_mgr.GetQueuedCount(); }
    const TextQueueEntry& At(int i) const { return m_mgr.GetQueued(i); }
    std::string TextAt(int i) const { return At(i).pItem ? At(i).pItem->m_strText : std::string("<none>"); }
    uint16_t Px(int x, int y) { return m_display.Px(x, y); }

    fixture::FixtureDir m_dir{"text"};
    std::string m_font12, m_font10;
    TestDisplay m_display{kW, kH};
    jD3DDevice& m_dev = m_display.dev;
    jFontManager m_mgr{&m_display.dev};
    std::vector<jTextQuad> m_quads;
};
