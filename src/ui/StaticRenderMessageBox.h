#pragma once
// The screen's system message box (dialog 19400: the message area 19401 and its toggle 19403),
// the pairing list of dialog 19019 (19020-19027), the item name 19039 and the notices 18667,
// 18668.
#include <cstdint>

class CGUIStatic;

// A request of the toggle's click to show or hide the message area; the toggle's drawing
// takes it.
extern uint8_t g_bSystemMsgToggle;
// While set the message lines are not drawn.
extern uint8_t g_bSystemMsgHidden;
// The eight names of the pairing list.
extern char16_t g_PairNames[8][20];
// The item whose name 19039 shows.
extern int32_t g_nShownItemId;

void DrawMessageBoxStatic(CGUIStatic& s);  // 19401, 19403
void DrawPairNameStatic(CGUIStatic& s);    // 19020-19027
void DrawShownItemNameStatic(CGUIStatic& s);  // 19039
void DrawLongNoticeStatic(CGUIStatic& s);  // 18667, 18668
