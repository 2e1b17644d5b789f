#pragma once
// The line pieces the worn-item tooltips share: labels, pieces and value lines filled through
// the checked formatter, the title with its property prefix, the level line, the player's
// requirements, and the instance bytes of the item record these families read. Nothing here
// allocates; each line is formatted into a fixed buffer on the stack.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "data/ItemInfo.h"
#include "media/device/FormatFixed.h"

struct ItemTipCall;

namespace equiptip {

constexpr uint32_t kOrange = 0xFFFF7200u, kPaleYellow = 0xFFFFF200u, kLightRed = 0xFFFF3C3Cu;

inline bool In(int32_t id, int32_t lo, int32_t hi) { return id >= lo && id <= hi; }

// The record's signed bytes and words by their offset in the 184-byte record.
int SignedByteAt(const _ITEM_INFO& item, int offset);
int32_t Int32At(const _ITEM_INFO& item, int offset);
inline int UpgradesUsed(const _ITEM_INFO& item) { return SignedByteAt(item, 4); }
// Bonus values 1-6 (bytes 15-20).
inline int BonusValue(const _ITEM_INFO& item, int n) { return SignedByteAt(item, 14 + n); }
inline int Grade(const _ITEM_INFO& item) { return SignedByteAt(item, 23); }
inline bool Highlighted(const _ITEM_INFO& item) { return reinterpret_cast<const uint8_t*>(&item)[34] != 0; }
inline int32_t QualityPercent(const _ITEM_INFO& item) { return Int32At(item, 136); }
inline int32_t Enhancement(const _ITEM_INFO& item) { return Int32At(item, 140); }
inline int32_t EnhanceLimit(const _ITEM_INFO& item) { return Int32At(item, 144); }

// Sums and products of values from outside wrap in 32 bits instead of overflowing.
inline int32_t Add32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
inline int32_t Sub32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
inline int32_t Mul32(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
// The part a quality above 100 percent adds to a base value; 0 otherwise.
int32_t QualityBonus(int32_t qualityPercent, int32_t value);

// A label (the line goes on) of a string-table text, by default in the label colour.
void Label(int textId, uint32_t colour = 0xFFB1A7FFu);
// A formatted piece that keeps the line open, and one that ends it.
void Piece(std::u16string_view pattern, std::initializer_list<FixedArg> args, uint32_t colour);
void Value(std::u16string_view pattern, std::initializer_list<FixedArg> args, uint32_t colour,
           uint32_t style = 0x10000u);
// A string-table text used as the pattern of a value line.
void TextValue(int textId, std::initializer_list<FixedArg> args, uint32_t colour, uint32_t style = 0x10000u);
// The one-space piece that ends a line a value left open.
void EndWithBlank();

// The local player's sex, first job and level.
int PlayerSex();
int PlayerJob();
int PlayerLevel();
// A requirement of the record that the player does not meet (0 is none).
bool SexMismatch(int requiredSex);
bool JobMismatch(int requiredJob);
const char16_t* JobName(int job);

// Title font, the title (through the property prefix when the item carries a valid property
// kind 1-5 and level 1-10 and `property` allows it), then the body font.
void TitleLine(const ItemTipCall& call, const char16_t* text, uint32_t colour, bool property);
// Label 220006 and the required level, red above the player's level.
void LevelLine(int requiredLevel, std::u16string_view pattern);
// Records a use requirement the player misses: the main box says so to the comparison call;
// `evenInCompare` also marks it during a comparison box.
void SetCannotUse(ItemTipCall& call, bool cannot, bool evenInCompare = false);

// The head of the gear and wearables with a description (8210000-8409999): the comparison is
// allowed, the sell price, the title red on a sex mismatch, the green description and the level.
void DescribedWearHead(ItemTipCall& call, const char16_t* name, int requiredSex, uint32_t price,
                       const char16_t* description, int requiredLevel);
// Label 1080022 and the upgrades left of a record's limit, when it has one.
void UpgradesLeftLine(int limit, const _ITEM_INFO& item);

// The colour of the "+N" an enhancement gives the title; null for 0 or less.
const char16_t* EnhanceColourText(int32_t enhancement);
// The enhancements still possible: the limit less what is used, else 10, 11 or 12 by level.
int32_t RemainingEnhancements(int32_t limit, int32_t enhancement, int requiredLevel);
// Whether the remaining-enhancement line is shown for the item (equipment and dresses of
// level 30 or more).
bool IsEnhanceableEquipment(int32_t id);

}  // namespace equiptip
