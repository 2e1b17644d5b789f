#pragma once
// The quest journal's (15335) four category tabs, the fill of one category of its tree, the
// script-list fill of its available category and its give-up button (15353).
#include <cstdint>
#include <string>

// The journal's level filter (check box 15343): categories 0-2 skip quests far below the
// player's level, category 3 those whose maximum level the player has passed.
extern uint8_t g_bJournalLevelFilter;
// The letter quest mode: 0 may be accepted, 1 may be cancelled, 2 may be completed.
extern int32_t g_nLetterQuestMode;

void FillJournalCategory(int category);
void FillJournalAvailableQuests();

void ShowJournalProgressTab();
void ShowJournalAvailableTab();
void ShowJournalDoneTab();
void ShowJournalLetterTab();
void GiveUpQuestInJournal();

// The letter tab's group caption: "%s" cut to 63 characters with the first "[" and the first
// "]" taken out.
std::u16string LetterGroupCaption(const char16_t* caption);
