#pragma once
// The quest tracker (window 16053, folded 16060): the HUDs that take its corner hide it while
// they are drawn and show it again when they end.
// The tracker has no switch of its own beyond these: the quest windows keep none.
bool IsQuestTrackerShown();
// Hiding hides both forms; showing shows the full window at the right screen edge under the
// minimap window.
void SetQuestTrackerHidden(bool hide);
