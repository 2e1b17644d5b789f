#pragma once
// The messenger's guild replies as the server sends them (the directory 3107, the status 3322,
// the member list 3103, the guild record 3113 and the guild card 3115), handed to the
// messenger connection's reply table, and the guild state back to the start.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/jWinApp.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "protocol/CMessengerServer.h"
#include "support/MessengerPeer.h"
#include "support/MessengerWindowProbe.h"
#include "support/PumpMessages.h"
#include "support/ScopedGameDialog.h"
#include "protocol/MessengerGuild.h"
#include "ui/events/LeavingSequences.h"

namespace guildreplies {

struct Record {
    std::vector<uint8_t> bytes;
    Record(uint16_t opcode, size_t size) : bytes(size, 0) { std::memcpy(bytes.data(), &opcode, 2); }
    Record& I32(size_t at, int32_t v) {
        std::memcpy(bytes.data() + at, &v, 4);
        return *this;
    }
    Record& Text(size_t at, const std::string& t, size_t field = 20) {
        std::memcpy(bytes.data() + at, t.data(), std::min(t.size(), field));
        return *this;
    }
};

inline Record Directory(int32_t id, const std::string& name, const std::string& master) {
    Record r(3107, 8 + 52);
    return r.I32(4, 1).I32(8, id).Text(12, name).Text(32, master);
}
inline Record Status(int32_t guildId, int32_t grade) { return Record(3322, 24).I32(4, guildId).I32(8, grade).I32(16, -1); }
// The member list: names only (grade 0, level 10, online).
inline Record Members(const std::vector<std::string>& names) {
    Record r(3103, 1928);
    r.I32(4, static_cast<int32_t>(names.size()));
    for (size_t i = 0; i < names.size(); ++i) r.I32(8 + 32 * i + 4, 10).Text(8 + 32 * i + 8, names[i]).bytes[8 + 32 * i + 28] = 1;
    return r;
}
// The guild record: the master's name at 48, benefit slot k's item id at 92 + 48 k + 20.
inline Record GuildRecord(const std::string& master, const std::vector<int32_t>& items) {
    Record r(3113, 332);
    r.I32(4, -1).Text(48, master);
    for (size_t k = 0; k < items.size(); ++k) r.I32(92 + 48 * k + 20, items[k]);
    return r;
}
// The guild card: faction at 4, five numbers from 8, name at 28, three texts at 48, 68, 88.
inline Record Card(int32_t faction, const std::vector<int32_t>& numbers, const std::string& name,
                   const std::vector<std::string>& texts) {
    Record r(3115, 108);
    r.I32(4, faction).Text(28, name);
    for (size_t k = 0; k < numbers.size(); ++k) r.I32(8 + 4 * k, numbers[k]);
    for (size_t k = 0; k < texts.size(); ++k) r.Text(48 + 20 * k, texts[k]);
    return r;
}

// The member list's two lists (14099 of the guild window, 28016 of the place dialog), without
// which the member list is not taken.
struct MemberLists {
    fixture::ScopedGameDialog guild{14714, 0, 0}, place{28015, 0, 0};
    MemberLists() {
        guild->AddListControl(14099, 0, 0, 200, 100, 4, nullptr, 0, 0);
        place->AddListControl(28016, 0, 0, 200, 100, 2, nullptr, 0, 0);
        guild->SetVisible(false);
        place->SetVisible(false);
    }
};

// The loopback messenger server on a window of the test's own (the client's main window where
// the socket events arrive); each record goes out in a frame and is waited for by its effect.
class GuildServer {
public:
    GuildServer() {
        plat::win::ResetForTest();
        plat::win::SetMainThread();
        plat::dialog::SetHeadless(true);
        g_MessengerServer.Disconnect();
        const plat::win::Wnd wnd = m_probe.Create();
        const plat::win::Wnd saved = g_pWinApp ? g_pWinApp->m_hWnd : 0;
        if (g_pWinApp) g_pWinApp->m_hWnd = wnd;
        m_bReady = wnd && g_MessengerServer.Connect("127.0.0.1", m_peer.PortText().c_str());
        if (g_pWinApp) g_pWinApp->m_hWnd = saved;
        m_bReady = m_bReady && fixture::PumpMessagesUntil([] { return g_MessengerServer.CanSend(); }, 5000);
    }
    ~GuildServer() {
        g_MessengerServer.Disconnect();
        plat::win::ResetForTest();
    }
    GuildServer(const GuildServer&) = delete;
    GuildServer& operator=(const GuildServer&) = delete;
    bool Ready() const { return m_bReady; }
    // Sends the record and waits until done holds.
    bool Send(const Record& r, const std::function<bool()>& done) {
        return m_bReady && m_peer.SendRecord(r.bytes) && fixture::PumpMessagesUntil(done, 5000);
    }
    // The local guild (id 7) with its name and master, as the directory, the status and the
    // guild record bring them.
    bool JoinGuild(const std::string& name, const std::string& master = "Ada", const std::vector<int32_t>& items = {}) {
        return Send(Directory(7, name, master), [] { return g_GuildValues.bDirectoryReceived; }) &&
               Send(Status(7, 0), [] { return g_GuildValues.nGuildId == 7; }) &&
               Send(GuildRecord(master, items), [master] { return master == std::string(g_GuildInfo.szMaster, strnlen(g_GuildInfo.szMaster, 20)); });
    }
    fixture::LoopbackMessengerPeer& Peer() { return m_peer; }

private:
    fixture::LoopbackMessengerPeer m_peer;
    fixture::MessengerWindowProbe m_probe;
    bool m_bReady = false;
};

inline void Reset() {
    g_MessengerServer.ResetData();
    g_MessengerServer.ResetCommunityState();
    g_GuildValues = GuildValues();
    g_GuildInfo.Clear();
    g_AllianceInfo.Clear();
    g_MessengerServer.SetGuildStatus(false);
    g_nMemberGrade = 0;
}

}  // namespace guildreplies
