// The servers the client talks to before the game, on this machine: a channel server that
// logs any account in with any password, lists one world server with two channels and names
// the character-select server, and a character-select server with sample characters. Both
// listen on 127.0.0.1. It prints "channel <port>" (and writes the port to --port-file) once
// listening, then runs until SIGINT or SIGTERM.
//   local_servers [--channel-port N] [--port-file PATH]
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "support/ProtocolPeers.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    unsigned channelPort = 0;
    std::string portFile;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--channel-port") && i + 1 < argc) {
            channelPort = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--port-file") && i + 1 < argc) {
            portFile = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--channel-port N] [--port-file PATH]\n", argv[0]);
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    fixture::LoopbackCharSelPeer charSel;
    fixture::LoopbackCharSelPeer::Script cs;
    cs.characters = {{"Alder", 1, 12}, {"Brisk", 2, 7}, {"Cedar", 3, 21}};
    charSel.SetScript(cs);

    fixture::LoopbackChannelPeer channel;
    if (channelPort && !channel.Listen(static_cast<uint16_t>(channelPort))) {
        std::fprintf(stderr, "local_servers: port %u is taken\n", channelPort);
        return 1;
    }
    fixture::LoopbackChannelPeer::Script ch;
    ch.loginNumber = 4321;
    fixture::PeerWorld world;
    world.code = 0;
    for (uint16_t c = 1; c <= 2; ++c) {
        fixture::PeerChannel channelEntry;
        channelEntry.code = c;
        channelEntry.users = 40u * c;
        world.channels.push_back(channelEntry);
    }
    ch.worlds = {world};
    ch.charSelIp = fixture::LoopbackProtocolPeer::Ip();
    ch.charSelPort = charSel.PortText();
    channel.SetScript(ch);

    if (!portFile.empty()) {
        if (FILE* f = std::fopen(portFile.c_str(), "w")) {
            std::fprintf(f, "%u\n", channel.Port());
            std::fclose(f);
        }
    }
    std::printf("channel %u\ncharsel %u\n", channel.Port(), charSel.Port());
    std::fflush(stdout);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::printf("local_servers: %zu channel requests, %zu character-select requests\n", channel.Requests().size(),
                charSel.Requests().size());
    return 0;
}
