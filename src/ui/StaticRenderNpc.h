#pragma once
// The NPC dialog (dialog 40000) and the small windows around it: its captions and the NPC's
// portrait, the date line, the countdown, the quest time line, the monster dictionary page, two
// numbered lists, an item name and a caption (49052-61101).
class CGUIStatic;

void DrawNpcCaptionStatic(CGUIStatic& s);
void DrawDateLineStatic(CGUIStatic& s);
void DrawCountdownStatic(CGUIStatic& s);
void DrawQuestTimeLineStatic(CGUIStatic& s);
void DrawNpcPortraitStatic(CGUIStatic& s);
void DrawDictionaryPageStatic(CGUIStatic& s);
void DrawNumberedListStatic(CGUIStatic& s);
void DrawListItemNameStatic(CGUIStatic& s);

// Whether the NPC of that id and the size of its current image (texture height and width) fit
// the portrait frame; the others show the empty frame.
bool NpcFitsPortrait(int npcId, int textureHeight, int textureWidth);
// Where the NPC stands in the portrait, for its image height h and the static's origin y.
double NpcPortraitY(int npcId, int originY, int imageHeight);
