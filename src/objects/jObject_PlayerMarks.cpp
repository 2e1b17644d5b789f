// The small displays of another player: its guild mark (loaded from the mark store, asked of
// the messenger when missing), the big-hit mark, the mood balloon, the item balloon's text
// style, its title, the run trail and the particle auras.
#include <algorithm>
#include <set>

#include "core/LaunchArgs.h"
#include "core/CLog.h"
#include "core/jFile.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "world/WorldDrawSprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jGDIPLUS.h"
#include "media/text/jFontManager.h"
#include "protocol/CMessengerServer.h"
#include "objects/GuildMarkFile.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "platform/GfxSurface.h"
#include "tables/StringTbl.h"
#include "world/WorldDraw.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

int RPlayerMarks() { return plat::Rand(); }
constexpr uint32_t kPlayerMarksWhite = 0xFFFFFFFF;
constexpr int kMarkSide = 16;
constexpr int kMoodWrap = 92;

// Guild ids whose mark has been asked for and not yet arrived: one request per guild.
std::set<int32_t>& RequestedMarks() {
    // Lives as long as the program. An id stays in the set until LoadGuildMark finds the file, so
    // a guild whose mark never arrives is not asked for again.
    static std::set<int32_t> ids;
    return ids;
}

}  // namespace

void SendGuildMarkRequest(int32_t guildId) {
    MSG_REQ_3110 r;
    r.Init();
    r.Set<int32_t>(4, guildId);
    g_MessengerServer.SendReq3110(r);
}

// Gives -1 when there is no usable key or path, 0 when the file cannot be opened and 1 when it
// can. The path is filled in for both 0 and 1.
int FindGuildMarkFile(const char16_t* key, std::u16string& path) {
    if (!key || !key[0]) return -1;
    // The folder is made when missing; what it already holds stays.
    if (g_nServiceMode == 1) plat::fs::MakeDir(u"./UserData/GuildMark");
    path = GuildMarkPath(key);
    if (path.empty()) return -1;
    jFile f;
    if (!f.OpenReport(path.c_str(), jFile::kReadBinary, 0) || !f.IsOpen()) return 0;
    f.Close();
    return 1;
}

// False covers no key, a mark still awaited and a failed load alike. While the file is missing
// m_pGuildMark is left as it was. The key names the file, but the request goes out under
// m_nGuildId.
bool jObject_Player::LoadGuildMark(const char16_t* key) {
    std::u16string path;
    const int found = FindGuildMarkFile(key, path);
    if (found < 0) return false;
    if (found == 0) {
        // insert().second is true only when the id was not in the set yet, so repeated calls while
        // waiting send nothing more.
        if (RequestedMarks().insert(m_nGuildId).second) SendGuildMarkRequest(m_nGuildId);
        return false;
    }
    // Once the file is there the guild is forgotten, so that it can be asked for again should the
    // file disappear.
    RequestedMarks().erase(m_nGuildId);
    return LoadGuildMarkImage(path, m_pGuildMark);
}

