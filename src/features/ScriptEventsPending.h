#pragma once
// TODO(features): the event module's script functions, until the event features are built:
// the anniversary shop button of the NPC dialog. It takes its one number and adds nothing yet.
struct lua_State;

// Edition 9 registers "ADD_9YEAR_SHOP", others nothing.
void RegisterYearShopFunction(lua_State* L, int edition);
