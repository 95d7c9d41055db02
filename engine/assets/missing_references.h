#pragma once

#include <string>
#include <vector>

namespace carom {

class Template;

// The required references (ComponentType::requiredField) that the template leaves out or empty,
// one line each in the order of its entities and components:
//   Prefabs/TNT.json: entity "TNT": component "TNT": field "effectTNT": missing reference
// `placed`: the template is played as it is (a level, a scene), so the references its placing
// level gives (SetBy::Level) must be there too. Builds the template in a scratch scene of its own.
std::vector<std::string> missingReferences(const Template& loaded, bool placed);

}  // namespace carom
