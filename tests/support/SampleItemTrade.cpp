#include "support/SampleItemTrade.h"

#include "support/ItemFileWriter.h"

namespace fixture {

void MarkSampleItemsTradable(ItemFileWriter& items) {
    for (int cat = 1; cat <= kItemCategoryCount; ++cat)
        items.items.Visit(cat, [](auto& arr) {
            for (auto& r : arr) {
                if constexpr (requires { r.classFlag; }) r.classFlag = 1;
                else if constexpr (requires { r.w8; r.classCode; }) r.w8 = 1;
                else if constexpr (requires { r.w7; r.classCode; }) r.w7 = 1;
            }
        });
}

}  // namespace fixture
