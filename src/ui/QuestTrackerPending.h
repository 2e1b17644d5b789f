#pragma once
// TODO(ui): the quest tracker's own switches (the event maps where it keeps its place and the
// player's choice to turn it off) join these; until then they only show and hide its two
// windows, the full one (16053) and the minimised one (16060).

// Whether either tracker window is shown.
bool IsQuestTrackerShown();
// Hides both windows; or shows the full one at the right screen edge under the minimap window.
void SetQuestTrackerHidden(bool hide);
