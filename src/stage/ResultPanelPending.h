#pragma once
// TODO(features): the stage's result panel of the event windows, whose sprites the dungeon-text
// loader releases and sets up afresh; each call counted.
void ReleaseResultPanelPending();
void SetUpResultPanelPending();
extern int g_nResultPanelReleasesPending, g_nResultPanelSetUpsPending;
