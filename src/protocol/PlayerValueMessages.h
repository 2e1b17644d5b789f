#pragma once
// The field messages of the local player's values that do more than store them: the notices
// of experience, points and money, the developers' HP line, the equipment's sync and
// messenger login, and the effect items' fireworks.
#include <cstdint>

struct PKT_SC_80;
struct PKT_MY_HP_SP;
struct PKT_SC_91;
struct PKT_SC_94;
struct PKT_SC_101;
struct PKT_SC_107;
struct PKT_TORCHLIGHT_START;

// The experience change of the last message 91, kept as the last gain.
extern int64_t g_i64LastExpGain;
// The current event kind that picks the text of a bonus gain (7-10 have one) and the premium
// switch that adds the money bonus to a gain's line. No message, window or start-up step names
// what sets either, so both keep their start value.
extern int g_nCurrentEventKind;
extern uint8_t g_bPremiumSwitch;

void OnCharacterBlock(const PKT_SC_80& r);
void OnHitAndSpellPoints(const PKT_MY_HP_SP& r);
// Message 91: the gain or loss lines, then the stored part and the pets' experience.
void OnExperience(const PKT_SC_91& r);
void OnPointsChange(const PKT_SC_94& r);
void OnEquipment(const PKT_SC_101& r);
// Message 107: the sound, the line of the change (and the VLKeeper game's lines), the store.
void OnMoney(const PKT_SC_107& r);
void OnEffectItemUsed(const PKT_TORCHLIGHT_START& r);
// The fireworks and marks of an effect item of kind 17 that a player used at (x, y).
void PlayItemEffect(int32_t userIndex, int x, int y, int32_t itemId);
// The collect quests' progress after the local player picked up an item: one line per goal
// of the in-progress quests that names the item, while its count is not above the goal's.
void ReportCollectQuestProgress(int32_t itemId);

// A text of the data with 64-bit integer arguments: every integer conversion takes the next
// argument whole; a text whose conversions the arguments do not cover is copied as it stands.
void FormatWithInt64s(char16_t* out, size_t cap, const char16_t* fmt, const int64_t* args, int count);
// The difference of two 64-bit values without overflow: unsigned subtraction, then signed.
int64_t Difference64(int64_t now, int64_t before);
