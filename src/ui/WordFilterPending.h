#pragma once
// TODO(core): the word filter's test of a text the player chose (CWordFilter::IsAllowed); every
// text passes until the filter exists.
inline bool WordFilterAllowsPending(const char16_t*) { return true; }
