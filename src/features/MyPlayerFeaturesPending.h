#pragma once
// TODO(features): the event and war windows and the quiz map test that the local player
// reads; the feature windows replace these.
#include <cstdint>

bool IsQuizMapPending();   // theme 100, stage 40 (COXQuiz::IsQuizMap)
