#pragma once
// The NPC dialog 40000: the dialog builder makes it (background, caption, close buttons, the
// reward statics and slots, the hidden reward button 16014 and, last, the speech static 49500),
// lists it in the GUI manager and draws it there. The script functions and handlers reach it
// through these helpers: its speech text and the place of the next answer button.
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"

class CNpcDialog : public CGUIDialog {
public:
    static constexpr int kDialogId = 40000;
    static constexpr int kCaptionStatic = 49185;
    static constexpr int kSpeechStatic = 49500;
    static constexpr int kRewardButton = 16014;
    static constexpr int kSpeechY = 45;
    static constexpr int kSpeechLineHeight = 15;

    // Built once the builder has made its speech static.
    bool IsBuilt() { return GetSpeechStatic() != nullptr; }
    CGUIStatic* GetSpeechStatic() { return GetStatic(kSpeechStatic); }

    // The speech static's text, cut at 1,023 units without leaving half a surrogate pair;
    // nothing before the build.
    void SetSpeechText(const char16_t* text);
    const char16_t* GetSpeechText();
    // The control added last (the speech static right after the build); null without controls.
    CGUIControl* GetLastControl();
    // The speech static's y + the height of its text wrapped at its width - 5 (line height 15,
    // scale 1.0): where the first answer button's row starts, less its step.
    int GetSpeechBottom();
};

// One object under the two names the game uses for it.
extern CNpcDialog g_Dialog40000;
extern CNpcDialog& g_NpcDialog;
