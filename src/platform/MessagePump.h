#pragma once
// The hook through which long loading steps let the window's message queue run. It does
// nothing until the shell installs its pump; the pump returns the dispatch result or 0.
#include <functional>

namespace plat {

void SetMessagePumpHook(std::function<int()> pump);
int RunMessagePumpHook();

}  // namespace plat
