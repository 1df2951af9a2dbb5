#pragma once

// What the drivers of the skills that move units share: a driver rides on an object of its own, made from the
// skill's empty template; a building takes a blow but is never moved; a moved unit faces the way it goes; each
// unit is struck once per run.

#include "engine/scene/ref.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace zorvak {

class Behaviour;
class GameObject;
class HeroBase;

/// An object for a driver: a copy of the skill's empty template, or a plain object when it names none.
Ref<GameObject> spawnDriverObject(const std::string& nullObj);

/// Whether the unit is a building, which displacements leave where it stands.
bool staysPut(const HeroBase& unit);

/// Turns the unit's figure to face along `direction`: right when it points right, else left.
void faceAlong(HeroBase& unit, glm::vec3 direction);

/// Whether the object is on the list of units a run has struck.
bool struckAlready(const std::vector<Ref<GameObject>>& struck, const GameObject* object);

/// Destroys the driver's object; a driver's end may come from that destruction, which is then already on its way.
void destroyDriver(Behaviour& driver);

} // namespace zorvak
