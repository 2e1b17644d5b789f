// TODO(objects): the pet kinds' sounds and the flying and ground pets' movement until they land
// (jObject_PETFlying*.cpp, jObject_PETGround*.cpp, PetKinds*): empty steps that move nothing
// and play nothing.
#include "objects/jObject_PET.h"

// Replaces the whole shared context, so nothing kept for the previous pet carries over to this
// one.
void BeginPetFrame(jObject_PET* pet) { g_PetFrame = PetFrameContext{pet}; }
// Moves nothing; the result only tells whether there is a pet with an owner. The null test comes
// first, so a null pet gives false.
bool ProcessFlyingPet(jObject_PET* pet) { return pet && pet->m_pOwner; }
bool ProcessGroundPet(jObject_PET* pet) { return pet && pet->m_pOwner; }
// Reports that no placement took place, whatever the pet; the argument is not read, so null is
// accepted.
bool PlaceFlyingPetAtOwner(jObject_PET*) { return false; }
bool PlaceGroundPetAtOwner(jObject_PET*) { return false; }

bool jObject_PET::IsNearLocalPlayer(int) const { return false; }
void jObject_PET::PlayPetSound(int, const char16_t*) {}
void jObject_PET::SetActionTimer(int) {}
// A constant 1 means the timer is never ready, so a sound rule that waits for 0 cannot fire.
int jObject_PET::GetActionTimer() { return 1; }
void jObject_PET::SetAttackDelay() {}
// False tells the caller that no move started.
bool jObject_PET::StartPetMove(bool, bool) { return false; }
void jObject_PET::RunFlyingPetAction() {}
void jObject_PET::FlyingPetIdle() {}
void jObject_PET::FlyingPetGrowl() {}
void jObject_PET::FlyingPetHowl() {}
void jObject_PET::FlyingPetMove() {}
void jObject_PET::FlyingPetDie() {}
void jObject_PET::FlyingPetIdle2() {}
void jObject_PET::FlyingPetIdle3() {}
void jObject_PET::FlyingPetFall() {}
void jObject_PET::MoveFlyingPet() {}
void jObject_PET::FollowOwner() {}
void jObject_PET::ApproachOwner() {}
void jObject_PET::GuardOwner() {}
void jObject_PET::ChaseTarget() {}
bool jObject_PET::CollectItem(bool) { return false; }
// Null stands for no item found.
jObject* jObject_PET::FindItemForPet() { return nullptr; }
bool jObject_PET::StartGroundMove(bool, bool) { return false; }
void jObject_PET::JumpStraight() {}
void jObject_PET::JumpTo(float) {}
void jObject_PET::FollowOwnerOnFoot() {}
bool jObject_PET::WalkToOwner(float) { return false; }
bool jObject_PET::PlanJump() { return false; }
int jObject_PET::FindLanding(int, int, int, int) { return 0; }
bool jObject_PET::CanWalkTo(int) { return false; }
void jObject_PET::RunGroundPetAction() {}
void jObject_PET::GroundPetJump() {}
