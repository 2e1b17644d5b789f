#pragma once
// The maps on which a board-game room may be made.

bool IsMiniGameRoomMap(int theme, int stage);
