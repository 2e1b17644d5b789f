// TODO(platform): replaced by the file service.
#include "platform/FilePending.h"

#include <fstream>
#include <iterator>
#include <string>

namespace plat::fs {

bool ReadAll(std::string_view path, std::vector<uint8_t>& out) {
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    // Replaces whatever out held, and an empty file still succeeds; when the open above fails, out
    // is left untouched.
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace plat::fs
