// Every string id that the code of the road from start-up through the loading scene into the
// first map shows has a readable text in the sample string table. The ids are read from that
// code itself (the scenes and the connections they drive), so a new message on the road cannot
// be missed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/SampleStringTable.h"
#include "tables/StringTbl.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path().parent_path() / "src";

// The code of the road: every scene, the channel, character-select and connect-thread
// conversations, the transport's reconnect notice, the start-up and message loop, and the
// stage's entry onto its first map.
std::vector<fs::path> RoadFiles() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kSource / "scenes")) files.push_back(e.path());
    for (const auto& e : fs::directory_iterator(kSource / "protocol")) {
        const std::string n = e.path().filename().string();
        if (n.rfind("CCharSelServer", 0) == 0 || n.rfind("CChannelServer", 0) == 0 || n.rfind("CConnectThread", 0) == 0)
            files.push_back(e.path());
    }
    for (const char* f : {"net/MyTcp.cpp", "app/WinMain.cpp", "app/MessageLoop.cpp"}) files.push_back(kSource / f);
    // Then into the world: the stage's first frames and the change onto the first map.
    for (const auto& e : fs::directory_iterator(kSource / "stage")) {
        const std::string n = e.path().filename().string();
        if (n == "MyStageScene.cpp" || n.rfind("MyStageChange", 0) == 0) files.push_back(e.path());
    }
    // What the first map shows over it: the map panel's region word, the gift doll, the daily
    // missions and, in the quiz hall, the OX quiz's banners.
    for (const char* f : {"ui/StaticRenderMap.cpp", "features/CGiftDollDraw.cpp", "features/CDailyMission.cpp",
                          "features/oxquiz/COXQuizScreens.cpp"})
        files.push_back(kSource / f);
    return files;
}

