#pragma once
// The quest windows' statics: the goal lines of the two journal windows, the texts of the offer
// windows, the timer and the reward line.
#include <cstdint>

class CGUIStatic;

// The quest the offer window shows and its kind (151-159: a special quest with a paper picture).
extern int16_t g_nShownQuest, g_nShownQuestKind;
// Set by the offer window's goal lines: whether the last goal looked at is met.
extern uint8_t g_bQuestGoalsDone;

// Lines of the journal windows' goals: 16008 of window 16000 and 15341 of window 15335.
void DrawQuestGoals(CGUIStatic& s);
void DrawQuestGoals2(CGUIStatic& s);

// The statics by id (the dispatch maps the ids to these).
void DrawQuestTextStatic(CGUIStatic& s);      // 15344-15348, 16045-16049
void DrawQuestJournalStatic(CGUIStatic& s);   // 15341, 15342, 16008
void DrawQuestTimerStatic(CGUIStatic& s);     // 16012
void DrawQuestRewardLineStatic(CGUIStatic& s);  // 16013
void DrawQuestItemWindowStatic(CGUIStatic& s);  // 16025-16031, 16043, 16062 (window 16024)
// The parcel window's fee (15308), which the fee computation writes into the static's text.
void DrawParcelFeeStatic(CGUIStatic& s);
// The fee of sending the pet in slot 15331 (15332): less for a sealed pet.
void DrawParcelPetFeeStatic(CGUIStatic& s);
