#pragma once
// TODO(ui): the NPC dialog's quest buttons until the quest conversation is built: a button of
// the NPC dialog with id 40000 + quest id that no other handler answers.
#include <cstdint>

class CGUIControl;

// The quest whose button was clicked last (-1 none); the conversation would open at page 0.
extern int32_t g_nNpcQuestButtonPending;
void OnNpcQuestButton(int questId, CGUIControl*& control);
