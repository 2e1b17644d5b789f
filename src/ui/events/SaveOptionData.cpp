#include "ui/events/SaveOptionData.h"

#include <cstdio>

#include "core/jFile.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUISlider.h"
#include "platform/Crt.h"
#include "ui/CommonUI.h"

int32_t g_OptionData[kOptionLines + 1] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
uint8_t g_bOptionFlag27 = 0, g_bOptionFlag28 = 0, g_bBackgroundMute = 0;
bool g_bSoundOption = true;

namespace {

constexpr char16_t kPath[] = u"./data/OptinData.tbl";

// A cache that holds neither 0 nor 1 takes the option's text once; later saves write the cache.
int CachedOrText(int line) {
    int32_t& cache = g_OptionData[line];
    if (cache != 0 && cache != 1) cache = plat::Wtoi(g_awszOptionText[line]);
    return cache;
}

int SliderOr(int line, int id) {
    if (CGUISlider* s = g_OptionDialog.GetSlider(id)) return g_OptionData[line] = s->GetValue();
    return CachedOrText(line);
}

int Line(int line) {
    switch (line) {
    case 3: return 1;
    case 11: return g_OptionData[11];
    case 13: return SliderOr(13, kOptionMusicSlider);
    case 14: return SliderOr(14, kOptionEffectSlider);
    case 16: return SliderOr(16, kOptionBothSlider);
    case 26:
        if (CGUICheckBox* c = g_OptionDialog.GetCheckBox(17001)) return 1 - (c->m_bChecked ? 1 : 0);
        return CachedOrText(26);
    case 27: return g_bOptionFlag27 ? 1 : 0;
    case 28: return g_bOptionFlag28 ? 1 : 0;
    case 29: return g_bBackgroundMute ? 1 : 0;
    default: return CachedOrText(line);
    }
}

}  // namespace

void ResetOptionData() {
    for (int32_t& v : g_OptionData) v = -1;
    g_bOptionFlag27 = g_bOptionFlag28 = g_bBackgroundMute = 0;
}

void SaveOptionData() {
    // The text-mode open only takes an existing file; the binary one creates it, and the lines
    // carry the CR LF a text-mode write would give them.
    jFile f;
    if (!f.Open(kPath, jFile::kWriteBinary)) return;
    for (int line = 1; line <= kOptionLines; ++line) {
        char text[16];
        const int n = std::snprintf(text, sizeof text, "%d\r\n", Line(line));
        f.Write(text, n);
    }
    f.Close();
}
