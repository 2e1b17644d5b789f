#include "support/SampleTables.h"

#include <algorithm>
#include <system_error>

#include "support/DisplayTexts.h"
#include "support/SampleAuctionTexts.h"
#include "support/SampleEventNpcTexts.h"
#include "support/SampleYangYakTexts.h"
#include "support/FixtureDir.h"
#include "support/SampleDialogTexts.h"
#include "support/SampleSceneTexts.h"
#include "support/SampleTooltipTexts.h"
#include "support/SampleTravelTexts.h"
#include "support/SampleKeyTexts.h"
#include "support/SampleStatTexts.h"
#include "support/SampleNoticeTexts.h"
#include "support/SampleAnswerTexts.h"
#include "support/SampleHudTipTexts.h"
#include "support/SampleListNameTexts.h"
#include "support/SampleVLKeeperTexts.h"
#include "support/SampleTradeTexts.h"
#include "support/SampleHudTexts.h"
#include "support/SampleNpcTexts.h"
#include "support/SampleMallTexts.h"
#include "support/SampleWindowTexts.h"
#include "support/SampleGuildTexts.h"
#include "support/SampleGuildDirectoryTexts.h"
#include "support/SampleShopButtonTexts.h"
#include "support/SampleMessengerProfileTexts.h"
#include "support/SampleBlockListTexts.h"
#include "support/SampleMemberSearchTexts.h"
#include "support/SampleFieldPushesTexts.h"
#include "support/SampleFriendsTexts.h"
#include "support/SampleRoomInviteTexts.h"
#include "support/SampleRoomPanelTexts.h"
#include "support/SampleChatRoomTexts.h"
#include "support/SamplePartyTexts.h"
#include "support/SampleFamilyItems.h"
#include "support/SampleLookItems.h"
#include "support/SampleWornItems.h"
#include "support/TooltipTables.h"

namespace fixture {

std::vector<TblColumn> StringTblColumns() { return {{5, "nID"}, {1, "IsShow"}, {7, "szText"}, {7, "szKey"}}; }
std::vector<TblColumn> FilterTblColumns() { return {{5, "nID"}, {7, "szWord"}}; }
std::vector<TblColumn> ChatBuffTblColumns() { return {{5, "nID"}, {1, "byEnable"}, {7, "szText"}}; }
std::vector<TblColumn> YangYakTextColumns() {
    return {{5, "nID"}, {1, "byUnk"}, {7, "szTitle"}, {2, "byKind"}, {5, "nUnk"}, {7, "szText"}};
}
std::vector<TblColumn> ResourcePathColumns() { return {{5, "nID"}, {3, "wUnk"}, {7, "szFile"}, {7, "szFolder"}}; }

std::vector<uint8_t> StringTblFile(const std::vector<std::pair<int32_t, std::string>>& texts) {
    return StringTblFile(texts, {});
}

std::vector<uint8_t> StringTblFile(const std::vector<std::pair<int32_t, std::string>>& texts,
                                   const std::map<int32_t, int>& shownKinds) {
    TblWriter w(StringTblColumns());
    for (const auto& [id, text] : texts) {
        auto kind = shownKinds.find(id);
        w.Row({int64_t{id}, int64_t{kind == shownKinds.end() ? 0 : kind->second}, text, "K" + std::to_string(id)});
    }
    return w.Bytes();
}

std::vector<uint8_t> ResourcePathFile(const std::vector<std::pair<std::string, std::string>>& entries) {
    TblWriter w(ResourcePathColumns());
    int64_t id = 1;
    for (const auto& [file, folder] : entries) w.Row({id++, int64_t{0}, file, folder});
    return w.Bytes();
}

std::vector<std::pair<int32_t, std::string>> SampleTexts() {
    std::vector<std::pair<int32_t, std::string>> texts = {{100010, "Vardelune"}, {193003, "Vardelune"}};
    // The soul kinds' names.
    for (auto [id, name] : {std::pair{1020068, "White Soul"}, {1020069, "Ice Soul"}, {1020071, "Life Soul"},
                            {1020072, "Gust Soul"}, {1020076, "Black Soul"}, {1020077, "Fire Soul"},
                            {1020078, "Stone Soul"}, {1020079, "Poison Soul"}})
        texts.emplace_back(id, name);
    // The map panel's region words.
    for (const SampleRegionWord& w : SampleRegionWords()) texts.emplace_back(w.text, w.word);
    std::vector<std::pair<int32_t, std::string>> shown = DisplayTexts();
    for (auto& t : SceneTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleDialogTableTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleTooltipTexts()) shown.push_back(std::move(t));
    for (auto& t : TooltipSampleTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleWornTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleFamilyTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleLookTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleAuctionTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleTravelTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleEventNpcTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleYangYakTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleVLKeeperTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleTradeTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleHudTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleNpcTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleWindowTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleGuildTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleGuildDirectoryTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleMallTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleKeyTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleStatTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleNoticeTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleAnswerTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleHudTipTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleListNameTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleShopButtonTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleMessengerProfileTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleBlockListTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleMemberSearchTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleFieldPushesTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleFriendsTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleRoomInviteTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleRoomPanelTexts()) shown.push_back(std::move(t));
    for (auto& t : SampleChatRoomTexts()) shown.push_back(std::move(t));
    for (auto& t : SamplePartyTexts()) shown.push_back(std::move(t));
    for (auto& t : shown) {  // a later writer's text of an id replaces an earlier one
        auto same = std::find_if(texts.begin(), texts.end(), [&](const auto& e) { return e.first == t.first; });
        if (same != texts.end())
            same->second = std::move(t.second);
        else
            texts.push_back(std::move(t));
    }
    return texts;
}

bool WriteSampleStringTable(const std::filesystem::path& dir) {
    try {
        WriteAll(dir / "tb_string.tbl", StringTblFile(SampleTexts()));
    } catch (...) {
        return false;
    }
    return true;
}

}  // namespace fixture
