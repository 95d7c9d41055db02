#pragma once

namespace carom {

class Assets;
class Scene;

// The template the desktop's house advertisements are built from.
inline constexpr const char* kHouseAdTemplate = "Prefabs/HouseAd";

// Puts the desktop's ads behind the scene's ads SDK: the offline provider, configured from the
// project settings of `assets`, showing its house ads on screen from kHouseAdTemplate. Call
// before the first screen is built; `assets` must outlive the scene.
void installHouseAds(Scene& scene, Assets& assets);

}  // namespace carom
