#pragma once
// The one text-entry control (type 8): chat line, login fields, search, amount and price
// fields, room and messenger chat. It owns a text buffer that becomes the IME target while the
// box has the focus, decides which keys the IME support may see (byte and width limits, the
// login and drop-count dialogs), carries out Enter for the boxes that send, keeps a horizontal
// scroll offset and draws text, caret, composition and candidates.
#include <cstdint>

#include "gui/CGUIControl.h"
#include "gui/CGUITextBuffer.h"

// An edit box has the keyboard focus; the stage's hot keys are off while it is set.
extern bool g_bEditFocus;
// Key block of the drop-count box 33002: Backspace and digits typed there are swallowed.
extern bool g_bEditKeyBlock;
// 1 while the chat line 20001 is open.
extern int32_t g_nChatInputActive;
struct ChatFloodState;
// Flood control of the messenger chat box 71548.
extern ChatFloodState g_MessengerFlood;

class CGUIIMEEditBox : public CGUIControl {
public:
    explicit CGUIIMEEditBox(CGUIDialog* dialog = nullptr);
    ~CGUIIMEEditBox() override;

    bool MsgProc(uint32_t msg, uintptr_t wp, intptr_t lp) override;
    bool HandleKeyboard(uint32_t msg, uintptr_t wp, intptr_t lp) override;
    bool HandleMouse(uint32_t msg, int x, int y, uintptr_t wp, intptr_t lp) override;
    void OnFocusIn() override;
    void OnFocusOut() override;
    void Render() override;

    // Advances the first visible character after a key; always true.
    bool UpdateScroll(int key);
    // The key-down handler of the boxes outside the login and drop-count dialogs.
    bool OnKeyDown(uint32_t msg, uintptr_t key, intptr_t lp);

    // The box's text (up to cap characters) into a caller's buffer; 0 when it does not fit.
    int GetText(char16_t* out, int cap) const { return m_Buffer.GetText(out, cap, 0, false); }
    // Into a whole array, its last unit kept for the terminator.
    template <size_t N>
    int GetText(char16_t (&out)[N]) const {
        static_assert(N > 1, "no room for a character and its terminator");
        return GetText(out, static_cast<int>(N) - 1);
    }
    void SetText(const char16_t* text);
    void Clear() { m_Buffer.Clear(); }

    CGUITextBuffer m_Buffer;
    uint32_t m_dwBlinkStart = 0;
    int32_t m_nFirstVisible = 0;
    int32_t m_nWidthLimit = 0;
    int32_t m_nByteLimit = 0;
    bool m_bMultiLine = false;
    int8_t m_cLineStep = 0;
    uint32_t m_dwTextColor = 0xFFFFFFFFu;
    uint32_t m_dwReadingColor = 0x80010180u;
    uint32_t m_dwCandidateColor = 0x80808080u;
    uint32_t m_dwHighlightColor = 0x80010101u;
    uint32_t m_dwCompColor = 0xFF010101u;

    // The Enter actions of the game's chat and quiz boxes (their Enter rules call them).
    void EnterPartnerChat(int mode);
    void EnterRoomChat();
    void EnterQuizAnswer();
    void EnterMessengerChat();

private:
    // A key-down reaches the key handler twice (the dialog's HandleKeyboard, then MsgProc's):
    // set while Enter's actions have run for the key-down MsgProc is about to see again.
    bool m_bEnterHandled = false;
    // The IME support's verdict on a message (false without a target).
    bool PassToIME(uint32_t msg, uintptr_t wp, intptr_t lp);
    bool KeyboardLogin(uint32_t msg, uintptr_t wp, intptr_t lp);
    bool Keyboard30010(uint32_t msg, uintptr_t wp, intptr_t lp);
    bool KeyboardDropCount(uint32_t msg, uintptr_t wp, intptr_t lp);
    // Width of the whole text in the current font and whether it needs fewer than 12 bytes
    // of the IME code page: the login dialogs' limits.
    bool WithinLoginLimits();
    bool KeyLeft();
    bool KeyRight();
    bool KeyUpDown();
};

// Closes the chat line: its text cleared, the IME target released, the chat window 20000 loses
// the focus and the line is no longer active.
void CloseChatInput();
