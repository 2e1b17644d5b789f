#include "gui/ImeWordReplacer.h"

// Leaves the buffer untouched and reports that nothing was replaced.
bool ReplaceImeWords(char16_t*, int) { return false; }
