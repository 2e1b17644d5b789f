#pragma once
// The small text entry dialogs: the naming dialog of the two naming items (18600), the name
// confirmation of the character select (18606), the two shout dialogs (24301, 24305), the item
// letter (24201) and the stat-point entry (24321).
#include <array>
#include <cstdint>
#include <string>

class CGUIControl;

constexpr int32_t NAMING_ITEM_A = 7820501, NAMING_ITEM_B = 7849001;
// The shout wait value the field messages set: no shout while it is not 0.
extern int32_t g_nShoutWait;

// The dispatcher's row of these dialogs.
void OnTextEntryEvent(int event, int controlId, CGUIControl*& control);

// The naming dialog for a naming item: the last slot of page 5 holding it kept as its value.
void OpenNamingDialog(int32_t itemId);
void SendNamingRequest();
void ConfirmTypedName(CGUIControl*& control);
// The shout of dialog 24301 or 24305.
void SendShout(int dialogId);
void SendItemLetter();
void ConfirmStatPoints();

// The shout text field (200 bytes from 13 of requests 250 and 378), the item letter's title
// (64 bytes) and text (800 bytes); each after its own rules.
std::array<uint8_t, 200> ShoutField(const std::u16string& typed);
std::array<uint8_t, 64> LetterTitleField(const std::u16string& typed);
std::array<uint8_t, 800> LetterTextField(const std::u16string& typed);
