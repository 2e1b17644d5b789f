// TODO(core): replaced by the platform file service.
#include "core/FilePending.h"

#include "platform/FileSystem.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/TextPending.h"

// Replacing single bytes is sound in UTF-8, where no byte of a multibyte character equals a
// backslash.
std::string NativePathPending(const std::u16string& path) {
    std::string p = WideToUtf8Pending(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    return p;
}

bool ReadWholeFilePending(const std::u16string& path, std::vector<uint8_t>& out) {
    // Data folders mix letter case: the file service matches names without regard to it.
    std::string native = NativePathPending(path);
    // Only relative paths go through the name lookup; one that starts with a slash is opened as it
    // stands.
    if (!native.empty() && native[0] != '/') native = plat::fs::Resolve(path);
    std::ifstream in(native, std::ios::binary);
    if (!in) return false;
    // Replaces what the vector held; an empty file gives an empty vector and true, while a failed
    // open leaves it untouched.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteWholeFilePending(const std::u16string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(NativePathPending(path), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool CreateFolderPending(const std::u16string& path) {
    std::error_code ec;
    const std::filesystem::path p(NativePathPending(path));
    std::filesystem::create_directories(p, ec);
    // The folder test decides the result, because create_directories also returns false for a
    // folder that already exists.
    return std::filesystem::is_directory(p, ec);
}
