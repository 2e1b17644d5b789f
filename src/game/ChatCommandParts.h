#pragma once
// What the chat line's commands share: the words of a typed line as a formatted scan with
// "%s" takes them (runs of characters between blanks), and the messenger requests of one
// name field at offset 2.
#include <string>

#include "core/TextUtil.h"
#include "protocol/CMessengerServer.h"

// Leaves the party at once (the chat command and the guild war): request 159, the member table
// and the party window reset. The messenger's leave button (LeaveParty) refuses first.
void LeavePartyNow();

inline bool IsChatBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The next word from at on; at is left after it.
inline std::u16string NextChatWord(const char16_t*& at) {
    while (*at && IsChatBlank(*at)) ++at;
    const char16_t* start = at;
    while (*at && !IsChatBlank(*at)) ++at;
    return std::u16string(start, at);
}

// Builds the record with the name (cut to its 20-byte field) and sends it with send.
template <class Record>
void SendMessengerName(const std::u16string& name, void (CMessengerServer::*send)(const Record&)) {
    Record rec;
    rec.Init();
    rec.SetName(2, name.c_str(), g_nCodePage);
    (g_MessengerServer.*send)(rec);
}
