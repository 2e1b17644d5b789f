// TODO(stage): replaced by the stage's own stores.
#include "stage/MessengerStagePending.h"

#include <algorithm>

MessengerStagePending g_MessengerStage;

bool MessengerStagePending::HasGuildMark(const std::string& name) const {
    return std::find(markNames.begin(), markNames.end(), name) != markNames.end();
}

void MessengerStagePending::StoreGuildMark(int guildId, const uint8_t* image, int length) {
    // One mark a guild, as the store keeps one file a guild: a mark sent again replaces the
    // first, so a server repeating marks cannot grow the store without end.
    auto it = std::find_if(receivedMarks.begin(), receivedMarks.end(),
                           [guildId](const Mark& m) { return m.guildId == guildId; });
    if (it == receivedMarks.end()) it = receivedMarks.insert(receivedMarks.end(), Mark{guildId, {}});
    it->image.clear();
    if (image && length > 0) it->image.assign(image, image + length);
}
