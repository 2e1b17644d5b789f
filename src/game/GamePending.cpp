// TODO(game): replaced by the player state and scripting.
#include "game/GamePending.h"

MyInfoState& MyInfoState::Get() {
    static MyInfoState s;
    return s;
}
void InitScriptEngine() {}
void CloseScriptState() {}
