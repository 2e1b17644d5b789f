// Writing the minimap of every map project file as an image, larger than the game shows it.
#include <algorithm>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "platform/FileSystem.h"
#include "platform/GfxDevice.h"
#include "platform/ImageFile.h"
#include "platform/MessageBox.h"
#include "tables/StringTbl.h"
#include "world/MapDrawInputs.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr float kExportScale = 0.5625f;
constexpr float kGameScale = 0.09375f;
// The paths are built in buffers of this many units, the terminator included.
constexpr size_t kPathUnits = 256;
constexpr int kDoneText = 1014008;

const std::u16string kProjectFolder = u"Data\\Project\\";
const std::u16string kOutputFolder = u"SaveMinimap";

bool EndsWithPrj(const std::u16string& name) {
    if (name.size() < 4) return false;
    std::u16string ext = name.substr(name.size() - 4);
    for (char16_t& c : ext)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return ext == u".prj";
}

// The largest texture side of the display device (none without one).
unsigned TextureLimit() {
    if (!g_pD3DDevice || !g_pD3DDevice->GetDevice()) return 0;
    const plat::gfx::Caps caps = g_pD3DDevice->GetDevice()->GetCaps();
    return std::max(static_cast<unsigned>(caps.maxTextureWidth), static_cast<unsigned>(caps.maxTextureHeight));
}

bool SaveTexture(const plat::gfx::Surface& texture, const std::u16string& path) {
    std::vector<uint8_t> bytes;
    if (!plat::image::EncodeTga24(plat::image::FromSurface(texture), bytes)) return false;
    return plat::fs::WriteAll(path, bytes);
}

}  // namespace

int jProject::SaveMinimap() {
    std::vector<std::u16string> names;
    for (const plat::fs::DirEntry& e : plat::fs::List(u"Data\\Project")) {
        if (!e.isDir && EndsWithPrj(e.name)) names.push_back(e.name);
    }
    if (names.empty()) return -1;
    std::sort(names.begin(), names.end());

    plat::fs::MakeDir(kOutputFolder);
    g_fMinimapScale = kExportScale;
    for (const std::u16string& name : names) {
        const std::u16string source = kProjectFolder + name;
        std::u16string output = kOutputFolder + u"\\" + name;
        if (source.size() >= kPathUnits || output.size() >= kPathUnits) {
            g_Log.Write("minimap export: a project file name of %zu units is too long", name.size());
            continue;
        }
        output.resize(output.size() - 4);
        output += u".tga";
        if (plat::fs::Exists(output)) continue;
        // A file that does not load leaves the map before it, or none: nothing to measure.
        if (!LoadProject(source.c_str()) || !m_pMap) {
            g_Log.Write("minimap export: %s gives no map", plat::fs::PathToUtf8(name).c_str());
            continue;
        }
        const unsigned limit = TextureLimit();
        const RECT& b = m_pMap->GetBounds();
        const int w = b.right - b.left, h = b.bottom - b.top;
        const int side = w > h ? w : h;
        // The scale stays for the maps after this one.
        if (limit < static_cast<unsigned>(side))
            g_fMinimapScale = static_cast<float>(limit) / static_cast<float>(side);
        CreateMinimap();
        if (MinimapImage && MinimapImage->m_pTexture) SaveTexture(*MinimapImage->m_pTexture, output);
    }
    g_fMinimapScale = kGameScale;
    return plat::dialog::MessageBox(GetStringText(kDoneText), u"", plat::dialog::kMbOk);
}
