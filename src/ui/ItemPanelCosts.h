#pragma once
// The money the item-use panel asks for a material: the catalysts of the refining mode and the
// stones of the accessory mode. Placing an item shows the cost; the start checks it again.
#include <cstddef>
#include <cstdint>

namespace panelcost {

struct Fee {
    int32_t id;
    int64_t fee;
};
inline constexpr Fee kCatalystFees[] = {{8510011, 800},   {8510021, 1000},  {8510031, 2000},  {8510041, 3000},
                                        {8510051, 5000},  {8510061, 8000},  {8510071, 13000}, {8510081, 21000},
                                        {8510091, 34000}, {8510101, 54000}, {8590003, 13000}, {8590004, 21000},
                                        {8590005, 34000}, {8590006, 54000}, {8510012, 0}};
inline constexpr Fee kAccessoryFees[] = {{8921921, 3000},   {8921821, 9000},   {8921721, 22500},  {8921621, 48000},
                                         {8921521, 90000},  {8921421, 126000}, {8921321, 252000}, {8921221, 480000},
                                         {8921121, 952000}, {8921021, 1600000}};

// The row of an id, or null when the table has none.
template <size_t N>
const Fee* FindFee(const Fee (&table)[N], int32_t id) {
    for (const Fee& f : table)
        if (f.id == id) return &f;
    return nullptr;
}

}  // namespace panelcost
