/*
 * Turns interface file names into locale paths and loads sprites, motions and sprite packs from
 * them. The by-name functions resolve the name through the resource path table and hand the result
 * to the by-path functions, which share one helper for caller-owned slots and another for numbered
 * packs. Failures end in a false or null result and a report that opens a box only for game
 * masters. The variants with a pump run the same loader and then let the window handle its
 * messages. Pack sprites and motions are later fetched by pack number and index.
 */
#include "gui/UILoaders.h"

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/LocalePath.h"
#include "core/TextUtil.h"
#include "gui/GUISprites.h"
#include "media/device/MediaFile.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "tables/TblClasses.h"

bool g_bGMDebugView = false;
bool g_bGMDevView = false;

namespace {
constexpr size_t kPathChars = 128;  // 127 characters and the end mark
constexpr size_t kReportPathChars = 127;
constexpr size_t kGMMessageChars = 1024;
constexpr size_t kGMLogChars = 256;

std::u16string Str(const char16_t* p) { return p ? std::u16string(p) : std::u16string(); }

// The limit counts UTF-16 units, not bytes, and a shorter text passes unchanged.
std::u16string Cut(std::u16string s, size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

// "./<locale>/Ui/<folder>/<name>" for a name in the folder of another (the pack or animation
// file whose folder the table lists).
std::u16string PathInFolderOf(const char16_t* folderFile, const char16_t* name) {
    if (!g_pResourcePathTbl) return Str(name);
    const char16_t* folder = g_pResourcePathTbl->GetFolder(folderFile);
    // A file the table has no folder for still yields a path, with the literal "(null)" as its
    // folder, so the path in the failure report shows that the lookup failed.
    const std::u16string rel = u"Ui/" + Str(folder ? folder : u"(null)") + u"/" + Str(name);
    char16_t path[kPathChars] = {};
    BuildLocalePath(path, rel.c_str());
    return path;
}

template <typename Loader>
bool AndPump(Loader load) {
    // The result is kept before pumping, so the messages are handled after a failed load as well.
    const bool ok = load();
    PumpMessages();
    return ok;
}

// A null motionPath means a pack without motions. Any other value must load, or the whole pack is
// given up. The entries read so far are deleted on each failing way out, since no slot has taken
// them over yet.
bool StorePack(int number, const char16_t* path, const char16_t* motionPath, bool loadImages, bool extended) {
    jSpritePack pack;
    if (!path || !pack.Load(path, loadImages)) {
        pack.DeleteEntries();
        ShowGMMessage(Str(path), u"LoadFail");
        return false;
    }
    if (motionPath && !(extended ? pack.LoadMotionsExtended(motionPath) : pack.LoadMotions(motionPath))) {
        pack.DeleteEntries();
        ShowGMMessage(Str(motionPath), u"LoadFail");
        return false;
    }
    // The slot must already exist in the list, as its old entries are deleted through it below.
    // This is tested only after the files were read, so a missing slot discards a pack that loaded
    // well.
    if (!g_pSpritePackList || !g_pSpritePackList->GetPack(number)) {
        pack.DeleteEntries();
        ReportFileLoadFail(path);
        return false;
    }
    // The slot owns its entries: a pack registered again replaces the old ones.
    g_pSpritePackList->GetPack(number)->DeleteEntries();
    g_pSpritePackList->SetPack(pack, number);
    return true;
}

jSpritePack* Pack(int number) { return g_pSpritePackList ? g_pSpritePackList->GetPack(number) : nullptr; }

jSprite* PackSprite(int number, int index) {
    jSpritePack* p = Pack(number);
    // The sign is tested before the cast, because a negative index turned into size_t would become
    // a huge number. An entry inside the range may still be null.
    if (!p || index < 0 || static_cast<size_t>(index) >= p->m_vSprites.size() || !p->m_vSprites[index]) return nullptr;
    // The pointer leads into an entry owned by the pack. Registering the same pack number again
    // deletes those entries, so callers should fetch it anew rather than keep it.
    return &p->m_vSprites[index]->m_Sprite;
}

jMotion* PackMotion(int number, int index) {
    jSpritePack* p = Pack(number);
    if (!p || index < 0 || static_cast<size_t>(index) >= p->m_vMotions.size() || !p->m_vMotions[index]) return nullptr;
    return &p->m_vMotions[index]->m_Motion;
}
}  // namespace

// The flag alone has no effect: both view tests also need the game master grade at the moment of
// the call.
bool IsGMDebugView() { return IsGameMaster() && g_bGMDebugView; }
bool IsGMDevView() { return IsGameMaster() && g_bGMDevView; }

// Returns 0 without opening a box for anyone but a game master, otherwise the result of the box.
int ShowGMMessage(const std::u16string& text, const std::u16string& caption) {
    if (!IsGameMaster()) return 0;
    return plat::dialog::MessageBox(text, caption, plat::dialog::kMbOk);
}

int ShowGMMessageF(const std::u16string& caption, const std::u16string& format, const std::vector<FormatArg>& args) {
    // The cut comes after formatting, so long arguments count towards the 1024 characters too.
    return ShowGMMessage(Cut(FormatSafe(format, args), kGMMessageChars), caption);
}

void ReportFileLoadFail(const char16_t* path) {
    // Players see no box; the log still says what is missing.
    LogMissingFile(Str(path), "not found or unreadable; the client goes on without it");
    ShowGMMessage(u"FileLoadFail [" + Cut(Str(path), kReportPathChars) + u"]", u"Error");
}

// The file is opened and closed on each call, and a file that can't be opened drops the line
// silently. No line end is added here, so the format has to bring its own.
void AppendGMLog(const char16_t* fileName, const std::u16string& format, const std::vector<FormatArg>& args) {
    if (!IsGameMaster() || !fileName) return;
    plat::fs::File f;
    if (!f.Open(std::u16string_view(fileName), plat::fs::Mode::AppendText)) return;
    // The cut to 256 counts UTF-16 units before the conversion, so the bytes written can be more
    // than 256 in a multi-byte code page.
    const std::string line = plat::text::ToMbString(g_nCodePage, Cut(FormatSafe(format, args), kGMLogChars));
    f.Write(line.data(), line.size());
    f.Close();
}

namespace {
// The slot's object is replaced by a new one loaded from the path; on failure the slot is left empty.
template <typename T>
bool Recreate(T*& slot, const char16_t* path) {
    // Whatever the slot held is deleted first, so pointers copied from it earlier are invalid even
    // when the new load fails.
    delete slot;
    slot = new T;
    if (path && slot->Load(path)) return true;
    ReportFileLoadFail(path);
    delete slot;
    slot = nullptr;
    return false;
}
}  // namespace

bool LoadSprite(jSprite*& slot, const char16_t* path) { return Recreate(slot, path); }
bool LoadMotion(jMotion*& slot, const char16_t* path) { return Recreate(slot, path); }

// Reads into an object the caller owns, which therefore still exists after a failure, unlike a
// slot that is set to null.
bool ReadSpriteFile(jSprite& sprite, const char16_t* path) {
    MediaFile file;
    if (path && file.Open(path) && sprite.Read(file, true)) return true;
    ReportFileLoadFail(path);
    return false;
}

bool ReadMotionFile(jMotion& motion, const char16_t* path) {
    MediaFile file;
    if (path && file.Open(path) && motion.Read(file.Reader())) return true;
    ReportFileLoadFail(path);
    return false;
}

jSprite* NewSprite(const char16_t* path, int fallbackFolder) {
    jSprite* s = new jSprite;
    // The folder fallback is tried only when the direct load fails, and a report is made only when
    // both do. The caller owns the returned sprite and must delete it.
    if (path && (s->Load(path) || s->LoadFromFolder(path, fallbackFolder != 0))) return s;
    ReportFileLoadFail(path);
    delete s;
    return nullptr;
}

bool LoadRegistrySpriteByPath(int number, const char16_t* path) {
    // The number indexes a fixed array of kGUISpriteCount sprites, so it is checked before
    // g_GUISprites is touched.
    if (number < 0 || number >= kGUISpriteCount) {
        ReportFileLoadFail(path);
        return false;
    }
    return ReadSpriteFile(g_GUISprites[number], path);
}

std::u16string UIPathByName(const char16_t* fileName) {
    if (!fileName) return {};
    // Without the table (tests, tools) the name is taken as a path of its own.
    if (!g_pResourcePathTbl) return fileName;
    // Built in a roomy buffer, so that a path too long for the 128 the loaders allow is refused
    // whole rather than cut into the name of another file.
    char16_t path[kPathChars * 4] = {};
    g_pResourcePathTbl->GetPath(path, fileName, std::size(path));
    const std::u16string full(path);
    // The 128 include the end mark: a path of 127 characters passes, one of 128 is refused. The
    // callers then pass on an empty path rather than null, and the loader's failure is reported as
    // usual.
    if (full.size() >= kPathChars) {
        g_Log.Write("interface path of %d characters refused (at most %d)", static_cast<int>(full.size()),
                    static_cast<int>(kPathChars - 1));
        return {};
    }
    return full.empty() ? std::u16string(fileName) : full;
}

bool LoadSpriteByName(jSprite*& slot, const char16_t* fileName) {
    return LoadSprite(slot, UIPathByName(fileName).c_str());
}
bool LoadMotionByName(jMotion*& slot, const char16_t* fileName) {
    return LoadMotion(slot, UIPathByName(fileName).c_str());
}
bool ReadSpriteByName(jSprite& sprite, const char16_t* fileName) {
    return ReadSpriteFile(sprite, UIPathByName(fileName).c_str());
}

bool LoadSpriteAndMotion(jSprite*& sprite, const char16_t* fileName, jMotion*& motion, const char16_t* motionPath) {
    // A failed sprite stops here, so the motion slot is not touched and keeps its old object.
    return LoadSpriteByName(sprite, fileName) && LoadMotion(motion, motionPath);
}

bool ReadSpriteAndMotion(jSprite& sprite, const char16_t* fileName, jMotion& motion, const char16_t* motionPath) {
    const bool ok = ReadSpriteByName(sprite, fileName);
    // The motion read stands before ok in the condition so that it runs even when the sprite
    // failed; both files get their report.
    return ReadMotionFile(motion, motionPath) && ok;
}

bool LoadUIAnimation(jSprite*& sprite, const char16_t* spriteName, jMotion*& motion, const char16_t* motionName) {
    const std::u16string spr = PathInFolderOf(spriteName, spriteName);
    // The folder is looked up by the sprite's name for both files, so the motion needs no entry of
    // its own in the table.
    const std::u16string mot = PathInFolderOf(spriteName, motionName);
    return LoadSprite(sprite, spr.c_str()) && LoadMotion(motion, mot.c_str());
}

jSprite* NewSpriteByName(const char16_t* fileName, int fallbackFolder) {
    return NewSprite(UIPathByName(fileName).c_str(), fallbackFolder);
}

bool LoadRegistrySprite(int number, const char16_t* fileName) {
    // Messages are pumped only after a success here; a failure returns at once, unlike in the
    // functions ending in AndPump.
    if (!LoadRegistrySpriteByPath(number, UIPathByName(fileName).c_str())) return false;
    // Start-up loads hundreds of these: the window stays responsive between them.
    PumpMessages();
    return true;
}

bool LoadSpritePack(int pack, const char16_t* path, bool loadImages) {
    return StorePack(pack, path, nullptr, loadImages, false);
}
bool LoadSpritePackByName(int pack, const char16_t* fileName, bool loadImages) {
    return LoadSpritePack(pack, UIPathByName(fileName).c_str(), loadImages);
}
bool LoadSpritePackWithMotions(int pack, const char16_t* path, const char16_t* motionPath, bool loadImages) {
    // StorePack takes a null motion path as "no motions wanted". Passing a non-null string instead
    // makes it call the motion loader, so a missing motion path decides the result here rather
    // than being skipped.
    if (!motionPath) return StorePack(pack, path, u"", loadImages, false);
    return StorePack(pack, path, motionPath, loadImages, false);
}
bool LoadSpritePackWithMotionsEx(int pack, const char16_t* path, const char16_t* motionPath, bool loadImages) {
    if (!motionPath) return StorePack(pack, path, u"", loadImages, true);
    return StorePack(pack, path, motionPath, loadImages, true);
}
bool LoadSpritePackWithMotionsByName(int pack, const char16_t* fileName, const char16_t* motionPath, bool loadImages) {
    return LoadSpritePackWithMotions(pack, UIPathByName(fileName).c_str(), motionPath, loadImages);
}
bool LoadUISpritePack(int pack, const char16_t* fileName, const char16_t* motionName, bool loadImages) {
    const std::u16string csp = PathInFolderOf(fileName, fileName);
    // As with the animations, the motion file is sought in the folder listed for the pack file,
    // not under its own name.
    const std::u16string cmo = PathInFolderOf(fileName, motionName);
    return LoadSpritePackWithMotions(pack, csp.c_str(), cmo.c_str(), loadImages);
}

bool LoadSpriteAndPump(jSprite*& slot, const char16_t* path) {
    // The lambda captures by reference, which holds because AndPump runs it before returning and
    // never stores it.
    return AndPump([&] { return LoadSprite(slot, path); });
}
bool LoadSpritePackAndPump(int pack, const char16_t* path, bool loadImages) {
    return AndPump([&] { return LoadSpritePack(pack, path, loadImages); });
}
bool LoadSpriteByNameAndPump(jSprite*& slot, const char16_t* fileName) {
    return AndPump([&] { return LoadSpriteByName(slot, fileName); });
}
bool LoadUIAnimationAndPump(jSprite*& sprite, const char16_t* spriteName, jMotion*& motion, const char16_t* motionName) {
    return AndPump([&] { return LoadUIAnimation(sprite, spriteName, motion, motionName); });
}
bool ReadSpriteFileAndPump(jSprite& sprite, const char16_t* path) {
    return AndPump([&] { return ReadSpriteFile(sprite, path); });
}
bool ReadSpriteByNameAndPump(jSprite& sprite, const char16_t* fileName) {
    return AndPump([&] { return ReadSpriteByName(sprite, fileName); });
}
bool LoadUISpritePackAndPump(int pack, const char16_t* fileName, const char16_t* motionName, bool loadImages) {
    return AndPump([&] { return LoadUISpritePack(pack, fileName, motionName, loadImages); });
}
bool LoadSpritePackWithMotionsAndPump(int pack, const char16_t* path, const char16_t* motionPath, bool loadImages) {
    return AndPump([&] { return LoadSpritePackWithMotions(pack, path, motionPath, loadImages); });
}

// The index is a position inside the pack; one out of range gives null like a missing pack does.
jSprite* GetUIPackSprite(int index) { return PackSprite(80, index); }
jMotion* GetUIPackMotion(int index) { return PackMotion(80, index); }
jSprite* GetSunshineSprite(int index) { return PackSprite(81, index); }
jMotion* GetSunshineMotion(int index) { return PackMotion(81, index); }
jSprite* GetMonsterSignSprite(int index) { return PackSprite(82, index); }

jMotion* GetItemSpritePack(int itemId) {
    // Ids outside both ranges have no pack: 1300000 gives null, while 1200000 passes and ends at
    // pack 0.
    const bool itemRange = (itemId >= 1100000 && itemId <= 1299999) || (itemId >= 6800000 && itemId <= 99999999);
    if (!itemRange) return nullptr;
    int pack = 0;
    // The bounds leave out the ends of each block of ids: 9900001 to 9909998 use pack 23, but
    // 9900000 and 9909999 fall through to pack 0. Likewise 9805000 uses pack 22.
    if (itemId >= 9900001 && itemId <= 9909998) pack = 23;
    else if (itemId >= 9800001 && itemId <= 9809998) pack = 22;
    return PackMotion(pack, 0);
}
