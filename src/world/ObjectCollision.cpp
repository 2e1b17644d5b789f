/*
 * Decides whether two objects, or an object and a point, touch, using the boxes of the frames
 * currently shown. Each two-object test goes through SearchPairs, which gets both frames from
 * Show, places their boxes with PlacedBox and hands the pairs to a callback. The tests differ in
 * the box lists they choose, whether boxes without area count, whether boxes turn, and what the
 * callback returns. The point tests use Show and PlacedBox directly. Boxes are compared in screen
 * pixels, so storing a world position means adding the camera.
 */
#include "world/ObjectCollision.h"

#include <algorithm>
#include <cmath>

#include "media/device/jSpriteFrame.h"
#include "objects/WorldObjects.h"
#include "objects/jObject.h"
#include "world/jProject.h"
#include "world/jMap.h"

namespace {

enum class BoxList { None, Body, Attack };

// How one object takes part in a search. With needArea, boxes of zero or negative width or height
// are dropped.
struct Side {
    BoxList list;
    bool needArea;
    bool turn = false;  // body boxes of some effect kinds turn with the effect's angle
};

// An object's frame and screen rectangle, usable only after Show has returned true. The anchor is
// the point its box offsets are added to.
struct Shown {
    jObject* obj;
    jSpriteFrame* frame;
    RECT rect;
    int anchorX, anchorY;
};

// Effect kinds whose body boxes turn with their angle.
constexpr struct { int first, last; } kTurnedKinds[] = {{1222, 1229}, {1296, 1296}, {1319, 1321}, {1343, 1343}};

bool IsTurnedKind(int kind) {
    return std::any_of(std::begin(kTurnedKinds), std::end(kTurnedKinds),
                       [kind](const auto& k) { return kind >= k.first && kind <= k.last; });
}

bool HasArea(const jBox& b) { return b.right - b.left > 0 && b.bottom - b.top > 0; }

// Edges are inclusive: a box ending at 10 meets one starting at 10.
bool Overlap(const jBox& a, const jBox& b) {
    return a.right >= b.left && a.bottom >= b.top && a.left <= b.right && a.top <= b.bottom;
}

// Only -1 mirrors: any other direction anchors at the left edge.
bool Show(jObject* o, const RECT& view, Shown& out) {
    out.obj = o;
    if (!o->GetScreenRect(view, &out.rect, &out.frame)) return false;
    out.anchorX = o->GetDirection() == -1 ? out.rect.right : out.rect.left;
    out.anchorY = out.rect.top;
    return true;
}

int BoxCount(const Shown& s, BoxList list) {
    if (list == BoxList::None) return 0;
    const auto& v = list == BoxList::Body ? s.frame->m_BodyBoxes : s.frame->m_AttackBoxes;
    // The cap keeps the count within the fixed array SearchPairs fills.
    return std::min(static_cast<int>(v.size()), jSpriteFrame::kMaxBoxes);
}

jBox PlacedBox(const Shown& s, const Side& side, int i) {
    const float scale = s.obj->GetScale();
    const int8_t dir = s.obj->GetDirection();
    jBox b = side.list == BoxList::Body ? s.frame->GetBox(i, scale, dir) : s.frame->GetAttackBox(i, scale, dir);
    // Turning comes before the anchor is added, so the box swings about the anchor and not about
    // the screen's origin.
    if (side.turn) {
        const jBox in = b;
        RotateBox(&b, &in, s.obj->GetAngle());
    }
    return {s.anchorX + b.left, s.anchorX + b.right, s.anchorY + b.top, s.anchorY + b.bottom};
}

jMap* MapOf(jProject* project) { return project ? project->m_pMap : nullptr; }

// Steps every two-object test shares: both frames shown, image rectangles meeting, then every
// pair of boxes in list order until onPair decides (non-zero).
template <typename OnPair>
int SearchPairs(jProject* project, jObject* a, jObject* b, Side sa, Side sb, OnPair onPair, bool imageTest = true) {
    jMap* map = MapOf(project);
    if (!a || !b || !map) return 0;
    const RECT view = map->GetViewRect();
    Shown A, B;
    if (!Show(a, view, A) || !Show(b, view, B)) return 0;
    if (imageTest && (A.rect.right < B.rect.left || A.rect.bottom < B.rect.top || A.rect.left > B.rect.right ||
                      A.rect.top > B.rect.bottom))
        return 0;
    const int na = BoxCount(A, sa.list);
    // B's boxes are placed once, on the stack, before the pairs are tried.
    jBox pbs[jSpriteFrame::kMaxBoxes];
    int nb = 0;
    for (int j = 0, n = BoxCount(B, sb.list); j < n; ++j) {
        const jBox pb = PlacedBox(B, sb, j);
        // Kept boxes are packed to the front, so nb may be smaller than B's box count.
        if (!sb.needArea || HasArea(pb)) pbs[nb++] = pb;
    }
    for (int i = 0; i < na && nb > 0; ++i) {
        const jBox pa = PlacedBox(A, sa, i);
        if (sa.needArea && !HasArea(pa)) continue;
        for (int j = 0; j < nb; ++j)
            if (const int r = onPair(pa, pbs[j])) return r;
    }
    return 0;
}

int PlainOverlap(const jBox& a, const jBox& b) { return Overlap(a, b) ? 1 : 0; }

// Any other kind yields no boxes, so a search with it finds nothing.
BoxList ListOfKind(int kind) { return kind == 1 ? BoxList::Body : kind == 2 ? BoxList::Attack : BoxList::None; }

// The casts cut toward zero: with margins of 2.5, a box from 10 to 20 becomes 7 to 22.
jBox Widened(const jBox& b, float marginLeft, float marginRight) {
    return {static_cast<int>(float(b.left) - marginLeft), static_cast<int>(float(b.right) + marginRight), b.top,
            b.bottom};
}

// Which edge of B's widened box A covers: 3 left, 2 right, 5 top, 4 bottom; 0 when A lies inside.
int Report(const jBox& a, const jBox& w, int* depth) {
    // Edges are tried in the order left, right, top, bottom, so a box covering both the left and
    // top edges reports 3. With A from 5 to 12 and B from 10 to 30, the depth is 12 - 10 + 1 = 3.
    // A result of 0 leaves depth unwritten.
    int d = 0, r = 0;
    if (a.left <= w.left) {
        d = a.right - w.left + 1, r = 3;
    } else if (a.right >= w.right) {
        d = w.right - a.left + 1, r = 2;
    } else if (a.top <= w.top) {
        d = a.bottom - w.top + 1, r = 5;
    } else if (a.bottom >= w.bottom) {
        d = w.bottom - a.top + 1, r = 4;
    }
    if (r && depth) *depth = d;
    return r;
}

}  // namespace

