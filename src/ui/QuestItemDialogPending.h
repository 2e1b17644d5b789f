#pragma once
// TODO(ui): the dialog construction builds the quest item window (dialog 16024: statics
// 16025-16031, reward slots 16032-16035, buttons 16036-16038) and its click handler; until
// then the window is whatever dialog is placed here, null for none.
class CGUIDialog;
extern CGUIDialog* g_QuestItemDialog;
