/*
 * Records the state of a music file and its deepest existing folder, then compares a later look
 * against it. Taking the stamp comes before the try to play; the comparison stats the same two
 * paths again and answers "unchanged" only when every check agrees, so doubt leads to another try.
 */
#include "stage/StageMusicPathStamp.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/FileSystem.h"

namespace {

constexpr int64_t kStageMusicStampSettleNs = 2'000'000'000;

int64_t StageMusicStampNs(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

StageMusicEntryStamp StageMusicStampOf(const std::string& path) {
    StageMusicEntryStamp s;
    struct stat st;
    // A failed stat for whatever reason leaves the default stamp, so two failures compare equal.
    if (::stat(path.c_str(), &st) != 0) return s;
    s.found = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modifiedNs = StageMusicStampNs(st.st_mtim);
    s.changedNs = StageMusicStampNs(st.st_ctim);
    return s;
}

std::string StageMusicParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

StageMusicPathStamp TakeStageMusicPathStamp(const std::string& linuxPath) {
    StageMusicPathStamp s;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Read before the stat calls, so a change made during stamping still falls inside the settle
    // window.
    s.takenNs = StageMusicStampNs(now);
    s.droppedListings = plat::fs::DroppedListings();
    s.path = linuxPath.empty() ? std::string(".") : linuxPath;
    s.file = StageMusicStampOf(s.path);
    s.folder = StageMusicParentOf(s.path);
    for (;;) {
        s.folderStamp = StageMusicStampOf(s.folder);
        // "." and "/" are their own parents, so without these tests a failing stat there would
        // loop forever.
        if (s.folderStamp.found || s.folder == "." || s.folder == "/") break;
        s.folder = StageMusicParentOf(s.folder);
    }
    return s;
}

bool StageMusicPathUnchanged(const StageMusicPathStamp& before) {
    const auto settled = [&](const StageMusicEntryStamp& e) {
        // With a stamp taken at 10 s, a modification at 8 s or later is unsettled.
        return !e.found || e.modifiedNs < before.takenNs - kStageMusicStampSettleNs;
    };
    if (!settled(before.file) || !settled(before.folderStamp)) return false;
    if (plat::fs::DroppedListings() != before.droppedListings) return false;
    if (!(StageMusicStampOf(before.folder) == before.folderStamp)) return false;
    // A missing file can come only as a new entry of the folders above it, which changes the
    // deepest of them that exists; a file that is there is asked itself, since its bytes change
    // without its folder.
    return !before.file.found || StageMusicStampOf(before.path) == before.file;
}
