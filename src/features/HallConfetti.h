#pragma once
// The confetti of the hall quizzes' judgement: one step of it adds a block one time in four
// (one of the effects 118-122 from a random x at the top, drifting left or right) and then
// moves every block on.
class CParticleManager;

void AddHallConfetti(CParticleManager& particles);
