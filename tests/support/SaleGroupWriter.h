#pragma once
// Writer of the grouped item list (message 588) that offers the cash shop's limited-edition
// sale items: each group is a sale item with its stock and name, followed by its contents.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

struct SaleGroupContent {
    int32_t item, tipA, tipB;
};
struct SaleGroupSpec {
    int32_t item = 0, stock = 0;
    std::string name;  // at most 19 bytes are kept
    std::vector<SaleGroupContent> contents;
    int32_t server = 0;  // 0: every server
    int32_t price = 0;   // what the sale window names as the group's price
};

// The message with the groups in order; contents take the entries after all the groups. At most
// 70 entries are written, the rest stay empty.
std::vector<uint8_t> SaleGroupsPacket(const std::vector<SaleGroupSpec>& groups);
// The local field server's two sale groups: one in stock with two contents, one sold out; the
// message that carries them; and the price of the first, the spring box.
const std::vector<SaleGroupSpec>& SampleSaleGroups();
std::vector<uint8_t> SampleSaleGroupsPacket();
constexpr int32_t kSampleSpringBoxPrice = 3000;

}  // namespace fixture
