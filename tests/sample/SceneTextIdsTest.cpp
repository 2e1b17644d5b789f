// Every string id that the code of the road from start-up through the loading scene into the
// first map shows has a readable text in the sample string table. The ids are read from that
// code itself (the scenes and the connections they drive), so a new message on the road cannot
// be missed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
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

// The answers to the field messages the local servers send: each message's handler in the
// dispatcher's table, the protocol code it calls, and the functions outside the protocol code
// these call, with those functions' own helpers in their file. The messages are read from the
// local servers' code, the handlers from the table, so a message a server starts sending brings
// its handler's texts into the check.

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A line of code with its string and character literals blanked and its comment cut.
std::string CodeOnly(const std::string& line) {
    std::string code;
    code.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        const bool quote = c == '"' || (c == '\'' && (code.empty() || !IsWordChar(code.back())));
        code += c;
        if (!quote) continue;
        for (++i; i < line.size() && line[i] != c; ++i)
            if (line[i] == '\\') ++i;
        code += c;
    }
    return code;
}

// The names called in a line, each with its qualifiers (`MyStage::Apply`, `Show`), and the
// first argument of each call as written.
struct CodeCall {
    std::string name, first;
};
std::vector<CodeCall> CallsIn(const std::string& code) {
    std::vector<CodeCall> calls;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] != '(') continue;
        size_t end = i;
        while (end > 0 && code[end - 1] == ' ') --end;
        size_t begin = end;
        while (begin > 0 && (IsWordChar(code[begin - 1]) || code[begin - 1] == ':')) --begin;
        if (begin == end || std::isdigit(static_cast<unsigned char>(code[begin]))) continue;
        size_t argEnd = i + 1;
        while (argEnd < code.size() && code[argEnd] != ',' && code[argEnd] != ')') ++argEnd;
        std::string first = code.substr(i + 1, argEnd - i - 1);
        first.erase(0, first.find_first_not_of(' '));
        first.erase(first.find_last_not_of(' ') + 1);
        calls.push_back({code.substr(begin, end - begin), first});
    }
    return calls;
}

std::string Unqualified(const std::string& name) {
    const size_t at = name.rfind("::");
    return at == std::string::npos ? name : name.substr(at + 2);
}

// A function defined in a source file: its name as written, its lines as they stand and with
// only their code, and whether it is a template.
struct Definition {
    std::string file, name;
    int line = 0;
    std::vector<std::string> lines, code;
    bool templated = false;
};

// The definitions of a file: a definition starts at the file's left edge (the namespaces' bodies
// are not indented) with a call-like head that is not a declaration, and ends at the next line
// that starts with its closing brace.
std::vector<Definition> DefinitionsIn(const std::string& file, const std::vector<std::string>& lines) {
    static const std::set<std::string> notHeads = {"namespace", "struct", "class", "enum", "union", "using",
                                                   "typedef", "template", "return", "static_assert", "extern"};
    std::vector<Definition> defs;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string code = CodeOnly(lines[i]);
        if (code.empty() || !(std::isalpha(static_cast<unsigned char>(code[0])) || code[0] == '_' || code[0] == '~'))
            continue;
        size_t word = 0;
        while (word < code.size() && IsWordChar(code[word])) ++word;
        const size_t paren = code.find('(');
        const size_t last = code.find_last_not_of(' ');
        if (notHeads.count(code.substr(0, word)) || paren == std::string::npos || code[last] == ';' ||
            code.substr(0, paren).find('=') != std::string::npos)
            continue;
        const std::vector<CodeCall> head = CallsIn(code.substr(0, paren + 1));
        if (head.empty()) continue;
        Definition d{file, head.front().name, static_cast<int>(i) + 1, {}, {}, i > 0 && lines[i - 1].rfind("template", 0) == 0};
        size_t end = i;
        if (code[last] != '}')
            while (end + 1 < lines.size() && lines[end].rfind('}', 0) != 0) ++end;
        for (size_t k = i; k <= end; ++k) {
            d.lines.push_back(lines[k]);
            d.code.push_back(CodeOnly(lines[k]));
        }
        defs.push_back(std::move(d));
        i = end;
    }
    return defs;
}

