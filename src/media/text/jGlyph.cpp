/*
 * Rounds up to whole bytes: 5 x 3 pixels at depth 4 take 4.
 */
#include "media/text/jGlyph.h"

size_t jGlyph::PackedSize(int width, int height, int depth) {
    size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (depth == 4) return (n + 3) / 4;
    if (depth == 16) return (n + 1) / 2;
    return 0;
}
