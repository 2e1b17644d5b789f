/*
 * Edits a UTF-16 string with a caret and a selection anchor, and hands it out as wide or code-page
 * text. Both positions are indexes from 0 to the length, and the selection is whatever lies
 * between m_nCaret and m_nSelStart, so equal values mean none. Edits that index the string by the
 * caret call Clamp first, while the const readers clamp local copies. Typed insertions also pass a
 * guard whose switch and limit are global, though each buffer keeps its own count.
 */
#include "gui/CGUITextBuffer.h"

#include <algorithm>
#include <cstring>

#include "core/TextUtil.h"
#include "gui/UILoaders.h"
#include "gui/MessageBox.h"
#include "platform/Clipboard.h"
#include "platform/CodePage.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"

// Shared by all buffers, like the limit below; a limit of 0 never refuses.
bool g_bInsertGuard = false;
int32_t g_nInsertGuardLimit = 0;

namespace {
bool ShiftHeld() { return plat::win::KeyDown(plat::VK_SHIFT); }
}  // namespace

void CGUITextBuffer::Clamp() {
    const int len = GetLength();
    m_nCaret = std::clamp(m_nCaret, 0, len);
    m_nSelStart = std::clamp(m_nSelStart, 0, len);
}

void CGUITextBuffer::Clear() {
    m_text.clear();
    m_nCaret = m_nSelStart = m_nInsertCount = 0;
}

int CGUITextBuffer::SetText(const char16_t* text, int count) {
    if (!text || count < 0) count = 0;
    m_text.assign(text ? text : u"", static_cast<size_t>(count));
    // The caret moves on from where it stood; on a buffer that was not cleared first that
    // could pass the end, so it is kept inside the new text.
    m_nCaret += count;
    m_nSelStart = m_nCaret;
    Clamp();
    return m_nCaret;
}

int CGUITextBuffer::SetTextMultiByte(const char* text, int byteCount) {
    if (!text || byteCount <= 0) return SetText(u"", 0);
    // The caret then moves by the converted length, not by the byte count, as one character may
    // take several bytes.
    const std::u16string wide = plat::text::ToWideString(g_nCodePage, std::string_view(text, byteCount));
    return SetText(wide.data(), static_cast<int>(wide.size()));
}

void CGUITextBuffer::AppendText(const char16_t* text, int count) {
    if (!text || count <= 0) return;
    m_text.append(text, static_cast<size_t>(count));
    // Both ends move by the same amount, so a caret at the end of the text stays at the end and a
    // selection keeps its width.
    m_nCaret += count;
    m_nSelStart += count;
    Clamp();
}

// Counts the attempt first, then refuses the one that reaches the limit: with a limit of 20 and a
// count of 19, the next call is refused. InsertRange counts as one attempt, however long its text.
bool CGUITextBuffer::GuardRefuses() {
    if (!g_bInsertGuard) return false;
    ++m_nInsertCount;
    return g_nInsertGuardLimit != 0 && m_nInsertCount == g_nInsertGuardLimit;
}

// Returns the new caret, or the limit when the guard refuses. A selection is only collapsed, not
// replaced, so a caller that wants typing to replace it has to call DeleteSelection first.
int CGUITextBuffer::InsertChar(char16_t ch) {
    if (GuardRefuses()) return g_nInsertGuardLimit;
    Clamp();
    m_text.insert(m_text.begin() + m_nCaret, ch);
    ++m_nCaret;
    m_nSelStart = m_nCaret;
    return m_nCaret;
}

void CGUITextBuffer::InsertRange(const char16_t* first, const char16_t* last) {
    if (!first || !last || last < first) return;
    if (GuardRefuses()) return;
    Clamp();
    const size_t n = static_cast<size_t>(last - first);
    m_text.insert(static_cast<size_t>(m_nCaret), first, n);
    m_nCaret += static_cast<int>(n);
    m_nSelStart = m_nCaret;
}

// The result tells Backspace and DeleteChar that the key press is used up. In "abcdef" with the
// caret at 2 and the anchor at 5, "cde" goes and both end at 2.
bool CGUITextBuffer::DeleteSelection() {
    Clamp();
    if (m_nCaret == m_nSelStart) return false;
    const int lo = SelLow(), hi = SelHigh();
    m_text.erase(static_cast<size_t>(lo), static_cast<size_t>(hi - lo));
    m_nCaret = m_nSelStart = lo;
    return true;
}

void CGUITextBuffer::Backspace() {
    Clamp();
    if (m_nCaret == 0) return;
    if (DeleteSelection()) return;
    m_nInsertCount = m_nCaret;
    if (g_nInsertGuardLimit == m_nCaret && !g_bInsertGuard) {
        // Leaving a full box: the guard comes back on one below the limit.
        g_bInsertGuard = true;
        m_nInsertCount = m_nCaret - 1;
        return;
    }
    m_text.erase(static_cast<size_t>(m_nCaret - 1), 1);
    --m_nCaret;
    m_nSelStart = m_nCaret;
}

void CGUITextBuffer::DeleteChar() {
    Clamp();
    if (DeleteSelection()) return;
    if (m_nCaret >= GetLength()) return;
    m_text.erase(static_cast<size_t>(m_nCaret), 1);
}

void CGUITextBuffer::MoveHome() {
    m_nCaret = 0;
    // With Shift held the anchor stays behind, which makes or extends the selection; otherwise it
    // follows the caret. The other three moves work the same way.
    if (!ShiftHeld()) m_nSelStart = 0;
}

void CGUITextBuffer::MoveEnd() {
    m_nCaret = GetLength();
    if (!ShiftHeld()) m_nSelStart = m_nCaret;
}

