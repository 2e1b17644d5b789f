#include "support/DisplayTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> DisplayTexts() {
    return {
        {1014002, "%s/Vardelune"},                           // screenshot folder in the documents folder
        {1014005, "The screenshot was saved in your documents folder."},
        {1014009, "./ScreenShot"},                           // screenshot folder without a documents folder
        {1014016, "%s Saved: %s"},                           // caller's text, path
        {1014018, "%s/%s_%04d%02d%02d_%02d%02d%02d.%s"},     // folder, name, date, time, extension
        {1140343, "The display device could not be created."},
        {1150013, "DirectX 9.0 or later is needed."},
        {1150082, "Loading"},                                // re-login and loading notices
        {1090119, "snowflake"},                              // second name of the slow-falling particle sprite
        {1074093, "A stronger blessing like it is already on you."},
        {1160133, "You were cut off."},
    };
}

}  // namespace fixture
