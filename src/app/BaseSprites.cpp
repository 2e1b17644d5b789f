/*
 * Loads the base interface sprites into globals and frees them again. LoadBaseSprites stops at its
 * first failure and leaves what it had already loaded in place for ReleaseBaseSprites to free.
 */
#include "app/BaseSprites.h"

#include "gui/UILoaders.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"

bool LoadBaseSprites() {
    if (!ReadSpriteByName(g_sprWhite, u"white.spr")) return false;
    g_pWhiteSprite = &g_sprWhite;
    // The program-wide fill (carets, highlights, dims) is the same white picture.
    if (!ReadSpriteByName(g_sprFill, u"white.spr")) return false;
    if (!ReadSpriteByName(g_sprTooltipPiece, u"Dialog_Tooltip_Piece.spr")) return false;
    if (!LoadSpriteByName(g_pOpeningImg, u"OpeningImg.spr")) return false;
    for (jSprite*& slider : g_apSlider)
        if (!LoadSpriteByName(slider, u"slider.spr")) return false;
    return true;
}

void ReleaseBaseSprites() {
    // The shared pointer goes first, so it does not point at a cleared sprite.
    g_pWhiteSprite = nullptr;
    g_sprWhite.Clear();
    g_sprFill.Clear();
    g_sprTooltipPiece.Clear();
    delete g_pOpeningImg;
    g_pOpeningImg = nullptr;
    for (jSprite*& slider : g_apSlider) {
        delete slider;
        slider = nullptr;
    }
}
