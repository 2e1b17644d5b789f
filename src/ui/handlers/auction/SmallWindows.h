#pragma once
// The selection list window's equip and clear buttons (800108, 800109).

// 800108 (equip) or 800109 (clear): the selected entry's request 929 unless the delay runs;
// the buttons swap and the delay starts again.
void OnSelectionListButton(bool equip);
