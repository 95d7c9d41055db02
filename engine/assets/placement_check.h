#pragma once

#include <string>
#include <vector>

namespace carom {

class Entity;
class Template;

// Each value of a transform is checked as it is read, but parents compose: a child's place and
// scale in the template's space are its parents' applied to its own, and a few large scales
// nested carry it beyond what the physics holds. Adds one error for each entity placed out of
// range there (not for the entities below it), given the template built in a scratch scene with
// its entities in the template's order. Returns whether every entity fits.
bool checkPlacements(const Template& source, const std::vector<Entity*>& entities,
                     std::vector<std::string>& errors);

}  // namespace carom