std::vector<std::string> LinesOf(const fs::path& f) {
    std::ifstream in(f);
    EXPECT_TRUE(in) << f;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The definitions by their unqualified names.
class DefinitionIndex {
public:
    void Add(std::vector<Definition> defs) {
        for (Definition& d : defs) m_all.push_back(std::make_unique<Definition>(std::move(d)));
        m_byName.clear();
        for (const auto& d : m_all) m_byName[Unqualified(d->name)].push_back(d.get());
    }
    // A name a table gives: every definition of it (a qualified one only those so qualified).
    std::vector<const Definition*> Named(const std::string& name) const {
        if (name.find("::") != std::string::npos) return Resolve(name, "");
        const auto it = m_byName.find(name);
        return it == m_byName.end() ? std::vector<const Definition*>{} : it->second;
    }
    // What a call means: a qualified name the definitions so qualified; a plain name its one
    // definition, or, where the name has several, those in the calling file.
    std::vector<const Definition*> Resolve(const std::string& call, const std::string& fromFile) const {
        const auto it = m_byName.find(Unqualified(call));
        if (it == m_byName.end()) return {};
        std::vector<const Definition*> found;
        const bool qualified = call.find("::") != std::string::npos;
        for (const Definition* d : it->second) {
            const bool named = d->name.size() >= call.size() &&
                               d->name.compare(d->name.size() - call.size(), call.size(), call) == 0;
            if (qualified ? named : (it->second.size() == 1 || d->file == fromFile)) found.push_back(d);
        }
        return found;
    }
    bool Defines(const std::string& name) const { return m_byName.count(Unqualified(name)) != 0; }

private:
    std::vector<std::unique_ptr<Definition>> m_all;
    std::map<std::string, std::vector<const Definition*>> m_byName;
};

bool HasSixDigits(const std::string& code) {
    int run = 0;
    for (char c : code)
        if ((run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0) == 6) return true;
    return false;
}

bool InProtocol(const std::string& file) { return file.rfind("protocol/", 0) == 0; }

// The text ids of a handler's code, each with the first place that asks for it: the protocol
// code follows every call it makes; code outside it only its own file's helpers. `table` is the
// file of the table that names the handlers.
void GatherAnswerIds(const DefinitionIndex& index, const std::vector<std::string>& roots, const std::string& table,
                     const std::string& message, std::set<const Definition*>& seen, std::map<int, std::string>& where) {
    std::vector<const Definition*> todo;
    // A handler the table names is the one its file sees, or, where that file has none of that
    // name, every one.
    for (const std::string& r : roots) {
        std::vector<const Definition*> named = index.Resolve(r, table);
        if (named.empty()) named = index.Named(r);
        todo.insert(todo.end(), named.begin(), named.end());
    }
    while (!todo.empty()) {
        const Definition* d = todo.back();
        todo.pop_back();
        if (!seen.insert(d).second) continue;
        for (size_t k = 0; k < d->lines.size(); ++k)
            for (int id : HasSixDigits(d->code[k]) ? IdsInWindowLine(d->lines[k]) : std::vector<int>{})
                where.emplace(id, message + " via " + d->file + ":" + std::to_string(d->line + static_cast<int>(k)));
        for (size_t k = 1; k < d->code.size(); ++k)
            for (const CodeCall& c : CallsIn(d->code[k]))
                for (const Definition* callee : index.Resolve(c.name, d->file))
                    if (InProtocol(d->file) || callee->file == d->file) todo.push_back(callee);
    }
}

// The message ids a server's code sends: a message built by `builder` (GamePacket for the field
// connection, MessengerRecord for the messenger) with a literal id or a named one, through a
// function that takes the id and hands it on to a builder (called with one), or through a local
// id a function sets or counts through before it builds its message.
std::map<int, std::string> SentIdsIn(const std::vector<std::pair<std::string, std::vector<std::string>>>& files,
                                     const std::string& builder) {
    std::vector<Definition> defs;
    std::map<std::string, std::map<std::string, std::vector<int>>> named;  // file -> name -> values
    static const std::regex constant(R"(\b(k\w+)\s*(?:\[\s*\d*\s*\])?\s*=\s*(\{[\d,\s]+\}|\d+))");
    static const std::regex number(R"(\d+)");
    for (const auto& [file, lines] : files) {
        std::vector<Definition> own = DefinitionsIn(file, lines);
        defs.insert(defs.end(), own.begin(), own.end());
        for (const std::string& line : lines) {
            const std::string code = CodeOnly(line);
            if (code.find(" k") == std::string::npos || code.find('=') == std::string::npos) continue;
            for (std::sregex_iterator it(code.begin(), code.end(), constant), end; it != end; ++it) {
                const std::string values = (*it)[2].str();
                std::vector<int>& v = named[file][(*it)[1].str()];
                for (std::sregex_iterator n(values.begin(), values.end(), number), e; n != e; ++n)
                    v.push_back(std::stoi(n->str()));
            }
        }
    }
    // The builders: the given one and every function taking a message id that hands it on to one.
    std::set<std::string> builders = {builder};
    static const std::regex idParameter(R"(\buint16_t\s+id\b)");
    static const std::regex wordParameter(R"(\buint16_t\s+(\w+))");
    for (bool grown = true; grown;) {
        grown = false;
        for (const Definition& d : defs) {
            std::smatch m;
            if (builders.count(d.name) || !std::regex_search(d.code.front(), m, wordParameter)) continue;
            const std::string parameter = m[1].str();
            for (const std::string& code : d.code)
                for (const CodeCall& c : CallsIn(code))
                    if (builders.count(Unqualified(c.name)) && c.first == parameter && builders.insert(d.name).second)
                        grown = true;
        }
    }
    std::map<int, std::string> sent;
    for (const auto& [file, lines] : files) {
        const std::string name = fs::path(file).filename().string();
        for (size_t n = 0; n < lines.size(); ++n)
            for (const CodeCall& c : CallsIn(CodeOnly(lines[n]))) {
                if (!builders.count(Unqualified(c.name)) || c.first.empty()) continue;
                const std::string at = name + ":" + std::to_string(n + 1);
                const bool literal = std::all_of(c.first.begin(), c.first.end(),
                                                 [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
                if (literal) {
                    sent.emplace(std::stoi(c.first), at);
                } else {
                    const std::string key = c.first.substr(0, c.first.find('['));
                    const auto f = named.find(file);
                    if (f != named.end() && f->second.count(key))
                        for (int id : f->second.at(key)) sent.emplace(id, at);
                }
            }
    }
    // A function that builds its packet with an id of its own: the values it gives that id.
    static const std::regex setId(R"(\bid\s*=\s*(\d+)\s*;)");
    static const std::regex countedId(R"(\bid\s*=\s*(\d+)\s*;\s*id\s*<=\s*(\d+))");
    for (const Definition& d : defs) {
        if (std::regex_search(d.code.front(), idParameter)) continue;
        bool builds = false;
        for (const std::string& code : d.code)
            for (const CodeCall& c : CallsIn(code)) builds = builds || (builders.count(Unqualified(c.name)) && c.first == "id");
        if (!builds) continue;
        const std::string at = fs::path(d.file).filename().string() + ":" + std::to_string(d.line);
        for (const std::string& code : d.code) {
            std::smatch m;
            if (std::regex_search(code, m, countedId))
                for (int id = std::stoi(m[1].str()); id <= std::stoi(m[2].str()); ++id) sent.emplace(id, at);
            else if (std::regex_search(code, m, setId))
                sent.emplace(std::stoi(m[1].str()), at);
        }
    }
    return sent;
}

const fs::path kTests = kSource.parent_path() / "tests";

// The local servers' code: the tool and the support files it is built with (each support header
// it reaches, that header's own source, and a source without a header of its own that includes
// a reached header).
std::vector<fs::path> LocalServerFiles() {
    static const std::regex include(R"re(^\s*#\s*include\s+"support/([^"]+)")re");
    const fs::path support = kTests / "support";
    auto includes = [&](const fs::path& f) {
        std::set<std::string> names;
        std::ifstream in(f);
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, include)) names.insert(m[1].str());
        return names;
    };
    std::vector<fs::path> headerless;
    std::map<fs::path, std::set<std::string>> headerlessIncludes;
    for (const auto& e : fs::directory_iterator(support))
        if (e.path().extension() == ".cpp" && !fs::exists(fs::path(e.path()).replace_extension(".h"))) {
            headerless.push_back(e.path());
            headerlessIncludes[e.path()] = includes(e.path());
        }
    const fs::path tool = kSource.parent_path() / "tools" / "local_servers.cpp";
    std::set<fs::path> needed = {tool};
    std::set<std::string> seen;
    std::set<std::string> todoSet = includes(tool);
    std::vector<std::string> todo(todoSet.begin(), todoSet.end());
    auto need = [&](const fs::path& cpp) {
        if (!needed.insert(cpp).second) return;
        for (const std::string& h : includes(cpp)) todo.push_back(h);
    };
    while (!todo.empty()) {
        const std::string h = todo.back();
        todo.pop_back();
        if (!seen.insert(h).second) continue;
        if (fs::exists(support / h))
            for (const std::string& more : includes(support / h)) todo.push_back(more);
        const fs::path own = (support / h).replace_extension(".cpp");
        if (fs::exists(own)) need(own);
        for (const fs::path& c : headerless)
            if (headerlessIncludes[c].count(h)) need(c);
    }
    return {needed.begin(), needed.end()};
}

// The message ids of the records the code names: the record table's rows and the records
// declared with an id of their own; and the protocol headers' named message ids.
std::map<std::string, int> NamedMessageIds() {
    std::map<std::string, int> ids;
    std::smatch m;
    static const std::regex row(R"(^VD_RECORD\((\d+),\s*\d+,\s*\w+,\s*(\w+))");
    static const std::regex record(R"(^struct (PKT_\w+)\b[^;]*$)");
    static const std::regex gameRecord(R"(^struct (PKT_\w+) : GameRecord<(\d+),)");
    static const std::regex ownId(R"(\bkId = (\d+))");
    static const std::regex namedId(R"(\bconstexpr\s+\w+\s+(k\w+Id)\s*=\s*(\d+)\s*;)");
    for (const std::string& line : LinesOf(kSource / "net" / "PacketRecordTable.inc"))
        if (std::regex_search(line, m, row)) ids[m[2].str()] = std::stoi(m[1].str());
    for (const auto& e : fs::recursive_directory_iterator(kSource)) {
        if (e.path().extension() != ".h") continue;
        const std::vector<std::string> lines = LinesOf(e.path());
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("constexpr") != std::string::npos && std::regex_search(lines[i], m, namedId))
                ids[m[1].str()] = std::stoi(m[2].str());
            if (lines[i].rfind("struct PKT_", 0) != 0) continue;
            if (std::regex_search(lines[i], m, gameRecord)) ids[m[1].str()] = std::stoi(m[2].str());
            if (!std::regex_search(lines[i], m, record)) continue;
            const std::string name = m[1].str();
            for (size_t k = i + 1; k < lines.size() && k <= i + 2; ++k)
                if (std::regex_search(lines[k], m, ownId)) ids[name] = std::stoi(m[1].str());
        }
    }
    return ids;
}

// The dispatcher's rows: each handled message id with the names its row gives. A name the
// table's own file defines (a row's form, a wrapper) brings the names of its body; the rows the
// stage applies itself take their methods from the stage's table; relayed datagrams and ignored
// ids have no handler here.
std::map<int, std::vector<std::string>> FieldHandlerNames(const DefinitionIndex& index) {
    const fs::path tableFile = kSource / "protocol" / "FieldMessageTable.cpp";
    const std::vector<std::string> lines = LinesOf(tableFile);
    const std::vector<Definition> own = DefinitionsIn("protocol/FieldMessageTable.cpp", lines);
    const std::map<std::string, int> named = NamedMessageIds();
    static const std::regex identifier(R"((?:\w+::)*\w+)");
    auto namesIn = [&](const std::string& code) {
        std::vector<std::string> names;
        for (std::sregex_iterator it(code.begin(), code.end(), identifier), end; it != end; ++it) names.push_back(it->str());
        return names;
    };
    // The names the table's templates take as parameters (a row's form or a wrapper takes its
    // handler as one).
    std::set<std::string> parameters;
    for (const std::string& line : lines)
        if (line.rfind("template", 0) == 0)
            for (const std::string& n : namesIn(line)) parameters.insert(n);
    // The functions a row names: its handler, and what the row's forms and wrappers (the table's
    // own templates) name in turn.
    auto expand = [&](std::vector<std::string> names) {
        std::set<std::string> all, forms;
        while (!names.empty()) {
            const std::string n = names.back();
            names.pop_back();
            if (parameters.count(n) || !index.Defines(n) || !all.insert(n).second) continue;
            for (const Definition& d : own) {
                if (!d.templated || d.name != Unqualified(n)) continue;
                forms.insert(n);
                for (size_t k = 1; k < d.code.size(); ++k)
                    for (const std::string& more : namesIn(d.code[k])) names.push_back(more);
            }
        }
        std::vector<std::string> handlers;
        std::set_difference(all.begin(), all.end(), forms.begin(), forms.end(), std::back_inserter(handlers));
        return handlers;
    };
    std::map<int, std::string> stageMethods;
    static const std::regex stageRow(R"(^\s*\{(\d+),\s*\d+,\s*\d+,\s*&(MyStage::\w+)\})");
    std::smatch m;
    for (const std::string& line : LinesOf(kSource / "stage" / "MyStageMethods.h"))
        if (std::regex_search(line, m, stageRow)) stageMethods[std::stoi(m[1].str())] = m[2].str();

    std::map<int, std::vector<std::string>> handlers;
    static const std::regex several(R"(\b(StageRow|CashCatalogueRow)<(\d+))");
    static const std::regex leadingId(R"(^\s*\{\s*(\d+|k\w+)\s*,)");
    static const std::regex templateId(R"(<\s*(\d+)\s*[,>])");
    static const std::regex recordName(R"(\b(PKT_\w+))");
    static const std::regex unhandled(R"(^\s*(?:Ignored|RelayedUdp)\()");
    size_t i = 0;
    while (i < lines.size() && lines[i].find("FieldMessageRow kRows[]") == std::string::npos) ++i;
    std::string entry;
    int depth = 0;
    for (++i; i < lines.size() && lines[i].rfind("};", 0) != 0; ++i) {
        const std::string code = CodeOnly(lines[i]);
        if (code.find_first_not_of(' ') == std::string::npos) continue;
        if (entry.empty() && std::regex_search(code, m, unhandled)) continue;
        if (entry.empty() && std::regex_search(code, m, several)) {
            for (std::sregex_iterator it(code.begin(), code.end(), several), end; it != end; ++it) {
                const int id = std::stoi((*it)[2].str());
                handlers[id] = (*it)[1].str() == "StageRow" ? std::vector<std::string>{stageMethods[id]}
                                                            : expand({(*it)[1].str()});
            }
            continue;
        }
        entry += code + " ";
        for (char c : code) depth += (c == '(' || c == '{') - (c == ')' || c == '}');
        const size_t last = code.find_last_not_of(' ');
        if (depth != 0 || code[last] != ',') continue;
        int id = -1;
        if (std::regex_search(entry, m, leadingId) || std::regex_search(entry, m, templateId)) {
            const std::string v = m[1].str();
            id = std::isdigit(static_cast<unsigned char>(v[0])) ? std::stoi(v) : (named.count(v) ? named.at(v) : -1);
        } else if (std::regex_search(entry, m, recordName) && named.count(m[1].str())) {
            id = named.at(m[1].str());
        }
        EXPECT_NE(id, -1) << "no message id in the row " << entry;
        if (id != -1) handlers[id] = expand(namesIn(entry));
        entry.clear();
    }
    return handlers;
}

// The messenger's replies: each opcode with the handler its row names in the guild's and the
// community's tables (with the table's file), and, for a reply that only shows a notice chosen
// by its code, the texts of its row.
struct MessengerReplyRows {
    std::map<int, std::pair<std::string, std::string>> handlers;
    std::map<int, std::map<int, std::string>> notices;
};
MessengerReplyRows MessengerReplyTables() {
    static const std::regex handlerRow(R"(\{(\d{4}),\s*[^,{}]+,\s*(\w+)\})");
    static const std::regex rowStart(R"(^\s*\{(\d{4}),)");
    static const std::regex text(R"((?:^|[^\w.])(\d{6,8})(?![\w.]))");
    MessengerReplyRows rows;
    for (const auto& e : fs::directory_iterator(kSource / "protocol")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("Messenger", 0) != 0 || e.path().extension() != ".cpp") continue;
        const std::string file = "protocol/" + name;
        const std::vector<std::string> lines = LinesOf(e.path());
        bool handlers = false, notices = false;
        int opcode = -1;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string code = CodeOnly(lines[i]);
            if (code.find("HandlerRow k") != std::string::npos && code.find("[] = {") != std::string::npos) {
                handlers = true;
                continue;
            }
            if (code.find("std::vector<NoticeRow> rows = {") != std::string::npos) {
                notices = true;
                continue;
            }
            const size_t first = code.find_first_not_of(' ');
            if (first != std::string::npos && code.compare(first, 2, "};") == 0) {
                handlers = notices = false;
                continue;
            }
            std::smatch m;
            if (handlers)
                for (std::sregex_iterator it(code.begin(), code.end(), handlerRow), end; it != end; ++it)
                    rows.handlers[std::stoi((*it)[1].str())] = {(*it)[2].str(), file};
            if (!notices) continue;
            if (std::regex_search(code, m, rowStart)) opcode = std::stoi(m[1].str());
            for (std::sregex_iterator it(code.begin(), code.end(), text), end; it != end; ++it)
                rows.notices[opcode].emplace(std::stoi((*it)[1].str()), file + ":" + std::to_string(i + 1));
        }
    }
    return rows;
}

