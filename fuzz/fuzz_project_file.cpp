// The project file reader on arbitrary bytes, then the whole load of what it accepted (stage
// files, definition and placement binding, map creation, placement, minimap) and every lookup
// over the lists, with ids and names inside and outside them.
#include <cstdint>
#include <memory>
#include <vector>

#include "support/ProjectFileWriter.h"
#include "support/SampleProject.h"
#include "world/ProjectFile.h"
#include "world/jProject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static jProject* project = [] {
        auto* p = new jProject();
        p->m_DataFolder = u".";
        return p;
    }();
    // The plain file reader runs the same checks as the load; it is asked only about what the
    // load refused (mostly a short early stop), since a second full read of every accepted file
    // was a seventh of each input.
    if (!project->LoadProjectFromMemory(data, size)) {
        ProjectFileData staged;
        if (ReadProjectFile(data, size, staged)) __builtin_trap();
        return 0;
    }
    if (project->m_nMonsterListCount != 0 || project->m_pPlacements4) __builtin_trap();

    const int32_t ids[] = {0, -1, 1, 3100001, 1000101, 2000001, 4000001, INT32_MAX};
    for (int32_t id : ids) {
        (void)project->FindObjectData(id);
        (void)project->FindDefinitionB(id);
        (void)project->FindDefinitionC(id);
        (void)project->FindDefinitionD(id);
        (void)project->FindMonsterData(id);
    }
    for (int i = 0; i < project->m_nObjectDefinitionCount && i < 4; ++i) {
        const ObjectDefinitionRecord& record = project->m_pObjectDefinitions[i];
        if (!project->FindObjectDataByName(record.szName)) __builtin_trap();
        (void)project->FindObjectSprite(record.szSpriteName);
        (void)project->FindObjectMotion(record.szMotionName);
    }
    for (const char16_t* name : {u"", u"x", u"/Data/a.spr"}) {
        (void)project->FindDefinitionByNameA(name);
        (void)project->FindDefinitionByNameB(name);
        (void)project->FindDefinitionByNameC(name);
        (void)project->FindDefinitionByNameD(name);
        for (int kind = -1; kind <= 3; ++kind) (void)project->FindUnitedSprite(name, kind);
    }
    for (int i = -1; i <= project->m_nGateAreaCount; ++i) (void)project->GetGateArea(i);
    project->BindDefinitions();
    project->BindPlacements();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    out->push_back(fixture::WriteProjectFile(fixture::SampleLoginProject()));
    out->push_back(fixture::WriteProjectFile(fixture::SampleStageProject()));
    out->push_back(fixture::WriteProjectFile(fixture::ProjectSpec{}));
}
