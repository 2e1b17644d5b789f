// The edit box's focus, mouse and keyboard gate: which messages reach the IME support, the
// login and drop-count dialogs' own keys, the placeholders and the horizontal scroll.
#include "gui/CGUIIMEEditBox.h"

#include <cstring>

#include "media/text/FontSlots.h"
#include "core/FramePacing.h"
#include "core/FrameRate.h"
#include "core/ItemMarkIndex.h"
#include "core/ScreenSize.h"
#include "media/device/DisplayFrame.h"
#include "media/misc/CSystemMsg.h"
#include "core/TextUtil.h"
#include "data/CEmoticonWordTable.h"
#include "gui/GuiGameHooks.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CIMEInput.h"
#include "gui/GuiIdSets.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/text/jFontManager.h"
#include "platform/Crt.h"
#include "platform/WinCodes.h"
#include "tables/StringTbl.h"

using namespace plat;

// Mouse clicks, focus changes and keys for a text box meet here. A click asks the dialog for the
// focus; OnFocusIn then makes m_Buffer the target of the shared g_IMEInput, and OnFocusOut
// releases it again. MsgProc first offers each message to HandleKeyboard, which picks a handler by
// dialog id. What that leaves unhandled is measured against the box's byte and width limits before
// PassToIME sends it on. Without a target PassToIME refuses everything, so focus has to come
// before typing.
bool g_bEditFocus = false;
bool g_bEditKeyBlock = false;
int32_t g_nChatInputActive = 0;

namespace {
constexpr int kChatLine = 20001;

// Boxes whose empty text shows a string-table placeholder.
struct Placeholder {
    int box;
    int textId;
};
constexpr Placeholder kPlaceholders[] = {{15007, 1040028}, {24339, 160100}, {29208, 810001}, {71120, 1010057}};

// Boxes that never scroll horizontally.
constexpr GuiIdRange kNoScrollBoxes[] = {{15106, 15106}, {70722, 70722}, {70697, 70698}, {15307, 15307},
                                         {15309, 15309}, {24011, 24011}, {71463, 71463}, {71166, 71166}};

// Returns 0 for a box without a placeholder; OnFocusIn uses that 0 as its condition.
int PlaceholderOf(int box) {
    for (const Placeholder& p : kPlaceholders)
        if (p.box == box) return p.textId;
    return 0;
}

bool DialogVisible(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->m_bVisible;
}

// Without a font manager every text measures 0, so the width checks see an empty line.
int TextWidth(const char16_t* text) { return g_pFontManager ? g_pFontManager->GetTextWidth(text) : 0; }

bool IsOneOf(uintptr_t key, std::initializer_list<int> keys) {
    for (int k : keys)
        if (key == static_cast<uintptr_t>(k)) return true;
    return false;
}

// The box's text read into a buffer of cap characters; empty when it does not fit.
std::u16string ReadText(const CGUITextBuffer& b, int cap) {
    // Callers cannot tell an over-long text from an empty one: 129 characters read with cap 128
    // measure as width 0.
    if (b.GetLength() > cap) return {};
    return b.m_text;
}

// The window whose input context the IME support uses.
win::Wnd MainWnd() { return win::MainWindow(); }
}  // namespace

CGUIIMEEditBox::CGUIIMEEditBox(CGUIDialog* dialog) : CGUIControl(dialog) {
    m_nType = GUI_CONTROL_EDITBOX;
    m_Buffer.Clear();
}

CGUIIMEEditBox::~CGUIIMEEditBox() {
    // The IME support must not keep writing into a buffer that goes away.
    if (g_IMEInput.m_pTarget == &m_Buffer) g_IMEInput.m_pTarget = nullptr;
}

void CGUIIMEEditBox::SetText(const char16_t* text) {
    // The null check keeps WcsLen away from a null pointer; a null text goes on with length 0.
    m_Buffer.SetText(text, text ? static_cast<int>(WcsLen(text)) : 0);
}

bool CGUIIMEEditBox::PassToIME(uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (!g_IMEInput.m_pTarget) return false;
    return g_IMEInput.MsgProc(MainWnd(), msg, wp, lp);
}

