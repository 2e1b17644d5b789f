#pragma once
// The party invitation by name (field request 155: no player id, the name in the client code
// page); the chat command and the messenger's name prompt both send it.
#include <string>

void SendPartyInvite(const std::u16string& name);
