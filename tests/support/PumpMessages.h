#pragma once
// The test's own message loop: dispatches queued messages until done() holds or ms pass.
#include <functional>

namespace fixture {

// True when done() held in time.
bool PumpMessagesUntil(const std::function<bool()>& done, int ms);

}  // namespace fixture