bool CGUIIMEEditBox::HandleMouse(uint32_t msg, int, int, uintptr_t, intptr_t) {
    if (!m_bVisible) return false;
    const int dialog = m_pDialog ? m_pDialog->m_nID : 0;
    const bool auctionOpen = DialogVisible(70692) || DialogVisible(70712) || DialogVisible(70773);
    // While 70692, 70712 or 70773 is visible, boxes of other dialogs ignore the mouse, unless
    // 33000 is visible too. A box of dialog 20000 thus gets no focus with 70692 open, but does
    // once 33000 is also showing.
    if (dialog != 70692 && dialog != 70712 && dialog != 70773 && auctionOpen && !DialogVisible(33000)) return false;
    if (msg == WM_LBUTTONDOWN && !m_bHasFocus && m_pDialog) {
        m_pDialog->RequestFocus(this);
        // The focus just requested is given up again when the hook says the keyboard is taken.
        // Hooks may be unset, hence the test before the call.
        if (m_nID == 15007 && g_GuiGameHooks.cashShopTakesKeyboard && g_GuiGameHooks.cashShopTakesKeyboard())
            m_pDialog->OnFocusOut();
    }
    return false;
}

void CGUIIMEEditBox::OnFocusIn() {
    g_bEditFocus = true;
    if (m_nID == kChatLine) {
        if (g_GuiGameHooks.chatInputRefused && g_GuiGameHooks.chatInputRefused()) {
            g_nChatInputActive = 0;
            // A refused chat line leaves before m_bHasFocus and the IME target are set, so keys
            // cannot reach its buffer.
            return;
        }
        g_nChatInputActive = 1;
    } else if (const int id = PlaceholderOf(m_nID)) {
        const std::u16string text = ReadText(m_Buffer, 256);
        // The placeholder is ordinary text in the buffer and is recognised by comparison, ignoring
        // case. A user's own text that equals it is cleared as well.
        if (WcsIcmp(text.c_str(), GetStringText(id)) == 0) m_Buffer.Clear();
    }
    m_bHasFocus = true;
    g_IMEInput.m_pTarget = &m_Buffer;
}

void CGUIIMEEditBox::OnFocusOut() {
    g_bEditFocus = false;
    if (m_nID == kChatLine) {
        g_nChatInputActive = 0;
        if (g_GuiGameHooks.chatLineLeft) g_GuiGameHooks.chatLineLeft();
    }

    if (m_nID == 14800) {
        const std::u16string text = ReadText(m_Buffer, 64);
        // The name list of the emoticon key settings beside this box.
        const bool accepted =
            g_EmoticonWordTable.IsTextFree(text.c_str()) &&
            (!g_GuiGameHooks.emoticonTextFree || g_GuiGameHooks.emoticonTextFree(text.c_str()) == 1) &&
            (!g_GuiGameHooks.emoticonNameFree || g_GuiGameHooks.emoticonNameFree(m_pDialog, text.c_str()) == 1);
        if (!accepted) {
            // A refused text stays in the buffer and the box stays visible, so it can be
            // corrected. Only the focus and the target are released before the message is shown.
            m_bHasFocus = false;
            if (g_IMEInput.m_pTarget == &m_Buffer) g_IMEInput.m_pTarget = nullptr;
            g_SystemMsg.AddMsg(GetStringText(1160116), 255, 50, 50, 1600);
            return;
        }
        if (!text.empty()) {
            // The shortcut cell holds 32 units with its terminator; the row must be one the list has.
            char16_t cell[32];
            WcsCopy(cell, 32, text.c_str());
            if (g_GuiGameHooks.storeEmoticonShortcut) g_GuiGameHooks.storeEmoticonShortcut(m_pDialog, m_x, m_y, cell);
        }
        m_Buffer.Clear();
        m_bVisible = false;
        SetSize(0, 0);
    }

    // An empty box gets its placeholder back as buffer text, which OnFocusIn removes at the next
    // focus. The composition goes first, so no half-typed text remains beside it.
    if ((m_nID == 15007 || m_nID == 24339) && m_Buffer.GetLength() == 0) {
        m_Buffer.Clear();
        g_IMEInput.ClearComposition();
        SetText(GetStringText(PlaceholderOf(m_nID)));
    } else if (m_nID == 29208 && m_Buffer.GetLength() == 0) {
        SetText(GetStringText(810001));
    }

    m_bHasFocus = false;
    // The target is released only if its owner id is this box's; a box that has already taken over
    // keeps its own target.
    if (g_IMEInput.m_pTarget && g_IMEInput.m_pTarget->m_nOwnerID == m_nID) g_IMEInput.m_pTarget = nullptr;
}

bool CGUIIMEEditBox::WithinLoginLimits() {
    const std::u16string text = ReadText(m_Buffer, 128);
    // Both limits are strict and are tested before the key is applied: at 11 bytes one more key
    // passes, at 12 none does. The byte count comes from the buffer itself, so a text too long for
    // the 128-character copy is still measured.
    return TextWidth(text.c_str()) < m_nWidthLimit && m_Buffer.GetByteLength(g_IMEInput.m_wCodePage) < 12;
}

