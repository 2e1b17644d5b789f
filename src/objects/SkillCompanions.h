#pragma once
// The attribute effect a skill's target effect carries, shared by the local player's spawner
// and the other players' twin: the effect of an attribute kind, the plain swings that carry
// none, and the companion a skill hangs on its effect.

namespace skillcompanion {

// Attribute kinds 1-5 give effects 2540-2544; any other value the neutral 2031.
inline int AttributeEffect(int kind) { return kind >= 1 && kind <= 5 ? 2539 + kind : 2031; }

inline bool PlainSwing(int effect) { return effect == 1111 || effect == 1112 || (effect >= 1121 && effect <= 1134); }

// The companion of a skill's effect of kind `effect`: 0 none, -1 none but the effect takes its
// attribute index from the kind (the basic attacks), else the effect kind to attach.
inline int CompanionOf(int skill, int effect, int attribute) {
    switch (skill) {
    case 0: case 10209: case 11106: case 13207: case 14107: return PlainSwing(effect) ? 0 : attribute;
    case 6: case 8: case 9: case 10: return -1;
    case 10203: case 11104: return 2032;
    case 10204: return 2034;
    case 10503: return 2522;
    case 10505: return 2523;
    case 10511: return 1336;
    case 13502: return 1579;
    case 13506: return 1599;
    case 13509: return 1818;
    case 32504: return 2537;
    default: return 0;
    }
}

// The attribute index of a basic attack's effect kind: 1470-1475 give 0-5, others 255.
inline unsigned char BasicStepOf(int kind) {
    return kind >= 1470 && kind <= 1475 ? static_cast<unsigned char>(kind - 1470) : 255;
}

}  // namespace skillcompanion
