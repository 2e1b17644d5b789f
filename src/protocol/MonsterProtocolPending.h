#pragma once
// TODO(protocol): the pet lookup and the ailment block of the field-server handlers, built
// here as the least forms monsters need: jProject::FindPet, jProject::FindKind3Pet and
// MyStage::IsAilmentBlocked.
// The ailments the server's last message blocks; none by default.
#include <vector>

extern std::vector<int> g_BlockedAilmentsPending;
