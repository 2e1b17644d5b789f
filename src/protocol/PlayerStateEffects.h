#pragma once
// The field server's messages about a player's lasting skill states, on the local player or on
// every slot of another player with the index: the state effect of skills 32306 and 31306 (381),
// the one-shot effect 2516 (401), the auras of 367, 380 and 400 that fade in and out, the kite
// form (383), the shadow copy (391), the plain states and flags (399, 403, 404), the aura pair
// of 402 and the toggle end (478). Each needs the project and its map; the local player's
// states need the skill learned.
struct PKT_SC_381;
struct PKT_SC_383;
struct PKT_SC_401;
struct PKT_MSG_367;
struct PKT_MSG_380;
struct PKT_MSG_391;
struct PKT_MSG_399;
struct PKT_MSG_400;
struct PKT_MSG_402;
struct PKT_MSG_403;
struct PKT_MSG_404;
struct PKT_MSG_478;

void OnSkillStateEffect(const PKT_SC_381& record);
void OnOneShotEffect(const PKT_SC_401& record);
void OnAuraState(const PKT_MSG_367& record);
void OnStanceAura(const PKT_MSG_380& record);
void OnGuardState(const PKT_MSG_400& record);
void OnKiteForm(const PKT_SC_383& record);
void OnShadowState(const PKT_MSG_391& record);
void OnSkillState10110(const PKT_MSG_399& record);
void OnAuraPair(const PKT_MSG_402& record);
void OnSkillFlag31402(const PKT_MSG_403& record);
void OnSkillFlag32402(const PKT_MSG_404& record);
void OnToggleEnd(const PKT_MSG_478& record);
