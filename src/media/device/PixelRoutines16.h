#pragma once
// Copy, key, mirror, blend and scale routines for 16-bit images in plain memory.
// Copy routines return 1 when they ran (also when nothing fell inside the destination)
// and 0 when they refused.
#include <cstdint>

uint16_t MakeRGB555(uint8_t r, uint8_t g, uint8_t b);
uint16_t MakeRGB565(uint8_t r, uint8_t g, uint8_t b);

int PutPixel16(int x, int y, uint16_t* image, int width, int height, uint16_t value);
uint16_t GetPixel16(const uint16_t* image, int rowLength, int height, int x0, int y0, int right, int bottom,
                    int x, int y);

// keyColour is a colour value 0x00BBGGRR, turned into RGB565 before the comparison.
int BltKey16(uint16_t* dst, int srcRowLength, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, int x,
             int y, uint32_t keyColour);
int BltMirrorKey16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, int x, int y,
                   uint16_t keyPixel);
// src holds bytes blue, green, red, alpha per pixel; the destination is RGB565.
int BltAlpha32To16(uint16_t* dst, int dstW, int dstH, const uint8_t* src, int srcW, int srcH, int x, int y,
                   uint16_t keyPixel);

void BltScaled16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, float scaleX,
                 float scaleY, int x, int y, uint32_t key);
void BltScaledMirror16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, float scaleX,
                       float scaleY, int x, int y, uint32_t key);
void BltScaledOver16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH, float scaleX,
                     float scaleY, int x, int y, uint32_t key);
void BltScaledMirrorOver16(uint16_t* dst, int dstW, int dstH, const uint16_t* src, int srcW, int srcH,
                           float scaleX, float scaleY, int x, int y, uint32_t key);
