#pragma once
// Hands the engine what it reads of the world's objects; the shell calls it at start-up.
void RegisterObjectsRules();
