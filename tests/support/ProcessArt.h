#pragma once
// The pictures the item-processing windows throw, from our own writers: the swirl effect 2905
// (a sprite and motion pack in slot 41), the icons of items 9900002 and 9900004 and the first
// motion of icon pack 23. Installs a pack list while none exists and takes everything out again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class jSprite;

namespace fixture {

// The files of the art: path relative to the client's folder and bytes.
struct ProcessArtFile {
    std::string path;
    std::vector<uint8_t> bytes;
};
// The swirl's sprite and motion packs and the icon pack's motions.
std::vector<ProcessArtFile> ProcessArtFiles();
// The success animation "RainbowSuccess_Effect.spr" and ".mot" (file names only).
std::vector<ProcessArtFile> SuccessAnimationFiles();
// The sample data's part: the success animation in the interface folder "Main" of every
// locale under root (the sample resource table lists it there).
bool WriteProcessArt(const std::filesystem::path& root);

class ProcessArt {
public:
    ProcessArt();
    ~ProcessArt();
    ProcessArt(const ProcessArt&) = delete;
    ProcessArt& operator=(const ProcessArt&) = delete;

private:
    std::unique_ptr<jSprite> m_icon;
    bool m_ownList = false;
};

}  // namespace fixture
