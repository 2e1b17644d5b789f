#pragma once
// The plain sprite whose frame 0 is stretched program-wide for filled, tinted rectangles and
// lines; start-up loads it.
class jSprite;
extern jSprite g_sprFill;
