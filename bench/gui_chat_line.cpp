// The chat window's frame with its input line focused and a composition open: the dialog's
// drawing with the line's text, highlight, clause underline and composition, on a 1 x 1 back
// buffer (the pixels clipped away: the GUI's own share) and on a 1024 x 768 one; beside it the
// same window with the line unfocused, which draws the text alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenGeometry.h"
#include "app/ServiceSelect.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CIMEInput.h"
#include "media/FillSprite.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/CodePage.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SpriteWriter.h"

namespace {

// Builds the sprite by way of file bytes: one filled frame is encoded with the fixture writer,
// wrapped in a MediaFile and read back, so it passes through the same jSprite::Read as a sprite
// file.
std::unique_ptr<jSprite> Solid(int w, int h) {
    fixture::FrameRecord r;
    r.hasImage = true;
    r.image = fixture::Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), 0xFFFF));
    MediaFile file(fixture::WriteSprite("s", "s", {r}), u"s.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, true);
    return s;
}

// Range 0 is the back buffer's width, and the height follows from it: 1 gives 1 x 1, 1024 gives
// 1024 x 768. Range 1 says whether the line takes the focus.
void BM_ChatLineFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = w == 1 ? 1 : 768;
    const bool focused = state.range(1) != 0;
    g_nCodePage = 949;
    g_nResolution = 0;
    fixture::FixtureDir dir("benchchat");
    // The font needs glyphs for the composition below: 0xB0A1 and 0xB3AA are the code page 949
    // codes of U+AC00 and U+B098.
    const std::string font =
        dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16, {0xB0A1, 0xB3AA}), 16)).string();
    // Every slot names the same file, so the font found does not depend on which slot is asked
    // for.
    for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
    jD3DDevice dev;
    dev.Create(nullptr, w, h, true);
    dev.SetScreenTransform(w, h);
    g_pD3DDevice = &dev;
    jFontManager mgr(&dev);
    mgr.SelectFont(font.c_str());
    g_pFontManager = &mgr;
    {
        // The inner block ends the dialog and its background while the device and the font manager
        // are still set. The fill sprite is a global that outlives the block, so it is cleared by
        // hand at the end.
        MediaFile fill(fixture::WriteSprite("fill", "fill", {[] {
                                                fixture::FrameRecord r;
                                                r.hasImage = true;
                                                r.image = fixture::Image16(1, 4, 4, std::vector<uint16_t>(16, 0xFFFF));
                                                return r;
                                            }()}),
                       u"fill.spr");
        g_sprFill.Read(fill, true);
        std::unique_ptr<jSprite> background = Solid(400, 150);
        CGUIDialog chat(20000);
        chat.m_pBackgroundSprite = background.get();
        chat.SetSize(400, 150);
        chat.SetLocation(0, 600);
        chat.SetVisible(true);
        CGUIIMEEditBox* line = nullptr;
        chat.AddIMEEditBox(20001, u"Anyone up for the boss run at the north gate", 100, 360, 10, 128, 380, 16, true,
                           &line);
        chat.UpdateRects();
        if (focused) chat.RequestFocus(line);
        // The composition is set in the unfocused run too, so the focus request is the one
        // difference between the two runs of a size.
        g_IMEInput.m_strComposition = u"\uAC00\uB098";
        g_IMEInput.m_nClauseStart = 1;
        g_IMEInput.m_nClauseEnd = 2;
        for (auto _ : state) {
            dev.BeginScene();
            chat.OnRender();
            dev.EndScene();
        }
        // The composition is global and the four runs share one process, so it is emptied before
        // the next one starts.
        chat.OnFocusOut();
        g_IMEInput.m_strComposition.clear();
        g_sprFill.Clear();
    }
    g_pFontManager = nullptr;
    g_pD3DDevice = nullptr;
    std::string label = w == 1 ? "1 x 1 back buffer" : "1024 x 768";
    label += focused ? ", focused with a composition (target <= 50 us)" : ", unfocused (baseline: the text alone)";
    state.SetLabel(label);
}
BENCHMARK(BM_ChatLineFrame)->Args({1, 1})->Args({1, 0})->Args({1024, 1})->Args({1024, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