void RotateBox(jBox* out, const jBox* in, float angle) {
    // Converts degrees to radians; the sign makes positive angles turn clockwise on a screen whose
    // y grows downward. At 90 degrees a centre of (10, 0) moves to about (0, 10).
    const float r = -angle * 0.017453292f;
    const int cx = (in->left + in->right) / 2, cy = (in->top + in->bottom) / 2;
    const int hw = (in->right - in->left) / 2, hh = (in->bottom - in->top) / 2;
    const float c = std::cos(r), s = std::sin(r);
    const float ncx = float(cx) * c + float(cy) * s;
    const float ncy = -float(cx) * s + float(cy) * c;
    out->left = static_cast<int>(ncx - float(hw));
    out->right = static_cast<int>(ncx + float(hw));
    out->top = static_cast<int>(ncy - float(hh));
    out->bottom = static_cast<int>(ncy + float(hh));
}

int TestBodyOverlap(jProject* project, jObject* a, jObject* b) {
    return SearchPairs(project, a, b, {BoxList::Body, true}, {BoxList::Body, true}, PlainOverlap);
}

// Unlike TestBodyOverlap, boxes without area count here too.
int TestBodyOverlapAll(jProject* project, jObject* a, jObject* b) {
    return SearchPairs(project, a, b, {BoxList::Body, false}, {BoxList::Body, false}, PlainOverlap);
}

int TestBodyToAttack(jProject* project, jObject* a, jObject* b) {
    // The null check is needed here because SearchPairs rejects a null object only after the kind
    // has been read.
    const bool turn = a && IsTurnedKind(a->m_nKind);
    return SearchPairs(project, a, b, {BoxList::Body, false, turn}, {BoxList::Attack, false}, PlainOverlap);
}

