// A screen of mixed text per frame: 1,000 short lines with colour tags, some outlined or
// centred, queued with the wide drawing call and drawn at Flush. A second benchmark times
// only the code-page conversion of the same lines, to give its share of the frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/TextUtil.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "platform/CodePage.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"

namespace {

std::vector<std::u16string> Lines() {
    std::vector<std::u16string> lines;
    for (int i = 0; i < 1000; ++i) {
        std::string s;
        switch (i % 4) {
        case 0: s = "Player" + std::to_string(i % 50) + " {0xFFFF00}+" + std::to_string(i % 7) + "{END} HP"; break;
        case 1: s = "{0xFF69B4}[Guild " + std::to_string(i % 20) + "]{END} hello"; break;
        case 2: s = "Lv " + std::to_string(i % 99) + " Monster"; break;
        default: s = "Gold {0x00FF00}" + std::to_string(i * 37 % 10000) + "{END} / {0xFF0000}" +
                     std::to_string(i % 300) + "{END}";
        }
        lines.push_back(plat::text::ToWideString(949, s));
    }
    return lines;
}

const uint32_t kFlags[4] = {0x1, 0x10001, 0x1001, 0x11001};

// range(0) is the back buffer's size: 1024 draws the screen, 1 leaves only the text side
// (conversion, tags, items, queue, uploads) with the pixels clipped away.
void BM_TextFrame(benchmark::State& state) {
    g_nCodePage = 949;
    fixture::FixtureDir dir("benchtext");
    std::string font = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
    const int w = static_cast<int>(state.range(0)), h = w == 1 ? 1 : 768;
    jD3DDevice dev;
    dev.Create(nullptr, w, h, true);
    dev.SetScreenTransform(w, h);
    jFontManager mgr(&dev);
    mgr.SelectFont(font.c_str());
    const auto lines = Lines();
    for (auto _ : state) {
        for (size_t i = 0; i < lines.size(); ++i)
            mgr.DrawText(static_cast<int>(i % 4) * 200 + 10, static_cast<int>(i / 4 % 50) * 12, lines[i].c_str(),
                         kFlags[i % 4], 1.0f, 0xFFFFFFFF, 255, 0xFF000000);
        mgr.Flush();
    }
    state.SetLabel(w == 1 ? "1000 lines per frame, pixels clipped" : "1000 lines per frame, 1024 x 768");
}
BENCHMARK(BM_TextFrame)->Arg(1024)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TextFrameConversionOnly(benchmark::State& state) {
    const auto lines = Lines();
    char buf[512];
    for (auto _ : state) {
        for (const auto& l : lines) {
            WideToAnsi(buf, l.c_str(), 949, sizeof buf);
            benchmark::DoNotOptimize(buf);
        }
    }
    state.SetLabel("the same 1000 lines converted to code page 949");
}
BENCHMARK(BM_TextFrameConversionOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
