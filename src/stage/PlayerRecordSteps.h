#pragma once
// The small steps the player-record appliers share.
#include <cstddef>
#include <cstdint>

#include "stage/PlayerAppearanceRules.h"

struct PlayerRecordFields;
struct PlayerRecordValues;
struct PlayerSightEntry;
struct PKT_PLAYER_INFO;
class CVardelune_Musa;
class MyStage;
class jObject_Player;

namespace player_records {

// A project with a map is loaded.
bool StageHasMap();
// A full record faces +1 left of x 300 (signed compare), else -1.
inline int8_t FacingOfX(int16_t x) { return x < 300 ? 1 : -1; }
// Gender 1 is a man (kind 1001); every other value a woman (1002).
inline int KindOfGender(uint8_t gender) { return gender == 1 ? 1001 : 1002; }
// The name label: 0 green, 1 red, other values yellow.
uint32_t NameLabelColour(int8_t colour);
// A record's text field (fixed width, not always terminated) in wide text.
inline void RecordText(const uint8_t* field, size_t width, char16_t* out, int units) {
    FieldTextToWide(out, units, reinterpret_cast<const char*>(field), width);
}
// The doll's shown name: string 1015322 for dolls 9232111 and 9232112 named "1015322", else the
// field's text.
void DollDisplayName(int32_t item, const uint8_t* field, size_t width, char16_t* out, int units);
// Keeps a companion in a player's records (the shared fields and the stage's companion record),
// the name cut to 19 characters.
void KeepPet(MyStage& stage, jObject_Player& p, int32_t item, const char16_t* name, uint8_t level,
             const int32_t (&values)[5], uint8_t option);
void KeepDoll(MyStage& stage, jObject_Player& p, int32_t item, const char16_t* name, uint8_t level,
              const int32_t (&values)[3]);
// The league arena (or the gt arena) while its feature is active, and with its state 4.
bool InActiveLeagueArena();
bool InLeagueArenaAtState4();

// The full record's looks and state bytes into the shared record fields and the values: level
// aside, attribute bytes, job, name colour, transformation mode and kind, internet-cafe type,
// decoration byte, the Seance values, the lock and layer flags, the VLM fields, the soul item,
// the player values P, Q and T, the wedding role, the worn items and the five state bytes.
void ReadInfoLooks(const PKT_PLAYER_INFO& r, PlayerRecordFields& f, PlayerRecordValues& v);
// The worn items of a full record in the dressing order, then the body.
void WornOfInfo(const PKT_PLAYER_INFO& r, int32_t (&worn)[12]);
// The show flags of a full record emptying their parts; then the worn items written back into
// the record (it changes in place).
void HideInfoParts(const PKT_PLAYER_INFO& r, int32_t (&worn)[12]);
void WriteWornIntoInfo(PKT_PLAYER_INFO& r, const int32_t (&worn)[12]);
// The layer decoration of a full record with the internet-cafe type given.
LayerDecoration DecorationOfInfo(const PKT_PLAYER_INFO& r, uint8_t pcBangType);
// The dressing's copy of the VLM form (the player's VLM base).
void StoreVlm(CVardelune_Musa& player, const PlayerRecordFields& f);
// The war features' marks of a player: the FateWar mark, the Vaded Ezo mark for both of its
// features.
void MarkInWars(int fateWarMark, int chaosMark, int id);
// The running skill states of a full record and of a sight entry.
SkillStateBytes SkillStatesOfInfo(const PKT_PLAYER_INFO& r);
SkillStateBytes SkillStatesOfSight(const PlayerSightEntry& e);

}  // namespace player_records
