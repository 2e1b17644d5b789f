// The widgets of the raid maps, the boss gauge and the chain counter in the stage's step: each
// step notes its call in the step trace, then steps its widget.
#include "protocol/CBossGauge.h"
#include "protocol/CRaidDisplay.h"
#include "stage/MyStage.h"

void MyStage::UpdateBloodTreeRaid() {
    NoteStep("UpdateBloodTreeRaid");
    g_RaidDisplayA.Update();
}

void MyStage::UpdateBloodTreeGauge() {
    NoteStep("UpdateBloodTreeGauge");
    g_RaidGauge.Update();
}

void MyStage::UpdateBossRaid() {
    NoteStep("UpdateBossRaid");
    g_RaidDisplayB.Update();
}

void MyStage::UpdateBossGauge() {
    NoteStep("UpdateBossGauge");
    g_BossGauge.Update();
}

void MyStage::UpdateChainEffectCounter() {
    NoteStep("UpdateChainEffectCounter");
    m_ChainCounter.UpdateWindow();
}

void MyStage::UpdateChainEffectDisplay() {
    NoteStep("UpdateChainEffectDisplay");
    m_ChainCounter.Animate();
}

void MyStage::StartBossGauge(int maxValue, int barCount) {
    g_BossGauge.Free();
    g_BossGauge.Reset();
    g_BossGauge.Load(u"BossGauge.spr");
    g_BossGauge.SetMax(maxValue, barCount);
    g_BossGauge.StartFill(true);
    m_bBossGaugeShown = 1;
}
