#include "protocol/MonsterSpawn.h"

#include <string>

#include "core/MapNumbers.h"
#include "features/fatewar/CFateWar.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyCharSelect.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace monster_spawn {

namespace {

struct KindRange {
    int32_t lo, hi;
};

template <size_t N>
bool InAnyMonsterSpawn(const KindRange (&ranges)[N], int32_t kind) {
    for (const KindRange& r : ranges)
        if (kind >= r.lo && kind <= r.hi) return true;
    return false;
}

constexpr KindRange kAppearing[] = {{1000501, 1000501}, {1003501, 1003501}, {1006003, 1006012}, {1014503, 1014503},
                                    {1015012, 1015013}, {1018504, 1018504}, {1018511, 1018512}, {1018521, 1018521}};
constexpr KindRange kFaceRight[] = {{1006003, 1006012}, {1007002, 1007002}, {1007801, 1007801}, {1013004, 1013004},
                                    {1013501, 1013501}, {1015008, 1015008}, {1015010, 1015016}, {1015021, 1015026},
                                    {1018505, 1018505}, {1018511, 1018523}, {1060005, 1060010}, {1060016, 1060017},
                                    {1060030, 1060030}, {1060038, 1060038}};
constexpr KindRange kFaceLeft[] = {{1016004, 1016013}, {1060071, 1060073}};

// The sound number N of kind 1,000,001 + 100 N, in slot order from 200.
constexpr int kSoundNumbers[] = {3,  5,  7,  8,  10, 12, 14, 18, 22, 24, 26, 28, 30, 32, 34, 35, 36, 37, 38,
                                 39, 40, 42, 43, 44, 46, 48, 45, 49, 50, 51, 52, 54, 55, 56, 57, 59, 60};
constexpr int kFirstSoundSlot = 200;

AttackSound SoundOfNumber(int n) {
    for (int i = 0; i < static_cast<int>(std::size(kSoundNumbers)); ++i)
        if (kSoundNumbers[i] == n) return {kFirstSoundSlot + i, n};
    return {-1, 0};
}

void PlayAttackSound(jObject_Monster& m) {
    const AttackSound s = FindAttackSound(m.m_nKind);
    if (s.slot < 0) return;
    const std::u16string path = u"sound/Mob_Effect/" + std::u16string(1, static_cast<char16_t>(u'0' + s.number / 10)) +
                                static_cast<char16_t>(u'0' + s.number % 10) + u"_Attack.wav";
    const float mx = static_cast<float>(m.GetX()), my = static_cast<float>(m.GetY());
    const float lx = g_pMyPlayer ? static_cast<float>(g_pMyPlayer->GetX()) : mx;
    const float ly = g_pMyPlayer ? static_cast<float>(g_pMyPlayer->GetY()) : my;
    PlayEffectSoundAt(s.slot, path.c_str(), lx, ly, mx, my);
}

}  // namespace

bool IsLayerTwoMap() {
    return g_pProject && g_pProject->m_nTheme == 23 && (g_pProject->m_nStage == 16 || g_pProject->m_nStage == 17);
}

GroundPlace SnapToGround(int16_t x, int16_t y, uint8_t moveType) {
    const uint8_t missLayer = IsLayerTwoMap() ? 2 : 1;
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (moveType == 3 || !map) return {double(x), double(y), missLayer, false};
    float h = static_cast<float>(y) - 8.0f;
    for (int step = 0; step < 9; ++step) {
        h += 1.0f;
        for (uint8_t layer : {uint8_t{1}, uint8_t{2}})
            if (map->IsOnGround(layer, x, h)) return {double(x), double(h) - 1.0, layer, true};
    }
    return {double(x), double(y), missLayer, false};
}

int SpawnAction(int32_t kind) { return InAnyMonsterSpawn(kAppearing, kind) ? 9 : 0; }

int StateIndex(uint8_t state) { return state >= 1 && state <= 5 ? state - 1 : -1; }

bool FateWarFacesRight() {
    return g_FateWar.GetState() == 1 && g_MyCharSelect.GetChannelIndex() == 5 && (g_nTheme == 10 || g_nTheme == 15) &&
           g_nStage >= 21 && g_nStage <= 28;
}

void ApplyFacing(jObject_Monster& m, bool allRight) {
    const int32_t kind = m.m_nKind;
    if (InAnyMonsterSpawn(kFaceRight, kind))
        m.SetDirection(1);
    else if (InAnyMonsterSpawn(kFaceLeft, kind))
        m.SetDirection(-1);
    if (kind == 1007002 || kind == 1015008) g_nBossFadeDelay = 100;
    if (allRight) m.SetDirection(1);
}

void StartListedAction(jObject_Monster& m, uint8_t action, uint8_t moveType, int16_t targetX, int16_t targetY) {
    const bool reports = m.m_nKind == 1000037;
    const bool flying = moveType == 3;
    switch (action) {
        case 0:
            if (reports) {
                m.ChangeAction(m.m_nIdleAction);
            } else {
                if (flying) m.m_bHasTarget = false;
                m.ChangeAction(0);
            }
            break;
        case 1: m.ChangeAction(reports ? m.m_nIdleAction : 1); break;
        case 2:
            if (!flying) break;
            m.m_bHasTarget = true;
            m.SetTarget(targetX, targetY, 0.0f);
            m.ChangeAction(1);
            break;
        case 3:
            m.ChangeAction(2);
            if (g_pProject && g_pProject->GetMap() && m.IsInView(g_pProject->GetMap()->GetViewRect())) PlayAttackSound(m);
            break;
        case 6:
        case 7:
        case 8:
            if (reports) m.ChangeAction(m.m_nIdleAction);
            break;
        case 10: m.ChangeAction(9); break;
        default: break;
    }
    // Standing, walking and appearing monsters start undissolved.
    if (action == 0 || action == 1 || action == 10) {
        m.m_bHit = false;
        m.m_fAccel = 0.0f;
    }
}

AttackSound FindAttackSound(int32_t kind) {
    switch (kind) {
        case 1000028: return SoundOfNumber(30);
        case 1014603: return SoundOfNumber(10);
        case 1014804: return SoundOfNumber(48);
        case 1099001: return SoundOfNumber(50);
        default: break;
    }
    if (kind < 1000001 || (kind - 1000001) % 100 != 0) return {-1, 0};
    return SoundOfNumber((kind - 1000001) / 100);
}

}  // namespace monster_spawn
