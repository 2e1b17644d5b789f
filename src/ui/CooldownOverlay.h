#pragma once
// The cooldown overlay drawn over an icon: a 60-frame sprite whose frame shows how much of a
// waiting time is left. Nothing is drawn while the sprite is not loaded.
struct _SKILL_INFO;

// 60 minus the truncated remaining / (total / 60): 0 with the whole time left, 60 when it ran
// out. A total that gives no finite quotient yields 60 (nothing left to show).
int CooldownFrame(float remaining, float total);
// Centred on (x, y); nothing for a total of 0 or less; a frame outside 0-59 is drawn as 59.
void DrawCooldownCentred(int x, int y, float remaining, float total);
// Top-left corner at (x, y), scaled; a frame outside 0-59 draws nothing.
void DrawCooldownScaled(int x, int y, float scale, float total, float remaining);
// Top-left corner at (x, y), from the skill's total and remaining cooldown; nothing for null.
void DrawSkillCooldown(int x, int y, const _SKILL_INFO* skill);
