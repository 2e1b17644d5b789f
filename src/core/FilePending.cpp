#include "core/FilePending.h"

#include <fstream>

#include "platform/FileSystem.h"

std::string NativePathPending(const std::u16string& path) { return plat::fs::Resolve(path); }

bool ReadWholeFilePending(const std::u16string& path, std::vector<uint8_t>& out) {
    return plat::fs::ReadAll(path, out);
}

bool WriteWholeFilePending(const std::u16string& path, const std::vector<uint8_t>& bytes) {
    const std::string native = plat::fs::Resolve(path);
    std::ofstream out(native, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    plat::fs::InvalidateCacheFor(native);
    return static_cast<bool>(out);
}

bool CreateFolderPending(const std::u16string& path) {
    plat::fs::MakeDir(path);
    return plat::fs::IsDir(path);
}
