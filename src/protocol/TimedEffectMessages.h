#pragma once
// The player-state messages the dispatcher applies itself or completes before handing them to
// the local player state: the long buff (639), the fusion button of 645, the name text of 647,
// the reward of 624, the skill mark (694), the 64-bit value (731), the text panel (738), the
// skill cooldown of the quick bar (782) and the value block (909).
#include <cstdint>
#include <string>

struct PKT_SC_639;
struct PKT_BUFF_645;
struct PKT_BUFF_647;
struct PKT_624;
struct PKT_SC_694;
struct PKT_SC_731;
struct PKT_SC_738;
struct PKT_SC_782;
struct PKT_SC_909;

// 645's state byte and item id, as the fusion button reads them.
extern uint8_t g_byTimed645State;
extern int32_t g_nTimed645Item;
// The name text of 647 that the tooltips of items 8871611 and 8871621 show.
extern std::u16string g_szTimed647Name;
// 909's int at 12 and its first twenty ints.
extern int32_t g_anValueBlock909[21];
// The switch byte 110 of the option record (814).
extern uint8_t g_byOptionSwitch110;

void OnLongBuff(const PKT_SC_639& r);
void OnTimed645(const PKT_BUFF_645& r);
void OnTimed647(const PKT_BUFF_647& r);
void OnRewardRecord(const PKT_624& r);
void OnSkillToggle(const PKT_SC_694& r);
void OnValue64(const PKT_SC_731& r);
void OnTextPanel(const PKT_SC_738& r);
void OnSkillCooldown(const PKT_SC_782& r);
void OnValueBlock909(const PKT_SC_909& r);
