#pragma once
// The messenger window's letter pages (dialog 71300): writing, the received and sent boxes,
// the marks of the name list and the item a letter carries (dialog 71356).
#include <cstdint>

class CGUIControl;

// What a letter being composed keeps until it is cleared.
struct LetterBuffers {
    char szRecipient[40];
    char szTitle[40];
    char szText[1024];
};
extern LetterBuffers g_LetterBuffers;
// The colour of the letter texts, set whenever the write page opens or is cleared.
constexpr uint32_t kLetterTextColour = 0xFF32FF32;
extern uint32_t g_dwLetterTextColour;
// The letter whose item dialog is open (its row button sets it).
extern int16_t g_nOpenLetterIndex;

// The letter boxes: received (0) and sent (1).
enum LetterBox : int { kReceivedLetters = 0, kSentLetters = 1 };

void ClearLetterBuffers();
// Radio 71341: the write page with empty recipient and text boxes, the recipient focused.
void ShowLetterWritePage();
// Radios 71342 and 71353: the box's list shown, loaded (request 3900) only when it was hidden.
void ShowLetterBox(int box);
// Button 71343: the text checked, the recipient's name checked by the rules and then asked of
// the field server (631); the letter goes out when its answer comes.
void SendLetter();
// Button 71344: both boxes emptied.
void ClearLetterInput();
// Button 71358: the open letter's item into the inventory (request 3910) when its tab has room.
void TakeLetterItem();
// Check boxes 71403-71413: the tick copied into the mark of their row of list 71402; a box
// without a row does nothing.
void MarkNameListRow(int controlId, CGUIControl* control);

// The dispatcher's handler of the letter controls.
void OnLetterEvent(int event, int controlId, CGUIControl*& control);
