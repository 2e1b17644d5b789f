// The camera of the loaded map follows the local player (or, in the developer cursor mode, the
// mouse) with a dead-zone box, and shakes while the map effect asks for it.
#include "core/MousePosition.h"
#include "features/CWhisperOfMonster.h"
#include "core/ScreenSize.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/HeadlessHooks.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

int g_nCursorMode = 0;
int g_nShakeStep = 0;

namespace {

// One twentieth of how far the target left the box, and at least one pixel.
float Glide(int target, int low, int high) {
    if (target < low) {
        const int d = low - target;
        return -(d / 20.0f) - (d / 20 == 0 ? 1.0f : 0.0f);
    }
    if (target > high) {
        const int d = target - high;
        return d / 20.0f + (d / 20 == 0 ? 1.0f : 0.0f);
    }
    return 0.0f;
}

}  // namespace

void MyStage::FollowCamera() {
    if (!m_bLoaded || !g_pProject || !g_pProject->GetMap() || !m_pMyPlayer) return;
    // An input script's walk ends where the player stands on the map, not on the clock.
    plat::win::headless::NoteLocalPlace(static_cast<int>(m_pMyPlayer->GetX()));
    if (m_EventBoardA.m_bWarpMapOpen || g_WhisperOfMonster.m_bCameraFollow || m_bInputLock1) return;
    jMap& map = *g_pProject->GetMap();
    const RECT view = map.GetViewRect();
    const int W = GetScreenWidth(), H = GetScreenHeight();
    int tx = 0, ty = 0, left, right, top, bottom;
    bool target = true;
    if (g_nCursorMode == 2) {
        tx = g_nMouseX + static_cast<int>(map.GetCameraX()) - view.left;
        ty = g_nMouseY + static_cast<int>(map.GetCameraY()) - view.top;
        left = W / 2 - 80, right = W / 2 + 80, top = H / 2 - 80, bottom = H / 2 + 80;
    } else {
        // A player without a frame to show has no place on the screen to follow.
        target = m_pMyPlayer->GetScreenPos(view, &tx, &ty);
        left = W / 2 - 50, right = W / 2 + 50, top = H / 2 + 50, bottom = H / 2 + 90;
    }
    if (target) {
        if (const float dx = Glide(tx, left, right); dx != 0.0f) map.ScrollX(dx);
        if (const float dy = Glide(ty, top, bottom); dy != 0.0f) map.ScrollY(dy);
    }
    if (!m_bCameraShake) return;
    switch (g_nShakeStep) {
    case 0: map.Scroll(map.GetCameraX() >= 10.0f ? -10.0f : 10.0f, 0.0f); break;
    case 2: map.Scroll(10.0f, -32.0f); break;
    case 4: map.Scroll(10.0f, 10.0f); break;
    case 6: map.Scroll(-10.0f, 0.0f); break;
    default: break;
    }
    g_nShakeStep = (g_nShakeStep + 1) % 8;
}
