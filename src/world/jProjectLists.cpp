// The project's sprite and motion lists: each file loaded once into a fixed list, found again
// by name, and the reports a request that cannot be met sends to staff accounts.
#include <string>
#include <string_view>
#include <type_traits>

#include "core/AccountGrade.h"
#include "core/MainWindow.h"
#include "core/CMonitorWnd.h"
#include "media/misc/CSystemMsg.h"
#include "core/ModelPathTables.h"
#include "media/PackLookup.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/Window.h"
#include "world/ProjectNames.h"
#include "world/jProject.h"
#include "world/jProjectReport.h"

namespace {

constexpr int kObjectListCap = 300;
constexpr int kMonsterListCap = 450;

struct ListReport {
    unsigned fullCode;
    const char16_t* fullLine;
    unsigned failCode;
    const char16_t* failLine;
};

const ListReport kObjectSprites = {17, u"[GM]프로젝트상에 일반오브젝트 spr 갯수가 범주를 벗어났습니다. 코드에러 발생합니다.", 18,
                                   u"[GM]프로젝트상에 일반오브젝트 spr 경로명이 의심됩니다. 코드에러 발생합니다."};
const ListReport kObjectMotions = {19, u"[GM]프로젝트상에 일반오브젝트 mot 허용갯수가 초과되었습니다. 코드에러 발생합니다.", 20,
                                   u"[GM]프로젝트상에 일반오브젝트 mot 경로명이 의심됩니다. 코드에러 발생합니다."};
// The monster lists send one code for a full list and for a failed load alike.
const ListReport kMonsterSprites = {22, u"[GM]프로젝트상에 몬스터 spr 갯수가 범주를 벗어났습니다. 코드에러 발생합니다.", 22,
                                    u"[GM]프로젝트상에 몬스터 spr 경로명이 의심됩니다. 코드에러 발생합니다."};
const ListReport kMonsterMotions = {23, u"[GM]프로젝트상에 몬스터 mot 허용갯수가 초과되었습니다. 코드에러 발생합니다.", 23,
                                    u"[GM]프로젝트상에 몬스터 mot 경로명이 의심됩니다. 코드에러 발생합니다."};
// The full line of the united sprite lists carries no "[GM]" mark; it is shown as it stands.
const ListReport kUnitedSprites = {
    17, u"프로젝트상에 OBJECT( 영물 또는 완호 또는 강령 ) spr 허용갯수가 초과되었습니다. 코드에러 발생합니다.", 18,
    u"[GM]프로젝트상에 OBJECT( 영물 또는 완호 또는 강령 ) spr 경로명이 의심됩니다. 코드에러 발생합니다."};
const ListReport kUnitedMotions = {19, u"[GM]프로젝트상에 일반오브젝트 mot 허용갯수가 초과되었습니다. 코드에러 발생합니다.", 18,
                                   u"[GM]프로젝트상에 일반오브젝트 mot 경로명이 의심됩니다. 코드에러 발생합니다."};

bool IsStaff() { return g_nAccountGrade == 1 || g_nAccountGrade == 2; }

// A sprite also answers to its bare file name (the name it keeps without its folders), as the
// lists always found a sprite asked for without a folder.
template <typename T>
constexpr bool kFoundByFileName = std::is_same_v<T, jSprite>;

bool HasFolder(const char16_t* name) {
    for (; *name; ++name)
        if (*name == u'/' || *name == u'\\') return true;
    return false;
}

std::u16string_view FileNameOf(std::u16string_view key) {
    const size_t cut = key.rfind(u'/');
    return cut == std::u16string_view::npos ? key : key.substr(cut + 1);
}

bool LoadEntry(jSprite& s, const std::u16string& path) { return s.Load(path); }
bool LoadEntry(jMotion& m, const std::u16string& path) { return m.Load(path.c_str()); }

// One list of the project: its entries, the key of the file each holds, its count and capacity.
// An entry is keyed by the file it loaded (data folder and name in one form), so a file asked for
// as "/Data/a.spr", "\DATA\A.SPR" or by the whole path it was loaded from is found again and
// loaded once.
template <typename T>
struct ListView {
    T*& items;
    jString*& keys;
    int& count;
    int capacity;
    const char16_t* folder;

