#pragma once
// The integrated event window (dialog 73001): its seven page buttons, each asking the field
// server for its page once per opening, the level-up rewards, the tag stage and the attendance
// confirmations.
class CGUIControl;

// Set when a page was asked for; the reply handlers read them, the window's reset clears them.
extern bool g_bAttendPageAsked, g_bComebackPageAsked, g_bSPAttendPageAsked, g_bDonatePageAsked, g_bBingoPageAsked,
    g_bLevelUpPageAsked, g_bTagPageAsked;
// The asked flag of a page button (73003, 73004, 73005, 73008, 73012, 73014, 73015); null for
// any other id.
bool* PageAskedFlag(int pageButton);
void ClearPageAskedFlags();

void ShowAttendancePage();
void ShowComebackPage();
void ShowSPAttendancePage();
void ShowLevelUpPage();
void ShowBingoPage();
void ShowDonatePage();
void ShowTagPage();
// A level-up reward button 73925-73934: sent only when the player has the step's level.
void ClaimLevelUpReward(int buttonId);
// Asks before the tag stage goes up when the points reach the stage's need.
void AskTagStageUp();
void SendTagStageUp();
void SendTagOpen();
void SendAttendance();

void OnAttendanceEvent(int event, int controlId, CGUIControl*& control);
