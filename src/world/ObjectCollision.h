#pragma once
// Contact and pick tests between world objects, decided from the boxes of the frames they show.
// All return 0 for no contact; callers pass g_pProject.
#include <cstdint>
#include <functional>

#include "platform/WinRect.h"

class jProject;
class jObject;
struct jBox;

int TestBodyOverlap(jProject* project, jObject* a, jObject* b);
int TestBodyOverlapAll(jProject* project, jObject* a, jObject* b);
int TestBodyToAttack(jProject* project, jObject* a, jObject* b);
// kind 1 tests A's body boxes, kind 2 its attack boxes, against B's attack boxes.
int TestBoxesToAttack(jProject* project, jObject* a, jObject* b, int kind);
// Against B's body boxes widened by the margins; stores the contact point in A (a monster).
// With report, returns 2-5 by the edge of B that A covers and writes the depth.
int TestObjectHit(jProject* project, jObject* a, jObject* b, int kind, uint8_t report, int* depth,
                  float marginLeft, float marginRight);
int TestObjectContact(jProject* project, jObject* a, jObject* b, uint8_t attack, int* depth, float marginLeft,
                      float marginRight);
int IsPointOnBody(jProject* project, jObject* object, float x, float y);
int IsPointInObject(RECT view, jObject* object, float x, float y);
// Every pair of A's body boxes (turned for the turning effect kinds) and B's attack boxes, both
// placed on the screen and skipping boxes without area, until onPair returns non-zero; unlike
// the tests above, the image rectangles need not meet.
int ForEachBodyAttackPair(jProject* project, jObject* a, jObject* b,
                          const std::function<int(const jBox&, const jBox&)>& onPair);
// Turns the box's centre about the anchor by angle degrees; the box keeps its size.
void RotateBox(jBox* out, const jBox* in, float angle);
