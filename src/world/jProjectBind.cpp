// After a project file is read: the stage's tile set, grid, sprites and motions are loaded,
// each definition is bound to its loaded files (with a check that they are the files it
// names), each placement to its definition, and the minimap image is made.
#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/GfxDevice.h"
#include "platform/GfxSurface.h"
#include "world/MapDrawInputs.h"
#include "world/ProjectFile.h"
#include "world/ProjectNames.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "world/jProjectReport.h"

namespace {

constexpr int kMonsterSearchLimit = 100;

struct BindReport {
    unsigned spriteCode;
    const char16_t* spriteLine;
    unsigned motionCode;
    const char16_t* motionLine;
};
const BindReport kMonsterBind = {13, u"[GM]몹 spr 경로명에 문제가 생겼습니다. 코드에러 발생합니다.", 14,
                                 u"[GM]몹 mot 경로명에 문제가 생겼습니다. 코드에러 발생합니다."};
const BindReport kNPCBind = {15, u"[GM]NPC spr 경로명에 문제가 생겼습니다. 코드에러 발생합니다.", 16,
                             u"[GM]NPC mot 경로명에 문제가 생겼습니다. 코드에러 발생합니다."};
const BindReport kEquipNPCBind = {15, u"[GM]Equip NPC spr 경로명에 문제가 생겼습니다. 코드에러 발생합니다.", 16,
                                  u"[GM]Equip NPC mot 경로명에 문제가 생겼습니다. 코드에러 발생합니다."};

// How a binder compares the name a loaded file holds with the record's file name.
enum class NameCheck { None, Normalised, AsWrittenOrNormalised };

bool NamesMatch(NameCheck check, const std::u16string& stored, const jString& wanted) {
    switch (check) {
        case NameCheck::None: return true;
        case NameCheck::Normalised: return SameProjectName(stored.c_str(), wanted);
        case NameCheck::AsWrittenOrNormalised: {
            if (SameNameNoCase(stored.c_str(), wanted)) return true;
            jString slashed(wanted);
            slashed.ToForwardSlashes();
            return SameNameNoCase(stored.c_str(), slashed);
        }
    }
    return true;
}

// Loads a definition's sprite, then its motion, through the object lists; a loaded file whose
// own name is not the one the record names is reported, and kept.
template <typename Definition>
void BindOne(jProject& p, Definition& d, NameCheck check, const BindReport* report) {
    d.pSprite = p.LoadObjectSpriteData(d.szSpriteName);
    if (d.pSprite && !NamesMatch(check, d.pSprite->m_szName, d.szSpriteName))
        ReportProjectFault(report->spriteCode, report->spriteLine);
    d.pMotion = p.LoadObjectMotionData(d.szMotionName);
    if (d.pMotion && !NamesMatch(check, d.pMotion->m_szName, d.szMotionName))
        ReportProjectFault(report->motionCode, report->motionLine);
}

template <typename Definition>
bool BindList(jProject& p, Definition* list, int32_t count, NameCheck check, const BindReport* report) {
    if (!list) return false;
    for (int32_t i = 0; i < count; ++i) BindOne(p, list[i], check, report);
    return true;
}

// Binds count records of a placement list; false when the list is missing.
template <typename Record, typename Find>
bool BindRecords(Record* list, int32_t count, int capacity, Find find) {
    if (!list) return false;
    const int32_t n = count < 0 ? 0 : count < capacity ? count : capacity;
    for (int32_t i = 0; i < n; ++i) list[i].pDefinition = find(list[i].nKind);
    return true;
}

}  // namespace

int jProject::LoadStageResources() {
    if (!m_pMapRecord) return 0;
    if (m_pMapRecord->nKind == 1) LoadTileData(m_pMapRecord->szTileDataName);
    LoadMapData(m_pMapRecord->szMapDataName);
    const int sprites = LoadedSpriteNamesCount < kNameSlots ? LoadedSpriteNamesCount : kNameSlots;
    for (int i = 0; i < sprites; ++i) LoadObjectSpriteData(jString(LoadedSpriteNames[i]));
    const int motions = LoadedMotionNamesCount < kNameSlots ? LoadedMotionNamesCount : kNameSlots;
    for (int i = 0; i < motions; ++i) LoadObjectMotionData(jString(LoadedMotionNames[i]));
    return 1;
}

bool jProject::BindDefinitions() {
    if (!m_pObjectDefinitions) return false;
    for (int32_t i = 0; i < m_nObjectDefinitionCount; ++i) {
        m_pObjectDefinitions[i].pSprite = LoadObjectSpriteData(m_pObjectDefinitions[i].szSpriteName);
        m_pObjectDefinitions[i].pMotion = LoadObjectMotionData(m_pObjectDefinitions[i].szMotionName);
    }
    BindMonsterDefinitions();
    BindNPCDefinitions();
    BindOtherDefinitions();
    BindEquipNPCDefinitions();
    return true;
}

