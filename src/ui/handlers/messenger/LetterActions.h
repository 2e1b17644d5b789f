#pragma once
// The letters tab's deletions and its answer button: every letter of the shown list, the
// confirmed deletion of the received list, the selected letter, and the letter-writing page
// opened for the sender of the selected received letter.
#include <cstdint>

// The row of the received list that the confirmed deletion (71362) removes.
extern int8_t g_nLetterSel;
// Whether a received letter's record marks it as one to ask about before deleting: its first
// byte; records past the 40 kept count as unprotected.
bool IsProtectedLetter(int index);

void DeleteAllLetters();
void DeleteAllReceivedLetters();
void DeleteSelectedLetter();
void AnswerSelectedLetter();
