#pragma once
// TODO(features): the WhisperOfMonster event's phase value (above 0 while its monsters' auras
// show); the event replaces it.
extern int g_nWhisperOfMonsterPhase;
