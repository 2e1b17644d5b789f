/*
 * Keeps one process-wide player factory with its version, and reports version 0 and a null player
 * for as long as the factory is empty.
 */
#include "platform/Flash.h"

namespace plat::flash {

namespace {
std::function<std::unique_ptr<Player>()> g_factory;
int g_version = 0;
}  // namespace

int Version() { return g_factory ? g_version : 0; }

std::unique_ptr<Player> Create() { return g_factory ? g_factory() : nullptr; }

void SetPlayerForTest(std::function<std::unique_ptr<Player>()> factory, int version) {
    g_factory = std::move(factory);
    g_version = g_factory ? version : 0;
}

}  // namespace plat::flash
