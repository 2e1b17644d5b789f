#pragma once
// One displayed character forward in a zero-terminated narrow text: Thai and Vietnamese keep
// a base letter with its combining marks; other code pages take the system's step.
const char* NextCharCP(int codePage, const char* p, unsigned flags = 0);
