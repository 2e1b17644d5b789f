#pragma once
// What the stage keeps for the HUD panel pass, the icon row along the top right, the icons'
// hover animations beside the minimap and the developer overlay.
#include <cstdint>

#include "platform/WinRect.h"

// The alert icon of the row: seven counters, the panel they open and the icon's blink and hover.
struct HudAlertIcon {
    static constexpr int kCounters = 7;
    int anCounter[kCounters] = {};
    uint8_t bVisible = 0;
    int nPanelHeight = 60, nActive = 0, nChosen = 0, nBlinkAlpha = 255;
    class jSprite* pSprite = nullptr;  // not owned
    int x = 0, y = 0;
    uint8_t bHover = 0;
    float fHoverAlpha = 0.5f;
};

// One icon of the row: its place, hit box and picture (not owned).
struct HudRowIcon {
    class jSprite* pSprite = nullptr;
    int x = 0, y = 0;
    RECT rc{0, 0, 0, 0};
};

// An icon that grows while hovered: hover flag (the mouse handling sets it) and scale, and for
// the minimap icons the offset from the minimap panel and the hover rectangle.
struct HudAnimIcon {
    int nHover = 0;
    float fScale = 0.5f;
    int dx = 0, dy = 0;
    RECT rc{0, 0, 0, 0};
    int nFrame = 0;
};

// One scale step of the family: +0.1 up to the upper limit while hovered, else -0.1 while above
// the lower one.
inline void StepHudIconScale(float& scale, bool hovered, float lower, float upper) {
    if (hovered) {
        if (scale < upper) scale += 0.1f;
    } else if (scale > lower) {
        scale -= 0.1f;
    }
}

// The icon row's right end and its y on the screen: no Part gives the layout values, so they
// are the row's place on the 1024 x 768 screen, left of the minimap's top corner.
extern int g_nHudIconRowRight, g_nHudIconRowY;

// The event timer of the two timer tooltips (each call lowers it by 1.4; below 0 it restarts at
// 120000), and its whole part.
extern float g_fHudEventTimer;
extern int g_nHudEventTimer;

// The developer overlay's switch (F9 for grades 1 and 2) and whether the overlay draws.
extern uint8_t g_bDeveloperOverlay;
bool IsDeveloperOverlayOn();
