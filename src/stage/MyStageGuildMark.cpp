// Guild marks: the local guild's mark texture and its cached bitmap, marks loaded by name, and
// the file picker of the mark upload.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/LaunchArgs.h"
#include "media/device/jDib16.h"
#include "media/jGDIPLUS.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/FileDialog.h"
#include "platform/FileSystem.h"
#include "platform/GfxSurface.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

constexpr int kMarkSide = 16, kMarkPixels = kMarkSide * kMarkSide;
constexpr char16_t kMarkFolder[] = u"./UserData/GuildMark";
constexpr int kPickedPathChars = 128;
constexpr int kPickTitleText = 1051111;

// "%02d_%s" of a mark number and a guild name.
std::u16string MarkName(int number, const std::u16string& guild) {
    char head[16];
    std::snprintf(head, sizeof head, "%02d_", number);
    std::u16string out;
    for (const char* p = head; *p; ++p) out.push_back(static_cast<char16_t>(*p));
    return out + guild;
}

// The cached file of a mark name, only when it stays inside the mark folder.
std::u16string MarkFile(const std::u16string& name) {
    const std::u16string path = GuildMarkPath(name.c_str());
    const std::u16string folder = std::u16string(kMarkFolder) + u"/";
    if (path.empty() || path.compare(0, folder.size(), folder) != 0 || !plat::fs::IsContainedPath(path)) return {};
    return path;
}

// A delivered RGB565 pixel as the texel and bitmap colour: 0x00RRGGBB, low bits zero.
uint32_t MarkColour(uint16_t p) {
    return static_cast<uint32_t>(p >> 11) << 19 | static_cast<uint32_t>((p >> 5) & 0x3F) << 10 |
           static_cast<uint32_t>(p & 0x1F) << 3;
}

}  // namespace

bool MyStage::SaveGuildMark(const uint16_t* pixels, int guildId) {
    if (!pixels) return false;
    if (g_nServiceMode == 1) {
        if (plat::fs::Exists(kMarkFolder) && !plat::fs::IsDir(kMarkFolder)) plat::fs::Remove(kMarkFolder);
        plat::fs::MakeDir(kMarkFolder);
    }
    m_szGuildMarkName[0] = 0;
    m_nGuildMarkNameTail = 0;

    std::u16string name;
    if (const GuildDirEntry* e = g_MessengerServer.Community().FindGuildEntry(guildId)) {
        const std::u16string guild = CpText(e->szName, sizeof e->szName);
        name = MarkName(e->byMark, guild);
        // An older number's cached file takes the current name before the new pixels land.
        const std::u16string current = MarkFile(name);
        // Only a number some entry of the folder starts with ("NN_", which has no letter case)
        // can have a file: the folder is listed once instead of a hundred names looked up.
        bool held[100] = {};
        if (!current.empty())
            for (const plat::fs::DirEntry& e : plat::fs::List(kMarkFolder)) {
                const std::u16string& f = e.name;
                if (f.size() >= 3 && f[0] >= u'0' && f[0] <= u'9' && f[1] >= u'0' && f[1] <= u'9' && f[2] == u'_')
                    held[(f[0] - u'0') * 10 + (f[1] - u'0')] = true;
            }
        for (int n = 0; n <= 99 && !current.empty(); ++n) {
            if (!held[n]) continue;
            const std::u16string old = MarkFile(MarkName(n, guild));
            if (old.empty() || !plat::fs::Exists(old) || plat::fs::IsDir(old)) continue;
            if (old != current) plat::fs::Rename(old, current);
            break;
        }
    }

    delete m_pGuildMark;
    m_pGuildMark = new jDib16;
    // 32-bit texels: the 24-bit format would be overrun by them.
    if (!CreateDibTexture(m_pGuildMark->m_pTexture, kMarkSide, kMarkSide, plat::gfx::Fmt::X8R8G8B8, nullptr, 0)) {
        delete m_pGuildMark;
        m_pGuildMark = nullptr;
        return false;
    }
    plat::gfx::Texture& tex = *m_pGuildMark->m_pTexture;
    plat::gfx::Locked lock = tex.Lock();
    for (int y = 0; y < kMarkSide && lock.bits; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(lock.bits + static_cast<size_t>(y) * lock.pitch);
        for (int x = 0; x < kMarkSide; ++x) row[x] = MarkColour(pixels[y * kMarkSide + x]);
    }
    tex.Unlock();
    m_pGuildMark->m_nWidth = m_pGuildMark->m_nHeight = kMarkSide;
    m_pGuildMark->m_nPixelCount = kMarkPixels;

    // A guild the table does not list has no name of its own: no file is written for it, so that
    // such marks do not all share one file.
    const std::u16string file = name.empty() ? std::u16string() : MarkFile(name);
    if (file.empty()) {
        g_Log.Write("guild mark of guild %d kept without a file (no name in the guild table)", guildId);
        return true;
    }
    jGDIPLUS bitmap;
    bitmap.Create(kMarkSide, kMarkSide, PixelFormat24bppRGB);
    for (int i = 0; i < kMarkPixels; ++i)
        bitmap.SetPixel(i % kMarkSide, i / kMarkSide, 0xFF000000u | MarkColour(pixels[i]));
    if (bitmap.SaveBmp(file)) {
        const size_t n = name.size() < kGuildMarkNameChars - 1 ? name.size() : kGuildMarkNameChars - 1;
        std::memcpy(m_szGuildMarkName, name.data(), n * sizeof(char16_t));
        m_szGuildMarkName[n] = 0;
    }
    return true;
}

bool MyStage::LoadGuildMark(const char16_t* markName) {
    if (!g_bGuildMarkOption || !markName || !markName[0]) return false;
    const std::u16string file = MarkFile(markName);
    if (file.empty()) return false;
    if (!plat::fs::Exists(file) || plat::fs::IsDir(file)) {
        // The answer comes later, through SaveGuildMark.
        SendGuildMarkRequest(g_MessengerServer.Community().m_CardGuildId);
        return false;
    }
    return LoadGuildMarkImage(file, m_pGuildMark2);
}

void MyStage::PickFileWithDialog(char16_t* path) {
    if (!path) return;
    const char16_t* title = GetStringText(kPickTitleText);
    const std::optional<std::u16string> picked = plat::dialog::OpenFile(title ? title : u"", u"");
    if (!picked) return;
    // The buffer holds 128 characters with its terminator: a longer path is refused whole.
    if (picked->size() >= static_cast<size_t>(kPickedPathChars)) {
        g_Log.Write("picked file refused: a path of %d characters (at most %d)", static_cast<int>(picked->size()),
                    kPickedPathChars - 1);
        return;
    }
    std::memcpy(path, picked->data(), picked->size() * sizeof(char16_t));
    path[picked->size()] = 0;
}
