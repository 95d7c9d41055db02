/*
 * Tiles PNG pictures into one sheet with a label above each. The pictures are loaded and shrunk to
 * the cell width first, because their heights decide the sheet's size; then the engine draws
 * background and labels, and the cells are copied over that drawing before it is saved. Label and
 * picture positions come from the same grid formula, written out twice, so a change to one must be
 * made to the other.
 */
#include "tools/contact_sheet.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "engine/assets/asset_root.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/text_renderer.h"

namespace carom {
namespace {

// Sizes in sheet pixels: the label strip above each picture, and the space between cells and
// around the edge.
constexpr int kLabelHeight = 34;
constexpr int kGap = 12;
constexpr Color kBackground{0x2A / 255.0f, 0x34 / 255.0f, 0x42 / 255.0f, 1};

// Uses the first run of digits in the file name without leading zeros: "shots/level_04_end.png"
// gives "Level 4". A name with no digit is shown as it is, without folder and extension.
std::string labelOf(const std::string& file) {
    const std::string stem = std::filesystem::path(file).stem().string();
    const auto digit = std::find_if(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); });
    if (digit == stem.end()) return stem;
    auto end = std::find_if(digit, stem.end(), [](unsigned char c) { return !std::isdigit(c); });
    return "Level " + std::to_string(std::stoi(std::string(digit, end)));
}

// The average of the source pixels under each pixel of a picture `width` × `height`.
Picture shrink(const Picture& from, int width, int height) {
    Picture to{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height))};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The block of source pixels under x: from 100 wide to 40, x = 1 covers columns 2 to
            // 4. The max keeps at least one pixel in the block when the picture is enlarged, so
            // the division by n below is never by zero.
            const int x0 = x * from.width / width, x1 = std::max(x0 + 1, (x + 1) * from.width / width);
            const int y0 = y * from.height / height, y1 = std::max(y0 + 1, (y + 1) * from.height / height);
            std::uint32_t sum[4] = {0, 0, 0, 0};
            // The four bytes of a pixel are summed apart, so no channel carries into its
            // neighbour. Alpha is averaged like the colours.
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += (from.pixel(sx, sy) >> (8 * c)) & 0xFFu;
            const std::uint32_t n = static_cast<std::uint32_t>((x1 - x0) * (y1 - y0));
            std::uint32_t p = 0;
            for (int c = 0; c < 4; ++c) p |= (sum[c] / n) << (8 * c);
            to.argb[static_cast<std::size_t>(y * width + x)] = p;
        }
    return to;
}

// Overwrites without blending or clipping, so the piece must lie wholly inside the target;
// contactSheet sizes the sheet to fit.
void paste(Picture& onto, const Picture& piece, int left, int top) {
    for (int y = 0; y < piece.height; ++y)
        std::copy_n(piece.argb.begin() + y * piece.width, piece.width,
                    onto.argb.begin() + (top + y) * onto.width + left);
}

// The sheet's background and labels, drawn by the engine with one world unit to a pixel.
Picture labelled(const AssetRoot& root, int width, int height, const std::vector<std::pair<Vec2, std::string>>& labels) {
    Scene scene;
    Screen::setSize(width, height);
    Entity& eye = scene.createEntity("Camera");
    // Centred on the sheet with half its height as the orthographic size, the camera sees world
    // point (x, -y) at pixel (x, y) from the top left.
    eye.transform().setLocalPosition({static_cast<float>(width) / 2, -static_cast<float>(height) / 2, -10});
    Camera& camera = eye.addComponent<Camera>();
    camera.orthographicSize = static_cast<float>(height) / 2;
    camera.clear = CameraClear::Solid;
    camera.backgroundColor = kBackground;
    for (const auto& [at, text] : labels) {
        Entity& e = scene.createEntity(text);
        // Sheet positions count downwards and world positions upwards, hence the minus.
        e.transform().setLocalPosition({at.x, -at.y, 0});
        TextRenderer& t = e.addComponent<TextRenderer>();
        t.text = text;
        t.font = TextFont::Bold;
        t.fontSize = kLabelHeight * 0.7f;
    }
    OffscreenTarget target(width, height, root);
    target.render(scene);
    return target.picture();
}

}  // namespace

int contactSheet(const std::filesystem::path& assetRoot, const std::vector<std::string>& pictures, int columns,
                 int cellWidth, const std::string& file, std::ostream& out) {
    std::vector<Picture> cells;
    int cellHeight = 0;
    for (const std::string& path : pictures) {
        Picture p = loadPng(path);
        if (p.empty()) {
            out << path << ": cannot be read as a PNG picture\n";
            return 1;
        }
        // Keeps the proportions: 1280 × 720 at a cell width of 320 gives 180. A very flat picture
        // still gets one row.
        const int h = std::max(1, p.height * cellWidth / p.width);
        cells.push_back(shrink(p, cellWidth, h));
        // The tallest picture sets the height of every row; shorter ones leave background below
        // them.
        cellHeight = std::max(cellHeight, h);
    }
    if (cells.empty()) {
        out << "contact-sheet: no pictures given\n";
        return 1;
    }
    // std::clamp needs its upper bound to be no less than the lower, which the check for empty
    // cells above ensures. Nine columns for four pictures become 4, and zero becomes 1.
    const int cols = std::clamp(columns, 1, static_cast<int>(cells.size()));
    // Rounds up, so a part-filled last row counts: 7 pictures in 3 columns make 3 rows.
    const int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
    // Three columns of 320 give 12 + 3 * 332 = 1008 pixels; three rows of 180 give 12 + 3 * 226 =
    // 690.
    const int width = kGap + cols * (cellWidth + kGap), height = kGap + rows * (kLabelHeight + cellHeight + kGap);
    std::vector<std::pair<Vec2, std::string>> labels;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        // The middle of the label strip: column 1, row 0 of that sheet gives (504, 29). Indexing
        // the pictures by cell works because the loading loop adds one cell for each picture or
        // returns.
        labels.push_back({{static_cast<float>(kGap + col * (cellWidth + kGap) + cellWidth / 2),
                           static_cast<float>(kGap + row * (kLabelHeight + cellHeight + kGap) + kLabelHeight / 2)},
                          labelOf(pictures[i])});
    }
    Picture sheet = labelled(AssetRoot(assetRoot), width, height, labels);
    if (sheet.empty()) {
        out << file << ": the sheet could not be drawn\n";
        return 1;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        // The picture starts right below its label strip: in row 1 of that sheet at 12 + 226 + 34
        // = 272.
        paste(sheet, cells[i], kGap + col * (cellWidth + kGap), kGap + row * (kLabelHeight + cellHeight + kGap) + kLabelHeight);
    }
    if (!savePng(sheet, file)) {
        out << file << ": cannot be written\n";
        return 1;
    }
    return 0;
}

}  // namespace carom
