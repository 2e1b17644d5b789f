#include "core/CIniFile.h"

#include <algorithm>
#include <cmath>

#include "core/CLog.h"
#include "core/TextUtil.h"
#include "platform/Crt.h"
#include "platform/IniProfile.h"

CIniFile* g_pOptions = nullptr;

namespace {

// The update period is 1 / (40 + 2 x FRAME) at start and 1 / (40 + FRAME) after a pacing
// reset; a FRAME that makes either divisor zero or negative, or that is no finite number,
// would stop the updates or run them backwards, so it is refused and 0 is used.
constexpr float kLowestFrame = -20.0f;

bool IsUsableFrame(float frame) { return std::isfinite(frame) && frame > kLowestFrame; }

}  // namespace

CIniFile::CIniFile() : CIniFile(kOptionsPath) {}

CIniFile::CIniFile(std::u16string_view path) {
    size_t n = std::min(path.size(), kPathChars - 1);
    std::copy_n(path.begin(), n, m_szPath);
    m_szPath[n] = 0;
}

std::u16string CIniFile::ReadString(std::u16string_view section, std::u16string_view key,
                                    std::u16string_view def) const {
    return plat::ini::GetStringW(m_szPath, section, key, def, kValueChars, g_nCodePage);
}

void CIniFile::ReadDebugOptions() {
    m_bOption = plat::Wtoi(ReadString(u"DEBUG", u"OPTION", u"0").c_str()) != 0;
    m_bLog = plat::Wtoi(ReadString(u"DEBUG", u"LOG", u"0").c_str()) != 0;
    m_bMonitorWindow = plat::Wtoi(ReadString(u"DEBUG", u"MONITOR_WINDOW", u"0").c_str()) != 0;
    float frame = static_cast<float>(plat::Wtof(ReadString(u"DEBUG", u"FRAME", u"0").c_str()));
    if (!IsUsableFrame(frame)) {
        g_Log.Write("Vesk.ini FRAME %f refused, 0 used", double(frame));
        frame = 0.0f;
    }
    m_fFrame = frame;
}
