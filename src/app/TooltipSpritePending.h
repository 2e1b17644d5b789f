#pragma once
// TODO(app): the engine start-up loads "Dialog_Tooltip_Piece.spr" into this holder with the
// other base interface sprites; until it does, the holder stays empty and boxes draw no frame.
class jSprite;
extern jSprite g_sprTooltipPiece;
