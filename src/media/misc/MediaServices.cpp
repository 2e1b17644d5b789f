/*
 * Copies a path with forward slashes; null pointers or zero capacity leave dst untouched.
 */
#include "media/misc/MediaServices.h"

void NormalizePath(const char16_t* src, char16_t* dst, size_t capacity) {
    if (!src || !dst || capacity == 0) return;
    for (size_t i = 0; src[i] && i + 1 < capacity; ++i) dst[i] = src[i] == u'\\' ? u'/' : src[i];
}
