// Server lists and character-select replies of any bytes into the real scene: the first byte
// picks the sub-screen and the page, then records follow, each one kind byte and its bytes.
// Kind 0 builds a server list (counts, codes, states, users and capacities from the bytes);
// kinds 1-4 are replies 9, 11, 15 and 1031 filled from the bytes and zero-padded. What is left
// after the sixteenth record is the channel experience .etb the scene loads.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "net/CPacket.h"
#include "net/GameHeader.h"
#include "scenes/MyCharSelect.h"
#include "platform/FileSystem.h"
#include "support/EtbWriter.h"
#include "support/MemoryFile.h"
#include "support/ProtocolPeers.h"

namespace {

struct Input {
    const uint8_t* p;
    size_t n;
    uint8_t Byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
};

void FillServers(MyCharSelect& scene, Input& in) {
    CSTLMap<int, _GROUP_INFO> servers;
    const int count = in.Byte() % 16;
    for (int s = 0; s < count; ++s) {
        auto g = std::make_unique<_GROUP_INFO>();
        g->wServerCode = in.Byte();
        const int channels = in.Byte() % 24;
        for (int c = 0; c < channels; ++c) {
            auto info = std::make_unique<_SERVER_INFO>();
            info->wChannelCode = in.Byte();
            info->byState = in.Byte();
            info->dwUsers = static_cast<uint32_t>(in.Byte()) << (in.Byte() % 24);
            info->dwCapacity = static_cast<uint32_t>(in.Byte()) << (in.Byte() % 24);
            for (char& ch : info->szAddress) ch = static_cast<char>(in.Byte());  // not terminated
            g->Channels.Insert(c, std::move(info));
        }
        servers.Insert(s, std::move(g));
    }
    scene.FillServerTable(servers);
    scene.SetChannelAddress(scene.GetChannelAddress());
    (void)scene.GetChannelPort();
}

std::vector<uint8_t> Reply(uint16_t id, uint16_t size, Input& in) {
    std::vector<uint8_t> r(size, 0);
    WriteGameHeader(r.data(), kGameMagic, id, size, 0);
    const size_t take = in.Byte() * 8u;
    for (size_t i = kGameHeaderSize; i < size && i - kGameHeaderSize < take; ++i) r[i] = in.Byte();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MyCharSelect* scene = new MyCharSelect();  // built once: it is large
    Input in{data, size};
    const uint8_t mode = in.Byte();
    scene->m_nSubScreen = mode % 7;
    scene->m_nCharPage = (mode >> 3) % 6;
    scene->SetServerIndex(static_cast<int8_t>(in.Byte()) % 14);
    scene->SetChannelIndex(static_cast<int8_t>(in.Byte()) % 20);
    for (int records = 0; in.n && records < 16; ++records) {
        switch (in.Byte() % 5) {
        case 0: FillServers(*scene, in); break;
        case 1: scene->ApplyCharacterList(Reply(9, kCharListBytes, in).data()); break;
        case 2: {
            scene->SetCreatePending(in.Byte() & 1);
            scene->OnCreateCharacterAck(Reply(11, 20, in).data());
            break;
        }
        case 3: scene->RemoveCharacter(Reply(15, 24, in).data()); break;
        default: scene->ApplyCharacterPage(Reply(1031, kCharPageBytes, in).data()); break;
        }
        // The list must stay whole: every slot's entry is readable, nothing past it.
        for (int s = -1; s <= kCharEntries; ++s)
            if (const uint8_t* e = scene->CharEntry(s)) (void)e[kCharEntryBytes - 1];
        (void)scene->CharCount();
        scene->RecountOpenSlots();
    }
    if (in.n) {
        static const fixture::MemoryFile file;
        static const std::u16string path = plat::fs::PathFromUtf8(file.Path());
        file.Write(in.p, in.n);
        scene->LoadChannelExp(path);
        scene->ClearChannelExp();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A server list of two servers, then a list, a page and a deletion.
    std::vector<uint8_t> seed{0x09, 1, 0, 0, 2, 3, 2, 7, 1, 90, 0, 100, 0, 4, 1, 1, 0, 50, 0};
    seed.resize(seed.size() + 40, '1');
    const fixture::PeerBytes list = fixture::CharacterListPacket(2, {{"Alder", 1, 12}, {"Brisk", 2, 7}}, 2, 1);
    seed.push_back(1);
    seed.push_back(200);
    seed.insert(seed.end(), list.begin() + kGameHeaderSize, list.end());
    out->push_back(seed);
    std::vector<uint8_t> replies{0x02, 0, 0, 2, 1, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0, 0};
    out->push_back(replies);
    // Sixteen short deletions, then a channel experience table of two rows.
    std::vector<uint8_t> withTable{0x02, 0, 0};
    for (int i = 0; i < 16; ++i) withTable.insert(withTable.end(), {3, 0});
    std::vector<fixture::EtbColumnSpec> columns;
    for (char16_t c = u'A'; c <= u'J'; ++c) columns.push_back({std::u16string(1, c), c == u'J' ? 2 : 0, 0, u""});
    fixture::EtbWriter etb(columns, 1);
    etb.AddNamedRow({{u"A", fixture::EtbValue{int32_t{1}}}, {u"B", fixture::EtbValue{int32_t{120}}},
                     {u"J", fixture::EtbValue{std::u16string(u"bonus")}}});
    etb.AddNamedRow({{u"A", fixture::EtbValue{int32_t{2}}}, {u"I", fixture::EtbValue{int32_t{300}}}});
    const std::vector<uint8_t> table = etb.Packed();
    withTable.insert(withTable.end(), table.begin(), table.end());
    out->push_back(withTable);
}
