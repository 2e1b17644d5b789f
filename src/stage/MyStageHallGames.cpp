// The stage's steps of the hall games: the boss HP bar's drain and show time, the yut board.
#include "features/boss/CBossHpBar.h"
#include "features/yut/CYutNori.h"
#include "stage/MyStage.h"

void MyStage::UpdateMiniGameGauge() {
    NoteStep("UpdateMiniGameGauge");
    if (!m_bBossHpBar || g_BossHpBar.m_nShowTime <= 0) return;
    g_BossHpBar.Update();
    --g_BossHpBar.m_nShowTime;
}

void MyStage::UpdateYutNori() {
    NoteStep("UpdateYutNori");
    g_YutNori.Update();
}
