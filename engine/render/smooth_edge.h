#pragma once

#include <vector>

#include "engine/core/math.h"

namespace carom {

// Edges are drawn smooth at one sample per pixel: the colour ramps from solid half a pixel inside
// an edge to clear half a pixel outside it, as a pixel's share of the shape would.
constexpr float kHalfRamp = 0.5f;

// The ramp of a part `thickness` pixels across. A part thinner than a pixel has no solid core: it
// fades from its middle, as opaque as its width, to nothing a pixel away, so a hairline neither
// swells to a pixel nor flickers as it moves between pixel centres.
struct EdgeRamp {
    // How far inside the edge the colour is at its fullest, and how far outside it is gone.
    float inset = kHalfRamp;
    float outset = kHalfRamp;
    // That fullest alpha, as a share of the colour's own.
    float alpha = 1;
};
EdgeRamp edgeRamp(float thickness);

// The colour with nothing of it showing: what a ramp fades to.
constexpr Color clear(Color c) { return {c.r, c.g, c.b, 0}; }

// For each corner of a closed outline (pixels, either winding): moving every corner by d times
// its direction moves every edge d pixels outwards. Corners sharper than about 30 degrees are cut
// short, so a ramp never shoots out of a spike; repeated corners share their neighbour's.
std::vector<Vec2> outwardMitres(const std::vector<Vec2>& outline);

}  // namespace carom
