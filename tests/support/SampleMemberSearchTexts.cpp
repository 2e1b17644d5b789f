#include "support/SampleMemberSearchTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleMemberSearchTexts() {
    return {
        // An application refused before it is sent.
        {1050989, "You have already applied to an entry."},
        {1050902, "You cannot apply while registered."},
        {1050903, "Allow entries in the game options first."},
        {1050904, "Choose an entry first."},
        {1050934, "That entry is for another side."},
        // The server's answer to an application.
        {1050919, "You have applied to the entry."},
        {1050918, "The application was refused."},
    };
}

}  // namespace fixture
