#pragma once
// TODO(core): stand-in for the platform file service (case-insensitive, both separators)
// until it lands: whole-file reads and writes and folder creation, in one place.
#include <cstdint>
#include <string>
#include <vector>

bool ReadWholeFilePending(const std::u16string& path, std::vector<uint8_t>& out);
bool WriteWholeFilePending(const std::u16string& path, const std::vector<uint8_t>& bytes);
bool CreateFolderPending(const std::u16string& path);  // true when it exists afterwards
std::string NativePathPending(const std::u16string& path);
