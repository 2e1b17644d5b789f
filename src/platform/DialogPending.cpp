// TODO(platform): replaced by the dialog service.
#include "platform/DialogPending.h"

#include <string>

#include "core/CLogPending.h"

namespace plat::dialog {

int MessageBoxA(std::string_view text, std::string_view caption, unsigned) {
    g_Log.Write("%s: %s", std::string(caption).c_str(), std::string(text).c_str());
    return kOk;
}

}  // namespace plat::dialog
