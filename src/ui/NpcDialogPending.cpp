// TODO(ui): replaced by the NPC dialog that dialog construction builds.
#include "ui/NpcDialogPending.h"

#include <new>
#include <string>

#include "gui/CGUIButton.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"

CNpcDialogPending g_NpcDialog;

namespace {
constexpr int kLineHeightNpcDialogPending = 15;
constexpr uint32_t kSpeechColour = 0xFFFFFFFFu;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
}  // namespace

CNpcSpeechStatic::CNpcSpeechStatic(CGUIDialog* dialog) : CGUIStatic(dialog) {}

// The text stops at 1,023 units to leave room for the terminator; if unit 1,023 is a first
// surrogate half with more text behind it, 1,022 are kept.
void CNpcSpeechStatic::SetSpeech(const char16_t* text) {
    int n = 0;
    if (text)
        while (n < kSpeechUnits - 1 && text[n]) ++n;
    // A cut between the halves of a pair would leave half a character.
    if (n == kSpeechUnits - 1 && text[n] && IsHighSurrogate(text[n - 1])) --n;
    for (int i = 0; i < n; ++i) m_szSpeech[i] = text[i];
    m_szSpeech[n] = 0;
}

void CNpcSpeechStatic::Render() {
    if (!m_pDialog || !g_pFontManager || !m_szSpeech[0]) return;
    SelectGuiFontSlot(1);
    // The static's position is relative to its dialog, so both are added to get the screen
    // position.
    g_pFontManager->DrawTextEx(m_pDialog->m_x + m_x, m_pDialog->m_y + m_y, static_cast<float>(m_width - 5),
                               kLineHeightNpcDialogPending, m_szSpeech, kTextDraw, 1.0f, kSpeechColour, true, false, false);
    g_pFontManager->Flush();
}

CNpcDialogPending::CNpcDialogPending() : CGUIDialog(kDialogId) {}

void CNpcDialogPending::Build() {
    // IsBuilt tests m_pSpeech, which is set only after the speech static was added, so repeated
    // calls add nothing once a build succeeded.
    if (IsBuilt()) return;
    m_width = kWidth;
    m_height = kHeight;
    AddStatic(kCaptionStatic, 60, 235, nullptr, 0, true);
    CGUIButton* reward = nullptr;
    if (AddButton(kRewardButton, 252, 301, nullptr, 0, true, &reward) && reward) reward->m_bVisible = false;
    auto* speech = new (std::nothrow) CNpcSpeechStatic(this);
    if (!speech || !AddControl(speech)) {
        // A static that was not added still belongs to this function; deleting null does nothing.
        delete speech;
        return;
    }
    speech->m_nID = kSpeechStatic;
    speech->SetLocation(kSpeechX, kSpeechY);
    // 450 - 170 gives a width of 280, so the speech wraps at 275.
    speech->SetSize(kWidth - 170, kLineHeightNpcDialogPending);
    speech->m_bKeep = true;
    speech->m_bVisible = true;
    m_pSpeech = speech;
    UpdateRects();
}

void CNpcDialogPending::Destroy() {
    RemoveAllControls();
    // Must be cleared along with the controls: a leftover pointer would make IsBuilt true and stop
    // the next Build.
    m_pSpeech = nullptr;
    m_bVisible = false;
}

void CNpcDialogPending::SetSpeechText(const char16_t* text) {
    Build();
    if (m_pSpeech) m_pSpeech->SetSpeech(text);
}

// Unlike the other speech helpers this does not build the dialog; before a build it gives an empty
// text.
const char16_t* CNpcDialogPending::GetSpeechText() const { return m_pSpeech ? m_pSpeech->GetSpeech() : u""; }

CGUIControl* CNpcDialogPending::GetLastControl() {
    // Building first puts the fixed controls in place, so a first call finds the speech static as
    // the last one.
    Build();
    const int n = GetControlCount();
    return n > 0 ? GetControlAt(n - 1) : nullptr;
}

int CNpcDialogPending::GetSpeechBottom() {
    Build();
    if (!m_pSpeech) return kSpeechY;
    const int h = g_pFontManager ? g_pFontManager->GetWrappedHeight(std::u16string(m_pSpeech->GetSpeech()),
                                                                     static_cast<float>(m_pSpeech->m_width - 5),
                                                                     kLineHeightNpcDialogPending, 1.0f, nullptr, false)
                                 : 0;
    // With no font manager h is 0, leaving just the static's y of 45.
    return m_pSpeech->GetY() + h;
}

void CNpcDialogPending::Render() {
    if (!m_bVisible) return;
    // The background goes first so that the controls are drawn over it.
    DrawBackgroundOpaque();
    RenderControls();
    if (g_pFontManager) g_pFontManager->Flush();
}
