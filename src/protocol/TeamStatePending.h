#pragma once
// TODO(protocol): the local player's team number in the battle, as the field server sets it.
extern int g_nMyTeamId;
