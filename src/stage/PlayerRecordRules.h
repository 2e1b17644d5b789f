#pragma once
// The appearance rules, dressing and companions as the player-record appliers use them: each
// call names the record's fields it hands on.
#include <cstdint>

class MyStage;
class jObject;
class jObject_Player;
class jObject_MyPlayer;
struct PKT_PLAYER_INFO;
struct PlayerSightEntry;

namespace record_rules {

// The seven show flags in the order hair accessory, second dress, hat, mantle, face, second
// face, weapon accessory; a flag of 0 empties its part of the worn items (weapon, dress, second
// dress, mantle, hair, hat, eye, face, second face, hair accessory, weapon accessory, body).
void HideParts(int32_t (&worn)[12], const uint8_t (&show)[7]);
// The hat a fused pet imposes (its id unchanged for a pet outside the table).
void FusedPetHat(int32_t petItem, int32_t& hat);
// Transformation modes 3 and 6; mode 3 alone for a sight entry.
void Transform(MyStage& stage, jObject* player, int mode, int kind);
void TransformMode3(MyStage& stage, jObject* player, int kind);
// The VLM form from a record, with its VLM effect level.
void VlmForm(MyStage& stage, jObject* player, int32_t vlmAvatar, int16_t vlmEffectLevel);
void SoulAura(MyStage& stage, jObject* player, int32_t soulItem);
// The worn layers' decoration: the grades (when their flags are set), the extra byte and the
// effect mode pair (internet-cafe type, decoration byte).
void DecorateLayers(jObject* player, uint8_t weaponGradeFlag, int16_t weaponGrade, uint8_t dressGradeFlag,
                    int16_t dressGrade, uint8_t extraByte, uint8_t pcBangType, uint8_t decoration);
void Wedding(MyStage& stage, jObject* player, int role);
void StateEffect(MyStage& stage, jObject* player, int16_t kind, int16_t value);
void EffectItem(MyStage& stage, jObject* player, int32_t item);
// The skill-state replays of a full record and of a sight entry.
void ReplayInfo(const PKT_PLAYER_INFO& record);
void ReplaySight(const PlayerSightEntry& entry);
// The worn items on another player and on the local player.
void DressPlayer(MyStage& stage, jObject_Player* player, const int32_t (&worn)[12]);
void DressMyPlayer(MyStage& stage, jObject_MyPlayer* player, const int32_t (&worn)[12]);

// The companions: each null when it was not made.
jObject* CreateSeance(MyStage& stage, int32_t item, uint8_t seanceByte, jObject* owner, bool local);
jObject* CreatePet(MyStage& stage, int32_t item, const char16_t* name, uint8_t level, const int32_t (&values)[5],
                   uint8_t option, jObject* owner, bool local);
jObject* CreateDoll(MyStage& stage, int32_t item, const char16_t* name, uint8_t level, const int32_t (&values)[3],
                    jObject* owner, bool local);
// What a made Seance takes from its owner's record.
void GiveSeanceValues(jObject* seance, int32_t a, int32_t b, uint8_t c, int8_t nameColour, uint8_t attr71);
// A companion going away by itself from a starting alpha (state 2), and a pet's one-time
// status check.
void StartDisappearing(jObject* companion, float alpha);
void ArmStatusCheck(jObject* companion);
// A pet's mode (its mode cell and its own mode change), its kind byte and its 16-bit value.
void SetPetMode(jObject* pet, int mode);
int PetKindByte(jObject* pet);
void SetPetValue16(jObject* pet, int16_t value);

// The companions of the local player (the first slots of their pools) and of another player
// by its id; the item a companion was made of; whether it is active.
jObject* LocalSeance();
jObject* LocalPet();
jObject* LocalDoll();
jObject* FindSeanceOf(int32_t id);
jObject* FindPetOf(int32_t id);
jObject* FindDollOf(int32_t id);
int32_t CompanionItem(jObject* companion);
int32_t PetAccessory(jObject* pet);
bool IsActive(jObject* companion);
// The VLM layer's flag and effect level.
void SetVlmLayer(jObject* player, uint8_t flag, int16_t effectLevel);
// The fixed boy (gender 1) or girl costume of the special maps, in worn order with the body
// left as it is.
void FixedCostume(uint8_t gender, int32_t (&worn)[12]);
// The soul-equipment panel's routine for its selected entry, when it has one.
void SoulPanelSelected();

// The player's balloon as packet 544 carries it (the text bounded to its field).
void Balloon(MyStage& stage, int32_t id, const uint8_t* text, uint32_t width, int32_t item);

}  // namespace record_rules
