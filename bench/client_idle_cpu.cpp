// Processor time of the real client on the sample data while it shows a quiet screen and is
// given nothing to do: the login, the server list, the channel list, the character list and
// the three screens of creating a character (faction, job, the look), and the stage with the
// player standing on the sample map, each for 20 s, headless and windowed (on a private X
// server). The client is taken from screen to screen by its input script, against local
// channel, character-select and field servers run here; a screen is one line of a road (kScreens,
// or kStageRoad for the stage), the way there from the screen before.
//
// Target: at most 10% of one core in total on every screen ("cpu_percent"), and no thread
// but the main one spinning: "raster_threads_percent" is what the display device's worker
// threads used together ("raster_threads" of them), "other_threads_percent" what all the
// others but the main one used. A client given the one core the benchmark runs on has no
// workers; the third run (BM_HeadlessWorkersClientIdle) gives it one more core, so that it
// starts a worker, whose time at idle shows whether it blocks while there is no work.
// A screen over the target fails its check (the benchmark reports an error and the program
// ends with a non-zero code). The busy-loop baseline beside it is what a spinning loop costs
// on the same machine (100%). VD_IDLE_SECOND_CPU names the core added for the worker run
// (by default the one after the benchmark's first). VD_BENCH_NO_TARGETS=1 (a sanitized build's
// check that every benchmark runs, where the figures mean nothing) holds no screen to the target.
#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "net/CPacketCipher.h"
#include "platform/ImageFile.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/ClientProcess.h"
#include "support/FieldPeer.h"
#include "support/FixtureDir.h"
#include "support/ItemPageMessages.h"
#include "support/PlayerStateMessages.h"
#include "support/ProtocolPeers.h"
#include "support/SampleData.h"
#include "support/SampleInventory.h"
#include "support/WorldEntryScript.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr double kTargetPercent = 10.0;
// VD_IDLE_SECONDS shortens the measure for a quick look; VD_IDLE_KEEP_DUMPS=dir keeps the
// pictures of the screens there.
constexpr auto kMeasure = 20s;

std::chrono::seconds MeasureTime() {
    const char* s = std::getenv("VD_IDLE_SECONDS");
    const long n = s ? std::strtol(s, nullptr, 10) : 0;
    return n > 0 ? std::chrono::seconds(n) : std::chrono::seconds(kMeasure);
}

bool g_missed = false;  // a screen over the target: the program's code says so

// utime + stime, in clock ticks, of a process (/proc/PID/stat) or a thread (.../task/TID/stat).
double CpuTicks(const std::string& statPath) {
    std::ifstream in(statPath);
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; rest >> field; ++i) {  // field 3 is the state
        if (i == 14) utime = std::stod(field);
        if (i == 15) {
            stime = std::stod(field);
            break;
        }
    }
    return utime + stime;
}

// The name the display device gives its worker threads.
constexpr const char* kRasterThreadName = "vd raster";

struct ThreadTicks {
    double ticks = 0;
    bool raster = false;  // one of the device's workers
};

// Ticks of every thread of pid but the main one, by thread id.
std::map<long, ThreadTicks> OtherThreadTicks(pid_t pid) {
    std::map<long, ThreadTicks> out;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const long tid = std::strtol(e->d_name, nullptr, 10);
            if (tid <= 0 || tid == pid) continue;
            const std::string task = dir + "/" + e->d_name;
            std::string name;
            std::getline(std::ifstream(task + "/comm"), name);
            out[tid] = {CpuTicks(task + "/stat"), name == kRasterThreadName};
        }
        closedir(d);
    }
    return out;
}

// The benchmark's own cores with one more, for the client of the worker run; false when the
// machine has no other core.
bool WithOneMoreCore(cpu_set_t& set) {
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return false;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    int first = -1;
    for (int c = 0; c < CPU_SETSIZE && first < 0; ++c)
        if (CPU_ISSET(c, &set)) first = c;
    int extra = -1;
    if (const char* s = std::getenv("VD_IDLE_SECOND_CPU")) extra = static_cast<int>(std::strtol(s, nullptr, 10));
    if (extra < 0 || extra >= cores) extra = first + 1 < cores ? first + 1 : first - 1;
    if (extra < 0 || extra >= CPU_SETSIZE || CPU_ISSET(extra, &set)) return CPU_COUNT(&set) > 1;
    CPU_SET(extra, &set);
    return true;
}

