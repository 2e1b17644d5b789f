#pragma once
// The quest tracker (window 16053, folded 16060): the HUDs that take its corner hide it while
// they are drawn and show it again when they end.
// TODO(ui): the tracker's own switches (the event maps where it keeps its place and the
// player's choice to turn it off) join these when the quest windows keep them.
bool IsQuestTrackerShown();
// Hiding hides both forms; showing shows the full window at the right screen edge under the
// minimap window.
void SetQuestTrackerHidden(bool hide);
