// TODO(features): replaced by the features.
#include "features/GuiFeaturesPending.h"

bool CSeanceAlbum::s_bOpen = false;
int CSeanceAlbum::s_nCalls = 0;
int CVLMSoulPanel::s_nCalls = 0;
bool CDivination::s_bOpen = false;
LotteryWindows g_Lottery;
int CChaosServerWar::s_nState = 0;
int CGembleSystem::s_nResets = 0;

namespace {
bool g_bYutSwinging = false;
}

bool CSeanceAlbum::IsOpen() { return s_bOpen; }
bool CSeanceAlbum::HandleMouse(int, uint32_t, uintptr_t, intptr_t) {
    ++s_nCalls;
    return true;
}
bool CVLMSoulPanel::HandleMouse(int, uint32_t, uintptr_t, intptr_t) {
    ++s_nCalls;
    return true;
}
void StartYutGauge() { g_bYutSwinging = true; }
void StopYutGauge(bool) { g_bYutSwinging = false; }
bool IsYutGaugeSwinging() { return g_bYutSwinging; }
