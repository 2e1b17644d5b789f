#pragma once
// Measuring helpers over the font manager that few callers need: per-character widths for
// line splitting that measures as it goes, and the count of text flushes.
#include <cstdint>
#include <string_view>
#include <vector>

class jFontManager;

// What each character adds to GetTextWidth, so that every prefix measures the sum of its
// characters' entries: false (out empty) when the text holds a tag opener or a character
// without a code-page form, whose prefixes only a whole measure gets right.
bool GetCharWidths(jFontManager& fonts, std::u16string_view text, std::vector<int>& out);

// The font managers' flushes since the start (a figure for the frame benchmarks).
uint64_t TextFlushCount();
