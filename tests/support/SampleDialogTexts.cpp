/*
 * Returns three fixed pairs of number and text, built anew on each call.
 */
#include "support/SampleDialogTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleDialogTableTexts() {
    return {
        {1146318, "Donate stones"},
        {1146319, "Donation rewards"},
        {1083046, "Place an item and its materials to upgrade it."},
    };
}

}  // namespace fixture
