#pragma once
// The widgets of other subsystems that the stage's frame draws at fixed points, until each is
// built: each call is only counted (in the order of the frame), so the frame's order and gates
// hold before the widgets exist.
#include <cstdint>

enum class StageWidget : uint8_t {
    // TODO(features): the mini-games, the raids, the events and the panels.
    Dialog29223,
    WhisperOfMonsterHud,
    WhisperOfMonsterWorld,
    EventGirlPanel,
    QuestPanelOverlay,
    LateHudWidgets,  // dialog 33000, five-in-a-row, Vaded Ezo, lottery, FateWar panels
    MerchantPanel,
    GuideBookAndPanels,  // capture status, divination, panel lists, cash-shop overlay, album, key print
    MiniGameBoard,
    QuestRuntimePanel,
    CoupleAndQuizPanels,
    LateOverlayPanels,  // second-base animation, item enchant, attendance, duel list
    // TODO(game): the local player state's panels.
    MyInfoPanel,
    MyInfoInterface,
    // TODO(stage): the stage's own panels of its second part.
    PercentText,
    FirstWorldLayer,
    SecondWorldLayer,
    StagePanel,
    StageOverlayPanels,  // movie list, late panel, firecrackers, coupons
    // The HUD panel pass's panel operations (each group's operations counted once).
    HudIconRowLayout,  // the icon-row layout and its side panel
    HudNoticeGroup1,
    HudNoticeGroup2,
    HudIcon12GroupFirst,
    HudIcon12GroupLast,
    HudIcon9GroupFirst,
    HudIcon9GroupLast,
    HudIconGroup3,
    HudIcon6GroupFirst,
    HudIcon6GroupRest,
    HudWarStatePanel,  // the war-state panel and box
    HudEventWindowPanels,
    HudEventCountdownPanel,
    // TODO(ui): the name tags and the held icons at the mouse.
    NameTags,
    DragIcon,
    Count
};

void DrawStageWidgetPending(StageWidget widget);
// How often each widget was asked for since the last reset.
int StageWidgetCallsPending(StageWidget widget);
void ResetStageWidgetsPending();
