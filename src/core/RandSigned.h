#pragma once
// Small number helpers of the world objects and particles.

// A random value in [-1, 1]: (rand() - 16383) / 16383.
float RandSigned();
float AbsFloat(float v);
