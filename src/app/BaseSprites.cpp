#include "app/BaseSprites.h"

#include "app/ShellPending.h"
#include "gui/SpriteLoadPending.h"
#include "media/device/jSprite.h"
#include "tables/TblClasses.h"

jSprite g_sprWhite;
jSprite g_sprTooltipPiece;
jSprite* g_pOpeningImg = nullptr;
jSprite* g_apSlider[2] = {nullptr, nullptr};

namespace {

// A fixed holder read from the path the resource path table gives for the file.
bool LoadFixed(jSprite& sprite, const char16_t* file) {
    char16_t path[260] = {};
    if (g_pResourcePathTbl) g_pResourcePathTbl->GetPath(path, file, 260);
    return LoadSpriteInto(sprite, path[0] ? path : file);
}

}  // namespace

bool LoadBaseSprites() {
    if (!LoadFixed(g_sprWhite, u"white.spr")) return false;
    g_pWhiteSprite = &g_sprWhite;
    if (!LoadFixed(g_sprTooltipPiece, u"Dialog_Tooltip_Piece.spr")) return false;
    if (!LoadSpriteByName(g_pOpeningImg, u"OpeningImg.spr")) return false;
    for (jSprite*& slider : g_apSlider)
        if (!LoadSpriteByName(slider, u"slider.spr")) return false;
    return true;
}

void ReleaseBaseSprites() {
    g_pWhiteSprite = nullptr;
    g_sprWhite.Clear();
    g_sprTooltipPiece.Clear();
    delete g_pOpeningImg;
    g_pOpeningImg = nullptr;
    for (jSprite*& slider : g_apSlider) {
        delete slider;
        slider = nullptr;
    }
}
