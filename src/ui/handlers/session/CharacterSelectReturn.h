#pragma once
// The return to character select after the field connection was lost: the checks that keep
// the player in the game (a timed quest, a timed mini-game, an instance dungeon, a guild war
// leader), the in-game interface taken down, the scene switched to character select and, when
// the launcher logged the client in, the channel login sent again marked as a re-login. Runs
// on the main thread between frames.
void ReturnToCharacterSelect();