// A private X server for the windowed runs; it picks its own display number.
class XServer {
public:
    ~XServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    bool Start(std::string* why) {
        int fds[2];
        if (pipe(fds) != 0) return *why = "pipe failed", false;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            m_pid = -1;
            return *why = "Xvfb could not be started (install the xvfb package)", false;
        }
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            char c;
            if (read(fds[0], &c, 1) != 1) break;
            if (c == '\n') {
                close(fds[0]);
                m_display = ":" + number;
                return true;
            }
            number += c;
        }
        close(fds[0]);
        return *why = "Xvfb did not name its display", false;
    }
    const std::string& Display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// What a screen waits for before the bench looks for it: the server's request that opens it
// (the intro ends by asking the channel server for the server list again; the character list is
// asked of the character-select server; the field server has taken the player into the
// stage), or nothing but its picture (the screens the client opens by itself).
enum class Opens { ByItself, ServerList, CharacterList, Stage };

// One screen: the script lines that reach it from the one before, run once the bench has
// said "<goN>" in the go file. The screen is there when two pictures in a row are not blank,
// differ from the screen before, and are nearly the same (its fade is over): the bench asks for those
// pictures one at a time ("<pN.K>", each a dump), after the server's request where there is one.
struct Screen {
    const char* name;
    const char* steps;  // from the screen before
    Opens opens = Opens::ByItself;
    bool measured = true;  // false: a screen on the way to the one measured
    // Steps run once the request has come ("<openN>"): the character list is shown on the
    // mouse's next move after its answer, as the original road's move there did.
    const char* opened = nullptr;
};

const Screen kScreens[] = {
    {"login", "move 1 1"},
    // The login: the account, the password box (dialog (360, 622) + box (85, 70)), Enter;
    // then the intro, which ends at the server list.
    {"servers", "text \"alice\"\n+2 click 450 697\n+2 text \"secret\"\n+2 key 13\n+1 key 13", Opens::ServerList},
    // Connect with the first world server chosen: its channel list.
    {"channels", "move 454 731\n+10 click 454 731"},
    // The first channel, Connect: the character list from the character-select server.
    {"characters", "move 519 267\n+10 click 519 267\n+10 move 454 731\n+10 click 454 731", Opens::CharacterList, true,
     "move 454 731"},
    // Create: the choice of faction.
    {"factions", "move 451 731\n+10 click 451 731"},
    // The first faction: the choice of job.
    {"jobs", "move 270 406\n+10 click 270 406"},
    // Select: the creation screen itself.
    {"creation", "move 512 731\n+10 click 512 731"},
};

// The way into the stage: the same road to the character list (not measured again), then the
// first character chosen and Start. The stage is measured once its picture has come up.
const Screen kStageRoad[] = {
    {"login", kScreens[0].steps, Opens::ByItself, false},
    {"servers", kScreens[1].steps, Opens::ServerList, false},
    {"channels", kScreens[2].steps, Opens::ByItself, false},
    {"characters", kScreens[3].steps, Opens::CharacterList, false, kScreens[3].opened},
    {"stage", "move 330 500\n+10 click 330 500\n+60 move 924 680\n+10 click 924 680", Opens::Stage},
};

struct Road {
    const Screen* screens;
    size_t count;
    bool stage;  // the field server takes the client into the world
    const Screen* begin() const { return screens; }
    const Screen* end() const { return screens + count; }
};
const Road kRoads[] = {{kScreens, std::size(kScreens), false}, {kStageRoad, std::size(kStageRoad), true}};

// Pictures asked of one screen at most before the bench gives up on it. While the screen has
// not come they are asked further and further apart (from 20 ms to two seconds, about 25 s
// in all): the black between two screens may last while a server answers. The script holds
// every one of them, and those a screen did not need are still dumped to move on: fewer,
// further apart, cost the client less than many close together.
constexpr int kProbes = 20;
constexpr auto kFirstApart = std::chrono::milliseconds(20), kLastApart = std::chrono::milliseconds(2000);

std::string GoToken(int screen) { return "<go" + std::to_string(screen) + ">"; }
std::string OpenToken(int screen) { return "<open" + std::to_string(screen) + ">"; }
std::string ProbeToken(int screen, int k) { return "<p" + std::to_string(screen) + "." + std::to_string(k) + ">"; }
std::string ProbeName(int screen, int k) { return "p" + std::to_string(screen) + "_" + std::to_string(k); }

