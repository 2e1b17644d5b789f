#pragma once
// The UTF-16 start-up text files of the working folder: serverinfo.cfg (login server address
// and port) and event_item.cfg / event_monster.cfg (account id, item id or monster kind, target
// count). A missing file, or one without the lines it needs, is skipped.
#include <string>

struct ServerInfoConfig {
    std::u16string address;
    std::u16string port;
};

struct EventConfig {
    std::u16string accountId;
    int id = 0;          // item id or monster kind
    int targetCount = 0;
};

bool ReadServerInfoConfig(const char16_t* path, ServerInfoConfig& out);
bool ReadEventConfig(const char16_t* path, EventConfig& out);
// The event applies when the file's account id equals the logged-in one, ignoring case.
bool EventConfigMatches(const EventConfig& config, const char16_t* accountId);
