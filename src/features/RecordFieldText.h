#pragma once
// A NUL-terminated text of the client code page in a fixed field of a received record, as wide
// text of at most maxChars characters; the field is never read past its end nor past the
// record's size (a field that does not fit reads as empty).
#include <cstdint>
#include <string>

std::u16string RecordFieldText(const uint8_t* record, int size, int at, int bytes, int maxChars);