bool CGUIIMEEditBox::KeyboardLogin(uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (msg == WM_CHAR) {
        // 3, 22 and 24 are the characters of Ctrl+C, Ctrl+V and Ctrl+X. Returning true swallows
        // them, so login fields neither copy, paste nor cut through them.
        if (wp == 3 || wp == 22 || wp == 24) return true;
        if (wp == 9) {
            // Tab toggles between the two fields: from 30004 to 30005, from anywhere else to
            // 30004.
            const bool fromName = g_pControlFocus && g_pControlFocus->m_nID == 30004;
            if (CGUIControl* to = m_pDialog->GetControl(fromName ? 30005 : 30004, GUI_CONTROL_EDITBOX))
                m_pDialog->RequestFocus(to);
            return true;
        }
        if (wp == 13) {
            m_pDialog->SendEvent(EVENT_EDITBOX_STRING, true, this);
            return true;
        }
        if (!g_IMEInput.m_pTarget) return false;
        // The password takes letters and digits only, whatever the input method was left in.
        if (m_nID == 30005) g_IMEInput.SetAlphaMode(MainWnd());
        if (WithinLoginLimits()) return PassToIME(msg, wp, lp);
        if (g_IMEInput.GetCompositionLength() > 0) g_IMEInput.ClearComposition();
        // As characters, 37, 39 and 46 are the percent sign, apostrophe and full stop, so of the
        // editing keys only Backspace passes a full field here. The key-down list below can admit
        // them as Left, Right and Delete.
        return wp == 8 ? PassToIME(msg, wp, lp) : false;
    }
    if (!g_IMEInput.m_pTarget) return false;
    if (WithinLoginLimits()) return PassToIME(msg, wp, lp);
    g_IMEInput.ClearComposition();
    if (IsOneOf(wp, {8, 13, 37, 39, 46})) return PassToIME(msg, wp, lp);
    g_IMEInput.CancelComposition();
    return false;
}

bool CGUIIMEEditBox::Keyboard30010(uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (!g_IMEInput.m_pTarget) return false;
    if (WithinLoginLimits()) return PassToIME(msg, wp, lp);
    // The editing codes count only outside WM_CHAR; as characters, 37, 39 and 46 would add text to
    // a full field.
    if (wp == 8 || (msg != WM_CHAR && IsOneOf(wp, {13, 37, 39, 46}))) return PassToIME(msg, wp, lp);
    return false;
}

bool CGUIIMEEditBox::KeyboardDropCount(uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (!g_IMEInput.m_pTarget) return false;
    const std::u16string text = ReadText(m_Buffer, 128);
    const int width = TextWidth(text.c_str());
    if (width > m_nWidthLimit) return IsOneOf(wp, {8, 13, 37, 39, 46}) ? PassToIME(msg, wp, lp) : false;
    if (wp == 8) return g_bEditKeyBlock ? true : PassToIME(msg, wp, lp);
    if (wp == 13) {
        // Enter acts as a click on button 33003, so the amount is confirmed through the dialog's
        // own event path.
        if (CGUIDialog* drop = FindGameDialog(33000)) drop->SendEvent(EVENT_BUTTON_CLICKED, true, drop->GetButton(33003));
        g_nChatInputActive = 0;
        return true;
    }
    if (wp >= '0' && wp <= '9') {
        // A sample digit stands for the one being typed: with limit 60, width 54 and a digit 7
        // wide, 61 exceeds 60 and the key is refused.
        if (width + TextWidth(u"5") > m_nWidthLimit) return false;
        return g_bEditKeyBlock ? true : PassToIME(msg, wp, lp);
    }
    return false;
}

bool CGUIIMEEditBox::HandleKeyboard(uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (!m_bVisible || !m_pDialog) return false;
    switch (m_pDialog->m_nID) {
    case 30000: return KeyboardLogin(msg, wp, lp);
    case 30010: return Keyboard30010(msg, wp, lp);
    case 33000: return KeyboardDropCount(msg, wp, lp);
    default:
        if (msg != WM_KEYDOWN) return false;
        // Enter sends, runs commands and shows refusals: once per key-down, not on the second pass.
        if (wp == 13 && m_bEnterHandled) {
            // The first pass with Enter sets the flag and runs OnKeyDown; the second finds it set,
            // clears it and stops. Other keys leave it false.
            m_bEnterHandled = false;
            return false;
        }
        m_bEnterHandled = wp == 13;
        OnKeyDown(WM_KEYDOWN, wp, lp);
        // OnKeyDown's result is dropped on purpose of the flow: false lets MsgProc still offer the
        // key to the IME support.
        return false;
    }
}

