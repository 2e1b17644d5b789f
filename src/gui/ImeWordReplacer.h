#pragma once
// The IME layer's input word replacer. Its word list is empty, so a text passes unchanged.
// Replaces the replacer's words in a zero-terminated text of capacity units; false when
// nothing was replaced.
bool ReplaceImeWords(char16_t* text, int capacity);
