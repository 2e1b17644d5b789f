/*
 * Defines the global quiz event pointer, which starts as null.
 */
#include "features/QuizEventPending.h"

QuizEvent* g_pQuizEvent = nullptr;