// Owns the mark through the reference: the old one is deleted first, and a failed texture leaves
// null behind, so the caller never keeps a pointer to a deleted mark.
bool LoadGuildMarkImage(const std::u16string& path, jDib16*& mark) {
    delete mark;
    mark = new jDib16;
    if (!CreateDibTexture(mark->m_pTexture, kMarkSide, kMarkSide, plat::gfx::Fmt::X8R8G8B8, nullptr, 0)) {
        delete mark;
        mark = nullptr;
        return false;
    }
    jGDIPLUS source, scaled;
    source.LoadFromFile(path);
    // The picture is scaled to 16 by 16 in a 5-6-5 bitmap, so its colours are already reduced
    // before they reach the 32-bit texture.
    scaled.Create(kMarkSide, kMarkSide, PixelFormat16bppRGB565);
    DrawGdiplusScaled(&source, &scaled, 0, 0, kMarkSide, kMarkSide);
    plat::gfx::Texture& tex = *mark->m_pTexture;
    plat::gfx::Locked lock = tex.Lock();
    // Without lock bits nothing is copied. Rows are stepped by the pitch, which may be wider than
    // the 64 bytes of pixels in a row.
    for (int y = 0; y < kMarkSide && lock.bits; ++y) {
        uint8_t* row = lock.bits + static_cast<size_t>(y) * lock.pitch;
        for (int x = 0; x < kMarkSide; ++x) {
            uint32_t argb = 0;
            scaled.GetPixel(x, y, &argb);
            // X8R8G8B8 lies in memory with blue first: a pixel 0xFF112233 is stored as 33 22 11
            // 00. The fourth byte carries no alpha in this format.
            row[x * 4 + 0] = static_cast<uint8_t>(argb);
            row[x * 4 + 1] = static_cast<uint8_t>(argb >> 8);
            row[x * 4 + 2] = static_cast<uint8_t>(argb >> 16);
            row[x * 4 + 3] = 0;
        }
    }
    tex.Unlock();
    mark->m_nWidth = mark->m_nHeight = kMarkSide;
    mark->m_nDrawWidth = mark->m_nDrawHeight = kMarkSide;
    mark->m_nPixelCount = kMarkSide * kMarkSide;
    return true;
}

// A second hit restarts the count and keeps the sprite already loaded. With skipLoad and no sprite
// the hit still counts as running, but DrawBigHit shows nothing.
void jObject_Player::StartBigHit(bool skipLoad) {
    m_bBigHit = 1;
    m_nBigHitTime = 200;
    if (!m_pBigHitSprite && !skipLoad) LoadSpriteByName(m_pBigHitSprite, u"UserBigHit.spr");
}

void jObject_Player::ClearBigHit() {
    m_bBigHit = 0;
    m_nBigHitTime = 0;
    // The sprite belongs to this player, so the next StartBigHit has to load it again. The null
    // keeps DrawBigHit off the deleted one.
    delete m_pBigHitSprite;
    m_pBigHitSprite = nullptr;
}

void jObject_Player::DrawBigHit(int x, int y) {
    if (!m_pBigHitSprite) return;
    // Frame 0 shows at both ends of the count, from 200 to 196 and from 4 down; frame 1 shows from
    // 195 to 5.
    const int frame = m_nBigHitTime > 195 || m_nBigHitTime < 5 ? 0 : 1;
    m_pBigHitSprite->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, kPlayerMarksWhite, 0.0f, 0.0f);
}

