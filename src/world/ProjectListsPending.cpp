// TODO(world): least forms of the project's object definition lookup and its object and
// monster sprite and motion lists, until the project file and resource list code lands.
#include <string>
#include <type_traits>

#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "world/jProject.h"

namespace {

constexpr int kObjectSlots = 300, kMonsterSlots = 450;

// Every request loads the file into the next free entry (no lookup of what is loaded yet).
template <typename T>
T* LoadInto(T*& list, int& count, int capacity, const jString& folder, const char16_t* name) {
    if (!name) return nullptr;
    if (!list) {
        list = new T[capacity];
        count = 0;
    }
    if (count < 0 || count >= capacity) return nullptr;
    std::u16string path = folder.c_str();
    path += name;
    bool ok = false;
    if constexpr (std::is_same_v<T, jSprite>)
        ok = list[count].Load(path);
    else
        ok = list[count].Load(path.c_str());
    return ok ? &list[count++] : nullptr;
}

}  // namespace

ObjectDefinitionRecord* jProject::FindObjectData(int32_t id) {
    for (int i = 0; m_pObjectDefinitions && i < m_nObjectDefinitionCount; ++i)
        if (m_pObjectDefinitions[i].nId == id) return &m_pObjectDefinitions[i];
    return nullptr;
}

jSprite* jProject::LoadObjectSpriteData(const char16_t* name) {
    return LoadInto(ObjectSpriteDataList, ObjectSpriteDataListCount, kObjectSlots, m_DataFolder, name);
}

jMotion* jProject::LoadObjectMotionData(const char16_t* name) {
    return LoadInto(ObjectMotionDataList, ObjectMotionDataListCount, kObjectSlots, m_DataFolder, name);
}

jSprite* jProject::LoadMonsterSpriteData(const char16_t* name) {
    return LoadInto(MonsterSpriteDataList, MonsterSpriteDataListCount, kMonsterSlots, m_DataFolder, name);
}

jMotion* jProject::LoadMonsterMotionData(const char16_t* name) {
    return LoadInto(MonsterMotionDataList, MonsterMotionDataListCount, kMonsterSlots, m_DataFolder, name);
}

bool jProject::FreeResourceLists() {
    FreeOwnedArray(ObjectSpriteDataList, ObjectSpriteDataListCount);
    FreeOwnedArray(ObjectMotionDataList, ObjectMotionDataListCount);
    FreeOwnedArray(MonsterSpriteDataList, MonsterSpriteDataListCount);
    FreeOwnedArray(MonsterMotionDataList, MonsterMotionDataListCount);
    for (int k = 0; k < 3; ++k) {
        FreeOwnedArray(ObjectSprUnitedList[k], ObjectSprUnitedCnt[k]);
        FreeOwnedArray(ObjectMotUnitedList[k], ObjectMotUnitedCnt[k]);
    }
    return true;
}