bool CGUIIMEEditBox::MsgProc(uint32_t msg, uintptr_t wp, intptr_t lp) {
    // Whatever path this message takes, the next key-down starts afresh.
    struct EndOfMessage {
        bool& flag;
        // A destructor does the reset so that each return of MsgProc, early ones included, clears
        // the flag.
        ~EndOfMessage() { flag = false; }
    } endOfMessage{m_bEnterHandled};
    if (!m_bVisible || wp == 18 || lp == 0x20380001) return false;
    // True ends the message; false leaves the decision to the general limits below.
    if (HandleKeyboard(msg, wp, lp)) return true;
    if ((m_pDialog && m_pDialog->m_nID == 18649) || !g_IMEInput.m_pTarget) return false;

    if (msg == WM_KEYDOWN && (wp == 38 || wp == 40) && IsGameMaster() && g_IMEInput.HasHistory()) {
        CGUITextBuffer* target = g_IMEInput.m_pTarget;
        // History recall replaces the whole text, so old text and composition go first. The offset
        // restarts at 0 before UpdateScroll, because the old one belonged to another text.
        target->Clear();
        g_IMEInput.ClearComposition();
        if (wp == 38) g_IMEInput.HistoryOlder();
        else g_IMEInput.HistoryNewer();
        m_nFirstVisible = 0;
        const std::u16string entry = g_IMEInput.GetHistoryEntry();
        target->SetText(entry.c_str(), static_cast<int>(entry.size()));
        target->MoveEnd();
        UpdateScroll(static_cast<int>(wp));
    }

    // Widths depend on the selected font, so the slot is chosen before anything is measured.
    SelectGuiFontSlot(1);
    const std::u16string text = ReadText(m_Buffer, 2048);
    char narrow[1024];
    WideToAnsi(narrow, text.c_str(), g_nCodePage, sizeof narrow);
    const int bytes = static_cast<int>(std::strlen(narrow));

    if (bytes >= m_nByteLimit) {
        // In a full box only editing keys pass. With limit 20 and 20 bytes, code 46 passes as the
        // Delete key-down but is refused as a typed full stop. m_nByteLimit starts at 0, so a box
        // whose limit was not set counts as full while empty.
        if (IsOneOf(wp, {8, 13, 35, 36, 37, 39, 46}) && (wp == 8 || msg != WM_CHAR)) return PassToIME(msg, wp, lp);
        g_IMEInput.ClearComposition();
        return false;
    }
    // Room for one more character is kept, with D as the sample: width 90 plus 8 reaches a limit
    // of 98, so typing stops there.
    if (TextWidth(text.c_str()) + TextWidth(u"D") >= m_nWidthLimit)
        return IsOneOf(wp, {8, 46, 37, 39}) ? PassToIME(msg, wp, lp) : false;
    return PassToIME(msg, wp, lp);
}

bool CGUIIMEEditBox::UpdateScroll(int key) {
    if (m_bMultiLine) return true;
    const std::u16string text = ReadText(m_Buffer, 2048);
    char16_t comp[65] = {};
    g_IMEInput.GetComposition(comp, 64);
    const size_t first = m_nFirstVisible < 0 ? 0 : static_cast<size_t>(m_nFirstVisible);
    const std::u16string visible = first < text.size() ? text.substr(first) : std::u16string();
    // The composition counts as if already entered. In a box 200 wide, 130 of visible text plus 35
    // of composition exceeds 160, and the offset moves from 0 to 6, one step per call.
    if (TextWidth(visible.c_str()) + TextWidth(comp) <= m_width - 40) return true;
    // Left, Right, Backspace and Delete must not jump six characters; the first three have their
    // own one-character scrolling in OnKeyDown.
    if (key == 37 || key == 39 || key == 8 || key == 46) return true;
    if (InIdSet(m_nID, kNoScrollBoxes)) return true;
    m_nFirstVisible += 6;
    return true;
}

void CloseChatInput() {
    g_IMEInput.ClearTarget();
    if (CGUIDialog* chat = FindGameDialog(20000)) chat->OnFocusOut();
    // Cleared even when dialog 20000 does not exist, so the line cannot stay marked active.
    g_nChatInputActive = 0;
}
