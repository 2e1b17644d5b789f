// The map environment reader on arbitrary bytes, then lookups of names it holds and does not.
#include <cstdint>
#include <vector>

#include "platform/ByteReader.h"
#include "support/ProjectFileWriter.h"
#include "world/jProjectEnv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static jProjectEnv* env = new jProjectEnv();
    vd::ByteReader r(data, size);
    // Read has to succeed on any bytes, even none; bad content may show only in the count.
    if (!env->Read(r)) __builtin_trap();
    if (env->m_nCount < 0 || env->m_nCount > jProjectEnv::kEntries) __builtin_trap();
    // The entries counted must really fit in the input behind the 4-byte count. The check above
    // has already ruled out a negative count, which the cast would turn into a huge one.
    if (static_cast<size_t>(env->m_nCount) * jProjectEnv::kEntryBytes + 4 > size && env->m_nCount > 0) __builtin_trap();
    env->m_bLoaded = 1;
    ProjectEnvEntry out;
    for (int i = 0; i < env->m_nCount && i < 8; ++i) {
        // Cleared before each lookup, so that a miss leaves a zero first character and shows up
        // against any entry whose name is not empty.
        out = ProjectEnvEntry{};
        env->Find(env->GetEntry(i).szName, out);
        if (out.szName[0] != env->GetEntry(i).szName[0]) __builtin_trap();
    }
    for (const char16_t* name : {u"", u"t1_s1.prj", u"T1_S1.PRJ"}) env->Find(name, out);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    out->push_back(fixture::WriteProjectEnvFile({{"t1_s1.prj", {1, 2, 3, 4, 5, 6, 7, 8}}, {"login.prj", {}}}));
    out->push_back(fixture::WriteProjectEnvFile({{"t2_s1.prj", {2}}}, 5));
    out->push_back(fixture::WriteProjectEnvFile({}, -1));
}
