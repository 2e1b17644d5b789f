/*
 * Loads a sprite record into a list of frames and passes draw calls on to the frame picked by
 * index. Load opens a file by path and LoadFromFolder composes that path first; both end in Read,
 * which parses two names and a count and then lets the frames parse themselves from the same
 * reader, so the order of the reads is the file layout. The draw methods go through GetFrame, so
 * an index outside the list draws nothing.
 */
#include "media/device/jSprite.h"

#include "core/AccountGrade.h"
#include "core/ResourceConfig.h"
#include "core/CLog.h"
#include "platform/MessageBox.h"
#include "media/device/MediaFile.h"
#include "media/device/SafeFormat.h"
#include "media/device/jDib16.h"
#include "media/LoadCount.h"

namespace {
// Smallest frame record: value, two box counts, image flag.
constexpr size_t kMinFrameBytes = 13;
// Names sit in fixed fields of this size, so the two of them take 256 bytes before the frame
// count, however short their text is.
constexpr size_t kNameBytes = 128;
// Longest path LoadFromFolder composes (its buffer holds 100 characters with the end mark).
constexpr size_t kFolderPathMax = 99;

// Takes the full field even when the text is shorter, which leaves the reader at the next field.
// The buffer starts zeroed so that its bytes are defined if the file ends early.
std::u16string ReadName(vd::ByteReader& r) {
    uint8_t raw[kNameBytes] = {};
    r.ReadBytes(raw, kNameBytes);
    return CodePageField(raw, kNameBytes, kNameBytes);
}
}  // namespace

jSprite::jSprite() = default;
jSprite::~jSprite() = default;

bool jSprite::Load(const std::u16string& path) {
    MediaFile file;
    if (!file.Open(path)) {
        // The caller gets false either way; the box is an extra for account grades above 1.
        if (g_nAccountGrade > 1) plat::dialog::MessageBox(FormatSafe(u"%s Load Fail", {path}), u"Error");
        return false;
    }
    m_szName = path;
    // Keeps what follows the last slash or backslash: "a/b.x" gives "b.x". Read then replaces it
    // with the name stored in the record.
    const size_t cut = m_szName.find_last_of(u"/\\");
    if (cut != std::u16string::npos) m_szName.erase(0, cut + 1);
    return Read(file, true);
}

bool jSprite::LoadFromFolder(const std::u16string& fileName, bool interfaceFolder) {
    const std::u16string path = FormatSafe(u"%s/%s", {GetResourceFolder(interfaceFolder ? 5 : 0), fileName});
    // A path of 99 characters passes; one of 100 is refused before a file is opened.
    if (path.size() > kFolderPathMax) {
        g_Log.WriteW(u"sprite path too long [%s]", path.c_str());
        return false;
    }
    return Load(path);
}

bool jSprite::Read(MediaFile& file, bool loadImages) {
    CountFileLoad();
    // The old frames go before parsing starts, so a refused record leaves a sprite with no frames
    // and a count of 0, not the previous picture.
    DestroyFrames();
    m_bLoaded = loadImages;
    m_szPath = file.Path();
    auto& r = file.Reader();
    m_szName = ReadName(r);
    m_szName2 = ReadName(r);
    const int32_t count = r.I32();
    // Catches a header cut short as well as a zero or negative count. The unsigned casts below
    // rely on the count being positive.
    if (!r.Ok() || count < 1) return false;
    // A count the rest of the file cannot hold is refused before the frames are made.
    if (static_cast<uint64_t>(count) > r.Remaining() / kMinFrameBytes) {
        g_Log.WriteW(u"sprite frame count larger than its file [%s]", m_szPath.c_str());
        return false;
    }
    // The count is bounded by the file here: with 130 bytes left, at most 130 / 13 = 10 frames get
    // this far, so a damaged count cannot cause a huge allocation.
    m_Frames.resize(static_cast<size_t>(count));
    m_nFrameCount = count;
    for (auto& f : m_Frames) f.Read(file, loadImages);
    return true;
}

// The pointer leads into m_Frames and dangles once Read, Clear or DestroyFrames replaces the list,
// so fetch it again after those.
jSpriteFrame* jSprite::GetFrame(int index) {
    if (m_Frames.empty() || index < 0 || index >= m_nFrameCount) return nullptr;
    return &m_Frames[static_cast<size_t>(index)];
}

// The frames, their boxes and their image objects stay, so GetFrame and the box queries keep
// working afterwards.
void jSprite::ReleaseTextures() {
    for (auto& f : m_Frames)
        if (f.m_pImage) f.m_pImage->ReleaseTexture();
    m_bLoaded = false;
}

// Also empties the second name, which differs from the "no name" that a new sprite starts with.
void jSprite::Clear() {
    m_szPath.clear();
    m_szName.clear();
    m_szName2.clear();
    DestroyFrames();
    m_bLoaded = false;
}

void jSprite::DestroyFrames() {
    m_Frames.clear();
    m_nFrameCount = 0;
}

void jSprite::Draw(int frame, int x, int y) {
    if (auto* f = GetFrame(frame)) f->Draw(x, y);
}
void jSprite::DrawCenter(int frame, int x, int y) {
    if (auto* f = GetFrame(frame)) f->DrawCenter(x, y);
}
void jSprite::DrawEx(int frame, int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px,
                     float py) {
    if (auto* f = GetFrame(frame)) f->DrawEx(x, y, direction, scale, angle, colour, px, py);
}
void jSprite::DrawExXY(int frame, int x, int y, int8_t direction, float scaleX, float scaleY, float angle,
                       uint32_t colour, float px, float py) {
    if (auto* f = GetFrame(frame)) f->DrawExXY(x, y, direction, scaleX, scaleY, angle, colour, px, py);
}
void jSprite::DrawCenterEx(int frame, int x, int y, int8_t direction, float scale, float angle, uint32_t colour,
                           float px, float py) {
    if (auto* f = GetFrame(frame)) f->DrawCenterEx(x, y, direction, scale, angle, colour, px, py);
}
void jSprite::DrawPercent(int frame, int x, int y, float left, float top, float right, float bottom,
                          uint32_t colour) {
    if (auto* f = GetFrame(frame)) f->DrawPercent(x, y, left, top, right, bottom, colour);
}
void jSprite::DrawRectCenter(int frame, int x, int y, int left, int top, int right, int bottom, uint32_t colour) {
    if (auto* f = GetFrame(frame)) f->DrawRectCenter(x, y, left, top, right, bottom, colour);
}
void jSprite::DrawStretch(int frame, int x, int y, int w, int h, int8_t direction, uint32_t colour) {
    if (auto* f = GetFrame(frame)) f->DrawStretch(x, y, w, h, direction, colour);
}
void jSprite::DrawStretchCenter(int frame, int x, int y, int w, int h, int8_t direction, uint32_t colour) {
    if (auto* f = GetFrame(frame)) f->DrawStretchCenter(x, y, w, h, direction, colour);
}