bool jProject::BindMonsterDefinitions() {
    const int32_t n = m_nDefinitionACount < kMonsterSearchLimit ? m_nDefinitionACount : kMonsterSearchLimit;
    return BindList(*this, m_pDefinitionsA, n, NameCheck::Normalised, &kMonsterBind);
}
bool jProject::BindNPCDefinitions() {
    return BindList(*this, m_pDefinitionsB, m_nDefinitionBCount, NameCheck::AsWrittenOrNormalised, &kNPCBind);
}
bool jProject::BindOtherDefinitions() {
    return BindList(*this, m_pDefinitionsC, m_nDefinitionCCount, NameCheck::None, nullptr);
}
bool jProject::BindEquipNPCDefinitions() {
    return BindList(*this, m_pDefinitionsD, m_nDefinitionDCount, NameCheck::AsWrittenOrNormalised, &kEquipNPCBind);
}

bool jProject::BindPlacements() {
    int32_t n = 0;
    for (int pool = 1; pool <= 8; ++pool)
        if (!GetObjectPlacements(pool, n)) return false;
    if (!m_pMonsterList || !m_pPlacementsB || !m_pPlacementsC || !m_pPlacementsD) return false;

    for (int pool = 1; pool <= 8; ++pool) {
        PlacementRecord* list = GetObjectPlacements(pool, n);
        BindRecords(list, n, n, [this](int32_t kind) -> void* { return FindObjectData(kind); });
    }
    // A kind the list does not hold grows definition list A, which moves its records: every
    // kind is made present first, and the pointers are taken again once the list stays put.
    const auto findMonster = [this](int32_t kind) { return FindMonsterData(kind); };
    BindRecords(m_pMonsterList, m_nMonsterListCount, prj::kMonsterRecords, findMonster);
    BindRecords(m_pMonsterList, m_nMonsterListCount, prj::kMonsterRecords, findMonster);
    BindRecords(m_pPlacementsB, m_nPlacementsBCount, prj::kDefinitionPlacements,
                [this](int32_t kind) -> void* { return FindDefinitionB(kind); });
    BindRecords(m_pPlacementsC, m_nPlacementsCCount, prj::kDefinitionPlacements,
                [this](int32_t kind) -> void* { return FindDefinitionC(kind); });
    BindRecords(m_pPlacementsD, m_nPlacementsDCount, prj::kDefinitionPlacements,
                [this](int32_t kind) -> void* { return FindDefinitionD(kind); });
    return true;
}

MonsterDefinitionRecord* jProject::FindMonsterData(int32_t kind) {
    if (!m_pDefinitionsA) m_nDefinitionACount = 0;
    if (m_nDefinitionACount < 0 || m_nDefinitionACount >= kMonsterSearchLimit) return nullptr;
    for (int32_t i = 0; i < m_nDefinitionACount; ++i)
        if (m_pDefinitionsA[i].nId == kind) return &m_pDefinitionsA[i];
    return AddMonsterDefinition(kind);
}

bool jProject::CreateMinimap() {
    if (MinimapImage) return true;
    MinimapBlinkAlpha = 200;
    MinimapBlinkRising = 0;
    if (!m_pMap) return false;
    const RECT& b = m_pMap->GetBounds();
    int w = static_cast<int>(static_cast<float>(b.right - b.left) * g_fMinimapScale);
    int h = static_cast<int>(static_cast<float>(b.bottom - b.top) * g_fMinimapScale);
    if (w % 2) ++w;
    if (h % 2) ++h;

    MinimapImage = new jDib16();
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF ||
        !CreateDibTexture(MinimapImage->m_pTexture, w, h, plat::gfx::Fmt::A1R5G5B5, nullptr, 0) ||
        MinimapImage->m_pTexture->W() != w || MinimapImage->m_pTexture->H() != h) {
        DeleteMinimap();
        return false;
    }
    MinimapImage->m_nWidth = MinimapImage->m_nDrawWidth = static_cast<uint16_t>(w);
    MinimapImage->m_nHeight = MinimapImage->m_nDrawHeight = static_cast<uint16_t>(h);

    // Drawn into the image at its own size, unclipped, with linear filtering; then the screen's
    // projection, filter and clip come back.
    const RECT savedClip = g_rcClip;
    g_rcClip = {0, 0, 10000, 10000};
    plat::gfx::Device* device = g_pD3DDevice->GetDevice();
    const plat::gfx::Filter savedFilter = device->CurrentFilter();
    g_pD3DDevice->SetScreenTransform(w, h);
    g_pD3DDevice->SetTextureFilter(2);
    if (!RenderMinimap(w, h)) {
        g_rcClip = savedClip;
        BuildMinimap(w, h);
    }
    g_pD3DDevice->SetScreenTransform(GetScreenWidth(), GetScreenHeight());
    g_pD3DDevice->SetTextureFilter(static_cast<int>(savedFilter));
    g_rcClip = savedClip;
    return true;
}

bool jProject::PrepareMinimap() {
    CreateMinimap();
    return true;
}