// Ids in a line of code: the numbers in a call that shows or fetches a text, a constant named
// for a text, a text chosen in an assignment or a return of a code-to-text switch, and the
// text column of a {code, text, ..., kind} table row.
std::vector<int> IdsInLine(std::string line) {
    line = line.substr(0, line.find("//"));
    static const std::regex sixDigits(R"(\d{6})");
    if (!std::regex_search(line, sixDigits)) return {};
    line = std::regex_replace(line, std::regex(R"("(?:\\.|[^"\\])*")"), "\"\"");
    static const std::regex call(R"(\b(?:Box|Tooltip|Text|GetStringText|Formatted|StringA|ShowMessageBoxById)\s*\()");
    static const std::regex number(R"((?:^|[^\w.])(\d{6,8})(?![\w.]))");
    static const std::regex named(R"(\bk\w*(?:Text|String)\w*\s*=\s*(\d{6,8})\b)");
    static const std::regex chosen(R"(\b(?:int|auto)\s+text\w*\s*=)");
    static const std::regex returned(R"(\bcase\s+-?\d+:\s*return\s+(\d{6,8});)");
    static const std::regex row(R"(\{\s*\d+\s*,\s*(\d{6,8})\s*,.*\bkKind)");
    std::vector<int> ids;
    auto numbersFrom = [&](size_t from) {
        const std::string rest = line.substr(from);
        for (std::sregex_iterator it(rest.begin(), rest.end(), number), end; it != end; ++it)
            ids.push_back(std::stoi((*it)[1].str()));
    };
    std::smatch m;
    if (std::regex_search(line, m, call)) numbersFrom(static_cast<size_t>(m.position(0)));
    else if (std::regex_search(line, m, chosen)) numbersFrom(static_cast<size_t>(m.position(0)));
    for (const std::regex* r : {&named, &returned, &row})
        if (std::regex_search(line, m, *r)) ids.push_back(std::stoi(m[1].str()));
    return ids;
}

TEST(SceneTextIds, TheLineReaderFindsEachFormOfTextId) {
    const struct {
        const char* line;
        std::vector<int> ids;
    } cases[] = {
        {"        charsel::Box(1150122);", {1150122}},
        {"    Box(count == -1 ? 1150075 : count == -2 ? 1150053 : 1150068);", {1150075, 1150053, 1150068}},
        {"    Tooltip(109000, 109001);", {109000, 109001}},
        {"constexpr int kEmptyFieldText = 1150045;", {1150045}},
        {"    static constexpr int kTextId = 1150115;", {1150115}},
        {"        const int text = step == 2 ? 1150010 : 1150066;", {1150010, 1150066}},
        {"    case -4: return 100020;", {100020}},
        {"    {7, 1150027, nullptr, kKindFatal},", {1150027}},
        {"    Box(Formatted(1151001, result), kKindFatal);", {1151001}},
        // Not texts: item ids of a table, a path, a comment, a control id.
        {"    {\"warrior\", 0, 1, {8110011, 8110012}, {8010012, 8020012}, 120, 130},", {}},
        {"    VD_SPR(u\"./data/OBJ/NPC/npc_314015.spr\"),", {}},
        {"    x = 1; // text 1150045 is shown by the caller", {}},
        {"constexpr int kJobPrev = 123000;", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(IdsInLine(c.line), c.ids) << c.line;
}

// The code of the windows the sample's README names and of what a newcomer meets in them: the
// character window, the bag, the skills and the quest windows, the menu bar with its menus and
// hints, the elder's talk with its reward line, the revival menu, the chat's purse lines, the
// faction war's notices and the trade window the second player's question opens; and the mall: the cash shop's frame, buttons, hints, buying and try-on,
// its limited-edition window and the shop windows' labels.
std::vector<fs::path> WindowFiles() {
    std::vector<fs::path> files;
    for (const char* f : {"ui/GameDialogsCharacter.cpp", "ui/GameDialogsQuest.cpp", "ui/GameDialogsHud.cpp",
                          "ui/GameDialogsNotice.cpp", "ui/StaticRenderStatus.cpp", "ui/StaticRenderQuest.cpp",
                          "stage/MyStageRenderHud.cpp", "ui/events/windows/MenuBarButtons.cpp",
                          "ui/handlers/session/MainMenuWindows.cpp", "ui/handlers/session/PersonalShopRequest.cpp",
                          "protocol/PlayerValueMessages.cpp", "protocol/TradeMessages.cpp",
                          "features/fatewar/CFateWarMessages.cpp",
                          "features/CashShopRender.cpp", "features/CashShopOpen.cpp", "features/CashShopClicks.cpp",
                          "features/CashShopMouse.cpp", "features/CashShopBuy.cpp", "features/CashShopFitting.cpp",
                          "features/CLimitedEdition.cpp", "ui/StaticRenderShopWindows.cpp",
                          "ui/handlers/auction/SmallWindows.cpp"})
        files.push_back(kSource / f);
    return files;
}

// The windows' code shows its texts through more helpers than the scenes do (a refusal box, a
// notice line, a question, a text with values): any call whose name holds one of those words.
std::vector<int> IdsInWindowLine(std::string line) {
    line = line.substr(0, line.find("//"));
    line = std::regex_replace(line, std::regex(R"("(?:\\.|[^"\\])*")"), "\"\"");
    // A number compared with is an item or a kind the text is chosen by, not a text.
    line = std::regex_replace(line, std::regex(R"((?:[=!<>]=|[<>])\s*\d{6,8}\b)"), "== 0");
    std::vector<int> ids = IdsInLine(line);
    // A helper that shows a text, a label with its value, a text chosen for a caption, or a
    // table of texts picked by an index.
    static const std::regex helper(R"(\b\w*(?:Box|Line|Notice|Question|Text|Str|With|Label)\w*\s*\()");
    static const std::regex chosen(R"(\b(?:caption|text)\w*\s*=[^=])");
    static const std::regex table(R"(\bk\w*Texts\s*\[\s*\]\s*=)");
    static const std::regex number(R"((?:^|[^\w.])(\d{6,8})(?![\w.]))");
    // A static's fixed text: {control, text, ..., style, colour}.
    static const std::regex fixedRow(R"(\{\s*\d{5}\s*,\s*(\d{6,8})\s*,.*\bkStyle)");
    std::smatch call;
    if (std::regex_search(line, call, fixedRow)) {
        const int id = std::stoi(call[1].str());
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    if (!std::regex_search(line, call, helper) && !std::regex_search(line, call, chosen) &&
        !std::regex_search(line, call, table))
        return ids;
    const std::string rest = line.substr(static_cast<size_t>(call.position(0)));
    for (std::sregex_iterator it(rest.begin(), rest.end(), number), end; it != end; ++it) {
        const int id = std::stoi((*it)[1].str());
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

// The ids of the files' lines by the line reader, each with the first place that asks for it.
std::map<int, std::string> IdsOfFiles(const std::vector<fs::path>& files, std::vector<int> (*reader)(std::string)) {
    std::map<int, std::string> where;
    for (const fs::path& f : files) {
        std::ifstream in(f);
        EXPECT_TRUE(in) << f;
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (int id : reader(line)) where.emplace(id, f.filename().string() + ":" + std::to_string(n));
    }
    return where;
}

void ExpectReadableTexts(const std::map<int, std::string>& where) {
    fixture::SampleStringTable table;
    ASSERT_TRUE(table.Loaded());
    for (const auto& [id, at] : where) {
        const std::u16string text = g_pStringTbl->String(id);
        EXPECT_NE(text, u"NonData") << id << " (" << at << ") has no text";
        EXPECT_NE(text.rfind(u"Text ", 0), 0u) << id << " (" << at << ") has only a numbered filler";
    }
}

TEST(SceneTextIds, TheWindowLineReaderAlsoFindsTheWindowsHelpers) {
    const struct {
        const char* line;
        std::vector<int> ids;
    } cases[] = {
        {"    if (!ShopPlaceAllowed()) return RefuseBox(1040036);", {1040036}},
        {"    if (x) return NoticeLine(1040038, 200, 0, 0, 1600);", {1040038}},
        {"        Line(TextWith(bonusMap ? 1074011 : 1074009, {change}).c_str(), 50, 255, 50);", {1074011, 1074009}},
        {"    Wrapped(x - 16, y, w, 15, FormatSafe(Str(140000), {money, exp}).c_str(), kYellowText);", {140000}},
        {"    case 70143: return sw::LabelledValue(s, o, 1015140, kStylePlain, sw::kGold);", {1015140}},
        {"        caption = row.item.nPeriod > 0 ? 1015535 : 1015536;", {1015535, 1015536}},
        {"    static constexpr int kRestrictionTexts[] = {0, 1073050, 1042033};", {1073050, 1042033}},
        {"    {70308, 1111026, 0, 2, 168, 14, kStylePlain, kGreenText},", {1111026}},
        // An item the text is chosen by is not a text, the texts chosen are.
        {"    Notice(id == 8990084 ? (service == 1009 ? 940000 : 1074164) : special->text);", {940000, 1074164}},
        // Not texts: a dialog id, a control id, an item id.
        {"    if (CGUIDialog* d = FindGameDialog(29201)) ToggleMenuWindow(*d);", {}},
        {"    b.Button(11035, 213, h - 28, u\"Btn_GiftBox.spr\");", {}},
        {"    if (item == 8210011) return;", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> got = IdsInWindowLine(c.line), want = c.ids;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.line;
    }
}

TEST(SceneTextIds, EveryTextOfTheSampleWindowsIsInTheSampleStringTable) {
    std::map<int, std::string> where = IdsOfFiles(WindowFiles(), IdsInWindowLine);
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    // The shop's tables of texts: the two lines of each hover hint and the special items' notices.
    for (int id : {170000, 1132103, 170002, 170003, 1130134, 1130135, 1130136, 1130137, 1130102, 1132108, 1130070,
                   1130059, 1130115})
        where.emplace(id, "the shop's tables");
    ExpectReadableTexts(where);
}

// The code of the windows the elder's talk opens: the item service panel, the event exchange,
// her exchange, the Old Tower's entry, the appearance window, the parcel service and the ranking
// rewards.
std::vector<fs::path> ElderWindowFiles() {
    std::vector<fs::path> files;
    for (const char* f : {"ui/events/npc/ServicePanel.cpp", "ui/GameDialogsWindowModes.cpp", "ui/events/npc/ExchangeCount.cpp",
                          "ui/events/npc/NpcExchangeWindows.cpp", "ui/handlers/auction/HellWindow.cpp",
                          "ui/events/minigames/LookShop.cpp", "ui/ParcelService.cpp", "ui/handlers/items/EventRewards.cpp"})
        files.push_back(kSource / f);
    return files;
}

TEST(SceneTextIds, EveryTextOfTheEldersWindowsIsInTheSampleStringTable) {
    std::map<int, std::string> where = IdsOfFiles(ElderWindowFiles(), IdsInWindowLine);
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    // Texts their tables give: the enchantment's title, her exchange's, the event exchange's two
    // statics, the appearance window's line, the helpful items' three lines and a reward's
    // threshold.
    for (int id : {300070, 1111032, 1010076, 1042012, 1074616, 1133001, 1133002, 1133003, 1140460})
        where.emplace(id, "the windows' tables");
    // The festival NPC's exchange is the window of the kind her script names, titled by its text.
    where.emplace(1015543, "the exchange windows' table");
    ExpectReadableTexts(where);
}

TEST(SceneTextIds, EveryTextOfTheRoadIsInTheSampleStringTable) {
    std::map<int, std::string> where = IdsOfFiles(RoadFiles(), IdsInLine);
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    // Ids computed from a base: the four server names and the five limited-login notices.
    for (int id : {101202, 101203, 101204, 10000104, 10000105, 10000106, 10000107}) where.emplace(id, "computed");
    // The region words, the gift doll's texts, the daily missions' lines (a base and the
    // mission's kind) and the quiz's banners (a base and the banner's kind).
    for (int id : {1015142, 1015143, 1015144, 1015145, 1015146, 1015147, 1015148, 100070, 1016091, 1016092})
        where.emplace(id, "computed");
    for (int id = 1120102; id <= 1120127; ++id) where.emplace(id, "computed");
    for (int id = 1140237; id <= 1140242; ++id) where.emplace(id, "computed");
    for (int id = 1140247; id <= 1140261; ++id) where.emplace(id, "computed");  // the board figures' lines

    ExpectReadableTexts(where);
}

// The code of the menus' other windows a newcomer opens (the titles, the guild window, the emote
// list, the monster book) and of the OX quiz that runs in the quiz hall: its notices as it opens,
// ends and refuses.
std::vector<fs::path> MenuAndQuizFiles() {
    std::vector<fs::path> files;
    for (const char* f : {"stage/MyStageGuildWindow.cpp", "ui/handlers/session/EmoticonSettings.cpp",
                          "features/MonsterDictionaryWindow.cpp", "features/oxquiz/COXQuiz.cpp"})
        files.push_back(kSource / f);
    return files;
}

TEST(SceneTextIds, EveryTextOfTheMenusOtherWindowsAndTheQuizIsInTheSampleStringTable) {
    std::map<int, std::string> where = IdsOfFiles(MenuAndQuizFiles(), IdsInWindowLine);
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    // The question the emote list's Default button asks (its handler lies with the other
    // windows' buttons).
    where.emplace(160300, "ui/events/windows/StatButtons.cpp");
    ExpectReadableTexts(where);
}

// The code of the card album the Book menu opens: its windows' captions and group names, the
// card tooltip's lines and the answers of picking, moving, mixing, deleting and changing cards;
// and of the world map the world-map key opens, with its tooltips.
std::vector<fs::path> AlbumAndWorldMapFiles() {
    std::vector<fs::path> files;
    for (const char* f : {"features/CSeanceAlbum.cpp", "features/CSeanceAlbumMouse.cpp", "features/CSeanceAlbumWindows.cpp",
                          "features/CSeanceAlbumQuick.cpp", "features/CSeanceAlbumChange.cpp", "features/CWorldMap.cpp",
                          "features/CWorldMapSelect.cpp", "stage/MyStageWorldMap.cpp"})
        files.push_back(kSource / f);
    return files;
}

TEST(SceneTextIds, EveryTextOfTheCardAlbumAndTheWorldMapIsInTheSampleStringTable) {
    std::map<int, std::string> where = IdsOfFiles(AlbumAndWorldMapFiles(), IdsInWindowLine);
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    // The catalogue's group names, the tooltip's lines and element names (tables and a local
    // helper), and the question a card item asks before it opens the album.
    for (int id : {1034043, 1034045, 1034046, 151003, 151004, 101031, 101032, 101033, 101034, 101035, 101036, 1034016})
        where.emplace(id, "the album's tables");
    ExpectReadableTexts(where);
}

// The code of the stage's keys of the default key configuration (the window and chat keys,
// Escape, the talk key, the attack, pick-up, rest, mount and seance keys, walking, jumping and
// the portals' down key) and of the whisper name's box the whisper key opens: each refusal
// line and question a key gives.
std::vector<fs::path> StageKeyFiles() {
    std::vector<fs::path> files;
    for (const char* f : {"stage/MyStageKeys.cpp", "stage/MyStageKeysEscape.cpp", "stage/MyStageKeysWindow.cpp",
                          "stage/MyStageKeyActions.cpp", "stage/MyStageKeyMoves.cpp", "stage/MyStageKeyNpc.cpp",
                          "stage/MyStageKeyPortals.cpp", "stage/MyStageActionRest.cpp", "ui/events/windows/ChatBar.cpp"})
        files.push_back(kSource / f);
    return files;
}

TEST(SceneTextIds, EveryTextTheStagesKeysShowIsInTheSampleStringTable) {
    std::map<int, std::string> where = IdsOfFiles(StageKeyFiles(), IdsInWindowLine);
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    ExpectReadableTexts(where);
}

// The code of the war day's join icon on the second field: the answers of a click on it, and
// its hover text.
TEST(SceneTextIds, EveryTextOfTheWarDaysJoinIconIsInTheSampleStringTable) {
    std::map<int, std::string> where = IdsOfFiles({kSource / "features/CChaosWarMouse.cpp"}, IdsInWindowLine);
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    // The refusals its helper is handed (a card box and a party line), and the hover text the
    // lobby icon's drawing formats with the applicants' count.
    for (int id : {1065195, 1010085, 1065191}) where.emplace(id, "the join icon's refusals and hover");
    ExpectReadableTexts(where);
}

}  // namespace

// The code of the warehouse an NPC opens beside the bag: its buttons, its page's time line, the
// deposits and withdrawals by click and drop with their refusals, and the count box they open.
TEST(SceneTextIds, EveryTextOfTheWarehouseIsInTheSampleStringTable) {
    std::map<int, std::string> where =
        IdsOfFiles({kSource / "ui/ItemUseStorage.cpp", kSource / "ui/events/items/WarehouseButtons.cpp"}, IdsInWindowLine);
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    // The count box's prompts, the refusals the checks hand back, the gold boxes' captions, the
    // page's time line (its static) and the count box's answers.
    for (int id : {1016010, 1016063, 1016011, 1016043, 1074248, 1075006, 1074434, 1074431, 1016012, 1016064, 1017003,
                   1017004, 1074013, 1074231, 1016013, 1016034, 1016060})
        where.emplace(id, "the warehouse's helpers");
    ExpectReadableTexts(where);
}
