// The map event's darkness: a black veil over the world at the darkness the event gave.
#include "core/ScreenSize.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "protocol/FeaturePanelMessages.h"
#include "stage/MyStage.h"

void MyStage::DrawMapEventDarkness() {
    const int16_t darkness = g_MapEvent.nDarkness;
    if (darkness <= 0) return;
    g_sprFill.DrawStretch(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 1, static_cast<uint32_t>(darkness) << 24);
}
