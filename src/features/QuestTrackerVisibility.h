#pragma once
// The quest tracker (window 16053, folded 16060): the HUDs that take its corner hide it while
// they are drawn and show it again when they end.
bool IsQuestTrackerShown();
// Hiding hides both forms; showing shows the unfolded window.
void SetQuestTrackerHidden(bool hide);
