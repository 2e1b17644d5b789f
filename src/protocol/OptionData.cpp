/*
 * Reads the saved options into g_awszOptionText, one short text per line, and then applies them to
 * the volumes, the switches and the option dialog. Later steps work from those texts and not from
 * the file, so the switches and check boxes are applied even when the file can't be opened.
 * Controls are looked up by id, and a missing one is skipped.
 */
#include "protocol/OptionData.h"

#include <cstring>

#include "core/AccountId.h"
#include "core/jFile.h"
#include "game/EmoticonKeyTable.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUISlider.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "ui/CommonUI.h"
#include "ui/events/SaveOptionData.h"

char16_t g_awszOptionText[kOptionLines + 1][kOptionTextChars] = {};
int g_nOptionMusicVolume = 100, g_nOptionEffectVolume = 100, g_nOptionThirdVolume = 100;
uint8_t g_bOptionMusicOn = 1;
int g_nOption24 = 0;

namespace {
constexpr char16_t kPath[] = u"./data/OptinData.tbl";

// Copies up to seven characters and always ends the text, so a longer source is cut rather than
// overrunning the row.
void SetText(int line, const char16_t* text) {
    char16_t* out = g_awszOptionText[line];
    int i = 0;
    for (; i < kOptionTextChars - 1 && text[i]; ++i) out[i] = text[i];
    out[i] = 0;
}

int Number(int line) {
    char narrow[kOptionTextChars] = {};
    for (int i = 0; i < kOptionTextChars - 1 && g_awszOptionText[line][i]; ++i)
        narrow[i] = static_cast<char>(g_awszOptionText[line][i] & 0x7F);
    return plat::Atoi(narrow);
}

bool Empty(int line) { return g_awszOptionText[line][0] == 0; }

CGUISlider* Slider(int id) { return g_OptionDialog.GetSlider(id); }

void Check(int id, bool checked) {
    if (CGUICheckBox* c = g_OptionDialog.GetCheckBox(id)) c->SetChecked(checked);
}

void SetSlider(int id, int value) {
    if (CGUISlider* s = Slider(id)) s->SetValue(value);
}

void Deactivate(int slider, int box) {
    if (CGUISlider* s = Slider(slider)) s->m_bActive = false;
    Check(box, false);
}
}  // namespace

// Exact comparison: "1" passes, while "10", "01", an empty text and null don't.
bool IsOptionOne(const char16_t* text) { return text && text[0] == u'1' && text[1] == 0; }

const char16_t* GetOptionMusicOffText() { return g_awszOptionText[12]; }
int GetOptionMusicVolume() { return g_nOptionMusicVolume; }

bool IsOsVersion(int, int) { return false; }

void LoadOptionData() {
    // The emoticon keys belong to the account and load whether or not the option file opens.
    g_EmoticonKeyTable.Load(g_szAccountId);
    jFile f;
    if (!f.Open(kPath, jFile::kReadText)) {
        // Without a file just these two lines get a value; the others keep what the table already
        // held, which is empty on a first load.
        SetText(10, u"1");
        SetText(11, u"0");
    } else {
        char line[jFile::kLineBytesA];
        for (int n = 1; n <= kOptionLines; ++n) {
            line[0] = 0;
            // A failed read counts as an empty line, so a file shorter than 29 lines leaves its
            // remaining options empty.
            if (!f.ReadLineA(line)) line[0] = 0;
            // At most seven characters of a line are kept; the rest is cut.
            line[kOptionTextChars - 1] = 0;
            char16_t wide[kOptionTextChars] = {};
            plat::text::ToWide(plat::text::kCpAnsi, line, static_cast<int>(std::strlen(line)), wide, kOptionTextChars - 1);
            SetText(n, n == 3 ? u"1" : wide);
        }
        f.Close();
        const int music = Number(13);
        // A negative number is rejected here and for the two volumes below, which leaves the
        // current volume and slider alone.
        if (music >= 0) {
            g_nOptionMusicVolume = music;
            if (CGUISlider* s = Slider(kOptionMusicSlider)) {
                s->SetValue(music);
                if (g_pMSound) g_pMSound->SetMusicVolume(music);
            }
        }
        // An empty line stands for full volume, 100, rather than for a number.
        const int effect = Empty(14) ? 100 : Number(14);
        if (effect >= 0) {
            g_nOptionEffectVolume = effect;
            SetSlider(kOptionEffectSlider, effect);
        }
        const int third = Empty(16) ? 100 : Number(16);
        if (third >= 0) {
            g_nOptionThirdVolume = third;
            SetSlider(kOptionBothSlider, third);
        }
    }
    // The off switches come after the volumes: the slider first takes its saved value and is then
    // made inactive, with its box unchecked.
    if (Number(9) == 1) {
        DisableSound();
        Deactivate(kOptionEffectSlider, 17019);
    }
    if (Number(12) == 1) {
        if (g_pMSound) g_pMSound->StopMusic();
        g_bOptionMusicOn = 0;
        Deactivate(kOptionMusicSlider, 17017);
    }
    if (Number(15) == 1) {
        g_bOptionMusicOn = 0;
        Deactivate(kOptionBothSlider, 17030);
    }
    Check(11028, Number(17) == 1);
    for (int id = 11029; id <= 11034; ++id) Check(id, Number(18 + id - 11029) == 1);
    g_nOption24 = Number(24) == 1 ? 1 : 0;
    Check(17048, g_nOption24 == 1);
    Check(11071, Number(25) == 1);
    Check(17001, Number(26) == 0);
    // From here on any non-zero number counts as on, so "2" checks these boxes, while the options
    // above that compare with 1 would take it as off.
    Check(17049, Number(27) != 0);
    Check(17050, Number(28) != 0);
    Check(17053, Number(29) != 0);
    // The switch follows the file as the box does, and the next save writes it back unchanged.
    g_bBackgroundMute = Number(29) != 0 ? 1 : 0;
    g_bSoundOption = g_bBackgroundMute != 0;
}
