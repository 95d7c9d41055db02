#include "engine/render/mesh_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace carom {
namespace {

// Corner positions are kept in 1/256 of a pixel.
constexpr std::int64_t kSub = 256;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

struct Corner {
    std::int64_t x, y;
    // Channels red, green, blue, alpha, 0 to 255.
    std::array<float, 4> color;
};

// A corner or colour that is not a number (a shape squashed flat) counts as zero.
float number(float v) { return std::isnan(v) ? 0.0f : v; }

Corner cornerOf(const Mesh::Vertex& v) {
    auto fixed = [](float p) {
        return static_cast<std::int64_t>(
            std::floor(std::clamp(number(p), -kFarthest, kFarthest) * kSub + 0.5f));
    };
    auto level = [](float c) { return std::clamp(number(c), 0.0f, 1.0f) * 255.0f; };
    return {fixed(v.position.x),
            fixed(v.position.y),
            {level(v.color.r), level(v.color.g), level(v.color.b), level(v.color.a)}};
}

// The edge from a to b as E(p) = dx (p.y - a.y) - dy (p.x - a.x): positive inside a triangle of
// positive area. A pixel centre exactly on it belongs to the triangle only if the edge is a top
// or a left one, so of two triangles sharing the edge exactly one draws the pixel. Walked down
// the rows, the first (or last) column inside it is found by one division and then stepped.
class EdgeWalk {
public:
    // Starting at the row whose centre is `y`.
    EdgeWalk(const Corner& a, const Corner& b, std::int64_t y) {
        const std::int64_t dx = b.x - a.x, dy = b.y - a.y, bias = dy < 0 || (dy == 0 && dx > 0) ? 0 : 1;
        // Column px is inside when m ≥ 256 dy · px (that is, E ≥ bias at its centre).
        m_ = dx * (y - a.y) + dy * a.x - dy * (kSub / 2) - bias;
        step_ = dx * kSub;
        side_ = dy < 0 ? 1 : dy > 0 ? -1 : 0;
        if (side_ == 0) return;
        d_ = (dy < 0 ? -dy : dy) * kSub;
        q_ = floorDiv(m_, d_);
        r_ = m_ - q_ * d_;
        qStep_ = floorDiv(step_, d_);
        rStep_ = step_ - qStep_ * d_;
    }
    // Narrows [first, last] to the columns of this row inside the edge.
    void cut(std::int64_t& first, std::int64_t& last) const {
        if (side_ > 0)
            first = std::max(first, -q_);
        else if (side_ < 0)
            last = std::min(last, q_);
        else if (m_ < 0)
            last = first - 1;
    }
    void nextRow() {
        m_ += step_;
        if (side_ == 0) return;
        q_ += qStep_;
        r_ += rStep_;
        if (r_ >= d_) {
            r_ -= d_;
            ++q_;
        }
    }

private:
    // +1: the edge bounds the row from the left, -1: from the right, 0: it is level (all or none).
    int side_;
    // m over d as a whole part q and a remainder r (0 ≤ r < d), and their steps per row.
    std::int64_t m_, step_, d_ = 1, q_ = 0, r_ = 0, qStep_ = 0, rStep_ = 0;
};

// In 1/65536, rounded; far beyond a channel's range is held there (a sliver's steep gradient).
std::int64_t fixedOf(float v) {
    return static_cast<std::int64_t>(std::floor(std::clamp(v, -1e9f, 1e9f) * 65536.0f + 32768.0f));
}

// A colour that varies linearly over the picture: value at pixel centre (x, y) is
// at + dx · x + dy · y, channel by channel; `step` is dx in 1/65536, and `flat` says it is zero.
// A triangle of one colour has it worked out once (`uniform`).
struct Gradient {
    std::array<float, 4> at{}, dx{}, dy{};
    std::array<std::int64_t, 4> step{};
    bool flat = true;
    bool uniform = true;
    std::array<std::int64_t, 4> color{};
};

Gradient gradientOf(const Corner& p0, const Corner& p1, const Corner& p2) {
    Gradient g;
    const double x0 = static_cast<double>(p0.x) / kSub - 0.5, y0 = static_cast<double>(p0.y) / kSub - 0.5;
    const double ux = static_cast<double>(p1.x - p0.x) / kSub, uy = static_cast<double>(p1.y - p0.y) / kSub;
    const double vx = static_cast<double>(p2.x - p0.x) / kSub, vy = static_cast<double>(p2.y - p0.y) / kSub;
    const double det = ux * vy - vx * uy;
    for (std::size_t k = 0; k < 4; ++k) {
        const double c1 = p1.color[k] - p0.color[k], c2 = p2.color[k] - p0.color[k];
        const double gx = (c1 * vy - c2 * uy) / det, gy = (c2 * ux - c1 * vx) / det;
        g.dx[k] = static_cast<float>(gx);
        g.dy[k] = static_cast<float>(gy);
        g.at[k] = static_cast<float>(p0.color[k] - gx * x0 - gy * y0);
        g.step[k] = fixedOf(g.dx[k]) - fixedOf(0);
        g.flat = g.flat && g.step[k] == 0;
        g.uniform = g.uniform && c1 == 0 && c2 == 0;
        g.color[k] = fixedOf(p0.color[k]);
    }
    return g;
}

std::uint32_t channelOf(std::uint32_t p, int shift) { return (p >> shift) & 0xFFu; }

// src over dst with alpha a (1 to 254), rounded.
std::uint32_t blend(std::uint32_t src, std::uint32_t dst, std::uint32_t a) {
    std::uint32_t out = 0xFF000000u;
    for (int shift : {0, 8, 16}) {
        std::uint32_t v = channelOf(src, shift) * a + channelOf(dst, shift) * (255 - a) + 128;
        out |= ((v + (v >> 8)) >> 8) << shift;
    }
    return out;
}

std::uint32_t byteOf(std::int64_t v) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, 255));
}

