// The key-down handler of the ordinary edit boxes: the trim to the box's limits, the caret keys
// with the horizontal scroll, closing the chat input, and Enter in the boxes that send.
#include <cstring>
#include <string>

#include "media/text/FontSlots.h"
#include "media/misc/CSystemMsg.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CIMEInput.h"
#include "gui/EditBoxRules.h"
#include "gui/ChatFlood.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "platform/WinCodes.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"

// Key-downs that HandleKeyboard does not route to a special dialog are carried out here. OnKeyDown
// first trims an over-long text, then updates the scroll offset, and only then acts on the key:
// Enter runs the rule found for the box id, the other keys move the caret, the view or the focus.
// The helpers work on two things at once, the box's own m_Buffer and the current IME target, which
// may be null. m_nFirstVisible is the offset they share with the drawing code.
ChatFloodState g_MessengerFlood;

namespace {
constexpr int kChatLineId = 20001;

int TextWidthOf(const char16_t* text) { return g_pFontManager ? g_pFontManager->GetTextWidth(text) : 0; }
int TextWidthOf(const std::u16string& text) { return TextWidthOf(text.c_str()); }

std::u16string ReadBufferText(const CGUITextBuffer& b, int cap) {
    if (b.GetLength() > cap) return {};
    return b.m_text;
}

bool InChatLine(const CGUITextBuffer* target) { return target && target->m_nOwnerID == kChatLineId; }
// Null-safe through InChatLine, so a true result also proves that target is not null.
bool ChatLineMaster(const CGUITextBuffer* target) { return IsGameMaster() && InChatLine(target); }

// True when nothing is typed, composed or offered as a candidate, so an arrow key has nothing to
// move through. The target must not be null.
bool TargetIdle(const CGUITextBuffer* t) {
    return t->GetLength() == 0 && g_IMEInput.GetCompositionLength() == 0 && g_IMEInput.GetCandidateCount() == 0;
}
}  // namespace

bool CGUIIMEEditBox::OnKeyDown(uint32_t, uintptr_t key, intptr_t lp) {
    CGUITextBuffer* target = g_IMEInput.m_pTarget;
    // A copy from before the trim; width and count below do not change when a character is
    // removed.
    const std::u16string text = ReadBufferText(m_Buffer, 2048);
    SelectGuiFontSlot(1);
    const int width = TextWidthOf(text);
    const int count = static_cast<int>(text.size());
    g_nInsertGuardLimit = m_nWidthLimit;

    // A text past the box's limit (an IME result can overshoot it) loses its last character first.
    if (target) {
        bool trim = false;
        if (m_nID == 15106) {
            // Keys that leave an over-wide text in box 15106 alone, among them Backspace, Enter,
            // the arrows and 229, the code Windows gives a key the input method has taken. At
            // width 205 with limit 200, Left (37) trims nothing, while A (65) does.
            constexpr int kKeep[] = {8, 9, 13, 16, 17, 18, 19, 25, 32, 35, 36, 37, 38, 39, 40, 42, 45, 161, 229};
            bool kept = false;
            for (int k : kKeep) kept |= key == static_cast<uintptr_t>(k);
            if (width > m_nWidthLimit && !kept) {
                g_bInsertGuard = false;
                trim = true;
            }
        } else if (m_nID == 24304 || m_nID == 71463) {
            // These two boxes compare characters, not bytes, with m_nByteLimit: with limit 10, an
            // eleventh character is removed.
            trim = count > m_nByteLimit;
        } else {
            trim = width > m_nWidthLimit;
        }
        if (trim) {
            // One character goes per call, so a longer overshoot takes several key-downs. Clearing
            // the composition keeps pending text from filling the gap at once.
            target->Backspace();
            g_IMEInput.ClearComposition();
        }
    }
    UpdateScroll(static_cast<int>(key));

    if (key == 13) {
        const EditBoxEnterRule* rule = FindEditBoxEnterRule(m_nID);
        // Both rule callbacks are optional, and enter may receive a null target. The composition
        // is cleared between them, so afterEnter runs without leftover input; a box without a rule
        // only has its composition cleared.
        if (rule && rule->enter) rule->enter(*this, target);
        g_IMEInput.ClearComposition();
        if (rule && rule->afterEnter) rule->afterEnter(*this);
        return false;
    }

    switch (key) {
    case 8:
        // Backspace is handled here only while the view is scrolled, moving it back by one
        // character along with the key.
        if (m_nFirstVisible <= 0) return false;
        --m_nFirstVisible;
        g_IMEInput.MsgProc(plat::win::MainWindow(), plat::WM_KEYDOWN, key, lp);
        return true;
    case 9: return true;
    case 35:
        m_Buffer.MoveEnd();
        return true;
    case 36:
        m_Buffer.MoveHome();
        // The caret is now at the start, so the view has to return there too or it would be out of
        // sight.
        m_nFirstVisible = 0;
        return true;
    case 37: return KeyLeft();
    case 38:
    case 40: return KeyUpDown();
    case 39: return KeyRight();
    default: return false;
    }
}

