#pragma once
// The map environment table ("./Data/Project/proenv.env"): a few values for each map project
// file (the light level of the map, the ambient effects the stage spawns), loaded once at
// start-up and only read afterwards.
#include <cstddef>
#include <cstdint>

namespace vd {
class ByteReader;
}

struct ProjectEnvEntry {
    static constexpr int kNameChars = 32;
    static constexpr int kValues = 8;
    char16_t szName[kNameChars] = {};  // the project file name, "t%d_s%d.prj"
    int32_t anValue[kValues] = {};
};

class jProjectEnv {
public:
    static constexpr int kEntries = 2000;
    // Bytes of one entry in the file: the name, then the eight values.
    static constexpr size_t kEntryBytes = 64;
    static constexpr size_t kNameBytes = 32;

    jProjectEnv() = default;
    ~jProjectEnv() = default;
    jProjectEnv(const jProjectEnv&) = delete;
    jProjectEnv& operator=(const jProjectEnv&) = delete;

    // LoadFile; on success both loaded flags are set.
    bool Load(const char16_t* path);
    // False when the file cannot be opened; otherwise its entries are read.
    bool LoadFile(const char16_t* path);
    // The count, then at most kEntries entries, as far as the bytes go; true.
    bool Read(vd::ByteReader& r);
    // The first entry named exactly name (letter case counts) into out, once loaded; otherwise
    // out stays as it was.
    void Find(const char16_t* name, ProjectEnvEntry& out) const;

    const ProjectEnvEntry& GetEntry(int i) const { return m_Entries[i]; }

    uint8_t m_bLoaded = 0;
    uint8_t m_bLoaded2 = 0;
    ProjectEnvEntry m_Entries[kEntries];
    int32_t m_nCount = 0;
};

extern jProjectEnv g_ProjectEnv;
