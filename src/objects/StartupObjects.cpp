/*
 * Allocates player objects for the figures and the preview on the first call and only resets them
 * on later ones, so existing pointers stay valid until the preview is released.
 */
#include "objects/StartupObjects.h"

#include "objects/jObject_Player.h"

jObject_Player* g_apCharacterFigures[kCharacterFigures] = {};

void CreateCharacterFigures() {
    for (jObject_Player*& figure : g_apCharacterFigures) {
        // A second start-up reuses the figures of the first.
        if (!figure) figure = new jObject_Player;
        figure->Reset();
    }
}

jObject_Player* g_pAppearancePreview = nullptr;

void CreateAppearancePreview() {
    if (!g_pAppearancePreview) g_pAppearancePreview = new jObject_Player;
    g_pAppearancePreview->Reset();
}

void ReleaseAppearancePreview() {
    // Nulling the pointer makes a later CreateAppearancePreview allocate afresh.
    delete g_pAppearancePreview;
    g_pAppearancePreview = nullptr;
}

int CharacterFigureCount() {
    int n = 0;
    for (const jObject_Player* figure : g_apCharacterFigures) n += figure != nullptr;
    return n;
}

void ReleaseAttackEffects() {}
