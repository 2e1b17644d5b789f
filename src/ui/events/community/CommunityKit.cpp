/*
 * Reads typed text and closes dialogs for the messenger handlers, with both closing overloads
 * sharing one helper.
 */
#include "ui/events/community/CommunityKit.h"

#include <algorithm>

#include "gui/CGUIDialog.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"

std::u16string TypedText(const CGUIIMEEditBox* box, size_t maxChars) {
    if (!box) return {};
    const std::u16string& text = box->m_Buffer.m_text;
    // Without a NUL, find gives npos, so min keeps maxChars.
    return text.substr(0, std::min(maxChars, text.find(u'\0')));
}

std::u16string TypedText(CGUIDialog* dialog, int boxId, size_t maxChars) {
    return dialog ? TypedText(dialog->GetIMEEditBox(boxId), maxChars) : std::u16string();
}

namespace {
void CloseTempDialogWhole(CGUIDialog* d) {
    if (!d) return;
    CGUIDialog::ClearFocus();
    // Dropped before the removal below, as it could point to one of those controls.
    g_pControlMouseOver = nullptr;
    d->SetVisible(false);
    d->RemoveTempControls();
}
}  // namespace

void CloseTempDialog(CGUIControl*& control) {
    if (!control) return;
    CloseTempDialogWhole(control->m_pDialog);
    control = nullptr;
}

void CloseTempDialog(int dialogId) { CloseTempDialogWhole(FindGameDialog(dialogId)); }
