#pragma once
// TODO(protocol): the guild-war state and its two guild ids that the field server announces;
// the team rules of effect hits apply while the state is 2 or more.
extern int g_nWarState;
extern int g_nWarGuildA;
extern int g_nWarGuildB;
