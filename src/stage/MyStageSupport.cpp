// Small stage operations other parts of the client call: the buff upkeep's map rule, removing a
// player's effects and the display-size test of the resolution options.
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "media/input/cInputLayer.h"
#include "media/misc/PFlashRun.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "platform/DisplayMode.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

struct NoUpkeep {
    int theme, lo, hi;  // stages lo-hi of the theme; lo > hi: every stage
};
constexpr NoUpkeep kNoUpkeep[] = {
    {1, 1, 0},   {10, 1, 0},   {12, 1, 0},   {15, 1, 0},  {16, 1, 0},  {25, 1, 0},  {27, 1, 0},  {39, 1, 0},
    {42, 1, 0},  {46, 1, 0},   {50, 1, 0},   {53, 1, 0},  {57, 1, 0},  {3, 70, 74}, {4, 3, 3},   {8, 2, 2},
    {14, 0, 0},  {28, 0, 0},   {37, 0, 0},   {41, 0, 0},  {47, 0, 0},  {48, 0, 0},  {56, 0, 0},  {58, 0, 0},
    {18, 13, 13}, {20, 70, 72}, {21, 71, 72}, {26, 12, 14}, {35, 1, 1}, {36, 1, 1}, {43, 0, 2}, {44, 1, 2},
    {45, 0, 0},  {45, 2, 2},   {51, 0, 0},   {51, 19, 19}, {52, 19, 19}, {54, 19, 19}, {55, 19, 19},
    {61, 0, 1},  {61, 31, 49}, {77, 7, 7},   {1101, 1, 1}, {1106, 1, 1},
};

}  // namespace

bool MyStage::IsBuffUpkeepMap() {
    const int t = g_nTheme, s = g_nStage;
    if (t >= 100) return false;
    for (const NoUpkeep& r : kNoUpkeep)
        if (r.theme == t && (r.lo > r.hi || (s >= r.lo && s <= r.hi))) return false;
    return true;
}

void MyStage::RemovePlayerEffects(int id) {
    if (!g_pProject) return;
    bool owned = false;
    for (int i = 0; i < jProject::kPlayers && !owned; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_nServerId == id) owned = true;
    for (jObject_PlayerShadow& s : g_pProject->m_Shadows)
        if (!owned && s.m_nServerId == id) owned = true;
    if (!owned) return;
    for (jObject_Effect& e : g_pProject->m_Effects)
        if (e.m_bActive && e.m_nServerId == id) e.m_bActive = false;
}

// While the cash shop is open only the arrows, Enter and a few actions reach the game; any of
// the movement, attack and window actions of this poll refuses the key.
bool MyStage::IsCashShopPassKey() {
    const cInputLayer* in = g_pInputLayer;
    if (!in) return false;
    for (int a : {0, 1, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 59})
        if (in->IsActionPressed(a)) return false;
    if (in->IsActionPressed(2) && g_nTheme != 0) return false;
    for (int arrow : {0xCB, 0xCD, 0xC8, 0xD0})
        if (in->IsKeyDown(arrow)) return true;
    return in->IsActionPressed(43) || in->IsKeyPressed(0x1C) || in->IsActionPressed(9) || in->IsActionPressed(66);
}

// The display the game runs on is asked for its current size (headless: the configured one);
// a display that does not answer never blocks a resolution.
bool IsDisplayLargeEnough() {
    const plat::win::DisplayMode mode = plat::win::CurrentDisplayMode();
    if (mode.width <= 0 || mode.height <= 0) return true;
    return mode.width >= GetScreenWidth() && mode.height >= GetScreenHeight();
}

// A movie counts as playing only while the runner is there and has not finished: without the
// Flash host (as on Linux) nothing ever plays.
void MyStage::SetFlashPlaying(bool on) {
    const PFlashRun* run = m_pFlashRun;
    const bool running = run && run->IsAvailable() && run->m_pHost && !run->IsFinished();
    m_bFlashPlaying = on && running;
}

int MyStage::GetPlayerValue6(jObject* object, int i) {
    if (!object || i < 0 || i > 5) return -1;
    if (auto* me = dynamic_cast<jObject_MyPlayer*>(object)) return static_cast<uint16_t>(me->m_asSkillTargetId[i]);
    if (auto* p = dynamic_cast<jObject_Player*>(object)) return static_cast<uint16_t>(p->m_asSkillTargetId[i]);
    return -1;
}
