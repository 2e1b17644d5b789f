// TODO(features): replaced by the features.
#include <cstring>
#include <map>
#include <utility>
#include <string>
#include "features/GuiFeaturesPending.h"


bool CSeanceAlbum::s_bOpen = false;
int CSeanceAlbum::s_nCalls = 0;
int32_t MonsterDictionary::s_nRegisteredPiece = 0;
bool MonsterDictionary::HasPiece(int32_t itemId) { return itemId > 0 && itemId == s_nRegisteredPiece; }
namespace {
std::map<int32_t, std::u16string>& MonsterNames() {
    static std::map<int32_t, std::u16string> names;
    return names;
}
}  // namespace
void MonsterDictionary::GetMonsterName(int32_t kind, char16_t* out) {
    if (!out) return;
    out[0] = 0;
    auto it = MonsterNames().find(kind);
    if (it == MonsterNames().end()) return;
    const size_t n = it->second.size() < 63 ? it->second.size() : 63;
    for (size_t i = 0; i < n; ++i) out[i] = it->second[i];
    out[n] = 0;
}
int MonsterDictionary::ResolvePlateName(int32_t, char16_t*) { return 1; }
void MonsterDictionary::SetMonsterNamePending(int32_t kind, const char16_t* name) {
    MonsterNames()[kind] = name ? name : u"";
}
void MonsterDictionary::ResetMonsterNamesPending() { MonsterNames().clear(); }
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