int ForEachBodyAttackPair(jProject* project, jObject* a, jObject* b,
                          const std::function<int(const jBox&, const jBox&)>& onPair) {
    const bool turn = a && IsTurnedKind(a->m_nKind);
    return SearchPairs(project, a, b, {BoxList::Body, true, turn}, {BoxList::Attack, true}, onPair, false);
}

int TestBoxesToAttack(jProject* project, jObject* a, jObject* b, int kind) {
    return SearchPairs(project, a, b, {ListOfKind(kind), true}, {BoxList::Attack, true}, PlainOverlap);
}

// The margins widen only B's boxes. The image rectangles are compared without them first, so
// objects whose images lie apart never meet, however large the margins.
int TestObjectHit(jProject* project, jObject* a, jObject* b, int kind, uint8_t report, int* depth,
                  float marginLeft, float marginRight) {
    // Looked up only once a pair meets: most tests end at the image rectangles.
    jObject_Monster* monster = nullptr;
    bool monsterKnown = false;
    return SearchPairs(project, a, b, {ListOfKind(kind), true}, {BoxList::Body, true}, [&](const jBox& pa, const jBox& pb) {
        const jBox w = Widened(pb, marginLeft, marginRight);
        if (!Overlap(pa, w)) return 0;
        // The contact point is kept for every meeting pair, even one that then reports nothing.
        const int x = w.left < pa.left ? pa.left : w.right > pa.right ? pa.right : w.left + ((w.right - w.left) >> 1);
        // Both axes follow one rule: take A's near edge if B starts before it, else A's far edge
        // if B ends after it, else B's middle. For B from 10 to 30, A from 5 to 18 gives 18, and A
        // from 0 to 50 gives 20.
        const int y = w.top < pa.top ? pa.top : w.bottom > pa.bottom ? pa.bottom : w.top + ((w.bottom - w.top) >> 1);
        if (!monsterKnown) {
            monster = dynamic_cast<jObject_Monster*>(a);
            monsterKnown = true;
        }
        if (monster) {
            // Adding the camera turns the screen point into a map position, which is then cut to
            // 16 bits. The map is known to exist, since SearchPairs returns early without one.
            monster->m_wValue6 = static_cast<uint16_t>(x + static_cast<int>(project->m_pMap->GetCameraX()));
            monster->m_wValue7 = static_cast<uint16_t>(y + static_cast<int>(project->m_pMap->GetCameraY()));
        }
        // A report of 0, with A inside B, lets the search continue, and a later meeting pair then
        // overwrites the stored point.
        return report ? Report(pa, w, depth) : 1;
    });
}

// The attack flag picks A's box list and also the kind of answer: an attack returns the edge code
// and depth, a body contact returns 1 and leaves depth alone.
int TestObjectContact(jProject* project, jObject* a, jObject* b, uint8_t attack, int* depth, float marginLeft,
                      float marginRight) {
    const Side sa{attack ? BoxList::Attack : BoxList::Body, true};
    return SearchPairs(project, a, b, sa, {BoxList::Body, true}, [&](const jBox& pa, const jBox& pb) {
        const jBox w = Widened(pb, marginLeft, marginRight);
        if (!Overlap(pa, w)) return 0;
        return attack ? Report(pa, w, depth) : 1;
    });
}

int IsPointInObject(RECT view, jObject* object, float x, float y) {
    if (!object) return 0;
    Shown s;
    if (!Show(object, view, s)) return 0;
    // The image rectangle is a quick first filter; a point outside it is refused even if a box
    // reaches further.
    if (!(float(s.rect.left) <= x && x <= float(s.rect.right) && float(s.rect.top) <= y && y <= float(s.rect.bottom)))
        return 0;
    // Turning stays off, so even effects of the turning kinds are picked by their unturned boxes.
    const Side body{BoxList::Body, true};
    for (int i = 0, n = BoxCount(s, BoxList::Body); i < n; ++i) {
        const jBox b = PlacedBox(s, body, i);
        if (!HasArea(b)) continue;
        if (float(b.left) <= x && x <= float(b.right) && float(b.top) <= y && y <= float(b.bottom)) return 1;
    }
    return 0;
}

// Supplies the view of the project's map; without a project or map nothing is hit.
int IsPointOnBody(jProject* project, jObject* object, float x, float y) {
    jMap* map = MapOf(project);
    if (!map) return 0;
    return IsPointInObject(map->GetViewRect(), object, x, y);
}