    void Allocate() {
        if (items) return;
        items = new T[capacity];
        keys = new jString[capacity];
        count = 0;
    }
    // Among the first n entries; with all = true among every loaded slot.
    T* Find(const char16_t* name, bool all) const {
        if (!items || !keys || !name || !*name) return nullptr;
        // The name as a path from the client's folder (the whole path an entry was loaded from),
        // and as a name inside the data folder (how the data names its files).
        const std::u16string asPath = ProjectFileKey(name);
        const std::u16string inData = ProjectFileKey(folder ? folder : u"", name);
        const bool byFileName = kFoundByFileName<T> && !HasFolder(name);
        const int n = all ? capacity : (count < capacity ? count : capacity);
        for (int i = 0; i < n; ++i) {
            if (keys[i].IsEmpty()) continue;
            const std::u16string_view key(keys[i].c_str());
            if (key == asPath || key == inData || (byFileName && FileNameOf(key) == asPath)) return &items[i];
        }
        return nullptr;
    }
    // Loads the file into slot i; on failure the slot is left empty.
    bool LoadInto(int i, const std::u16string& path) {
        if (!path.empty() && LoadEntry(items[i], path)) {
            // A key too long for the slot is not kept: that entry is loaded again when asked for.
            const std::u16string key = ProjectFileKey(path);
            keys[i] = key.size() < jString::kCapacity ? key.c_str() : u"";
            return true;
        }
        items[i].Clear();
        keys[i].Clear();
        return false;
    }
    void Free() {
        delete[] items;
        delete[] keys;
        items = nullptr;
        keys = nullptr;
        count = 0;
    }
};

int UnitedCapacity(int kind) { return kind == 0 || kind == 1 ? 200 : kind == 2 ? 30 : 0; }

ListView<jSprite> ObjectSprites(jProject& p) {
    return {p.ObjectSpriteDataList, p.m_pObjectSpriteKeys, p.ObjectSpriteDataListCount, kObjectListCap, p.m_DataFolder};
}
ListView<jMotion> ObjectMotions(jProject& p) {
    return {p.ObjectMotionDataList, p.m_pObjectMotionKeys, p.ObjectMotionDataListCount, kObjectListCap, p.m_DataFolder};
}
ListView<jSprite> MonsterSprites(jProject& p) {
    return {p.MonsterSpriteDataList, p.m_pMonsterSpriteKeys, p.MonsterSpriteDataListCount, kMonsterListCap, p.m_DataFolder};
}
ListView<jMotion> MonsterMotions(jProject& p) {
    return {p.MonsterMotionDataList, p.m_pMonsterMotionKeys, p.MonsterMotionDataListCount, kMonsterListCap, p.m_DataFolder};
}
// Kind 0 pet, 1 doll, 2 seance (callers check the kind).
ListView<jSprite> UnitedSprites(jProject& p, int kind) {
    return {p.ObjectSprUnitedList[kind], p.m_pUnitedSpriteKeys[kind], p.ObjectSprUnitedCnt[kind], UnitedCapacity(kind), p.m_DataFolder};
}
ListView<jMotion> UnitedMotions(jProject& p, int kind) {
    return {p.ObjectMotUnitedList[kind], p.m_pUnitedMotionKeys[kind], p.ObjectMotUnitedCnt[kind], UnitedCapacity(kind), p.m_DataFolder};
}

template <typename T>
T* LoadIntoList(jProject& p, ListView<T> list, const char16_t* name, const ListReport& report,
                const char16_t* countLine, bool sprite) {
    list.Allocate();
    if (list.count < 0 || list.count >= list.capacity) {
        ReportProjectFault(report.fullCode, report.fullLine);
        return nullptr;
    }
    if (T* found = list.Find(name, false)) return found;
    const int slot = list.count;
    if (!list.LoadInto(slot, ProjectDataPath(p.m_DataFolder, name))) {
        ReportProjectFault(report.failCode, report.failLine);
        return nullptr;
    }
    if (sprite)
        p.AddSpriteName(name);
    else
        p.AddMotionName(name);
    ++list.count;
    if (IsStaff()) CMonitorWnd::PrintW(countLine, list.count);
    return &list.items[slot];
}

// The row of the companion's model in its kind's model-path table, which is its slot.
int UnitedSlot(int kind, int grade, int32_t id, int form) {
    switch (kind) {
        case 0: return GetPetModelIndex(id, grade, form);
        case 1: return GetDollModelIndex(id, grade);
        case 2: return GetSeanceModelIndex(id);
        default: return -1;
    }
}

template <typename T>
T* LoadIntoUnitedList(jProject& p, ListView<T> list, const char16_t* name, int kind, int grade, int32_t id, int form,
                      const ListReport& report, const char16_t* countLine) {
    if (list.capacity <= 0 || list.count < 0 || list.count >= list.capacity) {
        ReportProjectFault(report.fullCode, report.fullLine);
        return nullptr;
    }
    list.Allocate();
    if (T* found = list.Find(name, true)) return found;
    const int slot = UnitedSlot(kind, grade, id, form);
    if (slot < 0 || slot >= list.capacity || !list.LoadInto(slot, ProjectDataPath(p.m_DataFolder, name))) {
        ReportProjectFault(report.failCode, report.failLine);
        return nullptr;
    }
    ++list.count;
    if (IsStaff()) CMonitorWnd::PrintW(countLine, list.count, kind);
    return &list.items[slot];
}

bool AddName(jString* names, int& count, const char16_t* name) {
    if (!name) return false;
    const int n = count < 0 ? 0 : count < jProject::kNameSlots ? count : jProject::kNameSlots;
    for (int i = 0; i < n; ++i)
        if (SameProjectName(names[i], name)) return false;
    if (n >= jProject::kNameSlots) return false;
    names[n] = name;
    count = n + 1;
    return true;
}

}  // namespace

