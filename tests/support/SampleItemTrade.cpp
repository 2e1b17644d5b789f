#include "support/SampleItemTrade.h"

#include <algorithm>
#include <iterator>

#include "support/ItemFileWriter.h"

namespace fixture {

namespace {
// The eye, hair and skin looks: there the value is the appearance window's mark of a look offered
// for change, which only the offered looks carry.
constexpr int kLookCategoriesItemTrade[] = {16, 17, 26};
}  // namespace

void MarkSampleItemsTradable(ItemFileWriter& items) {
    for (int cat = 1; cat <= kItemCategoryCount; ++cat) {
        if (std::find(std::begin(kLookCategoriesItemTrade), std::end(kLookCategoriesItemTrade), cat) !=
            std::end(kLookCategoriesItemTrade))
            continue;
        items.items.Visit(cat, [](auto& arr) {
            for (auto& r : arr) {
                if constexpr (requires { r.classFlag; }) r.classFlag = 1;
                else if constexpr (requires { r.w8; r.classCode; }) r.w8 = 1;
                else if constexpr (requires { r.w7; r.classCode; }) r.w7 = 1;
            }
        });
    }
}

}  // namespace fixture