// Every definition of the client's sources.
const DefinitionIndex& ClientDefinitions() {
    static const DefinitionIndex index = [] {
        DefinitionIndex built;
        std::vector<Definition> all;
        for (const auto& e : fs::recursive_directory_iterator(kSource)) {
            if (e.path().extension() != ".cpp") continue;
            std::vector<Definition> defs = DefinitionsIn(fs::relative(e.path(), kSource).string(), LinesOf(e.path()));
            all.insert(all.end(), std::make_move_iterator(defs.begin()), std::make_move_iterator(defs.end()));
        }
        built.Add(std::move(all));
        return built;
    }();
    return index;
}

TEST(SceneTextIds, TheServersSentIdsAreReadFromEachFormOfPacket) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> files = {
        {"Builders.cpp",
         {"PeerBytes ByteResultPacket(uint16_t id, uint16_t length, uint8_t value) {",
          "    std::vector<uint8_t> body(length, 0);", "    return GamePacket(id, body);", "}",
          "PeerBytes TextResult(uint16_t id, int value) { return ByteResultPacket(id, 16, value); }",
          "PeerBytes ListPacket(uint16_t kind, size_t size) {", "    return GamePacket(kind, Body(size));", "}",
          "PeerBytes SizeOf(uint16_t id) { return Bytes(id); }"}},
        {"Server.cpp",
         {"constexpr uint16_t kNameCheck = 252, kNameCheckAnswer = 253;", "constexpr uint16_t kPages[] = {102, 103};",
          "void Serve(Peer& peer) {", "    peer.SendMessage(GamePacket(23, body));",
          "    peer.SendMessage(GamePacket(kNameCheckAnswer, Result(1)), true);",
          "    peer.SendMessage(GamePacket(kPages[page - 1], m.Bytes()), true);",
          "    peer.SendMessage(ByteResultPacket(548, 16, 1));", "    peer.SendMessage(TextResult(17, 2));",
          "    peer.SendMessage(ListPacket(3103, 20));",
          "    if (id != kNameCheck) return;  // GamePacket(999, b) in a comment",
          "    peer.SendMessage(SizeOf(777));", "}", "void Quiz(Peer& peer) {", "    uint16_t id = 493;",
          "    if (step == 2) id = 497;", "    peer.SendMessage(GamePacket(id, b), true);", "}",
          "Packets Road() {", "    for (uint16_t id = 104; id <= 106; ++id) road.push_back(GamePacket(id, Page(id)));",
          "}"}},
    };
    std::vector<int> got;
    for (const auto& [id, at] : SentIdsIn(files, "GamePacket")) got.push_back(id);
    EXPECT_EQ(got, (std::vector<int>{17, 23, 102, 103, 104, 105, 106, 253, 493, 497, 548, 3103}));
}

