#pragma once
// What the file system holds along a music file's path, so that a file that could not be
// played is asked for again only once something there has changed: the file itself (or its
// absence) and the deepest folder of its path that exists, each by identity, size and times,
// and the file service's folder listings (a name in other letter case is found through them).
#include <cstdint>
#include <string>

struct StageMusicEntryStamp {
    bool found = false;
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const StageMusicEntryStamp&) const = default;
};

struct StageMusicPathStamp {
    std::string path;  // the file's path as the file service resolved it
    StageMusicEntryStamp file;
    std::string folder;  // the deepest folder of the path that exists ("." at the least)
    StageMusicEntryStamp folderStamp;
    uint64_t droppedListings = 0;  // the file service's cached folder listings dropped so far
    int64_t takenNs = 0;           // the wall time the stamp was taken
};

// The stamp of linuxPath (a path as plat::fs::Resolve gives it), taken before a try.
StageMusicPathStamp TakeStageMusicPathStamp(const std::string& linuxPath);

// Whether a try made now meets what a try made after `before` was taken met: nothing along the
// path changed. A folder or file modified within two seconds of the stamp is never taken as
// unchanged, since a change in the same tick of the file system's clock leaves its time alone.
bool StageMusicPathUnchanged(const StageMusicPathStamp& before);
