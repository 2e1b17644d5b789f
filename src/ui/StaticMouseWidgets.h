#pragma once
// The small widgets made of statics: the trade window's money button, the pet naming item of
// the pet window, the quest windows' place marks and the emoticon shortcut grid.
#include <cstdint>

class CGUIStatic;

// 25003: the trade's money asked for in the amount dialog, or the refusal line in the trade's list.
void TradeMoneyPress();
// 19301: the second pet naming item of page 5 asks its question, unless the worn pet refuses.
void PetRenamePress();
// 15341 and 16008, left press: the mark under the cursor, or the selected quest target, shown.
void QuestPlacePress(CGUIStatic& s, int x, int y);
// 15341 and 16008, right press: the place selection ends.
void QuestPlaceCancel();
// 14811, 14812, ... 14871, 14872: the shortcut grid of the emoticon key dialog.
bool EmoticonGridId(int id);
void EmoticonGridPress(CGUIStatic& s);