TEST(SceneTextIds, AnAnswersTextsAreGatheredThroughTheProtocolCodeIntoTheFunctionsItCalls) {
    DefinitionIndex index;
    index.Add(DefinitionsIn("protocol/Answers.cpp",
                            {"void OnAnswer(const PKT_SC_1& r) {", "    if (r.code == 1) return Refuse();",
                             "    g_Window.ShowResult(r.code);", "}", "void Refuse() { Notice(1000001); }",
                             "void OnOther(const PKT_SC_2& r) { Notice(1000009); }"}));
    index.Add(DefinitionsIn("ui/Window.cpp",
                            {"void Window::ShowResult(int code) {", "    Box(code == 2 ? 1000002 : 1000003);",
                             "    Helper();", "    Elsewhere();", "}", "static void Helper() { ShowLine(1000004); }",
                             "void Render() { Text(1000008); }"}));
    index.Add(DefinitionsIn("ui/Other.cpp", {"void Elsewhere() { Box(1000005); }", "void Helper() { Box(1000006); }"}));
    std::set<const Definition*> seen;
    std::map<int, std::string> where;
    GatherAnswerIds(index, {"OnAnswer"}, "protocol/Table.cpp", "message 1", seen, where);
    std::vector<int> got;
    for (const auto& [id, at] : where) got.push_back(id);
    // The window's call of another file's function is not followed; its own helper is.
    EXPECT_EQ(got, (std::vector<int>{1000001, 1000002, 1000003, 1000004}));
    EXPECT_EQ(where[1000002], "message 1 via ui/Window.cpp:2");
}