std::string Script(const Road& road) {
    std::string s;
    int n = 0;
    for (const Screen& sc : road) {
        s += "log \"" + GoToken(n) + "\" " + sc.steps + "\n";
        if (sc.opened) s += "log \"" + OpenToken(n) + "\" " + sc.opened + "\n";
        for (int k = 0; k < kProbes; ++k) s += "log \"" + ProbeToken(n, k) + "\" dump " + ProbeName(n, k) + "\n";
        ++n;
    }
    return s;
}

// A whole PNG file: it ends with its IEND chunk (the dump may still be being written).
bool WholePng(const std::vector<uint8_t>& bytes) {
    static const uint8_t kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    return bytes.size() > sizeof kEnd && std::equal(std::end(kEnd) - sizeof kEnd, std::end(kEnd), bytes.end() - sizeof kEnd);
}

// A dump decoded; empty when it is not a picture.
plat::image::Bitmap Decoded(const std::vector<uint8_t>& png) {
    plat::image::Bitmap bmp;
    if (png.empty() || !plat::image::DecodePng(png.data(), png.size(), bmp)) bmp = {};
    return bmp;
}

// A picture of one colour: the black between two screens, or before the first is drawn.
bool Blank(const plat::image::Bitmap& bmp) {
    return std::all_of(bmp.argb.begin(), bmp.argb.end(), [&](uint32_t c) { return c == bmp.argb[0]; });
}

// The share of the pixels that two pictures do not have alike (all of them for pictures of
// other sizes).
double ChangedShare(const plat::image::Bitmap& a, const plat::image::Bitmap& b) {
    if (a.w != b.w || a.h != b.h || a.argb.empty()) return 1.0;
    size_t changed = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) changed += a.argb[i] != b.argb[i];
    return static_cast<double>(changed) / static_cast<double>(a.argb.size());
}

// A screen of this road changes at least a twentieth of the picture (its panels, or all of
// it), and a fade changes all that it covers from one picture to the next; what moves on a
// screen that stays (a caret, the three figures of the character list, a walking NPC)
// changes less than a thirtieth.
constexpr double kNewScreen = 0.02, kQuiet = 0.03;

// The picture of a dump once it has been written whole; empty when the client ended or the
// limit passed first.
std::vector<uint8_t> WaitForPicture(const std::filesystem::path& p, std::chrono::seconds limit,
                                    fixture::ClientProcess& client) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int code;
    while (std::chrono::steady_clock::now() < end) {
        if (std::filesystem::exists(p)) {
            std::vector<uint8_t> bytes = fixture::ReadAll(p);
            if (WholePng(bytes)) return bytes;
        }
        if (client.Ended(&code)) return {};
        std::this_thread::sleep_for(5ms);
    }
    return {};
}

// Whether the character-select server has been asked for the character list (request 8)
// within the limit, waiting on its requests as they come.
bool WaitForListRequest(const fixture::LoopbackCharSelPeer& peer, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto requests = peer.Requests();
        for (const auto& r : requests)
            if (r.id == 8) return true;
        peer.WaitRequests(requests.size() + 1, 500);
    }
    return false;
}

// The same for the channel server's server list (request '2'), asked twice on this road: as
// the login closes and as the intro that follows it ends.
bool WaitForServerListRequest(const fixture::LoopbackChannelPeer& peer, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto requests = peer.Requests();
        if (std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.type == '2'; }) >= 2)
            return true;
        peer.WaitRequests(requests.size() + 1, 500);
    }
    return false;
}

// The client's figures on one run, by screen.
struct Figures {
    double percent = 0, others = 0, raster = 0;
    int rasterThreads = 0;
};
struct Run {
    std::string error;
    std::map<std::string, Figures> screens;
};

enum class Mode { Headless, Windowed, HeadlessWorkers };

// The field server of the stage road, as the local servers tool runs it: it answers the login
// with the way into the world (the player's entry once the stage-entry request has come), then
// sends the sample character's values and items once it is in the stage, and answers the
// inventory's moves; it follows the requests as they come.
class StageServer {
public:
    explicit StageServer(fixture::LoopbackFieldPeer& field, const fixture::WorldEntryPlan& road)
        : m_field(field), m_road(road), m_thread([this] { Run(); }) {}
    ~StageServer() {
        m_stop = true;
        m_thread.join();
    }
    // Whether the player has been taken into the stage within the limit.
    bool WaitEntered(std::chrono::seconds limit) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!m_entered && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
        return m_entered;
    }

