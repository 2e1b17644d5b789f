// The Seance album, the pocket table and the gift-pocket roulette on arbitrary input: album
// messages 577-583 of any body, an exchange table of any bytes, pocket-info rows of any
// values, giftpocket.dat lines of any text and the roulette's result 710, each chosen by a
// leading byte, with the album's mouse and queries between them.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzFolder.h"
#include "features/CGiftPocket.h"
#include "features/CSeanceAlbum.h"
#include "features/GPorketItemTable.h"
#include "platform/FileSystem.h"
#include "support/EtbWriter.h"
#include "support/FixtureCharts.h"
#include "support/FixtureDir.h"
#include "support/GameFraming.h"
#include "support/SampleSeanceAlbum.h"
#include "tables/TblClasses.h"

namespace {

std::vector<uint8_t> SeanceTake(vdfuzz::Bytes& in, size_t n) {
    if (n > in.n) n = in.n;
    std::vector<uint8_t> v(in.p, in.p + n);
    in.p += n, in.n -= n;
    return v;
}

void SeancePut16(std::vector<uint8_t>& out, const std::vector<uint8_t>& part) {
    out.push_back(static_cast<uint8_t>(part.size()));
    out.push_back(static_cast<uint8_t>(part.size() >> 8));
    out.insert(out.end(), part.begin(), part.end());
}

constexpr uint16_t kAlbumMessages[5] = {577, 579, 580, 582, 583};
constexpr int kAlbumSizes[5] = {16, 148, 44, 36, 16};

void AlbumMessage(uint16_t id, const std::vector<uint8_t>& body) {
    // The dispatcher hands over the whole record, zeros behind what arrived.
    int k = 0;
    while (kAlbumMessages[k] != id) ++k;
    std::vector<uint8_t> record(static_cast<size_t>(kAlbumSizes[k]), 0);
    for (size_t i = 0; i < body.size() && 12 + i < record.size(); ++i) record[12 + i] = body[i];
    const int size = kAlbumSizes[k];
    switch (id) {
    case 577: g_SeanceAlbum.OnMixResult(record.data(), size); break;
    case 579: g_SeanceAlbum.OnPage(record.data(), size); break;
    case 580: g_SeanceAlbum.OnSlots(record.data(), size); break;
    case 582: g_SeanceAlbum.OnTradeList(record.data(), size); break;
    default: g_SeanceAlbum.OnPageCount(record.data(), size); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fixture::FixtureDir dir("fuzz_seance");
    static bool built = [] {
        g_SeanceAlbum.Reset();
        g_SeanceAlbum.BuildDialogs();
        return true;
    }();
    (void)built;
    vdfuzz::InFolder scratch(dir.Path());
    vdfuzz::Bytes in{data, size};
    g_SeanceAlbum.Reset();
    while (in.n) {
        const uint8_t what = in.Byte();
        switch (what % 8) {
        case 0:
        case 1: {
            const uint16_t id = kAlbumMessages[in.Byte() % 5];
            AlbumMessage(id, SeanceTake(in, in.Byte()));
            break;
        }
        case 2: {
            plat::fs::WriteAll(u"Trade_Table.etb", SeanceTake(in, in.U16()));
            g_SeanceAlbum.LoadTradeTable(u"Trade_Table.etb");
            break;
        }
        case 3: {
            // The album's controls under the four mouse messages.
            const int control = 70521 + in.Byte() % 48;
            static constexpr uint32_t kMsgs[4] = {512, 513, 514, 516};
            g_SeanceAlbum.HandleMouse(in.Byte() % 9 == 0 ? 18013 + in.Byte() % 4 : control, kMsgs[in.Byte() % 4], 0, 0);
            g_SeanceAlbum.Update();
            break;
        }
        case 4: {
            const std::vector<uint8_t> table = SeanceTake(in, in.U16());
            plat::fs::MakeDir(u"zKorea");
            plat::fs::MakeDir(u"zKorea/Chart");
            plat::fs::WriteAll(u"zKorea/Chart/tb_PocketInfo.tbl", table);
            fixture::LoadFromFixtureFolder(dir.Path(), [] {
                delete g_pPocketInfoTbl;
                g_pPocketInfoTbl = new PocketInfoTbl;
                g_pPocketInfoTbl->Load();
            });
            g_PocketItemTable.LoadFromTable();
            int32_t id = 0;
            in.Take(id);
            g_PocketItemTable.Find(id);
            g_PocketItemTable.ShowInfo(id);
            break;
        }
        case 5: {
            plat::fs::MakeDir(u"other");
            plat::fs::WriteAll(u"other/giftpocket.dat", SeanceTake(in, in.U16()));
            int32_t pocket = 0;
            in.Take(pocket);
            OpenGiftPocket(pocket, in.Byte(), in.Byte());
            for (int step = in.Byte(); step > 0 && g_pGiftPocket; --step) {
                g_pGiftPocket->Update();
                CloseGiftPocketIfDone();
            }
            break;
        }
        case 6: {
            const std::vector<uint8_t> result = SeanceTake(in, in.Byte() % 20);
            OnGiftPocketResult(result.data(), static_cast<int>(result.size()));
            for (int step = 0; step < 60 && g_pGiftPocket; ++step) {
                g_pGiftPocket->Update();
                CloseGiftPocketIfDone();
            }
            break;
        }
        default: {
            int32_t a = 0, b = 0, c = 0;
            in.Take(a), in.Take(b), in.Take(c);
            g_SeanceAlbum.GetCardId(a, b, c);
            g_SeanceAlbum.GetSlotCardId(a);
            g_SeanceAlbum.CountUsableCards(a, b);
            g_SeanceAlbum.IsCellEmpty(c);
            g_SeanceAlbum.UseNextCard();
            g_SeanceAlbum.UsePrevCard();
            g_SeanceAlbum.m_bUseReady = 1;
            break;
        }
        }
    }
    delete g_pGiftPocket;
    g_pGiftPocket = nullptr;
    g_SeanceAlbum.StopNewCardEffect();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    std::vector<uint8_t> s;
    // The sample album: page count, page and slots.
    for (const auto& p : fixture::SampleSeanceAlbumPackets()) {
        const uint16_t id = static_cast<uint16_t>(p[2] | p[3] << 8);
        int k = 0;
        while (kAlbumMessages[k] != id) ++k;
        s.push_back(0);
        s.push_back(static_cast<uint8_t>(k));
        s.push_back(static_cast<uint8_t>(p.size() - 12));
        s.insert(s.end(), p.begin() + 12, p.end());
    }
    // An exchange list of group 0.
    s.push_back(1), s.push_back(3), s.push_back(24);
    for (int i = 0; i < 24; ++i) s.push_back(i == 4 ? 0x41 : i == 5 ? 0x05 : i == 6 ? 0x80 : 0);
    s.push_back(2);
    SeancePut16(s, fixture::SampleTradeTable());
    for (uint8_t control : {18, 18, 22, 19}) s.push_back(3), s.push_back(control), s.push_back(1), s.push_back(1);
    s.push_back(4);
    SeancePut16(s, fixture::PocketInfoTableBytes(fixture::SamplePocketRows()));
    for (uint8_t b : {0x05, 0x49, 0x86, 0x00}) s.push_back(b);  // 8800005
    s.push_back(5);
    const std::string lines = "8800005\t0\t8800001\t0\t0\t5\t0\t7\t9\t0\n8800005\t0\t8860111\t0\t0\t5\t0\t7\t9\t0\n";
    SeancePut16(s, std::vector<uint8_t>(lines.begin(), lines.end()));
    for (uint8_t b : {0x05, 0x49, 0x86, 0x00, 3, 11, 250}) s.push_back(b);
    s.push_back(6), s.push_back(16);
    for (int i = 0; i < 16; ++i) s.push_back(i == 12 ? 0x01 : i == 13 ? 0x49 : i == 14 ? 0x86 : 0);
    s.push_back(7);
    for (int i = 0; i < 12; ++i) s.push_back(static_cast<uint8_t>(i * 37));
    out->push_back(s);
}