TEST(SceneTextIds, EveryTextTheAnswersToTheLocalServersMessagesShowIsInTheSampleStringTable) {
    std::vector<std::pair<std::string, std::vector<std::string>>> serverFiles;
    for (const fs::path& f : LocalServerFiles()) serverFiles.emplace_back(f.string(), LinesOf(f));
    const std::map<int, std::string> sent = SentIdsIn(serverFiles, "GamePacket");
    const DefinitionIndex& index = ClientDefinitions();
    const std::map<int, std::vector<std::string>> handlers = FieldHandlerNames(index);
    std::map<int, std::string> where;
    std::set<const Definition*> seen;
    int answered = 0;
    for (const auto& [id, at] : sent) {
        const auto h = handlers.find(id);
        if (h == handlers.end()) continue;  // another connection's message, or a relayed datagram
        ++answered;
        bool found = false;
        for (const std::string& name : h->second) found = found || !index.Named(name).empty();
        EXPECT_TRUE(found) << "message " << id << " (sent at " << at << ") has no handler in the sources";
        GatherAnswerIds(index, h->second, "protocol/FieldMessageTable.cpp", "message " + std::to_string(id), seen, where);
    }
    ASSERT_GT(answered, 0) << "no message of the local servers found a row of the dispatcher";
    ASSERT_FALSE(where.empty()) << "no text ids found under " << kSource;
    ExpectReadableTexts(where);
}

