/*
 * Reads and writes the speech of the NPC dialog through its speech static, looked up anew on each
 * call. Without that static, setting does nothing and the getters fall back to empty text or
 * kSpeechY.
 */
#include "ui/NpcDialog.h"

#include <string>

#include "media/text/jFontManager.h"

CNpcDialog g_Dialog40000;
CNpcDialog& g_NpcDialog = g_Dialog40000;

namespace {
bool IsHighSurrogateNpcDialog(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

void CNpcDialog::SetSpeechText(const char16_t* text) {
    CGUIStatic* speech = GetSpeechStatic();
    if (!speech) return;
    constexpr int kMax = CGUIStatic::kTextChars - 1;
    int n = 0;
    if (text)
        while (n < kMax && text[n]) ++n;
    // A cut between the halves of a pair would leave half a character.
    if (n == kMax && text[n] && IsHighSurrogateNpcDialog(text[n - 1])) --n;
    // Null text leaves n at 0, giving an empty speech. A text cut right after a first surrogate
    // half has already lost that unit.
    speech->SetText(std::u16string(text ? text : u"", n).c_str());
}

const char16_t* CNpcDialog::GetSpeechText() {
    const CGUIStatic* speech = GetSpeechStatic();
    return speech ? speech->GetText() : u"";
}

// Controls are kept in the order they were added, so the last index is the newest.
CGUIControl* CNpcDialog::GetLastControl() {
    const int n = GetControlCount();
    return n > 0 ? GetControlAt(n - 1) : nullptr;
}

int CNpcDialog::GetSpeechBottom() {
    CGUIStatic* speech = GetSpeechStatic();
    if (!speech) return kSpeechY;
    // Without a font manager the height counts as 0 and the result is the static's own y.
    const int h = g_pFontManager ? g_pFontManager->GetWrappedHeight(std::u16string(speech->GetText()),
                                                                     static_cast<float>(speech->m_width - 5),
                                                                     kSpeechLineHeight, 1.0f, nullptr, false)
                                 : 0;
    return speech->GetY() + h;
}
