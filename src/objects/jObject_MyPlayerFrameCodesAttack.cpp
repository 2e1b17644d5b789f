// Frame code 1201: the moment an attack leaves the character. A puff outside the Musa form,
// then the projectiles or hits of the current skill, one row per group of skill ids.
#include "objects/MyPlayerFrameCaster.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/MyPlayerSkillSteps.h"
#include "platform/Crt.h"
#include <utility>
#include "world/jProject.h"

using namespace framefx;

namespace {

// Launches what an attack releases, choosing by skill id. RunAttackFrame looks the id up in
// kAttackRows and runs the first matching handler, or MainAndSecond when no row names it. A
// handler asks the caster for an effect, gives up or moves on if it gets null, then sets position,
// target, stamp, speed and range. Order matters among the setters, because several write the same
// fields: a later Unaimed undoes the kind set by CopyTarget, and a hit count set after Stamp
// replaces the stamped one.
struct Point {
    double x, y;
};

// With X 100, Y 200 and f -1 this gives (50, 143) in the Musa form and (65, 165) otherwise.
Point HandFrameCodesAttack(const SkillCaster& c) { return c.musa ? Point{c.X + c.f * 50, c.Y - 57} : Point{c.X + c.f * 35, c.Y - 35}; }
// A range step of 1 gives the caster's own X; a step of 4 gives a point 150 ahead.
Point ForwardFrameCodesAttack(const SkillCaster& c) { return {c.X + c.f * (c.rangeStep - 1) * 50.0, c.Y}; }
// The point ahead at the feet: 35 pixels, 50 in the Musa form.
Point AheadFrameCodesAttack(const SkillCaster& c) { return {c.X + c.f * (c.musa ? 50 : 35), c.Y}; }

float Row5(const SkillCaster& c) { return Row(c.skillId, 5, c.level); }
float Row4(const SkillCaster& c) { return Row(c.skillId, 4, c.level); }
float Row3(const SkillCaster& c) { return Row(c.skillId, 3, c.level); }

// The skill's target effect at a point (whole pixels), turned to the caster's facing.
jObject_Effect* TargetAt(SkillCaster& c, Point at) {
    // The casts drop the fraction. Since TargetEffect may refresh the caster's skill id, row
    // values read afterwards belong to the refreshed id.
    jObject_Effect* e = c.TargetEffect(c.targetKind, c.T0(), static_cast<int>(at.x), static_cast<int>(at.y));
    if (e) e->SetDirection(c.f);
    return e;
}

// Passes zeros for all coordinates, so the callers position the effect themselves afterwards.
jObject_Effect* TowardFrameCodesAttack(SkillCaster& c) { return c.TargetEffectToward(c.targetKind, 0, 0, 0, 0); }

// The effect must not be null. It gets no stamp or mark here, so a handler that wants them adds
// them itself.
void Finish(const SkillCaster& c, jObject_Effect* e, float speed) {
    FadeOff(e);
    e->m_fSpeed = speed;
    Range(e, c.StandardRange());
}

// A target effect that finishes with row r for the named kinds and with 17.0 otherwise.
void FinishByKind(const SkillCaster& c, jObject_Effect* e, int kindA, int kindB, float rowValue) {
    Finish(c, e, e->m_nKind == kindA || e->m_nKind == kindB ? rowValue : 17.0f);
}

void FaceRightWhenAimed(const SkillCaster& c, jObject_Effect* e) {
    if (c.targetKind >= 1) e->SetDirection(1);
}

// Clears the kind alone; a target id copied earlier stays in the effect.
void Unaimed(jObject_Effect* e) { e->m_byTargetKind = 0; }

// Played once, fade flag 0, no attach kind, the stamp and a speed.
void Released(const SkillCaster& c, jObject_Effect* e, float speed) {
    e->SetLoop(false);
    e->m_bFade = 0;
    Unaimed(e);
    Stamp(c, e);
    e->m_fSpeed = speed;
}

// --- the rows --------------------------------------------------------------------------------------

void Triple10312(SkillCaster& c) {
    for (int i = 0; i < 3; ++i) {
        jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
        if (!e) continue;
        Place(e, c.X + c.f * 30, c.Y + 15);
        CopyTarget(c, e);
        Stamp(c, e);
        // Has to follow Stamp, which writes the full target count into the same field.
        if (c.rules.tripleCountsOne) e->m_byHitCount = 1;
        Unaimed(e);
        e->m_fSpeed = 8.0f;
        // The three ranges are 20, 40 and 60 percent of the standard range: 300 gives 60, 120 and
        // 180.
        Range(e, static_cast<int>(c.StandardRange() * ((i + 1) / 3.0) * 6.0 / 10.0));
        FaceRightWhenAimed(c, e);
        Aim(c, e);
    }
}

// Differs from TargetFar in the last step: the effect is created at the hand point, then moved to
// 100 above the caster.
void Target3045(SkillCaster& c) {
    if (jObject_Effect* e = TargetAt(c, HandFrameCodesAttack(c))) {
        e->m_fSpeed = Row5(c);
        Range(e, c.rangeStep * 50);
        Place(e, c.X, c.Y - 100);
    }
}

void TargetFar(SkillCaster& c) {
    if (jObject_Effect* e = TargetAt(c, HandFrameCodesAttack(c))) {
        e->m_fSpeed = Row5(c);
        // Uses the raw range step, not StandardRange: step 4 gives 200.
        Range(e, c.rangeStep * 50);
    }
}

void Target2021(SkillCaster& c) {
    jObject_Effect* e = TargetAt(c, HandFrameCodesAttack(c));
    if (!e) return;
    // The first pair of kinds takes its speed from row 4 and gets no mark, the second takes row 5
    // and is marked. Any other kind keeps what the spawner gave it.
    if (e->m_nKind == 1631 || e->m_nKind == 1635) {
        e->m_fSpeed = Row4(c);
        Range(e, c.StandardRange());
    } else if (e->m_nKind == 1641 || e->m_nKind == 1645) {
        e->m_fSpeed = Row5(c);
        Range(e, c.StandardRange());
        Mark(c, e);
    }
}

void Delayed2022(SkillCaster& c) {
    static constexpr int kDelays[3] = {0, 5, 10};
    for (int delay : kDelays) {
        jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
        if (!e) continue;
        // The copies share one place and speed, so the delays of 0, 5 and 10 ticks are what
        // spreads them out.
        StartDelay(e, delay);
        Range(e, 200);
        // The Musa form starts 55 ahead; otherwise the start is 30 behind the caster, hence the
        // minus sign.
        if (c.musa)
            Place(e, c.X + c.f * 55, c.Y);
        else
            Place(e, c.X - c.f * 30, c.Y + 20);
        Released(c, e, 5.0f);
        Mark(c, e);
    }
}

void Drop2024(SkillCaster& c) {
    jObject_Effect* e = TowardFrameCodesAttack(c);
    if (!e) return;
    e->SetDirection(c.f);
    e->SetScale(1.5f);
    CopyTarget(c, e);
    // Sets the count without a Stamp, so this handler doesn't assign the skill and level itself.
    e->m_byHitCount = static_cast<int8_t>(c.targetCount);
    if (Follow(c, e)) {
        // After a successful Follow the effect's own position is the base, and the start is moved
        // 160 back against the facing and 390 up.
        Place(e, e->GetX() - c.f * 160, e->GetY() - 390);
    } else {
        // Without a target the forward point stands in for one. With X 1000, f 1 and range step 5
        // that point is 1200, and the effect starts at 1040.
        const Point fwd = ForwardFrameCodesAttack(c);
        e->m_fFollowX = static_cast<float>(fwd.x);
        e->m_fFollowY = static_cast<float>(fwd.y);
        Place(e, e->m_fFollowX - c.f * 160, c.Y - 390);
    }
    // Reads the follow fields in both cases, which is why the fallback above has to fill them.
    e->SetTarget(e->m_fFollowX, e->m_fFollowY, 0.0f);
    e->m_fSpeed = Row5(c);
    Range(e, c.StandardRange());
    Mark(c, e);
}

void Rain2026(SkillCaster& c) {
    static constexpr int kMusaDy[3] = {-30, -70, -110}, kDy[3] = {-10, -50, -90};
    for (int i = 0; i < 3; ++i) {
        jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
        if (!e) continue;
        if (c.musa)
            Place(e, c.X + c.f * 130, c.Y + kMusaDy[i]);
        else
            Place(e, c.X + c.f * 45, c.Y + kDy[i]);
        // A delay of 4 to 18 ticks, drawn separately for each of the three effects.
        StartDelay(e, plat::Rand() % 15 + 4);
        Released(c, e, 20.0f);
        Range(e, c.StandardRange());
        Mark(c, e);
    }
}

void Shot3022(SkillCaster& c) {
    jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
    if (!e) return;
    // Range step 1 starts at the caster's X, step 5 starts 60 ahead.
    Place(e, c.X + c.f * (c.rangeStep - 1) * 15.0, c.Y - 20);
    Released(c, e, 20.0f);
    Range(e, c.StandardRange());
    Mark(c, e);
}

// A skill effect of the second kind at an offset, with scale 1.0, fade off and the given speed;
// the mark last (only with a record when asked).
void Flat(SkillCaster& c, double dx, double dy, float speed, bool markNeedsRecord) {
    jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
    if (!e) return;
    e->SetScale(1.0f);
    FadeOff(e);
    Place(e, c.X + c.f * dx, c.Y + dy);
    Range(e, c.StandardRange());
    Stamp(c, e);
    e->m_fSpeed = speed;
    // Without markNeedsRecord the mark is tried whether or not the skill has a record; Mark still
    // obeys the caster's rules.
    if (!markNeedsRecord || HasRecord(c.skillId)) Mark(c, e);
}

// The offset equals the standard range, so the effect starts a full range ahead of the caster.
void Flat3023(SkillCaster& c) { Flat(c, c.StandardRange(), -35, Row5(c), true); }
void Flat3031(SkillCaster& c) { Flat(c, 35, -20, Row4(c), false); }

void Target2044(SkillCaster& c) {
    jObject_Effect* e = TargetAt(c, AheadFrameCodesAttack(c));
    if (!e) return;
    // Kind 1654 is stamped and takes its speed from row 5. Other kinds get the fixed speed and no
    // stamp here.
    if (e->m_nKind == 1654) {
        Range(e, c.StandardRange());
        Stamp(c, e);
        FadeOff(e);
        e->m_fSpeed = Row5(c);
    } else {
        Finish(c, e, 17.0f);
    }
}

void Target2043(SkillCaster& c) {
    if (jObject_Effect* e = TargetAt(c, HandFrameCodesAttack(c))) FinishByKind(c, e, 1653, 1658, Row5(c));
}

void Target3032(SkillCaster& c) {
    if (jObject_Effect* e = TargetAt(c, AheadFrameCodesAttack(c))) FinishByKind(c, e, 1662, 1666, Row4(c));
}

void Target3034(SkillCaster& c) {
    if (jObject_Effect* e = TargetAt(c, AheadFrameCodesAttack(c))) Finish(c, e, 17.0f);
}

void Target3033(SkillCaster& c) {
    Point at = c.musa ? Point{c.X + c.f * 50 + c.f * 40, c.Y - 57} : Point{c.X + c.f * 35 + 50, c.Y - 35};
    // Replaces the point worked out above, so under this rule the skill starts at the same hand
    // point as Target2043.
    if (c.rules.plainHand3033) at = HandFrameCodesAttack(c);
    if (jObject_Effect* e = TargetAt(c, at)) FinishByKind(c, e, 1663, 1667, Row5(c));
}

// Serves two rows. With finish set, the effect always gets a full stamp, then fade, speed and
// range through Finish. Without it, speed and range stay as created, and the mark goes to 2041 and
// 2045 alone.
void Aimed(SkillCaster& c, double dy, double musaDy, bool finish) {
    jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
    if (!e) return;
    Place(e, c.X + c.f * 35, c.Y + (c.musa ? musaDy : dy));
    CopyTarget(c, e);
    // A copy gives the skill (and the mark) only to the two skills of the row that carry a
    // value; the others keep the target count alone.
    const bool valued = c.skillId == 2041 || c.skillId == 2045;
    if (finish || !c.rules.stampsOnly2041 || valued)
        Stamp(c, e);
    else
        e->m_byHitCount = static_cast<int8_t>(c.targetCount);
    if (!finish && valued) Mark(c, e);
    FaceRightWhenAimed(c, e);
    if (finish) {
        // These four kinds take the speed of row 4 and a mark; any other gets 17.0 and no mark.
        const bool rowKind = skillstep::OneOf(e->m_nKind, {1601, 1604, 1621, 1625});
        Finish(c, e, rowKind ? Row4(c) : 17.0f);
        if (rowKind) Mark(c, e);
    }
}

void Aimed2041(SkillCaster& c) { Aimed(c, 0, 0, false); }
void Aimed2011(SkillCaster& c) { Aimed(c, -30, -57, true); }

void Fan2013(SkillCaster& c) {
    static constexpr int kDy[3] = {80, 40, 0}, kMusaDy[3] = {90, 50, 10};
    for (int i = 0; i < 3; ++i) {
        // The three effects use consecutive kinds, secKind to secKind + 2, and effect i takes
        // entry i of the target list. One that can't be made is skipped without shifting the
        // others.
        jObject_Effect* e = c.SkillEffect(c.secKind + i, c.attack, true);
        if (!e) continue;
        if (c.musa)
            Place(e, c.X + c.f * 150, c.Y - kMusaDy[i]);
        else
            Place(e, c.X + c.f * 80, c.Y - kDy[i]);
        skillstep::VolleyTarget(e, c.Target(i), c.targetKind);
        Stamp(c, e);
        e->m_fSpeed = Row3(c);
        Range(e, c.StandardRange());
        StartDelay(e, plat::Rand() % 15 + 4);
        FaceRightWhenAimed(c, e);
        Aim(c, e);
    }
}

void Toward2014(SkillCaster& c) {
    jObject_Effect* e = TowardFrameCodesAttack(c);
    if (!e) return;
    e->m_fSpeed = Row3(c);
    e->SetDirection(c.f);
    e->m_byHitCount = static_cast<int8_t>(c.targetCount);
    if (c.targetKind != 0) CopyTarget(c, e);
    // On failure both the follow fields and the position are set to the same point 200 ahead, so
    // they agree.
    if (!Follow(c, e)) {
        e->m_fFollowX = static_cast<float>(c.X + c.f * 200);
        e->m_fFollowY = static_cast<float>(c.Y);
        Place(e, c.X + c.f * 200, c.Y);
    }
}

void Strike3013(SkillCaster& c) {
    jObject_Effect* e = c.SkillEffect(c.secKind, c.attack, true);
    if (!e) return;
    if (c.targetKind != 0) CopyTarget(c, e);
    e->SetDirection(c.f);
    Stamp(c, e);
    // Kinds 1633 and 1637 read their speed from row 4, the rest from row 3.
    e->m_fSpeed = e->m_nKind == 1633 || e->m_nKind == 1637 ? Row4(c) : Row3(c);
    if (!Follow(c, e)) {
        const double x = c.X + c.f * c.rangeStep * 50.0;
        e->m_fFollowX = static_cast<float>(x);
        e->m_fFollowY = static_cast<float>(c.Y);
        Place(e, x, c.Y);
    }
    // Aims 25 above the follow point, whether that came from Follow or from the fallback.
    e->SetTarget(e->m_fFollowX, e->m_fFollowY - 25.0f, 0.0f);
}

// --- the volley of 3024 ----------------------------------------------------------------------------

void Volley3024(SkillCaster& c) {
    constexpr int kSlots = 5;
    const int S = c.rangeStep;
    int dx[kSlots], dy[kSlots], order[kSlots];
    for (int k = 0; k < kSlots; ++k) {
        // With S at 5 the distances are 100, 150, 200, 250 and 300, and the start heights run from
        // 200 to 280 in steps of 20.
        dx[k] = S * 25 - 25 + 50 * k;
        dy[k] = 200 + 20 * k;
        order[k] = k;
    }
    for (int i = 0; i < 21; ++i) {
        // Both picks lie in 1 to 4, so slot 0, the nearest, always stays first and only the other
        // four are shuffled. Equal picks leave the order as it is.
        const int a = 1 + plat::Rand() % 4;
        const int b = 1 + plat::Rand() % 4;
        std::swap(order[a], order[b]);
    }
    const int count = c.targetCount;
    int n = 0;
    jObject_Effect* last = nullptr;
    // The parameters are the point to hit, then the starting point. A failed creation still
    // advances n, so it uses up its turn, and last keeps the latest effect that was really made.
    // Speeds fall by 3 per hit: 30, 27, 24.
    const auto hit = [&](double tx, double ty, double x, double y) {
        jObject_Effect* e = c.TargetEffectToward(c.targetKind, static_cast<int>(tx), static_cast<int>(ty),
                                                 static_cast<int>(x), static_cast<int>(y));
        if (e) {
            e->m_fSpeed = 30.0f - 3.0f * n;
            last = e;
        }
        ++n;
    };
    // Here n is both the number of hits tried and the list entry being looked for. Hits that find
    // no monster are left to the slot loop below.
    if (c.targetKind == 2 && g_pProject) {
        int d = 200;
        // Only the six entries of the list can name a monster.
        for (int i = 0; i < jProject::kMonsters && n < count && n < 6; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            if (!m || !m->m_bActive || m->m_nServerId != c.Target(n)) continue;
            const double mx = m->GetX(), my = m->GetY();
            // The start lies 120 behind the aimed point, seen along the facing, and 20 higher for
            // each further monster.
            if (c.f == 1)
                hit(mx + 20, my, mx - 100, my - d);
            else
                hit(mx - 20, my, mx + 100, my - d);
            d += 20;
        }
    }
    // Hits past the fifth have no slot of their own and are not made.
    while (n < count && n < kSlots) {
        // Goes on from the hits already tried: with a count of 4 and two monsters found, it uses
        // order[2] and order[3], so slot 0 is not used.
        const int k = order[n];
        if (c.f == 1)
            hit(c.X + dx[k] + 20, c.Y, c.X + dx[k] - 100, c.Y - dy[k]);
        else
            hit(c.X - dx[k] - 20, c.Y, c.X - dx[k] + 100, c.Y - dy[k]);
    }
    if (last) {
        last->SetDirection(c.f);
        // A copy keeps the volley's speed and ranges unless the skill has a record.
        if (c.rules.marks && !HasRecord(c.skillId)) return;
        // Replaces the volley speed on the last effect alone; the earlier ones keep 30 - 3n.
        last->m_fSpeed = Row5(c);
        Range(last, c.StandardRange());
        Mark(c, last);
    }
}

// --- everything else: the main effect and, for kind 1271, the second ----------------------------

void MainAndSecond(SkillCaster& c) {
    if (jObject_Effect* e = c.SkillEffect(c.mainKind, c.attack, true)) {
        Place(e, c.X + c.f * 30, c.Y - 35);
        // The kind is read from the created effect, not from mainKind, and decides scale, fade,
        // position and whether to aim.
        const int k = e->m_nKind;
        if (k == 1228 || k == 1229 || k == 1343) {
            Place(e, c.X + c.f * 30, c.Y - 35);
        } else if (k == 1270) {
            FadeOff(e);
        } else if (k == 1274) {
            e->SetScale(2.0f);
            // Overrides the placement 30 ahead made above, putting kind 1274 over the caster's own
            // X.
            Place(e, c.X, c.Y - 30);
        } else if (k == 1287) {
            e->SetScale(2.0f);
        }
        CopyTarget(c, e);
        Stamp(c, e);
        e->m_fSpeed = 20.0f;
        Range(e, c.StandardRange());
        FaceRightWhenAimed(c, e);
        if (skillstep::OneOf(k, {1228, 1229, 1287, 1297, 1343})) Aim(c, e);
        Mark(c, e);
    }
    // Requested even if the main effect failed. An effect of a kind other than 1271 is left just
    // as it was created.
    jObject_Effect* s = c.SkillEffect(c.secKind, c.attack, true);
    if (!s || s->m_nKind != 1271) return;
    s->SetScale(2.0f);
    FadeOff(s);
    CopyTarget(c, s);
    if (Follow(c, s)) {
        // Follow's result is used as the position itself here, not as a point to fly to.
        Place(s, s->m_fFollowX, s->m_fFollowY);
    } else {
        const Point fwd = ForwardFrameCodesAttack(c);
        Place(s, fwd.x, fwd.y);
    }
    // The kind is dropped only after CopyTarget and Follow have run, and the copied id stays.
    Unaimed(s);
    Stamp(c, s);
    s->m_fSpeed = 0.0f;
    Mark(c, s);
}

// The longest row fills all 12 slots, so a thirteenth id needs a larger array. Shorter rows are
// padded with zeros, which the search skips.
struct AttackRow {
    int ids[12];
    void (*run)(SkillCaster&);
};

// In the order the rows are tested; the first that names the id wins.
constexpr AttackRow kAttackRows[] = {
    {{10312, 11312}, Triple10312},
    {{3045}, Target3045},
    {{2035, 2033, 2037, 3041, 3043}, TargetFar},
    {{2021, 2025, 3021, 3025}, Target2021},
    {{2022}, Delayed2022},
    {{2024}, Drop2024},
    {{2026}, Rain2026},
    {{3022, 3026}, Shot3022},
    {{3023, 3027}, Flat3023},
    {{3024}, Volley3024},
    {{2044}, Target2044},
    {{2043, 2047}, Target2043},
    {{3031, 3035}, Flat3031},
    {{3032, 3036}, Target3032},
    {{3034}, Target3034},
    {{3033, 3037}, Target3033},
    {{2041, 2042, 2045, 2046, 2031, 2032, 2036, 3042, 3044, 3046, 3047, 2034}, Aimed2041},
    {{2011, 2012, 2016, 2015, 3011, 3012, 3014, 3015, 3016}, Aimed2011},
    {{2013, 2017}, Fan2013},
    {{2014}, Toward2014},
    {{3013, 3017, 2023, 2027}, Strike3013},
};

}  // namespace

// The return matters twice: it keeps the main effect from being added to a row's own, and it stops
// the search after a handler that may have changed the caster's skill id.
void RunAttackFrame(SkillCaster& c) {
    if (!c.musa) c.Particles(1009, 2202, 0);
    for (const AttackRow& r : kAttackRows)
        for (int id : r.ids)
            if (id != 0 && id == c.skillId) return r.run(c);
    MainAndSecond(c);
}
