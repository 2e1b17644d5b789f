#pragma once
// The push button: frames 0, 1, 2 of its sprite for normal, mouse-over and pressed, an
// optional caption, event 257 on a release inside after a press inside, and the rules and
// looks that particular windows hang on particular button ids (gui/ButtonRules.h).
#include <string>

#include "gui/CGUIStatic.h"

class CGUIButton : public CGUIStatic {
public:
    static constexpr int kRequestCooldownFrames = 2400;

    explicit CGUIButton(CGUIDialog* dialog = nullptr);
    ~CGUIButton() override;

    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void OnMouseLeave() override;
    bool ContainsPoint(int x, int y) override;
    void Render() override;

    // Frame 2 pressed, 1 under the mouse, 0 otherwise.
    int Look() const { return m_bPressed ? 2 : (m_bMouseOver ? 1 : 0); }
    // The plain drawing: the look frame at (sx, sy), then the caption with its underline.
    void RenderPlain(int sx, int sy, int frame, bool caption);
    void RenderCaption(int sx, int sy);
    void DrawFrame(int frame, int x, int y);

    bool m_bPressed = false;
    // The caption's underline measures, kept until the caption, the wrap width or the font changes.
    struct CaptionMeasure {
        std::u16string text;
        int wrap = -1;
        const void* font = nullptr;
        int width = 0, height = 0;
    } m_Measure;
    int32_t m_nKeptValue = 0;
    int32_t m_nCountdown = 0;
    bool m_bCountdown = false;
};

// The menu buttons 29058-29075 show the key cap of the action each opens, right-aligned at
// x + 34 (sx, sy the button's place on the screen); nothing for a button without an action
// or an action without a key.
void DrawMenuKeyCap(const CGUIButton& button, int sx, int sy);

// Set while the mouse is over button 29001 (the scene draws its hint then).
extern bool g_bButtonHintHover;
// Vertical movement not yet applied while button 20012 resizes the chat window.
extern int g_nChatResizeAccum;
extern bool g_bChatResizing;
extern bool g_bChatAreaPressed;

// Strips the colour tags of a caption: "{" followed by "0x" or "EN" opens one, "}" closes it;
// the tag state starts clear for every caption.
void StripCaptionTags(const char16_t* text, char16_t* out, int cap);
