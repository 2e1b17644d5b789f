/*
 * Turns motion records into an array of actions, each owning an array of 30-byte frames. Load and
 * LoadFromFolder open a file and hand its reader to Read, while Read and ReadExtended share
 * ReadRecord and differ in the extra number that may follow the actions. Counts are checked
 * against the bytes left before anything is allocated. Running out of data at a field border is
 * accepted and leaves the remaining actions empty, whereas an impossible count fails the read.
 */
#include "media/jMotion.h"

#include <cstring>
#include <new>

#include "core/AccountGrade.h"
#include "core/ResourceConfig.h"
#include "platform/ByteReader.h"
#include "core/CLog.h"
#include "platform/MessageBox.h"
#include "media/device/MediaFile.h"
#include "media/device/SafeFormat.h"
#include "media/LoadCount.h"

namespace {
// Folder paths built by LoadFromFolder hold 100 characters with the end mark.
constexpr size_t kMotionFolderMax = 99;

}  // namespace

jMotionAction::~jMotionAction() { FreeFrames(); }

void jMotionAction::FreeFrames() {
    delete[] m_pFrames;
    m_pFrames = nullptr;
    m_nFrameCount = 0;
}

jMotion::~jMotion() { FreeActions(); }

void jMotion::FreeActions() {
    delete[] m_pActions;
    m_pActions = nullptr;
    m_nActionCount = 0;
}

void jMotion::Clear() {
    FreeActions();
    m_nExtra = 0;
    m_szName.clear();
}

bool jMotion::Read(vd::ByteReader& r) { return ReadRecord(r, false); }
bool jMotion::ReadExtended(vd::ByteReader& r) { return ReadRecord(r, true); }

bool jMotion::ReadRecord(vd::ByteReader& r, bool extended) {
    CountFileLoad();
    FreeActions();
    // A plain read leaves m_nExtra as it was, so a reused motion needs Clear first if the old
    // value matters.
    if (extended) m_nExtra = 0;
    uint8_t name[kNameBytes] = {};
    const size_t got = std::min(r.Remaining(), kNameBytes);
    r.ReadBytes(name, got);
    m_szName = CodePageField(name, got, kNameBytes);
    // A second name field of the same 128 bytes is passed over, which makes the fixed header 2 *
    // 128 + 4 = 260 bytes with the action count.
    r.Skip(std::min(r.Remaining(), kNameBytes));
    if (r.Remaining() < 4) return true;  // short file: no actions
    const int32_t count = r.I32();
    // Without actions the extended form still takes its extra number, so a record that follows in
    // the same reader starts at the right byte.
    if (count <= 0) {
        if (extended && r.Remaining() >= 4) m_nExtra = r.I32();
        return true;
    }
    // Every action takes at least its header; a count the rest of the file cannot hold is refused.
    if (static_cast<uint64_t>(count) > r.Remaining() / kActionHeaderBytes) {
        g_Log.Write("motion: action count %d exceeds the data", count);
        return false;
    }
    m_pActions = new (std::nothrow) jMotionAction[count];
    if (!m_pActions) return false;
    m_nActionCount = count;
    for (int32_t a = 0; a < count; ++a) {
        jMotionAction& act = m_pActions[a];
        // The actions not reached keep a null frame array and a count of 0, so GetFrame returns
        // nullptr for them.
        if (r.Remaining() < 4) return true;  // truncated: the rest stays empty
        act.m_nKey = r.I32();
        uint8_t an[kActionNameBytes] = {};
        const size_t ag = std::min(r.Remaining(), kActionNameBytes);
        r.ReadBytes(an, ag);
        act.m_szName = CodePageField(an, ag, kActionNameBytes);
        if (r.Remaining() < 4) return true;
        const int32_t frames = r.I32();
        if (frames <= 0) continue;
        // Dividing the bytes left avoids an overflow that multiplying the count could cause. With
        // 95 bytes left, 95 / 30 allows 3 frames and a count of 4 is refused.
        if (static_cast<uint64_t>(frames) > r.Remaining() / sizeof(jMotionFrame)) {
            g_Log.Write("motion: frame count %d exceeds the data", frames);
            // Deleting the action array runs the destructors, which also free the frames read for
            // earlier actions.
            FreeActions();
            return false;
        }
        act.m_pFrames = new (std::nothrow) jMotionFrame[frames];
        if (!act.m_pFrames) {
            FreeActions();
            return false;
        }
        act.m_nFrameCount = frames;
        // The frames are copied as they lie in the file, which works because jMotionFrame is
        // packed to exactly 30 bytes. Reordering or widening its fields would break the format.
        std::memcpy(act.m_pFrames, r.Take(frames * sizeof(jMotionFrame)), frames * sizeof(jMotionFrame));
    }
    if (extended && r.Remaining() >= 4) m_nExtra = r.I32();
    return true;
}

bool jMotion::Load(const char16_t* path) {
    MediaFile file;
    if (!path || !file.Open(path)) {
        if (g_nAccountGrade > 1) plat::dialog::MessageBox(FormatSafe(u"%s Load Fail", {std::u16string(path ? path : u"")}), u"Error");
        return false;
    }
    // A file whose counts are impossible fails the load and leaves an empty motion.
    return Read(file.Reader());
}

bool jMotion::LoadFromFolder(const char16_t* fileName, bool uiFolder) {
    const std::u16string path =
        FormatSafe(u"%s/%s", {GetResourceFolder(uiFolder ? 5 : 0), std::u16string(fileName ? fileName : u"")});
    if (path.size() > kMotionFolderMax) {
        g_Log.WriteW(u"motion path too long [%s]", path.c_str());
        return false;
    }
    return Load(path.c_str());
}

int jMotion::GetFrameCount(int i) {
    jMotionAction* a = GetAction(i);
    return a ? a->m_nFrameCount : 0;
}
