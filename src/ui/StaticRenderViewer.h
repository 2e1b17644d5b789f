#pragma once
// The equipment viewer (dialog 100001), the texts of dialog 800018 and the title list's texts
// (dialog 800100).
class CGUIStatic;

void DrawEquipViewerStatic(CGUIStatic& s);
void DrawDialog800018Static(CGUIStatic& s);
void DrawTitleListStatic(CGUIStatic& s);
