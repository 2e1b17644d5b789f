#pragma once
// Writers of the auction's category and option tables and of the upgrade table, and a scope
// that loads them from a fixture folder and deletes them afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "support/FixtureDir.h"

namespace fixture {

struct AuctionBuyRow {
    int32_t key = 0;
    std::string name;
};
struct AuctionSellRow {
    int key = 0, premium = 0;
    int32_t fee = 0;
    std::string caption;
};
struct UpgradeRow {
    int32_t id = 0, item = 0, price = 0;
    int32_t materials[4][2] = {};  // item id (0 none) and count
};
std::vector<uint8_t> AuctionBuyTable(const std::vector<AuctionBuyRow>& rows);
std::vector<uint8_t> AuctionSellTable(const std::vector<AuctionSellRow>& rows);
std::vector<uint8_t> UpgradeItemTable(const std::vector<UpgradeRow>& rows);

class ScopedAuctionTables {
public:
    ScopedAuctionTables(const std::vector<AuctionBuyRow>& buy, const std::vector<AuctionSellRow>& sell,
                        const std::vector<UpgradeRow>& upgrades = {});
    ~ScopedAuctionTables();
    ScopedAuctionTables(const ScopedAuctionTables&) = delete;
    ScopedAuctionTables& operator=(const ScopedAuctionTables&) = delete;
    void Buy(const std::vector<AuctionBuyRow>& rows);
    bool Loaded() const;

private:
    FixtureDir m_dir;
};

}  // namespace fixture
