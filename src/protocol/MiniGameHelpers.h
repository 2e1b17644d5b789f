#pragma once
// What the mini-games of the stage share: the maps they may be played on and the falling
// confetti of a win or a prize.
class CParticleManager;

// The current map (g_nTheme, g_nStage) is one where mini-games may be played.
bool IsMiniGameMap();
// One block of falling confetti across the screen's width, of a random effect 118-122; the
// gravity is 0.1 + (1-10) / gravityDivisor.
void AddConfettiBlock(CParticleManager& particles, float gravityDivisor);
