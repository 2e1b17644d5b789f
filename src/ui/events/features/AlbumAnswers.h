#pragma once
// The album's two questions: the open question of a card item used from the inventory (box
// 37758, answered by 37759) and the delete question of a card (box 37760, answered by 37761).
class CGUIControl;

// The dispatcher's rows 37759 and 37761.
void OnAlbumAnswer(int event, int controlId, CGUIControl*& control);
