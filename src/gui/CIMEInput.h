#pragma once
// The IME support: turns key, character and input-method messages into edits of the text
// buffer that has the keyboard focus (the IME target). It follows the input language and its
// code page, keeps the composition, the reading string and the candidate list of the active
// input method for the edit box to draw, applies the per-field input rules (digits-only and
// name fields), offers copy, cut and paste to game masters and keeps their chat history.
//
// An input context exists while the window given exists (plat::ime::HasContext); the edit box
// passes the window of the message it routes.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/Window.h"

class CGUITextBuffer;

// The name to answer a whisper with, followed by a space, in the client code page; kept by
// the chat and messenger code, empty when there is none.
extern std::string g_strWhisperReply;

class CIMEInput {
public:
    using Wnd = plat::win::Wnd;
    // Reading functions an input method's own file may export.
    using GetReadingStringFn = uint32_t (*)(uintptr_t context, uint32_t capacity, char16_t* text, int* maxLength,
                                            int* vertical, uint32_t* caretPos);
    using ShowReadingWindowFn = int (*)(uintptr_t context, int show);

    // Input states.
    enum : int { kStateOff = 0, kStateNative = 1, kStateAlphanumeric = 2 };
    static constexpr int kMaxHistory = 11;
    static constexpr int kMaxCompositionUpdate = 8;  // characters; a longer composition takes no update
    static constexpr int kMaxResultBytes = 20;       // 10 characters
    static constexpr int kMaxPasteChars = 512;
    static constexpr int kDigitsOnlyMessage = 1010118;

    CIMEInput();
    ~CIMEInput();
    CIMEInput(const CIMEInput&) = delete;
    CIMEInput& operator=(const CIMEInput&) = delete;

    void Initialize();

    bool MsgProc(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
    void OnInputLangChange(Wnd wnd, uintptr_t wp, uintptr_t layout);

    void ClearTarget();
    void ClearComposition();
    void CancelComposition();
    void SetAlphaMode(Wnd wnd);

    int GetCompositionLength() const;
    int GetComposition(char16_t* buffer, int capacity) const;
    int GetReading(char16_t* buffer, int capacity) const;
    void GetClauseByteRange(int& startBytes, int& endBytes) const;
    int GetCandidate(int index, char16_t* buffer, int capacity) const;
    int GetCandidateCount() const;
    int GetCandidateSelection() const;
    int GetCandidatePageStart() const;
    int GetCandidatePageSize() const;
    int GetNumberingBase() const;

    bool HasHistory() const;
    void AddHistory(const char16_t* text);
    void HistoryOlder();
    void HistoryNewer();
    std::u16string GetHistoryEntry() const;

    // The steps of the message dispatch.
    void OnEndComposition();
    bool OnNotify(Wnd wnd, uintptr_t command, intptr_t lp);
    bool OnComposition(Wnd wnd, uintptr_t wp, intptr_t flags);
    bool OnChar(Wnd wnd, uintptr_t ch, intptr_t lp);
    bool OnKeyDown(Wnd wnd, uintptr_t key);
    void UpdateIndicator(Wnd wnd);
    void SetupReadingFunctions(Wnd wnd);
    void DetectInputMethod();
    bool IsHorizontalReading() const;
    void GetReadingString(Wnd wnd);

    std::u16string m_strComposition;
    std::u16string m_strReading;
    std::vector<uint8_t> m_CandidateList;
    int m_nNumberingBase = 1;
    int m_nClauseStart = 0, m_nClauseEnd = 0;
    Wnd m_hWnd = 0;
    uint32_t m_hKeyboardLayout = 0;
    uint16_t m_wLanguage = 0;
    uint16_t m_wCodePage = 1252;
    bool m_bUnicodeIME = false;
    bool m_bVerticalReading = false;
    bool m_bVerticalCandidate = false;
    int m_nInputState = kStateOff;
    char16_t m_szIndicator[3] = u"En";
    uint32_t m_dwIMEId = 0;
    uint32_t m_dwIMEVersionFlags = 0;
    void* m_hIMEModule = nullptr;
    GetReadingStringFn m_pGetReadingString = nullptr;
    ShowReadingWindowFn m_pShowReadingWindow = nullptr;
    CGUITextBuffer* m_pTarget = nullptr;
    int m_nHistoryCursor = -1;
    std::deque<std::u16string> m_History;
    bool m_bHistoryAtEnd = false;

private:
    // Ctrl+V of a game master: the paste, then the text cut until it fits the width limit.
    void PasteTrimmed(CGUITextBuffer& target);
};

extern CIMEInput g_IMEInput;

// The code page of a language id (primary language in the low 10 bits).
uint16_t CodePageOfLanguage(uint16_t language);
