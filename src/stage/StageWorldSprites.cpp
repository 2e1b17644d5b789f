#include "stage/StageWorldSprites.h"

#include "gui/UILoaders.h"
#include "media/device/jSprite.h"

jSprite* g_sprNamePlate = nullptr;
jSprite* g_sprGauge = nullptr;
// The floating number's glyphs, the second title sheet, the carried object's shadow and the
// own marker have no file of their own: they stay null and those draws are skipped.
jSprite* g_sprFloatDigits = nullptr;
jSprite* g_pStatusIconSprite = nullptr;
jSprite* g_pTitleSprite = nullptr;
jSprite* g_pTitleSprite2 = nullptr;
jSprite* g_pMarkSprite = nullptr;
jSprite* g_pSignSprite = nullptr;
jSprite* g_pSignIdleSprite = nullptr;
jSprite* g_pMyMarkerSprite = nullptr;
jObject* g_pWorkIconObject = nullptr;

namespace {

// The stage's own copies, alive for the whole run like the stage.
struct StageWorldSpriteSlot {
    jSprite** global;
    const char16_t* file;
    jSprite sprite;
};

StageWorldSpriteSlot* StageWorldSpriteSlots(size_t& count) {
    // The plate box is a tinted stretch of frame 0, which the white fill picture gives; the
    // sign boards and the status marks are the sheets the world's other signs and marks use.
    static StageWorldSpriteSlot slots[] = {
        {&g_sprNamePlate, kNamePlateFile, {}},     {&g_sprGauge, kGaugeFile, {}},
        {&g_pTitleSprite, kTitleFile, {}},         {&g_pSignSprite, kSignFile, {}},
        {&g_pSignIdleSprite, kSignIdleFile, {}},   {&g_pStatusIconSprite, kStatusIconFile, {}},
    };
    count = std::size(slots);
    return slots;
}

}  // namespace

void LoadStageWorldSprites() {
    size_t n = 0;
    StageWorldSpriteSlot* slots = StageWorldSpriteSlots(n);
    for (size_t i = 0; i < n; ++i) {
        StageWorldSpriteSlot& s = slots[i];
        s.sprite.Clear();
        *s.global = ReadSpriteByName(s.sprite, s.file) ? &s.sprite : nullptr;
    }
}

void ResetStageWorldSprites() {
    size_t n = 0;
    StageWorldSpriteSlot* slots = StageWorldSpriteSlots(n);
    for (size_t i = 0; i < n; ++i) slots[i].sprite.Clear();
    g_sprNamePlate = g_sprGauge = g_sprFloatDigits = g_pStatusIconSprite = nullptr;
    g_pTitleSprite = g_pTitleSprite2 = g_pMarkSprite = g_pSignSprite = g_pSignIdleSprite = nullptr;
    g_pMyMarkerSprite = nullptr;
    g_pWorkIconObject = nullptr;
}
