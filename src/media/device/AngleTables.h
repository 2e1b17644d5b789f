#pragma once
// Whole-degree sine and cosine tables and the point moves built on them.
extern float g_SinTable[360];
extern float g_CosTable[360];

void BuildSinCosTables();
inline void InitSinCosTables() { BuildSinCosTables(); }
void MovePointByAngle(float* x, float* y, float distance, int angle);
float GetDistance2D(float x1, float y1, float x2, float y2);
