#include "scenes/MyCharSelect.h"

void MyCharSelect::Update() {
    if (!m_bInitialised) Init();
}

void MyCharSelect::UpdateEffectVolume() {}
