/*
 * Fills, places and shows the game's single message box, reusing one dialog for successive texts
 * and kinds. InitMessageBoxDialog has to run first, because it creates the text static that
 * ShowMessageBox looks up. Each accepted call drops the previous temporary controls, closes the
 * input boxes, lets the kind's table row choose frame, buttons and text width, and then places the
 * box and moves the focus to it. The kind stored by one call decides whether the next is accepted.
 */
#include "gui/MessageBox.h"

#include "core/ScreenSize.h"
#include "media/text/FontSlots.h"
#include "platform/Clock.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBoxKinds.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "gui/GuiEvents.h"

CGUIDialog g_MessageBoxDialog(kMessageBoxDialogId);
int g_nMessageBoxKind = -1;
uint32_t g_dwMessageBoxConfirmTime = 0;

namespace {
constexpr int kMeasureWidth = 155;
constexpr int kMeasureLineHeight = 16;
constexpr int kMeasureBytes = 256;
constexpr int kBandTop = 12, kBandBottomInset = 33;

// Kinds whose box only code may replace: later calls are dropped until a handler resets the kind.
bool IsSticky(int kind) { return kind == 19042 || kind == 31113; }

void Close(CGUIDialog& d) {
    d.SetVisible(false);
    d.OnFocusOut();
}

// The small input boxes give way to the message box.
// The message box empties the text-input box's field when it closes that box.
void EmptyEditBoxText(CGUIDialog* dialog, int id) {
    if (!dialog) return;
    // The lookup may find no such edit box; then nothing is emptied.
    if (CGUIIMEEditBox* edit = dialog->GetIMEEditBox(id)) edit->SetText(u"");
}

// Kind 37620 asks for a name: edit box 37065 (limits 12 and 108, at (20, 62), 110 x 20,
// temporary, empty) with the keyboard focus.
void AddNameEntryEditBox(CGUIDialog& box) {
    CGUIIMEEditBox* edit = nullptr;
    // Focus is requested only when the box was both added and returned.
    if (box.AddIMEEditBox(37065, u"", 12, 108, 20, 62, 110, 20, false, &edit) && edit) box.RequestFocus(edit);
}

// Dialog 33000 also loses its text and the extra value of its button 33003; dialog 15100 is only
// closed. Hidden dialogs are left as they are.
void CloseInputBoxes() {
    if (CGUIDialog* input = FindGameDialog(33000); input && input->IsVisible()) {
        Close(*input);
        EmptyEditBoxText(input, 33002);
        if (CGUIButton* ok = input->GetButton(33003)) ok->m_nExtraValue = 0;
    }
    if (CGUIDialog* twoFields = FindGameDialog(15100); twoFields && twoFields->IsVisible()) Close(*twoFields);
}

int MeasureText(const std::u16string& text) {
    // Without a font manager the height is 0 and the box is still shown.
    if (!g_pFontManager) return 0;
    // The slot is selected before measuring, since the height depends on the current font.
    SelectGuiFontSlot(2);
    char mb[kMeasureBytes] = {};
    WideToAnsi(mb, text.c_str(), g_nCodePage, kMeasureBytes);
    return g_pFontManager->GetWrappedHeightA(mb, static_cast<float>(kMeasureWidth), kMeasureLineHeight, 1.0f, nullptr,
                                             false);
}

void ApplyKind(CGUIDialog& box, CGUIStatic* text, int kind, int singleButton) {
    const MessageBoxKind* row = FindMessageBoxKind(kind);
    if (!row) return;  // an unknown kind keeps the last frame and gets no button
    if (row->extra == MessageBoxExtra::kLogExit) {
        g_Log.WriteW(u"DsMsg EXIT");
        g_Log.WriteW(u"[END]");
    }
    box.SetBackgroundFrame(row->frame);
    int count = row->buttonCount;
    // The caller's flag counts only for rows marked with this extra; other kinds keep their full
    // button count.
    if (row->extra == MessageBoxExtra::kSingleButtonChoice && singleButton) count = 1;
    for (int i = 0; i < count; ++i) {
        const MessageBoxButtonDef& b = row->buttons[i];
        // The single-button form moves its confirm button to the cancel button's place.
        const int x = (count == 1 && row->buttonCount == 2) ? row->buttons[1].x : b.x;
        box.AddButton(b.id, x, b.y, GetGUISprite(b.spriteSlot), 0, false);
    }
    // A width of 0 in the row keeps the standard width that ShowMessageBox has just set.
    if (row->textWidth && text) text->SetSize(row->textWidth, text->m_height);
    if (row->extra == MessageBoxExtra::kNameEntry) AddNameEntryEditBox(box);
    if (row->extra == MessageBoxExtra::kStampConfirm) g_dwMessageBoxConfirmTime = plat::clock::Ms();
}

void Place(CGUIDialog& box, int centred, int x, int y) {
    const int sw = GetScreenWidth(), sh = GetScreenHeight();
    // While either of these is open, both the caller's position and the centred flag are ignored
    // and the box goes to the bottom centre.
    if (KeyConfigWindowOpen() || g_bEventPanelOpen) {
        box.m_x = sw / 2 - box.m_width / 2;
        box.m_y = sh - box.m_height;
        // The position was written straight into the fields, so the bounding box has to be
        // refreshed by hand.
        box.UpdateBoundingBox();
    } else if (x != 0 || y != 0) {
        // One non-zero coordinate is enough, so (0, 40) is taken as given, but (0, 0) means
        // default placement and cannot name the top-left corner.
        box.SetLocation(x, y);
    } else {
        // On an 800 x 600 screen a 300 x 120 box gets x = 400 - 150 = 250, and y = 300 - 60 = 240
        // when centred or 600 - 120 = 480 otherwise.
        box.SetLocation(sw / 2 - box.m_width / 2, centred ? sh / 2 - box.m_height / 2 : sh - box.m_height);
    }
}
}  // namespace

