// TODO(media): replaced by the media layer.
#include "media/MediaPending.h"

cInputLayer* g_pInputLayer = nullptr;
CMSound* g_pMSound = nullptr;
CParticleManager* g_pParticleManager = nullptr;
CCursorSet* g_pCursorSet = nullptr;
// g_bWindowsCursor is defined with the frame rendering.

cInputLayer::cInputLayer(bool) { g_pInputLayer = this; }
cInputLayer::~cInputLayer() {
    if (g_pInputLayer == this) g_pInputLayer = nullptr;
}
bool cInputLayer::InitDevices(plat::win::Wnd) { return true; }

bool ScratchImagePending::CreateDibTexture(int width, int height, DibFormat, const void*) {
    m_bTexture = width > 0 && height > 0;
    return m_bTexture;
}

void InitSinCosTables() {}
bool LoadBaseSprites() { return true; }
void ReleaseBaseSprites() {}
void ReleaseInterfaceHolders() {}
void ReleaseAttackEffects() {}
