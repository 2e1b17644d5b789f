// TODO(platform): stand-in for the file service's path resolution.
#include "platform/FilePathPending.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <vector>

namespace plat::fs {

namespace {

// Follows links, so a link whose target is gone counts as missing.
bool Exists(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

// The entry of dir whose name equals name ignoring ASCII case, or name itself.
std::string MatchInDir(const std::string& dir, const std::string& name) {
    std::string exact = dir.empty() ? name : dir + "/" + name;
    if (Exists(exact)) return name;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

std::string Resolve(std::string_view winPath) {
    std::string path(winPath);
    for (char& c : path)
        if (c == '\\') c = '/';
    bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes path.size() so that the last component is taken too; empty parts are
    // dropped, so "a\\b//c" yields a, b, c.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty()) parts.push_back(part);
        start = end + 1;
    }
    std::string out = absolute ? "/" : "";
    // Each name is looked up in the folder resolved so far, so corrected spellings carry forward:
    // with Data/icon.png on disk, "data\ICON.png" becomes "Data", then "Data/icon.png". A name
    // with no match is kept as written, which lets a caller name a file still to be created.
    for (const std::string& part : parts) {
        std::string dir = out;
        if (!dir.empty() && dir != "/" && dir.back() == '/') dir.pop_back();
        std::string name = (part == "." || part == "..") ? part : MatchInDir(dir == "" ? "" : dir, part);
        if (!out.empty() && out.back() != '/') out += '/';
        out += name;
    }
    // An empty path means the current folder.
    return out.empty() ? std::string(".") : out;
}

}  // namespace plat::fs
