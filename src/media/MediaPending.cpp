// TODO(media): replaced by the media layer.
#include "media/MediaPending.h"

// g_bWindowsCursor is defined with the frame rendering.


bool ScratchImagePending::CreateDibTexture(int width, int height, DibFormat, const void*) {
    m_bTexture = width > 0 && height > 0;
    return m_bTexture;
}

void InitSinCosTables() {}
bool LoadBaseSprites() { return true; }
void ReleaseBaseSprites() {}
void ReleaseInterfaceHolders() {}
void ReleaseAttackEffects() {}
