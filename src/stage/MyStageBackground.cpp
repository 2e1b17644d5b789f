// Reloading the map's background: the castle phases show their own picture on the castle
// maps, every other time the map's own picture comes back.
#include <string>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "media/device/jDib16.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

bool InPhase(uint8_t state, uint8_t flag) { return state >= 1 && state <= 3 && flag == 0; }

}  // namespace

bool MyStage::IsCastlePhase() const {
    const uint8_t* s = m_aCastleState;
    return InPhase(s[0], s[1]) || InPhase(s[2], s[3]) || s[1] == 1 || s[3] == 1;
}

void MyStage::ReloadBackground() {
    jProject* pj = g_pProject;
    if (!pj || !pj->m_pMapRecord || !pj->GetMap()) return;
    jMapRecord& record = *pj->m_pMapRecord;
    jMap& map = *pj->GetMap();
    // The picture cached now, known by its file name (either separator, as the data folders
    // are written both ways).
    const std::u16string cached = pj->m_szBackgroundNames[0].c_str();
    const size_t cut = cached.find_last_of(u"/\\");
    if (cut == std::u16string::npos) return;
    // The file is chosen before the cache lets go of the picture the map shows, so that a map
    // keeping its picture through a castle phase keeps it whole.
    std::u16string file;
    if (IsCastlePhase()) {
        if (g_nTheme != 42 || g_nStage < 1 || g_nStage > 5) return;
        file = u"\\Data\\back\\t42_2.bg";
    } else {
        file = record.szBackgroundNames[0].c_str();
    }
    pj->ReleaseBackgroundPicture(cached.substr(cut + 1).c_str());
    pj->RemoveBackgroundName(cached.c_str());
    jDib16* picture = pj->LoadBackgroundPicture(file.c_str());
    if (!picture) return;
    if (map.m_nBackgroundCount > 0) --map.m_nBackgroundCount;
    map.SetBackgroundPicture(picture);
    const int w = GetScreenWidth(), h = GetScreenHeight();
    if (record.nHeight < h && picture->m_nHeight < h) record.nHeight = h;
    if (record.nWidth < w && picture->m_nWidth < w) {
        record.nWidth = w;
        record.nHeight = static_cast<int>(0.7 * w);
    }
}
