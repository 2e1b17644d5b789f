#pragma once
// The small steps the player-record appliers share.
#include <cstddef>
#include <cstdint>

struct PlayerCompanionRecord;
struct PlayerRecordValues;
struct PKT_PLAYER_INFO;
class jObject;
class CVardelune_Musa;

namespace player_records {

// A project with a map is loaded.
bool StageHasMap();
// A full record faces +1 left of x 300 (signed compare), else -1.
inline int8_t FacingOfX(int16_t x) { return x < 300 ? 1 : -1; }
// Gender 1 is a man (kind 1001); every other value a woman (1002).
inline int KindOfGender(uint8_t gender) { return gender == 1 ? 1001 : 1002; }
// The name label: 0 green, 1 red, other values yellow.
uint32_t NameLabelColour(int8_t colour);
// The doll's shown name: string 1015322 for dolls 9232111 and 9232112 named "1015322", else the
// field's text.
void DollDisplayName(int32_t item, const uint8_t* field, size_t width, char16_t* out, size_t units);
// Keeps a companion in a player's record: the name cut to 19 characters and terminated.
void KeepCompanion(PlayerCompanionRecord& rec, int32_t item, const char16_t* name, uint8_t level,
                   const int32_t* values, int count, uint8_t option);
// The league arena (or the gt arena) while its feature is active, and with its state 4.
bool InActiveLeagueArena();
bool InLeagueArenaAtState4();

// The full record's looks and state bytes: level, attribute bytes 66, 67, 69, 71, 72 and 73,
// job, name colour, hide byte, transformation mode and kind, internet-cafe type, decoration
// byte, the Seance values, the lock flag, the layer flag and the VLM fields.
void ReadInfoLooks(const PKT_PLAYER_INFO& r, PlayerRecordValues& v);
// The VLM flag, level and avatar item of the values into the player's VLM form.
void StoreVlm(CVardelune_Musa& player, const PlayerRecordValues& v);
// The worn items of a full record in the dressing order, then the body.
void WornOfInfo(const PKT_PLAYER_INFO& r, int32_t (&worn)[12]);
// Hidden parts of a full record: its show flags empty their parts of the worn items; then the
// worn items are written back into the record (the record changes in place).
void HideInfoParts(const PKT_PLAYER_INFO& r, int32_t (&worn)[12]);
void WriteWornIntoInfo(PKT_PLAYER_INFO& r, const int32_t (&worn)[12]);
// The layer decoration of a full record with the internet-cafe type given.
void DecorateFromInfo(jObject* player, const PKT_PLAYER_INFO& r, uint8_t pcBangType);
// The war features' marks of a player: the FateWar mark, the Vaded Ezo mark for both of its
// features.
void MarkInWars(int fateWarMark, int chaosMark, int id);

}  // namespace player_records
