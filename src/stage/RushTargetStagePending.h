#pragma once
// TODO(stage): the stage aims another player's rush at the target of its skill-target entry 3
// (the remote form of the dash-target refresh); until then the rush keeps the aim it has.
class jObject_Player;

void AimRemoteRushPending(jObject_Player& player);
