#pragma once
// The editable text of one IME edit box: UTF-16 characters with a caret and a selection
// anchor, the insertion guard that stops typing at a box's limit, caret motions, the
// clipboard and extraction as wide or narrow text.
#include <cstdint>
#include <string>

// The insertion guard, shared by every buffer: the character and composition handlers set and
// clear the flag, the edit box's key handler sets the limit to its box's width limit.
extern bool g_bInsertGuard;
extern int32_t g_nInsertGuardLimit;

class CGUITextBuffer {
public:
    CGUITextBuffer() = default;

    void Clear();
    int SetText(const char16_t* text, int count);
    int SetTextMultiByte(const char* text, int byteCount);
    void AppendText(const char16_t* text, int count);
    int GetLength() const { return static_cast<int>(m_text.size()); }
    const char16_t* GetTextData() const { return m_text.c_str(); }
    int GetCaret() const { return m_nCaret; }
    void SetCaret(int caret) { m_nCaret = caret; }
    int GetSelStart() const { return m_nSelStart; }
    void SetSelStart(int start) { m_nSelStart = start; }

    int InsertChar(char16_t ch);
    void InsertRange(const char16_t* first, const char16_t* last);
    void Backspace();
    void DeleteChar();
    void MoveHome();
    void MoveEnd();
    void MoveLeft();
    void MoveRight();
    int GetWordLeftDistance(int position) const;
    int GetWordRightDistance(int position) const;
    void CopyToClipboard() const;
    void PasteFromClipboard();

    int GetText(char16_t* dst, int count, int codePage, bool selectionOnly) const;
    int GetTextMultiByte(char* dst, int size, int codePage, bool selectionOnly) const;
    int GetTextRange(char16_t* dst, int count, int a, int b) const;
    int GetTextBeforeCaret(char16_t* dst) const;
    int GetByteLength(int codePage) const;

    int32_t m_nOwnerID = -1;
    std::u16string m_text;
    int32_t m_nCaret = 0;
    int32_t m_nSelStart = 0;
    int32_t m_nInsertCount = 0;
    int32_t m_nByteLimit = 0;
    int32_t m_nWidthLimit = 0;

    // Longest text a paste takes; the one character a paste treats as a bad code.
    static constexpr int kMaxPaste = 256;
    static constexpr char16_t kBadCode = 0xE812;

private:
    bool GuardRefuses();
    bool DeleteSelection();
    int SelLow() const { return m_nCaret < m_nSelStart ? m_nCaret : m_nSelStart; }
    int SelHigh() const { return m_nCaret < m_nSelStart ? m_nSelStart : m_nCaret; }
    void Clamp();
    // The whole text or the selection; false for an empty selection.
    bool SourceRange(bool selectionOnly, int& lo, int& hi) const;
};
