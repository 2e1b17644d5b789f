// TODO(platform): see the header.
#include "platform/RegistryPending.h"

#include "platform/Registry.h"

namespace {
constexpr char16_t kShellFolders[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
}

std::optional<std::u16string> ReadPersonalFolderPending() {
    auto key = plat::reg::Key::Open(plat::reg::Root::CurrentUser, kShellFolders, false);
    std::u16string value;
    // 260 is in bytes, so 129 characters and the terminator fit; a longer folder gives nullopt, as
    // an absent one does.
    if (!key || !key->GetString(u"Personal", value, 260)) return std::nullopt;
    return value;
}

void SetPersonalFolderPending(std::optional<std::u16string> value) {
    // Opened for writing even to remove the value, because DeleteValue refuses a read-only key.
    auto key = plat::reg::Key::Open(plat::reg::Root::CurrentUser, kShellFolders, true);
    if (!key) return;
    if (value)
        key->SetString(u"Personal", *value);
    else
        key->DeleteValue(u"Personal");
}
