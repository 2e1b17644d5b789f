// TODO(app): replaced by the shell's scene table and resource configuration.
#include "app/StartupAppPending.h"

#include <string>

namespace {
std::u16string& Folder() {
    static std::u16string s = u"table";
    return s;
}
}  // namespace

void FillSceneTable() {}
void LoadCharacterEffectSounds() {}
const char16_t* GetTableFolder() { return Folder().c_str(); }
void SetTableFolderForTests(const char16_t* folder) { Folder() = folder ? folder : u""; }
