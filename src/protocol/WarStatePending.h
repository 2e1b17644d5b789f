#pragma once
// TODO(protocol): the guild-war state and its two guild ids that the field server announces;
// the team rules of effect hits apply while the state is 2 or more.
extern int g_nWarState;
extern int g_nWarGuildA;
extern int g_nWarGuildB;
// The local player's team number in the battle, and the two guilds of the war mode (safe state
// 2) in which guild ids decide who may hit whom.
extern int g_nMyTeamId;
extern int g_nWarModeGuildA;
extern int g_nWarModeGuildB;
