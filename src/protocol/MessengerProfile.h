#pragma once
// A friend's profile (messenger reply 3011) as the messenger's information window shows it: the
// profile figure rebuilt and dressed from the record, the record's equipment as the window's
// second copy, and the figure taken as the viewed player the window's statics read.
#include <cstdint>

class jObject_Player;

// The record's layout: the flag of static 36059 at 2, seven appearance bytes from 3, the guild
// id at 12, a value at 16, the body (avatar item) at 20 and the 25 equipment slots from 24.
namespace profile_record {
constexpr int kBadgeFlag = 2, kAppearance = 3, kAppearanceBytes = 7, kGuildId = 12, kValue = 16, kBody = 20,
              kEquipment = 24;
constexpr int kBytes = 2244;
}  // namespace profile_record

// The equipment slot of each piece of the worn-item set, in its order (weapon, dress, second
// dress, mantle, hair, hat, eye, face, second face, hair accessory, weapon accessory).
constexpr int kProfileWornSlots[11] = {0, 1, 11, 4, 7, 6, 8, 9, 12, 14, 20};

// Rebuilds the profile figure (g_pCharPreviewC) from a whole 3011 record under the name the
// request asked for, at the level the friend list gives that friend (0 for a name it lacks),
// and makes it the viewed player. Without a figure nothing is rebuilt and the viewed player is
// left alone. The equipment copy is written in both cases.
void ApplyFriendProfile(const uint8_t* record, const char16_t* name);