TEST(SceneTextIds, EveryTextTheAnswersToTheLocalMessengersRepliesShowIsInTheSampleStringTable) {
    std::vector<std::pair<std::string, std::vector<std::string>>> serverFiles;
    for (const fs::path& f : LocalServerFiles()) serverFiles.emplace_back(f.string(), LinesOf(f));
    const std::map<int, std::string> sent = SentIdsIn(serverFiles, "MessengerRecord");
    const DefinitionIndex& index = ClientDefinitions();
    const MessengerReplyRows rows = MessengerReplyTables();
    std::map<int, std::string> where;
    std::set<const Definition*> seen;
    int answered = 0;
    for (const auto& [opcode, at] : sent) {
        const std::string reply = "reply " + std::to_string(opcode);
        if (const auto h = rows.handlers.find(opcode); h != rows.handlers.end()) {
            ++answered;
            EXPECT_FALSE(index.Named(h->second.first).empty()) << reply << " (sent at " << at << ") has no handler";
            GatherAnswerIds(index, {h->second.first}, h->second.second, reply, seen, where);
        } else if (const auto n = rows.notices.find(opcode); n != rows.notices.end()) {
            ++answered;
            for (const auto& [id, place] : n->second) where.emplace(id, reply + " via " + place);
            GatherAnswerIds(index, {"RunNoticeRow"}, "protocol/MessengerReplies.cpp", reply, seen, where);
        }
    }
    ASSERT_GT(answered, 0) << "no reply of the local messenger found a row of the messenger's tables";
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
