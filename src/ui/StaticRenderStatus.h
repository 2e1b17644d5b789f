#pragma once
// The character status window (dialog 10000): the values of the character sheet, the local
// player's or, in inspect mode, those of the character the field server sent.
#include <cstdint>
#include <string>
#include <vector>

#include "game/SheetCombatValues.h"

class CGUIStatic;

// The values the sheet shows, read anew every frame.
struct StatusSheetValues : SheetCombatValues {
    char16_t szName[20] = {}, szName2[20] = {};
    int32_t nLevel = 0;
    int8_t acJob[4] = {};
    int8_t cTransform = 0;
    int32_t nMaxHP = 0, nHP = 0, nMaxMP = 0, nMP = 0;
    int64_t nExpNext = 0, nExp = 0;
    int32_t nFame = 0;
    int16_t asStat[4] = {};
    int32_t nAttackMin = 0, nAttackMax = 0;
    uint16_t wStatPoints = 0;
    int16_t sSoulLevel = 0;
    int16_t asExtra[5] = {};
    int32_t nGaugeValue = 0, nGaugeMax = 0;
    int32_t nPvpPoint = 0;
    int32_t anEquip[25] = {};  // the item ids of the equipment slots
    uint8_t abyEquipGrade[25] = {}, abyEquipFlag[25] = {};
    int64_t nMoney = 0;
};

// Inspect mode: set when the field server sent another character's information, whose values
// are g_OtherSheet (the equipment ids and greyed flags with them); ended by closing the
// character or the inventory window.
extern uint8_t g_bViewOtherInfo;
extern uint8_t g_bViewOtherEquip;
void EndInspectMode();
extern StatusSheetValues g_OtherSheet;
extern int32_t g_anOtherEquipGreyed[25];
extern int32_t g_anOtherEquipOverlay[25];
// The soul mode of the soul panel: the sheet's combat values are not shown while it is set.
extern uint8_t g_bSoulSheetMode;

// The choice list of 10048 (the list behind list control 800101) and the chosen key. No window
// or message of the client fills that list, so 10048 shows its no-choice text. An entry is shown
// while its enable byte is neither 0 nor '0'.
struct SheetChoiceEntry {
    int32_t nKey = 0;
    uint8_t byEnable = 0;
    std::u16string name;
};
extern std::vector<SheetChoiceEntry> g_SheetChoiceList;
extern int32_t g_nSheetChoiceKey;

// The local player's sheet as the record holds it now.
StatusSheetValues OwnSheetValues();
// The colour of a value on the sheet's ladder (1-999 white up to 2000 and more).
uint32_t SheetLadderColour(uint32_t v);
// The percent the experience text shows: 100 x exp / next, 0 when either is 0.
double SheetExpPercent(int64_t exp, int64_t next);
// The capacity of the timed bonus in seconds.
int SheetTimedBonusCapacity(int level, bool slot18Filled);

// The drawings by id (10005-10062 and 10106).
void DrawStatusSheetStatic(CGUIStatic& s);
