// The GUI manager's frame: 50 visible dialogs holding 1,500 buttons, drawn on a 1 x 1 back buffer
// (the pixels clipped away) without captions (the GUI's own walk and rules) and with captions (the
// text layer's queueing added), and captioned on a 1024 x 768 one; and the routing of a mouse
// move over 40 overlapping dialogs. The captions' text side is also timed alone, beside the
// device's cost for the same quads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenGeometry.h"
#include "app/ServiceSelect.h"
#include "core/TextUtil.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/CodePage.h"
#include "platform/WinCodes.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SpriteWriter.h"

namespace {

// Each frame gets its own pixel value, so the frames can be told apart: f = 0, 1 and 2 give
// 0x8000, 0x8421 and 0x8842.
std::unique_ptr<jSprite> Solid(int w, int h, int frames) {
    std::vector<fixture::FrameRecord> list;
    for (int f = 0; f < frames; ++f) {
        fixture::FrameRecord r;
        r.hasImage = true;
        r.image = fixture::Image16(1, w, h, std::vector<uint16_t>(static_cast<size_t>(w * h), 0x8000 | (f * 0x421)));
        list.push_back(r);
    }
    MediaFile file(fixture::WriteSprite("b", "b", list), u"b.spr");
    auto s = std::make_unique<jSprite>();
    s->Read(file, true);
    return s;
}

// Fills the global GUI manager with dialogs for as long as the object lives. The manager is handed
// plain pointers and this object owns the dialogs and the two sprites they share. The sprites are
// declared before the list, so they are destroyed after the dialogs that point at them.
struct Interface {
    explicit Interface(int dialogs, int buttonsEach, bool captions = true) {
        background = Solid(200, 150, 1);
        button = Solid(40, 15, 3);
        for (int i = 0; i < dialogs; ++i) {
            auto d = std::make_unique<CGUIDialog>(60000 + i);
            d->m_pBackgroundSprite = background.get();
            d->SetSize(200, 150);
            // The steps of 17 and 13 make neighbours overlap heavily. With 50 dialogs the last
            // ones wrap round: dialog 48 lands at x = 816 % 800 = 16 and y = 624 % 600 = 24.
            d->SetLocation(i * 17 % 800, i * 13 % 600);
            d->SetVisible(true);
            for (int k = 0; k < buttonsEach; ++k) {
                CGUIButton* b = nullptr;
                // Five buttons a row: 30 of them fill six rows and end at 200 x 115, inside the
                // 200 x 150 dialog. Button ids stay distinct across dialogs up to 100 buttons
                // each.
                d->AddButton(60000 + i * 100 + k + 1, k % 5 * 40, k / 5 * 20, button.get(), 0, true, &b);
                const std::string cap = "Button " + std::to_string(k);
                if (captions) b->SetText(plat::text::ToWideString(949, cap).c_str());
            }
            d->UpdateRects();
            // Moving the unique_ptr into the list, or the list growing later, does not move the
            // dialog itself, so the pointer given here stays valid.
            g_GUIManager.m_Dialogs.Add(d.get());
            list.push_back(std::move(d));
        }
    }
    // Runs before the members are destroyed, so the manager lets go of the dialogs while they
    // still exist.
    ~Interface() { g_GUIManager.m_Dialogs.RemoveAll(); }
    std::unique_ptr<jSprite> background, button;
    std::vector<std::unique_ptr<CGUIDialog>> list;
};

void BM_GuiManagerRender(benchmark::State& state) {
    g_nCodePage = 949;
    g_nResolution = 0;
    fixture::FixtureDir dir("benchgui");
    const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
    for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", font.c_str());
    const int w = static_cast<int>(state.range(0)), h = w == 1 ? 1 : 768;
    jD3DDevice dev;
    dev.Create(nullptr, w, h, true);
    dev.SetScreenTransform(w, h);
    g_pD3DDevice = &dev;
    jFontManager mgr(&dev);
    mgr.SelectFont(font.c_str());
    g_pFontManager = &mgr;
    {
        // Built after the device and font manager globals are set and destroyed before they are
        // cleared. The 50 dialogs of 30 buttons are the 1,500 controls of the label.
        Interface ui(50, 30, state.range(1) != 0);
        for (auto _ : state) {
            dev.BeginScene();
            g_GUIManager.OnRender();
            dev.EndScene();
        }
    }
    g_pFontManager = nullptr;
    g_pD3DDevice = nullptr;
    const char* captions = state.range(1) ? ", captioned" : ", no captions (the walk and rules alone)";
    state.SetLabel(std::string(w == 1 ? "50 dialogs, 1500 controls, 1 x 1 back buffer (target <= 1 ms)"
                                      : "50 dialogs, 1500 controls, 1024 x 768") +
                   captions);
}
// The runs differ by one thing at a time: the second adds captions to the first, and the third
// adds pixels to the second.
BENCHMARK(BM_GuiManagerRender)->Args({1, 0})->Args({1, 1})->Args({1024, 1})->Unit(benchmark::kMillisecond);

// What the captions of one such frame cost the text layer: 1,500 captions queued and flushed
// one by one as buttons draw them (range 0), beside the same text quads handed straight to the
// device (range 1), the floor no text-side saving can go below.
void BM_CaptionQueueFlush(benchmark::State& state) {
    g_nCodePage = 949;
    g_nResolution = 0;
    fixture::FixtureDir dir("benchcap");
    const std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
    jD3DDevice dev;
    dev.Create(nullptr, 1, 1, true);
    dev.SetScreenTransform(1, 1);
    jFontManager mgr(&dev);
    mgr.SelectFont(font.c_str());
    std::vector<std::u16string> captions;
    for (int k = 0; k < 30; ++k) captions.push_back(plat::text::ToWideString(949, "Button " + std::to_string(k)));
    // Repeats the layout of Interface without any controls: the same dialog offsets and the same
    // grid of five buttons a row, with the text one pixel lower.
    auto frame = [&] {
        for (int i = 0; i < 50; ++i)
            for (int k = 0; k < 30; ++k) {
                mgr.DrawTextEx(i * 17 % 800 + k % 5 * 40, i * 13 % 600 + k / 5 * 20 + 1, 46.0f, 15.0f,
                               captions[static_cast<size_t>(k)].c_str(), 0x10001, 1.0f, 0xFF32FF00, true, false, false);
                // Flushing after each caption keeps the queue from ever holding two of them, so no
                // saving across captions enters the figure.
                mgr.Flush();
            }
    };
    // One scene spans the recording pass and the whole timed loop, so its begin and end are not in
    // the time.
    dev.BeginScene();
    std::vector<jTextQuad> quads;
    // One untimed pass records the quads. It runs for both ranges, so each starts timing after the
    // glyphs have been drawn once. The observer is then removed, or the timed frames would pay for
    // it and keep growing the list.
    mgr.GetRenderer()->SetQuadObserver([&](const jTextQuad& q) { quads.push_back(q); });
    frame();
    mgr.GetRenderer()->SetQuadObserver(nullptr);
    for (auto _ : state) {
        if (state.range(0) == 0) {
            frame();
        } else {
            // Replays the recorded quads in their order, setting the texture for each one even
            // when the slot repeats.
            for (const jTextQuad& q : quads) {
                dev.SetPoolTexture(q.slot);
                dev.DrawPolygon(q.v, 4, static_cast<int>(q.mode), q.colour);
            }
        }
    }
    dev.EndScene();
    state.SetLabel(state.range(0) == 0 ? "1500 outlined captions, queued and flushed one by one, 1 x 1"
                                       : "baseline: their " + std::to_string(quads.size()) +
                                             " quads given to the device alone");
}
BENCHMARK(BM_CaptionQueueFlush)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Needs no device or font manager of its own, since it sends messages and draws nothing.
void BM_GuiMouseMoveRouting(benchmark::State& state) {
    g_nResolution = 0;
    Interface ui(40, 30);
    int i = 0;
    for (auto _ : state) {
        // Each move goes to another point, with x from 100 to 499 and y from 100 to 399. At i = 50
        // it is (150, 150), which lies inside dialogs 1 to 8, so the routing has several
        // candidates to choose from.
        const int x = 100 + i % 400, y = 100 + i * 7 % 300;
        ++i;
        benchmark::DoNotOptimize(g_GUIManager.MsgProc(0, plat::WM_MOUSEMOVE, 0, plat::win::MakeLParam(x, y)));
    }
    state.SetLabel("40 overlapping dialogs of 30 controls (target <= 20 us)");
}
BENCHMARK(BM_GuiMouseMoveRouting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
