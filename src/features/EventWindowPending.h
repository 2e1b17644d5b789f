#pragma once
// TODO(features): whether another event or war window keeps the quest panels hidden.
// True while a window other than the one closing keeps the quest panels hidden; none yet.
bool IsQuestPanelKeptHidden();