private:
    void Run() {
        bool answered = false, entered = false;
        size_t seen = 0;
        fixture::WorldEntryOnLogin entry(m_road);
        while (!m_stop) {
            m_field.WaitRequests(seen + 1, 200);
            seen = m_field.Requests().size();
            if (!answered) answered = entry.Serve(m_field);
            if (!entered && answered && (entered = fixture::SendSampleEntry(m_field))) {
                fixture::SendSampleItemPages(m_field);
                m_entered = true;
            }
            m_inventory.AnswerMoves(m_field);
        }
    }
    fixture::LoopbackFieldPeer& m_field;
    fixture::WorldEntryPlan m_road;
    fixture::SampleInventoryServer m_inventory;
    std::atomic<bool> m_stop{false}, m_entered{false};
    std::thread m_thread;
};

// The client version the field server expects of the KOREA edition the client is started as.
constexpr int32_t kClientVersion = 202508137;

Run RunClient(Mode mode, const Road& road) {
    const bool windowed = mode == Mode::Windowed;
    Run run;
    std::unique_ptr<XServer> x;
    if (windowed) {
        x = std::make_unique<XServer>();
        if (!x->Start(&run.error)) return run;
    }
    const std::string dirName =
        std::string(windowed ? "benchidlewin" : mode == Mode::HeadlessWorkers ? "benchidlework" : "benchidle") + (road.stage ? "stage" : "");
    fixture::FixtureDir dir(dirName);
    if (!fixture::WriteSampleData(dir.Path())) return run.error = "cannot write the sample data", run;
    const auto dumps = dir.Path() / "dumps";
    std::filesystem::create_directories(dumps);
    const auto script = dir.Write("input.txt", Script(road));
    const auto goFile = dir.Path() / "go.txt";
    std::ofstream(goFile).flush();

    // The channel server logs any account in and lists one world with two channels; the
    // character-select server has three characters in six open slots, so there is room to
    // create one.
    fixture::LoopbackCharSelPeer charSel;
    fixture::LoopbackCharSelPeer::Script cs;
    cs.characters = {{"Alder", 1, 12}, {"Brisk", 2, 7}, {"Cedar", 3, 21}};
    if (road.stage) {
        // The one who enters wears its job's dress and weapon, a hair and eyes: without worn
        // pieces the player has no layer to draw.
        fixture::PeerCharacter& c = cs.characters[0];
        for (int job = 0; job < kJobCount; ++job) {
            const JobRow& row = GetJobRow(job);
            if (row.code != c.job) continue;
            c.items[0] = row.dress[c.body == 2 ? 1 : 0];
            c.weapon = row.weapon[0];
            break;
        }
        c.items[1] = HairItem(c.body, 0);
        c.items[2] = EyeItem(c.body, 0);
    }
    cs.listCount = static_cast<int32_t>(cs.characters.size());
    for (int i = 0; i < 3; ++i) cs.characters.push_back({"", 0, 0});
    charSel.SetScript(cs);
    // The field server deciphers with the start-up key pair the client is given.
    g_FieldCipher.SetKeyB(g_StartupKeyB[0], g_StartupKeyB[1]);
    fixture::LoopbackFieldPeer field;
    fixture::FieldWelcome welcome;
    welcome.version = kClientVersion;
    welcome.playerIndex = 1;
    const uint8_t loopback[4] = {127, 0, 0, 1};
    std::memcpy(welcome.address, loopback, sizeof loopback);
    field.SetWelcome(welcome);
    fixture::LoopbackChannelPeer channel;
    fixture::LoopbackChannelPeer::Script ch;
    ch.loginNumber = 4321;
    fixture::PeerWorld world;
    world.code = 0;
    for (uint16_t c = 1; c <= 2; ++c) {
        fixture::PeerChannel entry;
        entry.code = c;
        entry.users = 40u * c;
        if (road.stage) entry.port = field.Port();
        world.channels.push_back(entry);
    }
    ch.worlds = {world};
    ch.charSelIp = fixture::LoopbackProtocolPeer::Ip();
    ch.charSelPort = charSel.PortText();
    // The chosen channel's game server.
    if (road.stage) ch.gamePort = field.Port();
    channel.SetScript(ch);
    std::unique_ptr<StageServer> stageServer;
    if (road.stage) {
        fixture::WorldEntryPlan plan;
        plan.myIndex = welcome.playerIndex;
        const fixture::PeerCharacter& first = cs.characters[0];
        plan.myWorn.weapon = first.weapon;
        plan.myWorn.dress = first.items[0];
        plan.myWorn.hair = first.items[1];
        plan.myWorn.eye = first.items[2];
        stageServer = std::make_unique<StageServer>(field, plan);
    }

    std::map<std::string, std::string> env = {
        {"WAYLAND_DISPLAY", ""},
        {"SDL_AUDIODRIVER", "dummy"},
        {"VD_HEADLESS_LOG_FROM_START", "1"},
        {"VD_LOG_FROM_START", "1"},  // a windowed client opens its log at once too
        {"ASAN_OPTIONS", "detect_leaks=0"},
        {"VD_HEADLESS_INPUT_SCRIPT", script.string()},
        {"VD_HEADLESS_DUMP_DIR", dumps.string()},
        {"VD_HEADLESS_LOG_FILE", goFile.string()},
    };
    std::vector<std::string> args = {"KOREA", "127.0.0.1", channel.PortText(), "BAT"};
    if (windowed) {
        env["DISPLAY"] = x->Display();
        env["SDL_VIDEODRIVER"] = "x11";
    } else {
        env["DISPLAY"] = "";
        args.push_back("--headless");
    }
    fixture::ClientProcess client;
    std::string why;
    // The client takes its cores from the thread that starts it, and its count of workers
    // from them.
    cpu_set_t own, wider;
    const bool widened = mode == Mode::HeadlessWorkers && sched_getaffinity(0, sizeof own, &own) == 0 &&
                         WithOneMoreCore(wider) && sched_setaffinity(0, sizeof wider, &wider) == 0;
    if (mode == Mode::HeadlessWorkers && !widened) return run.error = "no second core for the client's worker", run;
    const bool started = client.Start(dir.Path(), args, env, &why);
    if (widened) sched_setaffinity(0, sizeof own, &own);
    if (!started || !client.WaitForLog("[Data Init End]", 120s))
        return run.error = "the client did not start: " + why + client.Output(), run;

    const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
    const std::string stat = "/proc/" + std::to_string(client.Pid()) + "/stat";
    int n = 0;
    plat::image::Bitmap previous;
    auto say = [&goFile](const std::string& text) { std::ofstream(goFile, std::ios::app) << text << "\n"; };
    for (const Screen& sc : road) {
        const int screen = n++;
        say(GoToken(screen));
        bool opened = true;
        if (sc.opens == Opens::ServerList) opened = WaitForServerListRequest(channel, 180s);
        if (sc.opens == Opens::CharacterList) opened = WaitForListRequest(charSel, 180s);
        if (sc.opens == Opens::Stage) opened = stageServer->WaitEntered(180s);
        if (!opened) {
            run.error = std::string("the server's request that opens the ") + sc.name + " screen never came" + client.Output();
            break;
        }
        if (sc.opened) say(OpenToken(screen));
        // Pictures, one at a time, until the screen has come and stays.
        plat::image::Bitmap last;
        std::vector<uint8_t> picture;
        int k = 0;
        auto apart = kFirstApart;
        bool came = false;
        for (; k < kProbes && picture.empty(); ++k) {
            // A screen still fading in is asked again later too: on a busy core its fade
            // takes longer than pictures taken at once.
            if (k > 0) {
                std::this_thread::sleep_for(apart);
                apart = std::min<std::chrono::milliseconds>(apart * 8 / 5, kLastApart);
            }
            say(ProbeToken(screen, k));
            std::vector<uint8_t> shot = WaitForPicture(dumps / (ProbeName(screen, k) + ".png"), 180s, client);
            plat::image::Bitmap bmp = Decoded(shot);
            if (bmp.argb.empty()) break;
            const bool fresh = !Blank(bmp) && ChangedShare(bmp, previous) > kNewScreen;
            if (fresh && came && ChangedShare(bmp, last) < kQuiet) picture = shot;
            came = fresh;
            last = std::move(bmp);
        }
        if (picture.empty()) {
            if (const char* keep = std::getenv("VD_IDLE_KEEP_DUMPS"))
                for (int j = 0; j < k; ++j)
                    std::filesystem::copy_file(dumps / (ProbeName(screen, j) + ".png"),
                                               std::filesystem::path(keep) / (ProbeName(screen, j) + ".png"),
                                               std::filesystem::copy_options::overwrite_existing);
            const std::string log = client.Log();
            run.error = std::string("the client did not reach the ") + sc.name + " screen (" + std::to_string(k) +
                        " pictures asked); log: " + log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
            break;
        }
        // The pictures not needed are taken at once, so that the script stands at the next screen.
        std::string rest;
        for (int j = k; j < kProbes; ++j) rest += ProbeToken(screen, j) + "\n";
        std::ofstream(goFile, std::ios::app) << rest;
        if (WaitForPicture(dumps / (ProbeName(screen, kProbes - 1) + ".png"), 180s, client).empty()) {
            run.error = std::string("the client stopped on the ") + sc.name + " screen" + client.Output();
            break;
        }
        for (int j = 0; j < kProbes; ++j) std::filesystem::remove(dumps / (ProbeName(screen, j) + ".png"));
        if (const char* keep = std::getenv("VD_IDLE_KEEP_DUMPS"))
            fixture::WriteAll(std::filesystem::path(keep) / (std::string(sc.name) + ".png"), picture);
        previous = std::move(last);
        if (!sc.measured) continue;
        const auto others0 = OtherThreadTicks(client.Pid());
        const double t0 = CpuTicks(stat);
        const auto w0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(MeasureTime());
        const double t1 = CpuTicks(stat);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        double others = 0, raster = 0;
        int rasterThreads = 0;
        for (const auto& [tid, t] : OtherThreadTicks(client.Pid())) {
            const auto before = others0.find(tid);
            const double used = t.ticks - (before == others0.end() ? 0.0 : before->second.ticks);
            (t.raster ? raster : others) += used;
            rasterThreads += t.raster;
        }
        run.screens[sc.name] = {100.0 * (t1 - t0) / hz / wall, 100.0 * others / hz / wall, 100.0 * raster / hz / wall,
                                rasterThreads};
    }
    client.Signal(SIGTERM);
    int code = -1;
    client.WaitEnd(30s, &code);
    if (const char* keep = std::getenv("VD_IDLE_KEEP_DUMPS"))
        std::ofstream(std::filesystem::path(keep) / (dirName + ".log")) << client.Log();
    return run;
}