void CGUITextBuffer::MoveLeft() {
    Clamp();
    if (m_nCaret > 0) --m_nCaret;
    if (!ShiftHeld()) m_nSelStart = m_nCaret;
}

void CGUITextBuffer::MoveRight() {
    Clamp();
    if (m_nCaret < GetLength()) ++m_nCaret;
    if (!ShiftHeld()) m_nSelStart = m_nCaret;
}

int CGUITextBuffer::GetWordLeftDistance(int n) const {
    if (n <= 2) return 0;
    n = std::min(n, GetLength() + 1);
    // Starts two places back, so a space directly left of n is passed over. In "ab cd" with n at
    // 5, the space at 2 gives 5 - 2 - 1 = 2, which leads back to the "c". Without a space the
    // result is 0.
    for (int j = n - 2; j >= 1; --j)
        if (m_text[static_cast<size_t>(j)] == u' ') return n - j - 1;
    return 0;
}

int CGUITextBuffer::GetWordRightDistance(int n) const {
    const int k = GetLength() - n;
    if (k <= 0 || n < 0) return k;
    // The distance includes the space itself, so it leads to the start of the next word: 3 from
    // the start of "ab cd". With no space left it reaches to the end of the text.
    for (int i = 0; i < k; ++i)
        if (m_text[static_cast<size_t>(n + i)] == u' ') return i + 1;
    return k;
}

void CGUITextBuffer::CopyToClipboard() const {
    const int lo = std::clamp(SelLow(), 0, GetLength()), hi = std::clamp(SelHigh(), 0, GetLength());
    if (lo == hi) return;
    plat::sys::ClipboardSetText(std::u16string_view(m_text).substr(static_cast<size_t>(lo),
                                                                   static_cast<size_t>(hi - lo)));
}

void CGUITextBuffer::PasteFromClipboard() {
    const std::optional<std::u16string> clip = plat::sys::ClipboardGetText();
    if (!clip) return;
    // The text ends at its first NUL, as the clipboard's wide text does.
    std::u16string_view text(*clip);
    if (const size_t nul = text.find(u'\0'); nul != std::u16string_view::npos) text = text.substr(0, nul);
    if (text.empty() || text.find(kBadCode) != std::u16string_view::npos) {
        if (IsGameMaster()) ShowMessageBox(u"Contains Bad Codes", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return;
    }
    // A text over the limit is dropped whole, not cut to fit.
    if (text.size() > static_cast<size_t>(kMaxPaste)) return;
    Clamp();
    m_text.insert(static_cast<size_t>(m_nCaret), text);
    m_nCaret = m_nSelStart = GetLength();
}

// False means an empty selection. A request for the whole text succeeds even on an empty buffer,
// so callers must cope with lo equal to hi.
bool CGUITextBuffer::SourceRange(bool selectionOnly, int& lo, int& hi) const {
    lo = 0;
    hi = GetLength();
    if (!selectionOnly) return true;
    lo = std::clamp(SelLow(), 0, GetLength());
    hi = std::clamp(SelHigh(), 0, GetLength());
    return lo != hi;
}

int CGUITextBuffer::GetText(char16_t* dst, int count, int, bool selectionOnly) const {
    int lo = 0, hi = 0;
    if (!SourceRange(selectionOnly, lo, hi)) return 0;
    const int n = hi - lo;
    // The terminator isn't counted here, so dst needs room for count + 1 characters. A text that
    // doesn't fit is refused, not cut.
    if (!dst || n > count) return 0;
    std::memcpy(dst, m_text.data() + lo, sizeof(char16_t) * static_cast<size_t>(n));
    dst[n] = 0;
    return n;
}

int CGUITextBuffer::GetTextMultiByte(char* dst, int size, int codePage, bool selectionOnly) const {
    int lo = 0, hi = 0;
    if (!SourceRange(selectionOnly, lo, hi)) return 0;
    const int n = hi - lo;
    // Measures first, so that a null dst can ask for the size and a short buffer gets zeros
    // instead of half a text. The count leaves out a terminator: one follows the text only when
    // size is larger than need.
    const int need = n == 0 ? 0 : plat::text::ToMb(codePage, m_text.data() + lo, n, nullptr, 0);
    if (!dst) return need;
    if (size > 0) std::memset(dst, 0, static_cast<size_t>(size));
    if (need > size || need == 0) return 0;
    return plat::text::ToMb(codePage, m_text.data() + lo, n, dst, size);
}

int CGUITextBuffer::GetTextRange(char16_t* dst, int count, int a, int b) const {
    // The two ends may come in either order and beyond the text. A null dst just asks for the
    // length.
    const int lo = std::clamp(std::min(a, b), 0, GetLength());
    const int hi = std::clamp(std::max(a, b), 0, GetLength());
    const int n = hi - lo;
    if (dst) {
        if (n > count) return 0;
        std::memcpy(dst, m_text.data() + lo, sizeof(char16_t) * static_cast<size_t>(n));
        dst[n] = 0;
    }
    return n;
}

int CGUITextBuffer::GetTextBeforeCaret(char16_t* dst) const {
    const int n = std::clamp(m_nCaret, 0, GetLength());
    // No terminator is written and no size is checked: dst must hold as many characters as the
    // caret's index, and the caller ends the text using the returned count.
    if (dst && n > 0) std::memcpy(dst, m_text.data(), sizeof(char16_t) * static_cast<size_t>(n));
    return n;
}

int CGUITextBuffer::GetByteLength(int codePage) const {
    if (m_text.empty()) return 0;
    return plat::text::ToMb(codePage, m_text.data(), GetLength(), nullptr, 0);
}
