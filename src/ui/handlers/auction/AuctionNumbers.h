#pragma once
// The number and name boxes of the auction's search windows, read as the requests carry them.
#include <cstddef>
#include <cstdint>

class CGUIDialog;

// The decimal number typed into an edit box: empty reads 0; anything but digits, or a value
// beyond 64 bits, is false (logged), so that the caller sends nothing.
bool ReadAuctionNumber(CGUIDialog* dialog, int editId, int64_t& out);
// The name typed into an edit box in the client code page, NUL-terminated in cap bytes; a
// name that does not fit leaves the field empty.
void ReadAuctionName(CGUIDialog* dialog, int editId, char* out, size_t cap);
// The name passes the word filter and every character has a place in the client code page.
bool CheckTextValid(const char16_t* text);
