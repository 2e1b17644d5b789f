#pragma once
// The player-info window of another player (dialog 36000, its item places shared with the
// messenger's info window 71327), the wrapped texts of dialogs 37579 and 37770, the costume
// previews (dialogs 37780, 37792, 37801) and the text column of dialog 37899.
class CGUIStatic;

// 36001-36060: the portrait, the name lines, the couple banner and the equipment places.
void DrawPlayerInfoStatic(CGUIStatic& s);
// 37584 and 37772: the own text wrapped at the width.
void DrawPlayerWrappedTextStatic(CGUIStatic& s);
// 37781-37805: the costume previews, the tried-on items on the preview figure and their names.
void DrawCostumePreviewStatic(CGUIStatic& s);
// 37910-37914: the own text centred 310 pixels right, each at its own height.
void DrawTextColumnStatic(CGUIStatic& s);
