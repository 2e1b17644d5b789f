// TODO(features): replaced by the features.
#include <cstring>
#include <map>
#include <utility>
#include <string>
#include "features/GuiFeaturesPending.h"


bool CSeanceAlbum::s_bOpen = false;
int CSeanceAlbum::s_nCalls = 0;
int CSeanceAlbum::s_anStep[8] = {};
int CSeanceAlbum::s_anValue4[8] = {};
int CSeanceAlbum::GetStep(int slot) { return slot >= 0 && slot < 8 ? s_anStep[slot] : 0; }
int CSeanceAlbum::GetValue4(int slot) { return slot >= 0 && slot < 8 ? s_anValue4[slot] : 0; }
int CSeanceAlbum::GetSlotStep(int slot) { return slot == 0 || slot == 1 ? s_anStep[slot] : -1; }

namespace {
bool g_bYutSwinging = false;
}

bool CSeanceAlbum::IsOpen() { return s_bOpen; }
bool CSeanceAlbum::HandleMouse(int, uint32_t, uintptr_t, intptr_t) {
    ++s_nCalls;
    return true;
}
void StartYutGauge() { g_bYutSwinging = true; }
void StopYutGauge(bool) { g_bYutSwinging = false; }
bool IsYutGaugeSwinging() { return g_bYutSwinging; }

