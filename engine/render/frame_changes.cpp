#include "engine/render/frame_changes.h"

#include <cstddef>
#include <limits>

namespace carom {
namespace {

// How far ahead a piece missing from one side is looked for in the other.
constexpr std::size_t kLookAhead = 48;
// Each area is a pass over the frame's list, so a frame redraws at most this many.
constexpr std::size_t kMostAreas = 6;
// Past this many changed pieces they are not sorted into areas: one around them all.
constexpr std::size_t kMostPieces = 64;
// Areas this close (in pixels) are drawn as one: a few pixels more cost less than another pass.
constexpr int kJoinGap = 8;
// Past this share of the picture, one pass over the whole of it costs no more.
constexpr double kWholeShare = 0.6;

// Pieces that must follow a place where the lists meet again, for it to count: a lone piece that
// matches further on (one that moved in the order) is no sign of pieces gone or come.
constexpr std::size_t kConfirm = 3;

// Whether the lists go on alike from before[i] and after[j] for a while, or to the end of one.
bool meet(const std::vector<DrawnPiece>& before, std::size_t i, const std::vector<DrawnPiece>& after,
          std::size_t j) {
    for (std::size_t k = 0; k < kConfirm && i + k < before.size() && j + k < after.size(); ++k)
        if (!(before[i + k] == after[j + k])) return false;
    return true;
}

// The areas of the pieces not matched between the two lists. The matching keeps the order on
// both sides: a piece that moved in the order counts as changed where it was and where it is.
std::vector<PixelArea> unmatched(const std::vector<DrawnPiece>& before,
                                 const std::vector<DrawnPiece>& after) {
    std::vector<PixelArea> out;
    std::size_t i = 0, j = 0;
    const std::size_t n = before.size(), m = after.size();
    while (i < n && j < m) {
        if (before[i] == after[j]) {
            ++i;
            ++j;
            continue;
        }
        // The nearest place where the two lists meet again: pieces gone, or pieces come.
        std::size_t gone = 0, come = 0;
        for (std::size_t k = 1; k <= kLookAhead && gone == 0 && come == 0; ++k) {
            if (i + k < n && meet(before, i + k, after, j))
                gone = k;
            else if (j + k < m && meet(before, i, after, j + k))
                come = k;
        }
        if (gone == 0 && come == 0) {
            // Changed in place.
            out.push_back(before[i++].area);
            out.push_back(after[j++].area);
        }
        for (; gone > 0; --gone) out.push_back(before[i++].area);
        for (; come > 0; --come) out.push_back(after[j++].area);
    }
    for (; i < n; ++i) out.push_back(before[i].area);
    for (; j < m; ++j) out.push_back(after[j].area);
    return out;
}

bool near(const PixelArea& a, const PixelArea& b) {
    return overlap({a.x0 - kJoinGap, a.y0 - kJoinGap, a.x1 + kJoinGap, a.y1 + kJoinGap}, b);
}

// Joins areas that overlap or nearly touch, until none do.
void joinNear(std::vector<PixelArea>& areas) {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size();) {
                if (near(areas[a], areas[b])) {
                    areas[a] = unionOf(areas[a], areas[b]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(b));
                    joined = true;
                } else {
                    ++b;
                }
            }
    }
}

// Joins the two areas whose union adds the fewest pixels.
void joinCheapest(std::vector<PixelArea>& areas) {
    std::size_t bestA = 0, bestB = 1;
    std::int64_t least = std::numeric_limits<std::int64_t>::max();
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b) {
            const std::int64_t added =
                unionOf(areas[a], areas[b]).pixels() - areas[a].pixels() - areas[b].pixels();
            if (added < least) {
                least = added;
                bestA = a;
                bestB = b;
            }
        }
    areas[bestA] = unionOf(areas[bestA], areas[bestB]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
}

}  // namespace

std::vector<PixelArea> changedAreas(const std::vector<DrawnPiece>& before,
                                    const std::vector<DrawnPiece>& after, int width, int height) {
    const PixelArea whole{0, 0, width, height};
    std::vector<PixelArea> areas;
    for (const PixelArea& a : unmatched(before, after)) {
        const PixelArea cut = intersection(a, whole);
        if (!cut.empty()) areas.push_back(cut);
    }
    if (areas.size() > kMostPieces) {
        PixelArea all;
        for (const PixelArea& a : areas) all = unionOf(all, a);
        areas = {all};
    }
    joinNear(areas);
    while (areas.size() > kMostAreas) {
        joinCheapest(areas);
        joinNear(areas);
    }
    std::int64_t covered = 0;
    for (const PixelArea& a : areas) covered += a.pixels();
    if (static_cast<double>(covered) > kWholeShare * static_cast<double>(whole.pixels())) return {whole};
    return areas;
}

}  // namespace carom
