/*
 * Edits emoticon shortcuts through a list that works as a copy of one key table page. Loading
 * joins the emoticon words with that page's entries; writing back clears the page and refills it
 * from the rows. The list's m_nCategory records which page the rows belong to, because the radios
 * already show the new page by the time a switch is handled. A switch therefore writes the old
 * page back first and loads the new one second. Confirming is the step that saves the key table
 * under the account id.
 */
#include "ui/handlers/session/EmoticonSettings.h"

#include "core/AccountId.h"
#include "data/CEmoticonWordTable.h"
#include "features/CTraGrEvent.h"
#include "game/EmoticonKeyTable.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"
#include "ui/events/AnswerKit.h"
#include "ui/handlers/session/MainMenuWindows.h"

namespace {

constexpr int kEmoWindow = 14500, kEmoKeyWindow = 14000, kEmoSettingCheck = 14502, kEmoFirstRadio = 14601;
constexpr int kEmoList = 14701, kEmoShortcutBox = 14800, kEmoPages = 4;
constexpr int kEmoBoxUnits = 24;

CGUIListBoxMCol* EmoList(CGUIDialog& d) {
    return static_cast<CGUIListBoxMCol*>(d.GetControl(kEmoList, GUI_CONTROL_LISTBOX_MCOL));
}

// The page of the checked radio; 0 when none is.
int CheckedEmoPage(CGUIDialog& d) {
    for (int p = 0; p < kEmoPages; ++p)
        if (const CGUIRadioButton* r = d.GetRadioButton(kEmoFirstRadio + p); r && r->GetChecked()) return p;
    return 0;
}

// Guards the per-page tables against a bad index: 0 to 3 pass, -1 and 4 do not.
bool ValidEmoPage(int page) { return page >= 0 && page < kEmoPages; }

// Joins by emoticon id: the first key entry with the word's id supplies the shortcut. A word
// without an entry is still added, with an empty text, so every word of the page has its place in
// the list. An invalid page leaves the list empty.
void LoadEmoPage(CGUIListBoxMCol& list, int page) {
    list.ClearNameList();
    if (!ValidEmoPage(page)) return;
    const CGrowArray<EmoticonWord>& words = g_EmoticonWordTable.List(page);
    const std::vector<EmoticonCheat>& keys = g_EmoticonKeyTable.m_vecCheat[page];
    for (const EmoticonWord& w : words) {
        const char16_t* text = u"";
        for (const EmoticonCheat& k : keys)
            if (k.m_nEmoticonId == w.id) {
                text = k.m_szText;
                break;
            }
        list.AddName(w.id, w.keyword, text);
    }
}

// The list's rows become key table page Q, left half then right half of each row.
void WriteBackEmoPage(CGUIListBoxMCol& list, int page) {
    if (!ValidEmoPage(page)) return;
    g_EmoticonKeyTable.ClearList(page);
    // A null row ends the loop. Halves with an empty shortcut are skipped, so a page of ten words
    // with three shortcuts gives three key table entries.
    for (int i = 0; EmoticonPairRow* row = list.GetNameItem(i); ++i)
        for (int half = 0; half < 2; ++half)
            if (row->szShortcut[half][0]) g_EmoticonKeyTable.AddEntry(page, EmoticonCheat(row->nID[half], row->szShortcut[half]));
}

// The typed shortcut may be used: no emoticon's name, not yet a shortcut in the key table
// nor in the list; an empty box always is. A refusal shows its line.
bool EmoShortcutValid(CGUIDialog& d, CGUIListBoxMCol& list) {
    // Room for 24 UTF-16 units and the terminating zero. The zero fill also makes a missing box
    // count as an empty one, which is accepted.
    char16_t typed[kEmoBoxUnits + 1] = {};
    if (CGUIIMEEditBox* box = d.GetIMEEditBox(kEmoShortcutBox)) box->GetText(typed);
    if (!typed[0]) return true;
    if (g_EmoticonWordTable.IsTextFree(typed) && g_EmoticonKeyTable.IsTextFree(typed) && list.IsNameFree(typed)) return true;
    NoticeLine(1160116, 255, 50, 50, 1600);
    return false;
}

void CheckEmoRadio(CGUIDialog& d, int page, bool checked) {
    if (CGUIRadioButton* r = d.GetRadioButton(kEmoFirstRadio + page)) r->SetCheckedInternal(checked, checked, false);
}

// A refused switch: the clicked radio unchecked, the shown page's checked again.
void KeepEmoPage(CGUIDialog& d, int unchecked, int shown) {
    // Unchecking comes first because both numbers can name the same page: with 0 and 0 the radio
    // is cleared and then checked again, so the shown page ends up checked.
    CheckEmoRadio(d, unchecked, false);
    if (ValidEmoPage(shown)) CheckEmoRadio(d, shown, true);
    if (d.IsVisible()) d.UpdateRects();
}

CGUIDialog* ControlDialog(CGUIControl* control) {
    return control && control->m_pDialog ? control->m_pDialog : FindGameDialog(kEmoWindow);
}

}  // namespace

