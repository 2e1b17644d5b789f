#pragma once
// TODO(gui): the IME layer's input word replacer; it holds no entries until it lands, so a
// text passes unchanged.
// Replaces the replacer's words in a zero-terminated text of capacity units; false when
// nothing was replaced.
bool ReplaceImeWords(char16_t* text, int capacity);
