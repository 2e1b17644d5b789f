// The developer overlay: for game-master grades 1 and 2, while F9 has switched it on, a column
// of the stage's counters, the camera and cell under the player, list fill levels, the
// machine's memory figures and the hit points of the special monsters.
#include <cstdio>
#include <string>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "media/device/SafeFormat.h"
#include "media/sound/CMSound.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "net/CUdpClient.h"
#include "objects/WorldObjects.h"
#include "platform/SystemMemory.h"
#include "platform/Window.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/MapCell.h"
#include "world/jMap.h"
#include "world/jProject.h"

uint8_t g_bDeveloperOverlay = 0;

// Both conditions count on each call: a flag that is still set shows nothing once the grade is
// neither 1 nor 2.
bool IsDeveloperOverlayOn() { return (g_nAccountGrade == 1 || g_nAccountGrade == 2) && g_bDeveloperOverlay; }

namespace {

constexpr uint32_t kOverlayWhite = 0xFFFFFFFF, kOverlayBlack = 0xFF000000;
constexpr uint32_t kOverlayMemory = 0xFF00FF64, kOverlayYellow = 0xFFFFFF00;

// A line of the overlay: its own text, then the figures printed with a narrow format.
template <typename... Args>
std::u16string OverlayLine(const char16_t* head, const char* format, Args... args) {
    // snprintf cuts the figures at 159 characters and ends them with a zero, so a long line is
    // shortened and doesn't overrun the buffer.
    char figures[160];
    std::snprintf(figures, sizeof figures, format, args...);
    std::u16string line(head);
    // The step through unsigned char keeps a byte of 128 or more from being sign-extended into a
    // character of 0xFF80 and up.
    for (const char* p = figures; *p; ++p) line.push_back(static_cast<char16_t>(static_cast<unsigned char>(*p)));
    return line;
}

void DrawOverlayLine(int y, const std::u16string& text) {
    g_pFontManager->DrawText(10, y, text.c_str(), kTextDraw | kTextOutline, 1.0f, kOverlayWhite, 255, kOverlayBlack);
}

// Works on whatever can be looped over and has elements with m_bActive, so the player, pet and
// seance pools share it.
template <typename Pool>
int CountActive(Pool& pool) {
    int n = 0;
    for (auto& o : pool)
        if (o.m_bActive) ++n;
    return n;
}

// The tile index of a layer's cell under a point; -1 without one.
int CellIndexAt(const jMap& map, int layer, double x, double y) {
    int column = 0, row = 0;
    jMap::PixelToCell(x, y, column, row);
    // GetCell can give null, which is passed on as -1. The caller uses the same -1 while no map is
    // loaded, so the two cases look alike on screen.
    const MapCell* c = map.GetCell(layer, column, row);
    return c ? c->sTileId : -1;
}

// The special monsters and the texts of their hit-point lines.
constexpr int kSpecialMonsters[][2] = {{999007, 1060061}, {999008, 1060069}, {999009, 1060068},
                                       {999010, 1060062}, {999011, 1060070}, {999012, 1060063}};

}  // namespace

