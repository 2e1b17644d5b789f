#pragma once
// TODO(features): the card album, soul panel, divination, lottery, server war, gamble and
// Yut-nori features replace these; the toolkit only calls and reads them.
#include <cstdint>

class CSeanceAlbum {
public:
    static bool IsOpen();
    static bool HandleMouse(int id, uint32_t msg, uintptr_t wp, intptr_t lp);
    static bool s_bOpen;
    static int s_nCalls;
};
class CVLMSoulPanel {
public:
    static bool HandleMouse(int id, uint32_t msg, uintptr_t wp, intptr_t lp);
    static void DrawPanelOverlay() {}
    // The soul-equipment panel's own slots (592-608, 611); counted until the panel exists.
    static void LoadSprites() { ++s_nLoadSpritesCalls; }
    static int s_nCalls;
    static inline int s_nLoadSpritesCalls = 0;
};
class CDivination {
public:
    static bool IsOpen() { return s_bOpen; }
    static bool s_bOpen;
};
// The lottery's two windows, kept outside the GUI manager.
struct LotteryWindows {
    bool m_bFirstVisible = false;
    bool m_bSecondVisible = false;
};
extern LotteryWindows g_Lottery;
class CChaosServerWar {
public:
    static int GetState() { return s_nState; }
    static int s_nState;
};
class CGembleSystem {
public:
    static void Reset() { ++s_nResets; }
    static int s_nResets;
};
// Yut-nori's throw gauge.
void StartYutGauge();
void StopYutGauge(bool onTarget);
bool IsYutGaugeSwinging();
