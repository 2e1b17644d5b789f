#pragma once
// Whether the client can write in the folders it saves to (its working folder: the log, the
// options and the user files; its Data folder: the key map). A folder it cannot write (run as
// another user, a read-only copy) is told once at start-up in the log and on standard error,
// since the log itself may not reach the disk: the client goes on without saving.
#include <filesystem>
#include <vector>

// Tells each folder of the list that exists and cannot be written; returns how many.
int TellUnwritableFolders(const std::vector<std::filesystem::path>& folders);