void InitMessageBoxDialog() {
    CGUIDialog& box = g_MessageBoxDialog;
    // Clearing first lets set-up run repeatedly without piling up a second text static.
    box.RemoveAllControls();
    box.m_nID = kMessageBoxDialogId;
    box.SetCallback(GameEvent);
    box.m_pBackgroundSprite = &g_GUISprites[GUI_SPRITE_DIALOG_MESSAGE];
    box.m_nBackgroundFrame = 0;
    // A missing frame or image leaves the box at its earlier size.
    if (jSpriteFrame* f = box.m_pBackgroundSprite->GetFrame(0); f && f->m_pImage)
        box.SetSize(f->m_pImage->m_nWidth, f->m_pImage->m_nHeight);
    CGUIStatic* text = nullptr;
    if (box.AddStatic(kMessageBoxTextId, 30, 16, nullptr, 0, true, &text) && text)
        text->SetSize(kMessageBoxTextWidth, text->m_height);
    box.UpdateRects();
}

void ShowMessageBox(const std::u16string& text, int kind, int centred, int x, int y, int userByte, int singleButton,
                    float, float, int textColour) {
    // Tests the kind already stored, not the new one: a sticky kind can replace an ordinary one,
    // but nothing replaces it. This must precede the assignment below.
    if (IsSticky(g_nMessageBoxKind)) return;
    g_nMessageBoxKind = kind;
    CGUIDialog& box = g_MessageBoxDialog;
    if (box.m_bVisible) {
        box.SetVisible(false);
        box.OnFocusOut();
        box.RemoveTempControls();
    }
    CloseInputBoxes();
    // The box may have been hidden by code with its buttons still on it.
    box.RemoveTempControls();
    // A positive value already in the box wins: 5 stays 5 when the call passes 7, while 0 or -1
    // becomes 7.
    if (box.m_nUserValue <= 0) box.m_nUserValue = userByte;
    box.m_nTextHeight = MeasureText(text);

    CGUIStatic* caption = box.GetStatic(kMessageBoxTextId);
    if (caption) {
        // Back to the standard width before ApplyKind, so that a special width from the previous
        // kind does not carry over, even when the new kind is unknown.
        caption->SetSize(kMessageBoxTextWidth, caption->m_height);
        caption->m_dwTextColor = static_cast<uint32_t>(textColour);
    }
    ApplyKind(box, caption, kind, singleButton);
    Place(box, centred, x, y);
    if (caption) {
        caption->m_nTextTop = kBandTop;
        // Measured up from the box's bottom edge: a height of 120 puts the band between 12 and 87.
        caption->m_nTextBottom = box.m_height - kBandBottomInset;
        // The static's caption buffer holds 511 characters and the end mark.
        caption->SetText(text.substr(0, kMessageBoxTextChars).c_str());
    }
    // The topmost managed dialog gives up the focus before the message box takes it. There may be
    // no such dialog.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    box.SetVisible(true);
    box.UpdateRects();
    box.OnFocusIn();
}
