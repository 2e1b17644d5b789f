// Button captions come from the string table and the servers: any wide text goes through the
// caption copy, the tag stripping, the sizing, the wrapped drawing and the underline.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/ScreenGeometry.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "media/FillSprite.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SpriteWriter.h"

namespace {

struct Scene {
    Scene() {
        dev.Create(nullptr, 320, 240, true);
        dev.SetScreenTransform(320, 240);
        g_pD3DDevice = &dev;
        fonts = new jFontManager(&dev);
        static fixture::FixtureDir dir("fuzzgui");
        // Glyphs 6 pixels high: the wrapping and sizing see the same widths, and the drawing,
        // most of each input, has half the pixels to write of 12-pixel ones.
        const std::string path = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(6, 16), 16)).string();
        fonts->SelectFont(path.c_str());
        g_pFontManager = fonts;
        fixture::FrameRecord r;
        r.hasImage = true;
        r.image = fixture::Image16(1, 2, 2, std::vector<uint16_t>(4, 0xFFFF));
        MediaFile file(fixture::WriteSprite("fill", "fill", {r}), u"fill.spr");
        g_sprFill.Read(file, true);
        for (int w : {30, 41, 200}) {
            auto* d = new CGUIDialog(5000);
            d->SetSize(w, 100);
            d->SetVisible(true);
            dialogs.push_back(d);
        }
    }
    jD3DDevice dev;
    jFontManager* fonts = nullptr;
    std::vector<CGUIDialog*> dialogs;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    std::u16string text(size / 2, u'\0');
    if (!text.empty()) std::memcpy(text.data(), data, text.size() * 2);
    text.erase(std::find(text.begin(), text.end(), u'\0'), text.end());
    char16_t stripped[CGUIStatic::kTextChars];
    StripCaptionTags(text.c_str(), stripped, CGUIStatic::kTextChars);
    StripCaptionTags(text.c_str(), stripped, 3);
    // Drawing a long caption is the cost: each input draws on one of the three dialog widths,
    // chosen by its bytes (an odd last byte included), under the mouse and then, for every
    // other choice, pressed as well (its underline from the kept measure), so that across
    // inputs every text meets every width and look.
    unsigned pick = 0;
    for (size_t i = 0; i < size; ++i) pick += data[i];
    pick %= 2 * s.dialogs.size();
    CGUIButton b(s.dialogs[pick / 2]);
    b.SetTextAutoSize(text.c_str());
    b.m_bMouseOver = true;
    b.Render();
    if (pick & 1) {
        b.m_bPressed = true;
        b.Render();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (const std::u16string& t :
         {std::u16string(u"Buy"), std::u16string(u"{0xFF0000}Red{} and {EN}tag} tail {0x1"),
          std::u16string(600, u'w'), std::u16string(u"two lines of a caption that wraps around")}) {
        std::vector<uint8_t> b(t.size() * 2);
        std::memcpy(b.data(), t.data(), b.size());
        out->push_back(b);
    }
}
