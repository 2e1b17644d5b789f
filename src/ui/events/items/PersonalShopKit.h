#pragma once
// What the personal shop's handler files share: the window's ids and its two lists.
#include <cstddef>
#include <cstdint>
#include <cstring>

class CGUIListBoxPShop;

namespace pshop {

constexpr int kWindow = 15000, kItemEntry = 15100, kCountEntry = 15200;
constexpr int kOwnList = 15003, kVisitorList = 15004, kTitleEdit = 15007;
constexpr int kRows = 15;

// A list of the window (null while the window or the list is not there).
CGUIListBoxPShop* ShopList(int id);

// Little-endian fields of a request record.
inline void Put16(uint8_t* r, size_t at, int16_t v) { std::memcpy(r + at, &v, 2); }
inline void Put32(uint8_t* r, size_t at, int32_t v) { std::memcpy(r + at, &v, 4); }
inline void Put64(uint8_t* r, size_t at, int64_t v) { std::memcpy(r + at, &v, 8); }

}  // namespace pshop
