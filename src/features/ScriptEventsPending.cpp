// TODO(features): replaced by the event module.
#include "features/ScriptEventsPending.h"

#include "game/ScriptEngine.h"

namespace {
// The button value is read so that a wrong argument fails as the real function's would.
int YearShopButton(lua_State* L) {
    ScriptIntArg(L, -1);
    return 0;
}
}  // namespace

void RegisterYearShopFunction(lua_State* L, int edition) {
    if (edition == 9) RegisterScriptFunction(L, "ADD_9YEAR_SHOP", YearShopButton);
}
