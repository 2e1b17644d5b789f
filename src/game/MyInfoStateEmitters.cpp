// Draws of the state's particle emitters over the interface: layer 0, untinted.
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"

namespace {

// The rectangle is rebuilt from the current screen size at each call, so a resolution change needs
// no update here.
RECT WholeViewEmitters() { return RECT{0, 0, GetScreenWidth(), GetScreenHeight()}; }

// The null test lets the one-line draws below pass their emitter slot without checking it.
void DrawAt(CParticleManager* e, int32_t x, int32_t y) {
    if (e) e->Render(WholeViewEmitters(), 0, 255, 255, 255, x, y);
}

}  // namespace

// Unpositioned, emitter 1 goes through RenderFiltered and x, y and alternate are ignored.
// Positioned, alternate picks emitter 1 and otherwise emitter 2. Emitter 2 too is drawn only while
// emitter 1 exists.
void MyInfoState::DrawEmitter(int32_t x, int32_t y, bool positioned, bool alternate) {
    if (!m_apEmitter[1]) return;
    if (!positioned) {
        m_apEmitter[1]->RenderFiltered(WholeViewEmitters(), 0, 255, 255, 255, -1);
        return;
    }
    DrawAt(alternate ? m_apEmitter[1] : m_apEmitter[2], x, y);
}

void MyInfoState::DrawEmitter4() {
    if (m_apEmitter[4]) m_apEmitter[4]->RenderFiltered(WholeViewEmitters(), 0, 255, 255, 255, -1);
}

void MyInfoState::DrawEmitterAt3(int32_t x, int32_t y) { DrawAt(m_apEmitter[3], x, y); }
void MyInfoState::DrawEmitterAt5(int32_t x, int32_t y) { DrawAt(m_apEmitter[5], x, y); }
void MyInfoState::DrawEmitterAt6(int32_t x, int32_t y) { DrawAt(m_apEmitter[6], x, y); }
