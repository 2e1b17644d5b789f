#pragma once
// The NPC dialog's small service buttons: each opens a window, asks one question, sends one
// request or hands over to another window's handler; and the answers of the pet mini-game
// questions its buttons ask.
#include <cstdint>
#include <string>

class CGUIControl;

// The run-user entry (1 once its start button was pressed; leaving play sets it back to 0).
extern int32_t g_nRunUserEntry;
// What the questions of these buttons keep for their answers: the key item's page and slot,
// the gift item and its button.
struct NpcServiceKept {
    int32_t nKeyPage = -1, nKeySlot = -1;
    int32_t nGiftItem = 0, nGiftButton = 0;
};
extern NpcServiceKept g_NpcServiceKept;
// The address of the event page of button 49145 (a setting).
extern std::string g_strAssassinEventPage;
// The party's pet mini-game escape value (negative: the escape by the second way is open);
// set by the party messages.
extern int32_t g_nPetGameEscapeValue;
// Set while the soul box status request waits for its answer (49065 sends nothing meanwhile).
extern uint8_t g_bSoulBoxRequestPending;

// The buttons of the NPC dialog this family owns; false for any other id.
bool OnNpcServiceButton(int controlId, CGUIControl*& control);
// The dispatcher's row of the pet mini-game answers 50002, 50004 and 50102.
void OnPetGameAnswerEvent(int event, int controlId, CGUIControl*& control);

// The bank clerk's voice of an NPC for a random choice (0 or 1); null for other NPCs.
const char* ClerkVoicePath(int32_t npcId, int choice);
