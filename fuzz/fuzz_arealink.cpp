// arealink.dat of any bytes into the graph, then a route search over it: from the first map of
// the file to the last (and to a map of the input's two first bytes). Every link points into the
// list, no list holds more places than ten slots, the search leaves its queue empty and the next
// map it chose is a neighbour of the start.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "core/MapNumbers.h"
#include "stage/AreaLink.h"
#include "stage/MyStage.h"
#include "support/AreaLinkWriter.h"

namespace {

MyStage& Stage() {
    static MyStage* stage = new MyStage();
    return *stage;
}

void Search(MyStage& st, const _AREA_LINK& from, int theme, int stage) {
    g_nTheme = from.nTheme, g_nStage = from.nStage;
    st.m_pRouteNext = nullptr;
    st.m_nRouteTheme = theme, st.m_nRouteStage = stage;
    st.m_szRouteNpc[0] = u'N', st.m_szRouteNpc[1] = 0;  // guidance stays on on arrival
    st.m_bRouteGuide = true;
    st.FindRoute();
    if (!st.m_queRoute.empty()) std::abort();
    if (st.m_pRouteNext) {
        bool neighbour = false;
        for (const _AREA_LINK* n : from.vecLink) neighbour = neighbour || n == st.m_pRouteNext;
        if (!neighbour) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MyStage& st = Stage();
    arealink::BuildAreaLinks(std::string_view(reinterpret_cast<const char*>(data), size), st.m_vecAreaLink);
    const std::vector<_AREA_LINK>& g = st.m_vecAreaLink;
    if (g.size() > size) std::abort();
    for (const _AREA_LINK& e : g) {
        if (e.vecLink.size() > arealink::kSlots) std::abort();
        for (const _AREA_LINK* p : e.vecLink)
            if (p && (p < g.data() || p >= g.data() + g.size())) std::abort();
    }
    if (!g.empty()) {
        Search(st, g.front(), g.back().nTheme, g.back().nStage);
        Search(st, g.back(), size > 0 ? data[0] : 0, size > 1 ? data[1] : 0);
    }
    st.m_vecAreaLink.clear();
    st.ResetRoute();
    g_nTheme = g_nStage = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto add = [out](const std::string& text) { out->emplace_back(text.begin(), text.end()); };
    std::vector<fixture::AreaLinkMap> chain;
    for (int s = 1; s <= 12; ++s) chain.push_back({1, s, {{1, s + 1}, {1, s - 1}}});
    add(fixture::WriteAreaLinks(chain));
    add(fixture::WriteAreaLinks({{0, 0, {{1, 1}}}, {1, 1, {{2, 1}, {9, 9}}}, {2, 1, {{1, 1}}}}, "\r\n"));
    add("100000003\n" + fixture::AreaLinkLine({3, 1, {{3, 2}}}) + "\n10003=10002, (1)10003-\n");
    add("100000000\n");
}
