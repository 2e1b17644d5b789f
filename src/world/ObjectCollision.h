#pragma once
// Contact and pick tests between world objects, decided from the boxes of the frames they show.
// All return 0 for no contact; callers pass g_pProject.
#include <cstdint>

#include "platform/WinRect.h"

struct jProject;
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
// Turns the box's centre about the anchor by angle degrees; the box keeps its size.
void RotateBox(jBox* out, const jBox* in, float angle);
