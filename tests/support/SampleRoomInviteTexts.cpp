#include "support/SampleRoomInviteTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleRoomInviteTexts() {
    return {
        // The room chat line's word that invites a character by name into the room.
        {1015916, "/invite"},
        // The invitation entry refused while its three slots are taken, and the note on a
        // character of the map who is in a room already.
        {1050039, "No more invitations now."},
        {1043005, "%s is in a room."},
    };
}

}  // namespace fixture
