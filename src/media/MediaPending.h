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

extern bool g_bWindowsCursor;
