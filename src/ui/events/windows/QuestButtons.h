#pragma once
// The buttons of the quest windows: accept and give up of the level quest the quest window
// (16000) shows, the item quest dialog (16024) of the quest scroll, the quest tracker's expand
// and collapse, the reward box of button 16063, and the second quest window's (15335) requests.
#include <cstdint>

class CGUIControl;

// The count button 16063 tests, kept from a field message.
extern int32_t g_nQuestBoxCount;
// The quest tracker's forms: collapsed (16060 shown) and expanded (16053 shown).
extern uint8_t g_bQuestTrackerCollapsed, g_bQuestTrackerExpanded;
// The second quest window's two kept values (0: not set): the first goes with mode 1, the
// second with modes 3 and 2 of request 863.
extern int32_t g_anQuestBookValue[2];

// Requests 122 (accept) and 123 (give up) of a quest, with the connection's sequence word.
void SendQuestAccept(int questId);
void SendQuestGiveUp(int questId);
// Request 124 (completion): the quest id, the reward value and the PvP points (low 16 bits).
void SendQuestComplete(int questId, int32_t value, int pvp);

// Button 15336: the second quest window shown or hidden, refused on the server-war ground and
// the TraGr map.
void OpenQuestBook(CGUIControl* control);

void AcceptItemQuest();
void GiveUpItemQuest(CGUIControl*& control);
void CompleteItemQuest();

// The dispatcher's handler of these buttons.
void OnQuestButtonEvent(int event, int controlId, CGUIControl*& control);
