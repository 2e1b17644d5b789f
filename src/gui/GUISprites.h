#pragma once
// The GUI sprite table: one sprite per GUI sprite number, alive for the whole run and filled
// at start-up (LoadRegistrySprite). The numbers are what the loading code and the dialogs agree on.
class jSprite;

constexpr int kGUISpriteCount = 1122;

// GUI sprite numbers the toolkit itself draws with.
enum : int {
    GUI_SPRITE_IME = 0,                 // "ime_Renewal.spr": the IME's candidate list and bar
    GUI_SPRITE_BTN_CANCEL = 186,        // "btn_Cancel.spr"
    GUI_SPRITE_DIALOG_MESSAGE = 260,    // "Dialog_Message.spr": the message box's frames
    GUI_SPRITE_BTN_OK = 261,            // "btn_ok.spr"
    GUI_SPRITE_BTN_CASHSHOP_MSG = 263,  // "btn_CashshopMessage.spr"
    GUI_SPRITE_BTN_OK3 = 540,           // "btn_ok3.spr"
    GUI_SPRITE_BTN_YES = 644,           // "btn_Yes.spr"
    GUI_SPRITE_BTN_NO = 645,            // "btn_No.spr"
};

extern jSprite g_GUISprites[kGUISpriteCount];

// The sprite of a number when it holds frames; null for an empty slot or a number outside the
// table, so that a caller keeps its own look when a file failed to load.
jSprite* GetGUISprite(int number);
// The message box's frames (number 260).
jSprite* GetMessageBoxSprite();
