#pragma once
// The two start-up loading steps of the engine start-up: the remaining tables and .etb data
// sets, then the item, pet, skill and emoticon data, cursors and avatar packs.
#include <cstdint>

#include "data/CGrowArray.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/BaseBodies.h"
#include "stage/ThemeValues.h"
#include "tables/TblRecords.h"

// The inventory's convenient-function side list has twelve slots; a table record naming any
// other slot fills none.
constexpr int kConvenientSlots = 12;

// Always true.
bool LoadNewTables();
// 1 when every step succeeded, 0 when it stopped at an avatar part pack, -1 otherwise.
int InitGameData();

extern CGrowArray<TB_ENCHANTEFFECT> g_EnchantEffects;
extern TB_CONVENIENTFUNCTION g_aConvenientSlots[kConvenientSlots];
// Set when the cursor sprite or motion could not be loaded: the system cursor is used.
extern bool g_bUseSystemCursor;
// The two interface sprites found by name.
extern jSprite* g_pRatingSprite;
extern jSprite* g_pZOrniSprite;

// Frees the cursor, interface and base body sprites and motions and the sprite pack list.
void ReleaseStartupHolders();

// The table folder of the resource configuration; empty before the configuration exists.
const char16_t* TableFolder();
