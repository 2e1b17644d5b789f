#pragma once
// TODO(media): the input layer, sound, fonts, particles, images and cursors replace this.
#include <cstdint>

#include "platform/Window.h"
#include "media/text/jFontManager.h"
#include "media/input/cInputLayer.h"
#include "media/sound/CMSound.h"
#include "media/CCursorSet.h"
#include "media/CParticleManager.h"

class jD3DDevice;





enum class DibFormat { A1R5G5B5 };
// The 256x256 scratch image of the engine start.
class ScratchImagePending {
public:
    bool CreateDibTexture(int width, int height, DibFormat format, const void* pixels);
    int m_nWidth = 0, m_nHeight = 0, m_nTexWidth = 0, m_nTexHeight = 0;
    bool m_bTexture = false;
};

extern bool g_bWindowsCursor;


void InitSinCosTables();
// The base sprites of the engine start; false when one cannot be loaded.
bool LoadBaseSprites();
void ReleaseBaseSprites();
// The interface's, cursors' and features' sprite, motion and object holders.
void ReleaseInterfaceHolders();
// The attack-effect pools and their shared list.
void ReleaseAttackEffects();
