// TODO(stage): replaced by the stage's own stores.
#include "stage/MessengerStagePending.h"

#include <algorithm>

MessengerStagePending g_MessengerStage;

bool MessengerStagePending::HasGuildMark(const std::string& name) const {
    return std::find(markNames.begin(), markNames.end(), name) != markNames.end();
}

void MessengerStagePending::StoreGuildMark(int guildId, const uint8_t* image, int length) {
    Mark m;
    m.guildId = guildId;
    if (image && length > 0) m.image.assign(image, image + length);
    receivedMarks.push_back(std::move(m));
}
