// TODO(gui): replaced by the IME layer's input word replacer.
#include "gui/ImeWordReplacerPending.h"

bool ReplaceImeWords(char16_t*, int) { return false; }
