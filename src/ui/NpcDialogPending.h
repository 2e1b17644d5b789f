#pragma once
// TODO(ui): the least NPC dialog until dialog construction builds it: dialog 40000 with its
// fixed controls (the caption static 49185, the hidden reward button 16014 and, last, the
// speech static 49500 at 140, 45 that is W - 170 wide), a speech text of at most 1,023 units,
// and the temporary script buttons that follow. It draws its background sprite (when set), the
// speech and the buttons' captions, and is not listed in the GUI manager (the real build does that).
#include <cstdint>

#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"

// The speech static: its text buffer holds 1,024 units with the terminator, twice a
// caption's, so it keeps its own; it draws the text wrapped at its width - 5 in 15-pixel lines.
class CNpcSpeechStatic : public CGUIStatic {
public:
    static constexpr int kSpeechUnits = 1024;
    explicit CNpcSpeechStatic(CGUIDialog* dialog = nullptr);
    void Render() override;
    // Copies at most 1,023 units (never the first half of a surrogate pair alone); null empties it.
    void SetSpeech(const char16_t* text);
    const char16_t* GetSpeech() const { return m_szSpeech; }

    char16_t m_szSpeech[kSpeechUnits] = {};
};

class CNpcDialogPending : public CGUIDialog {
public:
    static constexpr int kDialogId = 40000;
    static constexpr int kCaptionStatic = 49185;
    static constexpr int kSpeechStatic = 49500;
    static constexpr int kRewardButton = 16014;
    static constexpr int kSpeechX = 140, kSpeechY = 45;
    static constexpr int kWidth = 450, kHeight = 340;

    CNpcDialogPending();

    // Creates the fixed controls once (again after Destroy); hidden, at 0, 0. The script
    // functions' first use builds it when nothing did before.
    void Build();
    bool IsBuilt() const { return m_pSpeech != nullptr; }
    // Back to no controls at all (tests and shutdown).
    void Destroy();

    // The dialog text: the speech static's text.
    void SetSpeechText(const char16_t* text);
    const char16_t* GetSpeechText() const;
    CNpcSpeechStatic* GetSpeechStatic() { return m_pSpeech; }
    // The control added last (the speech static right after the build); null before it.
    CGUIControl* GetLastControl();
    // The speech static's y + the height of the dialog text wrapped at the static's width - 5
    // (line height 15, scale 1.0): where the first script button's row starts, less its step.
    int GetSpeechBottom();
    // Draws the dialog when shown: its background sprite when it has one, then its visible controls.
    void Render();

private:
    CNpcSpeechStatic* m_pSpeech = nullptr;
};

extern CNpcDialogPending g_NpcDialog;