void jObject_Player::DrawMoodBalloon(int x, int y) {
    if (!g_pFontManager) return;
    jFontManager& fm = *g_pFontManager;
    // A missing table or string gives an empty text and no lines; the balloon pieces are drawn all
    // the same.
    const char16_t* raw = g_pStringTbl ? g_pStringTbl->String(m_nMoodText == 1 ? 1111042 : 1111041) : nullptr;
    const std::u16string text = raw ? raw : u"";
    const int W = std::min(fm.GetTextWidth(text.c_str()), kMoodWrap);
    // Lines: characters go on a line until it is 92 pixels wide; the one that overflows starts
    // the next.
    int lines = text.empty() ? 0 : 1;
    // This pass only counts lines to size the balloon; DrawTextEx below is handed the whole text
    // and the width W.
    std::u16string line;
    for (char16_t c : text) {
        line.push_back(c);
        if (fm.GetTextWidth(line.c_str()) > kMoodWrap) {
            ++lines;
            line.assign(1, c);
        }
    }
    // Extra height for the lines after the first. Three lines of a 12 pixel font give 24, and the
    // side pieces become int(1.16 * 24 + 10) = 37 high; a single line gives 0 and 10.
    const int E = std::max(0, lines - 1) * fm.GetFontHeight();
    // The balloon grows upwards: the top pieces hang on T, which rises with each line, while the
    // bottom pieces stay at y - 53.
    const int L = x - W / 2, T = y - E;
    if (jSprite* s = g_pBalloonSprite) {
        // A missing frame or image measures 0, so the sizes below can be computed without testing
        // each piece.
        const auto fw = [s](int k) {
            jSpriteFrame* f = s->GetFrame(k);
            return f && f->m_pImage ? static_cast<int>(f->m_pImage->m_nWidth) : 0;
        };
        const auto fh = [s](int k) {
            jSpriteFrame* f = s->GetFrame(k);
            return f && f->m_pImage ? static_cast<int>(f->m_pImage->m_nHeight) : 0;
        };
        const int side = static_cast<int>(1.16f * E + 10.0f);
        const float S = 1.06f * W;
        // W - W / 2 is the larger half of an odd width, so this edge is exactly W from L: for W =
        // 51, L is x - 25 and this side uses x + 26.
        const int right = x + W - W / 2 - 23;
        s->DrawStretch(8, L - 25, T - 61, fw(8), side, 1, kPlayerMarksWhite);
        s->DrawStretch(9, L - 16, T - 61, static_cast<int>(S + fw(9) - 2), side, 1, kPlayerMarksWhite);
        s->DrawStretch(10, right, T - 61, fw(10), side, 1, kPlayerMarksWhite);
        s->DrawStretch(6, L - 16, T - 70, static_cast<int>(S + fw(6) - 2), fh(6), 1, kPlayerMarksWhite);
        s->DrawStretch(13, L - 17, y - 53, static_cast<int>(S + fw(13) + 4), fh(13), 1, kPlayerMarksWhite);
        s->DrawEx(5, L - 25, T - 70, 1, 1.0f, 0.0f, kPlayerMarksWhite, 0.0f, 0.0f);
        s->DrawEx(7, right, T - 70, 1, 1.0f, 0.0f, kPlayerMarksWhite, 0.0f, 0.0f);
        s->DrawEx(11, L - 25, y - 53, 1, 1.0f, 0.0f, kPlayerMarksWhite, 0.0f, 0.0f);
        s->DrawEx(12, x - 22, y - 53, 1, 1.0f, 0.0f, kPlayerMarksWhite, 0.0f, 0.0f);
        s->DrawEx(14, x + W / 2 - 23, y - 53, 1, 1.0f, 0.0f, kPlayerMarksWhite, 0.0f, 0.0f);
    }
    fm.DrawTextEx(L + 28, T - 62, static_cast<float>(W), static_cast<float>(fm.GetFontHeight()), text.c_str(), 1,
                  1.0f, 0xFF010101, true, false, false);
    fm.Flush();
    worlddraw::SelectFont(worlddraw::kNormalFont);
}

// Keeps at most kTitleUnits - 1 characters and drops the rest; a null text gives an empty title.
void jObject_Player::SetTitle(const char16_t* text, int value) {
    std::u16string t;
    for (int i = 0; text && i < kTitleUnits - 1 && text[i]; ++i) t.push_back(text[i]);
    m_szTitle = t.c_str();
    m_nTitleValue = value;
}

void jObject_Player::SetTitleIndex(int32_t titleId) {
    // Runs first, because m_nTitleIndex is read after it. An id without a name clears the title
    // and sets its value to 0.
    const char16_t* name = PlayerRecordFields::SetTitleIndex(titleId);
    SetTitle(name ? name : u"", name ? m_nTitleIndex : 0);
}

void jObject_Player::DrawRunMark() {
    if (!m_bRunMark || m_bMusaForm) return;
    jSprite* s = GetEffectSprite(2267);
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!s || !map) return;
    int x = 0, y = 0;
    if (!GetScreenPos(map->GetViewRect(), &x, &y)) return;
    // Each of the three frames lasts four ticks: 0 to 3 give frame 0, 4 to 7 frame 1, 8 to 11
    // frame 2, and tick 17 is 5 again, so frame 1.
    const int f = (m_nRunMarkTick % 12) / 4;
    static constexpr int kDx[3] = {-27, -42, -62};
    const int dir = GetDirection();
    // The offsets are negative and multiplied by the direction, which keeps the trail behind the
    // player: frame 1 is 42 pixels left when facing right, 42 right when facing left.
    s->DrawCenterEx(f, x + kDx[f < 0 ? 0 : f] * dir, y + (f == 1 ? -33 : -34), static_cast<int8_t>(dir), 1.0f, 0.0f,
                    kPlayerMarksWhite, 0.0f, 0.0f);
}

