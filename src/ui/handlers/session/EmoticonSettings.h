#pragma once
// The emoticon shortcut settings window (dialog 14500): the four page radios 14601-14604, the
// two-a-row list 14701 that is the working copy of the shown page, the setting-mode check box
// 14502, the shortcut box 14800 and the confirm buttons 14503. The shortcuts live in the key
// table's pages; each write-back replaces the page, so that a page switch never doubles them.
class CGUIControl;

void ToggleEmoticonSettings();                    // main menu 29107
void EmoticonSettingToggle(CGUIControl* control); // 14502
void SelectEmoticonPage(int page);                // 14601-14604
void ConfirmEmoticonSettings(CGUIControl* control);  // 14503

void OnEmoticonSettingsEvent(int event, int controlId, CGUIControl*& control);