void ToggleEmoticonSettings() {
    if (MenuPreviewLocked()) return;
    if (IsTraGrMap()) return RedNotice(1065264);
    CGUIDialog* window = FindGameDialog(kEmoWindow);
    if (!window) return;
    // False means the window was just closed. Nothing is written back then, and the next opening
    // reloads the rows from the key table.
    if (!ToggleMenuWindow(*window)) return;
    if (CGUIListBoxMCol* list = EmoList(*window)) {
        const int page = CheckedEmoPage(*window);
        LoadEmoPage(*list, page);
        // The list remembers the page it shows, so that a later write-back goes to that page.
        list->m_nCategory = page;
        list->UpdateRects();
    }
    // Docks against the right edge of dialog 14000 while that is shown: at x 100 with width 300,
    // this window goes to x 400 at the same height.
    if (const CGUIDialog* keys = FindGameDialog(kEmoKeyWindow); keys && keys->IsVisible())
        window->SetLocation(keys->m_x + keys->m_width, keys->m_y);
}

void EmoticonSettingToggle(CGUIControl* control) {
    CGUIDialog* d = ControlDialog(control);
    CGUICheckBox* check = d ? d->GetCheckBox(kEmoSettingCheck) : nullptr;
    CGUIListBoxMCol* list = d ? EmoList(*d) : nullptr;
    if (!check || !list) return;
    // Switching setting mode on keeps the page: the list is its working copy.
    if (check->GetChecked()) return;
    // A refused shortcut puts the check mark back, so setting mode stays on and the key table page
    // is left untouched.
    if (!EmoShortcutValid(*d, *list)) {
        check->SetChecked(true);
        if (d->IsVisible()) d->UpdateRects();
        return;
    }
    WriteBackEmoPage(*list, CheckedEmoPage(*d));
}

void SelectEmoticonPage(int page) {
    CGUIDialog* d = FindGameDialog(kEmoWindow);
    if (!d || !ValidEmoPage(page)) return;
    d->RemoveTempControls();
    CGUICheckBox* check = d->GetCheckBox(kEmoSettingCheck);
    CGUIListBoxMCol* list = EmoList(*d);
    if (!check || !list) return;
    const int shown = list->m_nCategory;
    if (check->GetChecked() && !EmoShortcutValid(*d, *list)) return KeepEmoPage(*d, page, shown);
    // With page 1 shown and radio 2 clicked, the rows go to page 1 before page 2 is loaded. In the
    // reverse order page 2's rows would overwrite page 1.
    WriteBackEmoPage(*list, shown);
    LoadEmoPage(*list, page);
    list->m_nCategory = page;
}

void ConfirmEmoticonSettings(CGUIControl* control) {
    CGUIDialog* d = ControlDialog(control);
    CGUIListBoxMCol* list = d ? EmoList(*d) : nullptr;
    if (!list) return;
    const int page = CheckedEmoPage(*d);
    CGUICheckBox* check = d->GetCheckBox(kEmoSettingCheck);
    if (check && check->GetChecked()) {
        if (!EmoShortcutValid(*d, *list)) return KeepEmoPage(*d, 0, list->m_nCategory);
        check->SetChecked(false);
    }
    WriteBackEmoPage(*list, page);
    // The shown page has to be in the key table before this save. Success hides the window;
    // failure leaves it open with the setting check box checked again.
    if (g_EmoticonKeyTable.Save(g_szAccountId)) {
        d->m_bFocus = false;
        d->SetVisible(false);
        return;
    }
    if (check) check->SetChecked(true);
    EmoticonSettingToggle(control);
}

void OnEmoticonSettingsEvent(int, int controlId, CGUIControl*& control) {
    if (controlId >= kEmoFirstRadio && controlId < kEmoFirstRadio + kEmoPages) return SelectEmoticonPage(controlId - kEmoFirstRadio);
    if (controlId == kEmoSettingCheck) return EmoticonSettingToggle(control);
    if (controlId == 14503) return ConfirmEmoticonSettings(control);
}
