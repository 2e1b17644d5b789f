#pragma once
// The world objects the start-up makes before the first scene.
class jObject_Player;

// The nine character figures that dialogs draw, each constructed and reset.
constexpr int kCharacterFigures = 9;
extern jObject_Player* g_apCharacterFigures[kCharacterFigures];
void CreateCharacterFigures();
int CharacterFigureCount();
// The appearance window's preview figure, made with the game data and freed at shutdown.
extern jObject_Player* g_pAppearancePreview;
void CreateAppearancePreview();
void ReleaseAppearancePreview();
// The attack-effect pools and their shared list; no pool is kept apart from the effect objects,
// so there is nothing to release.
void ReleaseAttackEffects();