bool CGUIIMEEditBox::KeyUpDown() {
    CGUITextBuffer* target = g_IMEInput.m_pTarget;
    if (ChatLineMaster(target)) return true;  // the history recall is MsgProc's
    // With candidates open, Up and Down belong to the candidate list, so the chat keeps its focus.
    // Unlike CloseChatInput, the code below does not call ClearTarget.
    if (!target || g_IMEInput.GetCandidateCount() != 0) return false;
    if (CGUIDialog* chat = FindGameDialog(20000)) chat->OnFocusOut();
    g_nChatInputActive = 0;
    return true;
}

bool CGUIIMEEditBox::KeyLeft() {
    CGUITextBuffer* target = g_IMEInput.m_pTarget;
    if (!target) return false;
    if (!ChatLineMaster(target) && TargetIdle(target)) {
        CloseChatInput();
        return true;
    }
    const std::u16string text = ReadBufferText(m_Buffer, 2048);
    const size_t first = m_nFirstVisible < 0 ? 0 : static_cast<size_t>(m_nFirstVisible);
    const int all = TextWidthOf(text);
    const int visible = TextWidthOf(first < text.size() ? text.substr(first) : std::u16string());
    // A negative caret would become a huge size_t and measure the whole text as lying before the
    // caret.
    const int caret = target->GetCaret() < 0 ? 0 : target->GetCaret();
    const int beforeCaret = TextWidthOf(target->m_text.substr(0, static_cast<size_t>(caret)));
    // all minus visible is the width of the hidden part, so the view moves back when the caret is
    // within one D of the left edge or hidden. With all 300, visible 240, D 8 and 64 before the
    // caret, 300 exceeds 296 and it scrolls; with 70 before it, 302 is not exceeded.
    if (all > visible + beforeCaret - TextWidthOf(u"D") && m_nFirstVisible > 0) --m_nFirstVisible;
    return true;
}

bool CGUIIMEEditBox::KeyRight() {
    CGUITextBuffer* target = g_IMEInput.m_pTarget;
    // Scrolls on by one character while the text before the caret is wider than the box.
    auto scroll = [&]() {
        const std::u16string all = ReadBufferText(m_Buffer, 1024);
        const int caret = target->GetCaret() < 0 ? 0 : target->GetCaret();
        const std::u16string before = target->m_text.substr(0, static_cast<size_t>(caret));
        // The width before the caret is measured from the start of the text, not from the first
        // visible character. In a box 200 wide, 165 exceeds 160 and the offset grows by one,
        // provided text follows the caret.
        if (TextWidthOf(before) > m_width - 40 && all.size() > before.size() &&
            m_nFirstVisible < static_cast<int>(all.size())) {
            ++m_nFirstVisible;
            return true;
        }
        return false;
    };
    if (ChatLineMaster(target)) {
        // A game master's chat line stays open even when empty, and the key counts as handled
        // whether or not the view moved.
        scroll();
        return true;
    }
    if (!target) return false;
    if (TargetIdle(target)) {
        CloseChatInput();
        return true;
    }
    if (m_Buffer.GetLength() == 0) return false;
    return scroll();
}
