/*
 * Probes each folder by really writing a one-byte file and removing it, then reports failures to
 * the log and standard error and counts them.
 */
#include "app/DataFolderCheck.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/CLog.h"

int TellUnwritableFolders(const std::vector<std::filesystem::path>& folders) {
    int told = 0;
    for (const std::filesystem::path& dir : folders) {
        std::error_code ec;
        // A missing folder is skipped, not counted; the error code form does not throw.
        if (!std::filesystem::is_directory(dir, ec)) continue;
        const std::filesystem::path probe = dir / ".vd-write-check";
        errno = 0;
        bool written = false;
        {
            std::ofstream out(probe, std::ios::binary | std::ios::trunc);
            // The flush pushes the byte out of the stream's buffer, so a failing write shows here.
            written = out.good() && (out << 'x') && out.flush().good();
        }
        // Saved before remove, which may change errno.
        const int error = errno;
        std::filesystem::remove(probe, ec);
        if (written) continue;
        ++told;
        const std::string why = error ? std::strerror(error) : "not writable";
        const std::string folder = dir.string();
        g_Log.Write("Cannot write in %s (%s): settings, the key map and the log are not saved", folder.c_str(),
                    why.c_str());
        std::fprintf(stderr,
                     "vardelune: cannot write in %s (%s): the client goes on, but its settings, key map and log are "
                     "not saved\n",
                     folder.c_str(), why.c_str());
    }
    return told;
}
