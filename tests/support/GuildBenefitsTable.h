#pragma once
// The guild benefits table (tb_GuildBenefits.tbl) from readable rows, loaded as the game's own
// table for as long as the holder lives.
#include <cstdint>
#include <string>
#include <vector>

#include "support/FixtureDir.h"

class GuildbenefitsTbl;

namespace fixture {

struct GuildBenefitRow {
    int32_t id = 0;
    int type = 0, level = 0;
    int32_t firstValue = 0, requiredLevel = 0;
    int64_t cost = 0;
    std::string name = "benefit";
};
std::vector<uint8_t> GuildBenefitsTable(const std::vector<GuildBenefitRow>& rows);
// Every level of the four benefit types (10, 4, 4, 6), costs by level.
std::vector<GuildBenefitRow> FullGuildBenefitRows();

class ScopedGuildBenefits {
public:
    explicit ScopedGuildBenefits(const std::vector<GuildBenefitRow>& rows);
    ~ScopedGuildBenefits();
    ScopedGuildBenefits(const ScopedGuildBenefits&) = delete;
    ScopedGuildBenefits& operator=(const ScopedGuildBenefits&) = delete;
    bool Loaded() const;

private:
    FixtureDir m_dir{"benefits"};
    GuildbenefitsTbl* m_pPrevious = nullptr;
};

}  // namespace fixture
