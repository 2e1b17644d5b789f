#pragma once
// The base interface sprites that the engine start loads before anything is drawn, and the
// white sprite the fades and strips are drawn with once it is loaded.
class jSprite;

extern jSprite g_sprWhite;          // "white.spr"; g_pWhiteSprite points at it once loaded
extern jSprite g_sprTooltipPiece;   // "Dialog_Tooltip_Piece.spr", the hint box frame
extern jSprite* g_pOpeningImg;      // "OpeningImg.spr"
extern jSprite* g_apSlider[2];      // "slider.spr", twice
extern jSprite* g_pWhiteSprite;
