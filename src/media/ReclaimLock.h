#pragma once
// The lock that keeps the reclaim passes and the main thread's use of pack images apart: the
// passes run under it, and the main thread holds it while it draws or reads pack entries.
#include <mutex>

std::recursive_mutex& PackImageLock();
