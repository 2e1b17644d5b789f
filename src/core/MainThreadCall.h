#pragma once
// Work that must run on the main thread (textures, dialog registration) asked for by another
// thread: the request is posted to the main window and the asking thread waits for it.
#include <cstdint>
#include <functional>

// The main window's message that carries a request (lParam: the request).
constexpr uint32_t WM_MAIN_THREAD_CALL = 0x0400 + 0x1F0;

// Runs the work on the main thread and returns true when it has run. On the main thread, or
// with no main window to post to, it runs at once on the calling thread. A waiter gives up (the
// work is skipped, false) once the quit request is set or the calling thread's abandon test
// says so, so that a closing client or a thread being stopped never hangs on it.
bool RunOnMainThread(const std::function<void()>& work);
// The abandon test of the calling thread (empty: none), e.g. "my thread is being stopped".
void SetMainThreadCallAbandon(std::function<bool()> abandon);
// The main window procedure's share: runs the request of a WM_MAIN_THREAD_CALL message.
void HandleMainThreadCall(intptr_t lp);
