/*
 * Reduces each item of a draw list to a key hashed from its content and the pixel area it may
 * touch. piecesOf walks the list in order and carries the current cut; a clip item replaces the
 * cut for the items after it and yields an empty piece, which keeps pieces and items at matching
 * indices. The cut is hashed into the keys of meshes and texts, so a changed cut shows in the key
 * even when the item itself is the same.
 */
#include "engine/render/draw_pieces.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/mesh_raster.h"

namespace carom {
namespace {

// A 64-bit key fed word by word (the mixing of MurmurHash3's 64-bit body and finish).
class Key {
public:
    void add(std::uint64_t word) {
        word *= 0x87C37B91114253D5ull;
        word = std::rotl(word, 31) * 0x4CF5AD432745937Full;
        h_ = (std::rotl(h_ ^ word, 27) * 5) + 0x52DCE729ull;
    }
    // Hashes the bits, not the values: 0 and -0 feed different words, while a NaN matches another
    // with the same bits.
    void add(float a, float b) {
        std::uint32_t x = 0, y = 0;
        std::memcpy(&x, &a, sizeof x);
        std::memcpy(&y, &b, sizeof y);
        add(static_cast<std::uint64_t>(x) << 32 | y);
    }
    void add(const PixelArea& a) {
        add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.x0)) << 32 |
            static_cast<std::uint32_t>(a.y0));
        add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(a.x1)) << 32 |
            static_cast<std::uint32_t>(a.y1));
    }
    std::uint64_t done() const {
        std::uint64_t h = h_;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        return h ^ (h >> 33);
    }

private:
    std::uint64_t h_ = 0x9E3779B97F4A7C15ull;
};

DrawnPiece meshPiece(const Mesh& mesh, const PixelArea& cut) {
    Key key;
    key.add(cut);
    float x0 = kFarthest, y0 = kFarthest, x1 = -kFarthest, y1 = -kFarthest;
    bool finite = true;
    for (const Mesh::Vertex& v : mesh.vertices) {
        key.add(v.position.x, v.position.y);
        key.add(v.color.r, v.color.g);
        key.add(v.color.b, v.color.a);
        // std::min and std::max keep the old bound when handed a NaN here, so the box alone would
        // not reveal one.
        finite = finite && std::isfinite(v.position.x) && std::isfinite(v.position.y);
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    // Indices go in two to a word, and an odd last one goes in alone: three indices make two
    // words.
    for (std::size_t i = 0; i + 1 < mesh.indices.size(); i += 2)
        key.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(mesh.indices[i])) << 32 |
                static_cast<std::uint32_t>(mesh.indices[i + 1]));
    if (mesh.indices.size() % 2) key.add(static_cast<std::uint32_t>(mesh.indices.back()));
    if (mesh.empty()) return {key.done(), {}};
    // A corner that is not a number lands anywhere: the piece may touch all of its cut.
    if (!finite) return {key.done(), cut};
    // Pixels are drawn by their centres, so a pixel of slack on each side holds them all.
    auto whole = [](float v, bool up) {
        // The clamp comes before the cast, because converting a float outside int's range is
        // undefined.
        v = std::clamp(v, -kFarthest, kFarthest);
        return static_cast<int>(up ? std::ceil(v) : std::floor(v));
    };
    // Corners from 2.3 to 5.6 round outwards to 2 and 6, then widen to 1 and 7 with the slack.
    PixelArea around{whole(x0, false) - 1, whole(y0, false) - 1, whole(x1, true) + 1, whole(y1, true) + 1};
    return {key.done(), intersection(around, cut)};
}

DrawnPiece textPiece(const TextItem& text, const PixelArea& cut, const TextArea& textArea) {
    Key key;
    key.add(cut);
    for (std::size_t i = 0; i < text.text.size(); i += 8) {
        // The last chunk may be shorter than 8 bytes, and the zeroed word pads it. The length
        // added after the loop tells that padding from real zero bytes in the text.
        std::uint64_t word = 0;
        std::memcpy(&word, text.text.data() + i, std::min<std::size_t>(8, text.text.size() - i));
        key.add(word);
    }
    key.add(text.text.size());
    // The font fills the high half, the alignment starts at bit 1 and mirroring takes bit 0.
    key.add(static_cast<std::uint64_t>(text.font) << 32 | static_cast<std::uint64_t>(text.align) << 1 |
            (text.mirrored ? 1u : 0u));
    key.add(text.pixelSize, text.outlinePixels);
    key.add(text.color.r, text.color.g);
    key.add(text.color.b, text.color.a);
    key.add(text.outlineColor.r, text.outlineColor.g);
    key.add(text.outlineColor.b, text.outlineColor.a);
    key.add(text.anchor.x, text.anchor.y);
    key.add(text.clockwiseDegrees, 0);
    return {key.done(), intersection(textArea(text), cut)};
}

}  // namespace

PixelArea cutOf(const ClipItem& clip, int width, int height) {
    const PixelArea whole{0, 0, width, height};
    if (!clip.on) return whole;
    auto pixel = [](float v, bool up) {
        v = std::clamp(v, -kFarthest, kFarthest);
        return static_cast<int>(up ? std::ceil(v) : std::floor(v));
    };
    // Rounds outwards, so partly covered pixels stay in: a cut from 10.4 to 20.2 becomes 10 to 21.
    return intersection({pixel(clip.min.x, false), pixel(clip.min.y, false), pixel(clip.max.x, true),
                         pixel(clip.max.y, true)},
                        whole);
}

std::vector<DrawnPiece> piecesOf(const DrawList& list, int width, int height, const TextArea& textArea) {
    std::vector<DrawnPiece> pieces;
    pieces.reserve(list.items().size());
    // Until the first clip item, the cut is the whole picture.
    PixelArea cut{0, 0, width, height};
    for (const DrawList::Item& item : list.items()) {
        if (const ClipItem* clip = std::get_if<ClipItem>(&item)) {
            cut = cutOf(*clip, width, height);
            pieces.push_back({});
        } else if (const Mesh* mesh = std::get_if<Mesh>(&item)) {
            pieces.push_back(meshPiece(*mesh, cut));
        } else {
            pieces.push_back(textPiece(std::get<TextItem>(item), cut, textArea));
        }
    }
    return pieces;
}

}  // namespace carom
