#pragma once
// TODO(features): the VLM panel's refresh after the VLM values change, until the panel lands;
// it only counts the calls.

void RefreshVlmPanel();
int RefreshVlmPanelCalls();
