// TODO(gui): replaced by the toolkit's sprite and pack loaders.
#include "gui/SpriteLoadPending.h"

#include "platform/FileSystem.h"

namespace {
bool Exists(const char16_t* p) { return p && plat::fs::Exists(std::u16string_view(p)); }
std::u16string FilePart(const char16_t* p) {
    std::u16string s(p);
    const size_t cut = s.find_last_of(u"/\\");
    return cut == std::u16string::npos ? s : s.substr(cut + 1);
}
bool Register(int pack, const char16_t* csp, const char16_t* cmo, bool ext) {
    if (!Exists(csp) || !Exists(cmo)) return false;
    PendingPackRegistrations().push_back({pack, csp, ext});
    return true;
}
}  // namespace

std::vector<PendingPackRegistration>& PendingPackRegistrations() {
    static std::vector<PendingPackRegistration> s;
    return s;
}

bool LoadSprite(const char16_t*, const char16_t* path) { return Exists(path); }

bool LoadSpriteInto(const char16_t* path, std::u16string* nameOut) {
    if (!Exists(path)) return false;
    if (nameOut) *nameOut = FilePart(path);
    return true;
}

bool LoadSpriteByName(const char16_t*, const char16_t* fileName) { return fileName != nullptr; }

bool LoadSpritePack(int pack, const char16_t* csp, const char16_t* cmo, int) { return Register(pack, csp, cmo, false); }

bool LoadSpritePackExt(int pack, const char16_t* csp, const char16_t* cmo, int) { return Register(pack, csp, cmo, true); }
