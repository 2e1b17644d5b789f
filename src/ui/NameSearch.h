#pragma once
// The name search of edit box 70937, started by its button 70936 and by Enter in the box: up to
// 20 characters; a text the word filter refuses gives box 1130242, a text of two or more
// characters the stage's name search over the world-map NPC lists.
void SearchByName();