// Each run measures all its screens once; the benchmarks of its screens read the figures.
const Run& Measured(Mode mode, const Road& road) {
    static std::map<std::pair<Mode, const Road*>, Run> runs;
    const auto key = std::make_pair(mode, &road);
    auto it = runs.find(key);
    if (it == runs.end()) it = runs.emplace(key, RunClient(mode, road)).first;
    return it->second;
}

void BM_ClientIdle(benchmark::State& state, Mode mode, const Road& road, const char* screen) {
    const Run& run = Measured(mode, road);
    auto it = run.screens.find(screen);
    if (it == run.screens.end()) {
        g_missed = true;
        state.SkipWithError(run.error.empty() ? "not measured" : run.error.c_str());
        return;
    }
    for (auto _ : state) state.SetIterationTime(std::chrono::duration<double>(MeasureTime()).count());
    state.counters["cpu_percent"] = it->second.percent;
    state.counters["other_threads_percent"] = it->second.others;
    state.counters["raster_threads_percent"] = it->second.raster;
    state.counters["raster_threads"] = it->second.rasterThreads;
    state.counters["target_percent"] = kTargetPercent;
    const char* noTargets = std::getenv("VD_BENCH_NO_TARGETS");
    if (it->second.percent > kTargetPercent && !(noTargets && std::string(noTargets) == "1")) {
        g_missed = true;
        state.SkipWithError(("over the target: " + std::to_string(it->second.percent) + "% of a core").c_str());
    }
}

