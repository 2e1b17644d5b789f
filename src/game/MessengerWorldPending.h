#pragma once
// Stand-ins for what the messenger connection reads and sets in folders not built yet; each
// group names the folder that replaces it. Values tests set, calls that are recorded.
#include <cstdint>
#include <string>

struct MessengerWorldPending {
    // TODO(objects): the profile character (reply 3011) and its name.
    bool bHasProfileCharacter = false;
    std::u16string profileName;

    // TODO(ui): the messenger option read from the options file (a wide number text), check
    // box 17005 of the game-options dialog, whether the chat-room dialog 71542 is open, and how
    // often the messenger's dialogs were hidden after a failed connect.
    std::u16string messengerOption;
    bool bMessengerOptionBox = false;
    bool bRoomDialogOpen = false;
    int nDialogsHidden = 0;
};
extern MessengerWorldPending g_MessengerWorld;
