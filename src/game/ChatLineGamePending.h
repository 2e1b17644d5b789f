#pragma once
// TODO(game): the local player's quest list as the chat line reads it (id, state).
#include <vector>

struct ChatLineGamePending {
    struct Quest {
        int id = 0;
        int state = 0;
    };
    std::vector<Quest> Quests;
};