// Lines have fixed heights on the screen. Those tied to a loaded map are left out without one and
// leave a gap, so the other lines keep their places.
void MyStage::DrawDeveloperOverlay() {
    if (!IsDeveloperOverlayOn() || !g_pFontManager || !g_pProject) return;
    jProject& prj = *g_pProject;
    jMap* map = prj.GetMap();
    const bool loaded = map != nullptr;
    SelectFontSlot(0);
    // Without a map the camera reads 0, and without a player the position does, so the lines below
    // can use these values with no further null checks.
    const float camX = loaded ? map->GetCameraX() : 0.0f, camY = loaded ? map->GetCameraY() : 0.0f;
    const double px = m_pMyPlayer ? m_pMyPlayer->GetX() : 0.0, py = m_pMyPlayer ? m_pMyPlayer->GetY() : 0.0;
    DrawOverlayLine(90, OverlayLine(u"픽셀값(Hex): ", "%X", m_dwSampledPixel));
    DrawOverlayLine(105, OverlayLine(u"프로젝트x:", "%d  프로젝트y:", static_cast<int>(camX)) +
                             OverlayLine(u"", "%d", static_cast<int>(camY)));
    DrawOverlayLine(120, OverlayLine(u"사운드 메모리data: ", "%lld",
                                     static_cast<long long>(g_pMSound ? g_pMSound->m_nLoadedBytes : 0)));
    DrawOverlayLine(140, OverlayLine(u"현재 pvp상태?: ", "%d", IsPvPAllowed(nullptr) ? 1 : 0));
    DrawOverlayLine(155, OverlayLine(u"PVP중?: ", "%d", m_bPlayerCombat ? 1 : 0));
    DrawOverlayLine(170, OverlayLine(u"", "PlayerCount -> %d (T:%d,S:%d)", CountActive(prj.m_Players), g_nTheme, g_nStage));
    DrawOverlayLine(185, OverlayLine(u"", "PetCount -> %d", CountActive(prj.m_Pets)));
    DrawOverlayLine(200, OverlayLine(u"", "ToyCount -> %d", CountActive(prj.m_Kind3Pets)));
    // Layers 1 and 2 are both looked up at the player's position, which is the point 0, 0 when
    // there is no player.
    const int cell1 = loaded ? CellIndexAt(*map, 1, px, py) : -1, cell2 = loaded ? CellIndexAt(*map, 2, px, py) : -1;
    DrawOverlayLine(215, OverlayLine(u"", "CellIndex1 : %d", cell1));
    DrawOverlayLine(230, OverlayLine(u"", "CellIndex2 : %d", cell2));
    DrawOverlayLine(245, plat::win::ProcessorCount() >= 2 ? u"DualCPU? : YES" : u"DualCPU? : NO");
    DrawOverlayLine(260, OverlayLine(u"", "Frame : %d", m_pMyPlayer ? m_pMyPlayer->GetFrame() : 0));
    DrawOverlayLine(275, OverlayLine(u"", "UdpPort : %d", static_cast<int>(g_nUdpPort)));
    DrawOverlayLine(290, OverlayLine(u"", "MouseX : %d / MouseY : %d", g_nMouseX, g_nMouseY));
    if (loaded) {
        // The number after the slash is plain text in the format, not read from the lists, so it
        // doesn't follow a change of their size.
        DrawOverlayLine(305, OverlayLine(u"", "MotionDataListCount -> %d / 150", prj.ObjectMotionDataListCount));
        DrawOverlayLine(320, OverlayLine(u"", "SpriteDataListCount -> %d / 150", prj.ObjectSpriteDataListCount));
    }
    DrawOverlayLine(335, OverlayLine(u"", "SeanceCount -> %d", CountActive(prj.m_Seances)));
    if (loaded) {
        // Each row pairs its format with its count. The six rows start at 350 and step by 15, so
        // the last stands at 425 and the fixed line at 440 follows directly; a seventh row would
        // land on that one.
        const struct {
            const char* format;
            int count;
        } kLists[] = {{"PetSprListCount -> %d / 100", prj.ObjectSprUnitedCnt[0]},
                      {"PetMotListCount -> %d / 100", prj.ObjectMotUnitedCnt[0]},
                      {"ToySprListCount -> %d / 150", prj.ObjectSprUnitedCnt[1]},
                      {"ToyMotListCount -> %d / 150", prj.ObjectMotUnitedCnt[1]},
                      {"SeanSprListCount -> %d / 30", prj.ObjectSprUnitedCnt[2]},
                      {"SeanSprListCount -> %d / 30", prj.ObjectMotUnitedCnt[2]}};
        int y = 350;
        for (const auto& l : kLists) DrawOverlayLine(y, OverlayLine(u"", l.format, l.count)), y += 15;
        DrawOverlayLine(440, OverlayLine(u"", "X : %f  / Y : %f ", px, py));
        DrawOverlayLine(455, OverlayLine(u"", "mapX : %f  / mapY : %f ", static_cast<double>(camX),
                                         static_cast<double>(camY)));
    }

    const int cx = GetScreenWidth() / 2;
    // DrawOverlayLine doesn't choose a font itself. Slot 1 is for the two centred texts, and slot
    // 0 must be selected again before the monster lines.
    SelectFontSlot(1);
    g_pFontManager->DrawText(cx + 130, 20, u"[F9 PUSH]", kTextDraw | kTextCentre, 0.66f, kOverlayYellow, 255,
                             kOverlayBlack);
    if (loaded) {
        plat::sys::MemoryFigures m;
        plat::sys::ReadMemoryFigures(m);
        // A shift by 20 divides by 1048576, so a total of 8589934592 prints as 8192. The casts
        // match the %lld and %ld places, which snprintf can't check by itself.
        const std::u16string memory =
            OverlayLine(u"", "Max SM : [%lld MB] / Free SM : [%lld MB] / Current SM : [%ld %%]",
                        static_cast<long long>(m.totalPhys >> 20), static_cast<long long>(m.availPhys >> 20),
                        static_cast<long>(m.load));
        g_pFontManager->DrawText(cx, 40, memory.c_str(), kTextDraw | kTextCentre, 0.66f, kOverlayMemory, 255,
                                 kOverlayBlack);
    }
    SelectFontSlot(0);

    // Monster lines begin just below the last fixed line at 455. y moves on by 20 only when a line
    // is drawn, so skipped monsters leave no gap.
    int y = 465;
    for (jObject_Monster& mon : prj.m_Monsters) {
        // Pool entries that are inactive or have no hit points left are passed over, so a line
        // disappears when its monster dies.
        if (!mon.m_bActive || mon.m_nHP <= 0) continue;
        for (const auto& row : kSpecialMonsters) {
            // A kind that isn't in the table matches no row and prints nothing. Two living
            // monsters of the same kind get a line each.
            if (row[0] != mon.m_nKind) continue;
            // The string table's text serves as the format, so it needs places for two numbers:
            // the current hit points first, then the maximum.
            const std::u16string line = FormatFilled(GetStringText(row[1]), {int64_t{mon.m_nHP}, int64_t{mon.m_nMaxHP}});
            DrawOverlayLine(y, line);
            y += 20;
        }
    }
}
