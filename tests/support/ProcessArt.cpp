/*
 * Generates small sprites and motions and either writes them under a data root or installs them in
 * the client's global tables. The ProcessArt constructor goes through scratch files on disk,
 * because the packs load by path, and puts the results into g_pSpritePackList and g_mapItemIcon.
 * The destructor takes them out again, so the object must outlive whatever draws them.
 */
#include "support/ProcessArt.h"

#include <fstream>

#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"

namespace fixture {

namespace {
constexpr int kSwirlSlot = 41, kIconPack = 23;
constexpr int32_t kSwirl = 2905;
const char* const kSwirlSprites = "data/OBJ/effect/process.csp";
const char* const kSwirlMotions = "data/OBJ/effect/process.cmo";
const char* const kIconMotions = "data/OBJ/item/icons.cmo";

// Widens char by char, which is right for plain ASCII paths such as the ones above.
std::u16string WideProcessArt(const std::string& s) { return std::u16string(s.begin(), s.end()); }
}  // namespace

std::vector<ProcessArtFile> ProcessArtFiles() {
    const auto motion = SimpleMotion({Frame(2, 0), Frame(2, 0)});
    return {
        {kSwirlSprites, WriteSpritePack({{0, 0, {kSwirl}, SimpleSprite(1, 0xFFE0, 8, 8)}})},
        {kSwirlMotions, WriteMotionPack({{0, 0, {kSwirl}, motion}})},
        {kIconMotions, WriteMotionPack({{0, 0, {0}, motion}})},
    };
}

std::vector<ProcessArtFile> SuccessAnimationFiles() {
    return {
        {"RainbowSuccess_Effect.spr", SimpleSprite(4, 0x83E0, 16, 16)},
        {"RainbowSuccess_Effect.mot", SimpleMotion({Frame(3, 0), Frame(3, 1), Frame(3, 2), Frame(3, 3)})},
    };
}

// Existing folders are no error. The first failed write ends the run with false and leaves the
// files already written in place.
bool WriteProcessArt(const std::filesystem::path& root) {
    try {
        for (const char* locale : {"zKorea", "zQtr", "zChina", "zThailand", "zTaiwan", "zVietnam"}) {
            const std::filesystem::path dir = root / locale / "Ui" / "Main";
            std::filesystem::create_directories(dir);
            for (const ProcessArtFile& f : SuccessAnimationFiles()) {
                std::ofstream out(dir / f.path, std::ios::binary);
                out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
                // Catches a failed open as well, since the write then leaves the stream in a
                // failed state.
                if (!out) return false;
            }
        }
    } catch (...) {
        return false;
    }
    return true;
}

ProcessArt::ProcessArt() {
    // m_ownList records who made the list, which decides between deleting it and emptying two
    // slots in the destructor.
    if (!g_pSpritePackList) {
        g_pSpritePackList = new jSpritePackList;
        m_ownList = true;
    }
    {
        // The packs are read whole at once, so the scratch folder can go again.
        ScopedCwd cwd{"procart"};
        for (const ProcessArtFile& f : ProcessArtFiles()) cwd.Dir().Write(f.path, f.bytes);
        // Cached lookups from before the files were written must not hide them; the second call,
        // after the scope, does the same once the scratch folder is gone.
        plat::fs::InvalidateCache();
        jSpritePack swirl;
        // The slot is set when both loads succeed; a failure is not reported and leaves the slot
        // as it was.
        if (swirl.Load(WideProcessArt(kSwirlSprites).c_str(), true) && swirl.LoadMotions(WideProcessArt(kSwirlMotions).c_str()))
            g_pSpritePackList->SetPack(swirl, kSwirlSlot);
        jSpritePack icons;
        if (icons.LoadMotions(WideProcessArt(kIconMotions).c_str())) g_pSpritePackList->SetPack(icons, kIconPack);
    }
    plat::fs::InvalidateCache();
    m_icon = std::make_unique<jSprite>();
    MediaFile file(SimpleSprite(1, 0xFC1F, 4, 4), u"icon.spr");
    m_icon->Read(file, true);
    // Both ids share one sprite through raw pointers, while m_icon keeps ownership.
    for (int32_t id : {9900002, 9900004}) g_mapItemIcon[id].pSprite = m_icon.get();
}

// The map entries go first, while m_icon still lives, as members are destroyed after this body. In
// a borrowed list the two slots end up empty, whatever they held before.
ProcessArt::~ProcessArt() {
    for (int32_t id : {9900002, 9900004}) g_mapItemIcon.erase(id);
    if (m_ownList) {
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
    } else if (g_pSpritePackList) {
        g_pSpritePackList->SetPack(jSpritePack{}, kSwirlSlot);
        g_pSpritePackList->SetPack(jSpritePack{}, kIconPack);
    }
}

}  // namespace fixture
