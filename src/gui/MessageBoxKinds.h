#pragma once
// What each kind of the game message box (dialog 31000) looks like: the background frame of
// "Dialog_Message.spr", the buttons (their ids are what OnGUIEvent answers), the wrap width of
// the text and the one extra step a few kinds take. One row per kind, sorted by kind.
#include <cstdint>

enum class MessageBoxExtra : uint8_t {
    kNone,
    kLogExit,             // writes the exit lines to the log first (lost connection)
    kSingleButtonChoice,  // the caller's single-button flag keeps only the first button, at (150, 59)
    kNameEntry,           // adds the name edit box 37065 and gives it the focus
    kStampConfirm,        // stamps the keyboard-confirm time
};

struct MessageBoxButtonDef {
    int32_t id;
    int16_t x, y;
    int16_t spriteSlot;  // GUI sprite slot of the button's look
};

struct MessageBoxKind {
    int32_t kind;
    int8_t frame;
    int16_t textWidth;  // 0: the standard width
    MessageBoxExtra extra;
    int8_t buttonCount;
    MessageBoxButtonDef buttons[2];
};

// The standard wrap width of the box's text.
constexpr int kMessageBoxTextWidth = 140;

// Every kind; null for a kind the box does not know (it keeps its frame and adds no button).
const MessageBoxKind* FindMessageBoxKind(int kind);
const MessageBoxKind* MessageBoxKindRows(int& count);