void ReportProjectFault(unsigned code, const char16_t* line) {
    plat::win::Send(g_hMainWnd, kMsgResourceFault, code, 0);
    if (IsStaff()) g_SystemMsg2.AddMsg(line, 255, 50, 50, 3000);
}

jSprite* jProject::LoadObjectSpriteData(const char16_t* name) {
    return LoadIntoList(*this, ObjectSprites(*this), name, kObjectSprites, u"ObjectSpriteDataListCount - %d", true);
}

jMotion* jProject::LoadObjectMotionData(const char16_t* name) {
    return LoadIntoList(*this, ObjectMotions(*this), name, kObjectMotions, u"ObjectMotionDataListCount - %d", false);
}

jSprite* jProject::LoadMonsterSpriteData(const char16_t* name) {
    return LoadIntoList(*this, MonsterSprites(*this), name, kMonsterSprites, u"MonsterSpriteDataListCount - %d", true);
}

jMotion* jProject::LoadMonsterMotionData(const char16_t* name) {
    return LoadIntoList(*this, MonsterMotions(*this), name, kMonsterMotions, u"MonsterMotionDataListCount - %d", false);
}

jSprite* jProject::LoadUnitedSprite(const char16_t* name, int kind, int grade, int32_t id, int form) {
    if (kind < 0 || kind > 2) {
        ReportProjectFault(kUnitedSprites.fullCode, kUnitedSprites.fullLine);
        return nullptr;
    }
    return LoadIntoUnitedList(*this, UnitedSprites(*this, kind), name, kind, grade, id, form, kUnitedSprites, u"ObjectSprUnitedList - %d type - %d");
}

jMotion* jProject::LoadUnitedMotion(const char16_t* name, int kind, int grade, int32_t id, int form) {
    if (kind < 0 || kind > 2) {
        ReportProjectFault(kUnitedMotions.fullCode, kUnitedMotions.fullLine);
        return nullptr;
    }
    return LoadIntoUnitedList(*this, UnitedMotions(*this, kind), name, kind, grade, id, form, kUnitedMotions, u"ObjectMotUnitedCnt - %d type - %d");
}

jSprite* jProject::FindObjectSprite(const char16_t* name) {
    return ObjectSprites(*this).Find(name, false);
}
jMotion* jProject::FindObjectMotion(const char16_t* name) {
    return ObjectMotions(*this).Find(name, false);
}
jSprite* jProject::FindMonsterSprite(const char16_t* name) {
    return MonsterSprites(*this).Find(name, false);
}
jMotion* jProject::FindMonsterMotion(const char16_t* name) {
    return MonsterMotions(*this).Find(name, false);
}
jSprite* jProject::FindUnitedSprite(const char16_t* name, int kind) {
    if (kind < 0 || kind > 2) return nullptr;
    return UnitedSprites(*this, kind).Find(name, true);
}
jMotion* jProject::FindUnitedMotion(const char16_t* name, int kind) {
    if (kind < 0 || kind > 2) return nullptr;
    return UnitedMotions(*this, kind).Find(name, true);
}

bool jProject::AddSpriteName(const char16_t* name) { return AddName(LoadedSpriteNames, LoadedSpriteNamesCount, name); }
bool jProject::AddMotionName(const char16_t* name) { return AddName(LoadedMotionNames, LoadedMotionNamesCount, name); }

bool jProject::FreeResourceLists() {
    m_nBackgroundNameCount = 0;
    LoadedSpriteNamesCount = 0;
    LoadedMotionNamesCount = 0;
    delete m_pMapRecord;
    m_pMapRecord = nullptr;
    FreeOwnedArray(m_pGateAreas, m_nGateAreaCount);
    FreeOwnedArray(m_pValueRecords, m_nValueRecordCount);
    FreeOwnedArray(m_pBackgroundPictures, m_nBackgroundPictureCount);
    DeleteTileData();
    DeleteMapData();
    ObjectSprites(*this).Free();
    ObjectMotions(*this).Free();
    MonsterSprites(*this).Free();
    MonsterMotions(*this).Free();
    for (int kind = 0; kind < 3; ++kind) {
        UnitedSprites(*this, kind).Free();
        UnitedMotions(*this, kind).Free();
    }
    return true;
}