// A loop that never sleeps, measured the same way: 100% of a core.
void BM_SpinningBaseline(benchmark::State& state) {
    for (auto _ : state) {
        const auto w0 = std::chrono::steady_clock::now();
        std::clock_t c0 = std::clock();
        volatile uint64_t n = 0;
        while (std::chrono::steady_clock::now() - w0 < 500ms) n = n + 1;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        state.counters["cpu_percent"] = 100.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC / wall;
        state.SetIterationTime(wall);
    }
}
BENCHMARK(BM_SpinningBaseline)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::pair<Mode, const char*> modes[] = {{Mode::Headless, "BM_HeadlessClientIdle/"},
                                                  {Mode::Windowed, "BM_WindowedClientIdle/"},
                                                  {Mode::HeadlessWorkers, "BM_HeadlessWorkersClientIdle/"}};
    for (const auto& [mode, prefix] : modes)
        for (const Road& road : kRoads)
            for (const Screen& sc : road) {
                if (!sc.measured) continue;
                benchmark::RegisterBenchmark((std::string(prefix) + sc.name).c_str(),
                                             [mode = mode, &road, name = sc.name](benchmark::State& s) { BM_ClientIdle(s, mode, road, name); })
                    ->Iterations(1)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
            }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_missed ? 1 : 0;
}
