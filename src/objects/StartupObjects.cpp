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

int CharacterFigureCount() {
    int n = 0;
    for (const jObject_Player* figure : g_apCharacterFigures) n += figure != nullptr;
    return n;
}

void ReleaseAttackEffects() {}