void jObject_Player::EmitAura(int mode, int count, float size) {
    if (m_chSpecialState == 3) return;
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    if (!map) return;
    const RECT v = map->GetViewRect();
    const RECT wide{v.left - 300, v.top - 300, v.right + 300, v.bottom + 300};
    RECT screen{};
    jSpriteFrame* frame = GetFrameSprite();
    // The screen rectangle itself is not used afterwards; only whether the call succeeds matters.
    if (!frame || !IsInView(wide) || !GetScreenRect(v, &screen)) return;
    const int kind = m_chCharClass == 1 ? 111 : m_chCharClass == 3 ? 112 : 113;
    jSprite* sprite = GetEffectSprite(kind);
    jMotion* motion = GetEffectMotion(kind);
    const float bx = static_cast<float>(GetX()), by = static_cast<float>(GetY());
    const float lift = m_bMusaForm ? 25.0f : 0.0f;
    const int boxes = static_cast<int>(frame->m_BodyBoxes.size());
    for (int i = 0; i < boxes; ++i) {
        // The second body box gives off no particles.
        if (i == 1) continue;
        const jBox b = frame->GetBox(i, GetScale(), GetDirection());
        for (int n = 0; n < count; ++n) {
            // The spot is picked 10 pixels short of the right edge and at least 50 below the top.
            // A box from 0 to 40 by 0 to 120 gives offsets 0 to 29 across and 50 to 119 down. The
            // minimum of 1 keeps the remainder below from dividing by zero on small boxes.
            const int w = std::max(1, b.right - 10 - b.left), h = std::max(1, b.bottom - (b.top + 50));
            const float px = static_cast<float>(b.left + RPlayerMarks() % w);
            const float py = static_cast<float>(b.top + 50 + RPlayerMarks() % h) - lift;
            m_Particles.AddEffect(mode == 0 ? 1021 : 1020, sprite, motion, 0, bx + px, by + py + 5.0f, 1,
                                  mode == 0 ? -1.0f : -1.5f, 0, false, 0, 0.0f, 0.0f, 0.0f, size, 1, false);
        }
    }
}

void jObject_Player::OnCutInFrame() {
    // Made on first use and kept for later frames, apart from m_Particles, which the auras use.
    if (!m_pMusaParticles) {
        m_pMusaParticles = new CParticleManager;
        m_pMusaParticles->Start();
    }
    jMap* map = g_pProject ? g_pProject->GetMap() : nullptr;
    jSpriteFrame* frame = GetFrameSprite();
    RECT screen{};
    if (!map || !frame || !GetScreenRect(map->GetViewRect(), &screen)) return;
    const float bx = static_cast<float>(GetX()), by = static_cast<float>(GetY());
    for (int i = 0; i < static_cast<int>(frame->m_BodyBoxes.size()); ++i) {
        const jBox b = frame->GetBox(i, GetScale(), GetDirection());
        // An empty box would make the remainders below divide by zero.
        if (b.right <= b.left || b.bottom <= b.top) continue;
        const float px = static_cast<float>(b.left + RPlayerMarks() % (b.right - b.left));
        const float py = static_cast<float>(b.top + RPlayerMarks() % (b.bottom - b.top));
        // About one box in four gives off a particle on a call. The position is drawn before this
        // test, so every box that gets here uses three random numbers.
        if (RPlayerMarks() % 4 != 0) continue;
        m_pMusaParticles->AddEffect(1010, GetEffectSprite(2257), GetEffectMotion(2257), 0, bx + px, by + py + 5.0f, 1,
                                    -1.5f, 0, false, 0, 0.0f, 1.0f, 0.0f, 1.0f, 1, false);
    }
}
