#pragma once
// The field server's effects on a player's skill state: the state effect of skills 32306 and
// 31306 (message 381) and the one-shot effect 2516 (message 401), on the local player or on
// every slot of another player with the index.
struct PKT_SC_381;
struct PKT_SC_401;

void OnSkillStateEffect(const PKT_SC_381& record);
void OnOneShotEffect(const PKT_SC_401& record);