// Channel values in 1/65536, rounded to whole ones.
std::uint32_t pack(const std::array<std::int64_t, 4>& c) {
    return 0xFF000000u | byteOf(c[0] >> 16) << 16 | byteOf(c[1] >> 16) << 8 | byteOf(c[2] >> 16);
}

// One colour along the row (c in 1/65536 of a channel).
void fillSpan(std::uint32_t* row, std::int64_t first, std::int64_t last,
              const std::array<std::int64_t, 4>& c) {
    const std::uint32_t color = pack(c), a = byteOf(c[3] >> 16);
    if (a == 0) return;
    if (a == 255) {
        std::fill(row + first, row + last + 1, color);
        return;
    }
    for (std::int64_t x = first; x <= last; ++x) row[x] = blend(color, row[x], a);
}

// Columns `first` to `last` of a row of the triangle that starts, within the picture, at column
// `start`. Along the row the colour steps by the same amount each pixel, so it is carried in fixed
// point from `start`, wherever the drawn part begins: a part drawn alone comes out as it does in
// the whole. A colour that only changes down the picture (a sky) fills the row.
void span(std::uint32_t* row, std::int64_t start, std::int64_t first, std::int64_t last, std::int64_t y,
          const Gradient& g) {
    if (g.uniform) {
        fillSpan(row, first, last, g.color);
        return;
    }
    std::array<std::int64_t, 4> c;
    for (std::size_t k = 0; k < 4; ++k) {
        const float at = g.at[k] + g.dx[k] * static_cast<float>(start) + g.dy[k] * static_cast<float>(y);
        c[k] = fixedOf(std::clamp(at, -1.0f, 256.0f)) + g.step[k] * (first - start);
    }
    if (g.flat) {
        fillSpan(row, first, last, c);
        return;
    }
    for (std::int64_t x = first; x <= last; ++x) {
        const std::uint32_t a = byteOf(c[3] >> 16);
        if (a > 0) row[x] = a >= 255 ? pack(c) : blend(pack(c), row[x], a);
        for (std::size_t k = 0; k < 4; ++k) c[k] += g.step[k];
    }
}

void triangle(Corner p0, Corner p1, Corner p2, const PixelCanvas& canvas) {
    const std::int64_t area = (p1.x - p0.x) * (p2.y - p0.y) - (p1.y - p0.y) * (p2.x - p0.x);
    if (area == 0) return;
    if (area < 0) std::swap(p1, p2);
    // Rows whose centres may be inside, cut to the drawable rectangle.
    const std::int64_t top = std::max<std::int64_t>(canvas.y0, floorDiv(std::min({p0.y, p1.y, p2.y}), kSub));
    const std::int64_t bottom =
        std::min<std::int64_t>(canvas.y1 - 1, floorDiv(std::max({p0.y, p1.y, p2.y}), kSub));
    if (top > bottom) return;
    // Nor columns: many of a big mesh's triangles lie beside a small part of the picture drawn alone.
    if (floorDiv(std::max({p0.x, p1.x, p2.x}), kSub) < canvas.x0 ||
        floorDiv(std::min({p0.x, p1.x, p2.x}), kSub) >= canvas.x1)
        return;
    const std::int64_t centre = top * kSub + kSub / 2;
    EdgeWalk edges[3] = {{p0, p1, centre}, {p1, p2, centre}, {p2, p0, centre}};
    const Gradient g = gradientOf(p0, p1, p2);
    for (std::int64_t y = top; y <= bottom; ++y) {
        std::int64_t start = 0, end = canvas.width - 1;
        for (EdgeWalk& e : edges) {
            e.cut(start, end);
            e.nextRow();
        }
        const std::int64_t first = std::max<std::int64_t>(start, canvas.x0);
        const std::int64_t last = std::min<std::int64_t>(end, canvas.x1 - 1);
        if (first <= last) span(canvas.pixels + y * canvas.stride, start, first, last, y, g);
    }
}

}  // namespace

void rasterise(const Mesh& mesh, const PixelCanvas& canvas) {
    PixelCanvas cut = canvas;
    cut.x0 = std::max(cut.x0, 0);
    cut.y0 = std::max(cut.y0, 0);
    cut.x1 = std::min(cut.x1, cut.width);
    cut.y1 = std::min(cut.y1, cut.height);
    if (cut.x0 >= cut.x1 || cut.y0 >= cut.y1) return;
    std::vector<Corner> corners;
    corners.reserve(mesh.vertices.size());
    for (const Mesh::Vertex& v : mesh.vertices) corners.push_back(cornerOf(v));
    auto at = [&](std::size_t i) { return corners[static_cast<std::size_t>(mesh.indices[i])]; };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) triangle(at(i), at(i + 1), at(i + 2), cut);
}

}  // namespace carom
