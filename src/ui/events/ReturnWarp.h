#pragma once
// The warp back to the place the player left for the shop map: the kept return point becomes
// the warp target and the request keeps its record's fee and source.
void WarpToReturnPoint();

// Where the warp to the rest map (theme 77) left from: theme, stage, position, the screen size
// and the window-size mode of that moment.
struct ReturnPoint {
    int nTheme = 0, nStage = 0;
    double x = 0, y = 0;
    int nWidth = 0, nHeight = 0, nWindowSizeMode = 0;
};
extern ReturnPoint g_ReturnPoint;
class jObject_MyPlayer;
// Keeps the player's place of this moment as the way back from the shop map: every trip there
// keeps it, so that the shop's exit never sends the player to a place nothing kept.
void KeepReturnPoint(const jObject_MyPlayer& player);
// The display's window-size mode, which the warp to the rest map sets back to 0. No message,
// window or setting names another value, so it stays 0.
extern int g_nWindowSizeMode;
