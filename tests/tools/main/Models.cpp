// Draws a contact sheet of models, for whoever is making them. See docs/models.md.

#include <stb/stb_easy_font.h>

#include "engine/platform/Window.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "tests/support/Harness.h"

namespace {

constexpr int CaptionHeight = 30;
constexpr Color Ink = Color::Hex(0x26304D);

struct Options {
    std::string output;
    std::vector<std::string> models;
    IconView view;
};

// The first argument is the output; options and models may then come in any order. `at` throws
// when an option stands last without its value, and main turns that into exit code 2. Sizes are
// clamped, so 9000 becomes 2048.
Options ReadOptions(const std::vector<std::string>& arguments) {
    Options options{.output = arguments.at(0)};
    for (size_t i = 1; i < arguments.size(); i++) {
        const std::string& argument = arguments[i];
        if (argument == "--yaw") {
            options.view.yaw = std::stof(arguments.at(++i));
        } else if (argument == "--pitch") {
            options.view.pitch = std::stof(arguments.at(++i));
        } else if (argument == "--size") {
            options.view.size = Clamp(std::stoi(arguments.at(++i)), 32, 2048);
        } else {
            // A folder stands for all its models. An argument that lists nothing is kept as a
            // model name, so a misspelt one is reported when it is loaded.
            auto found = Model::List(argument);
            if (found.empty()) found = {argument};
            options.models.insert(options.models.end(), found.begin(), found.end());
        }
    }
    return options;
}

// `to` is exclusive, so neighbouring cells share no pixels.
void Fill(Texture& sheet, Vec2i from, Vec2i to, Color color) {
    for (int y = from.y; y < to.y; y++)
        for (int x = from.x; x < to.x; x++) sheet.SetPixel(x, y, color);
}

// The font library writes four 16-byte corners per quad, the size of a Vec4, and corners 0 and 2
// lie opposite each other. Its y runs down while the sheet's runs up, so y is negated and the two
// ends are swapped: a quad from y 2 to 3 fills the row at topLeft.y - 3.
void Write(Texture& sheet, Vec2i topLeft, std::string text) {
    std::vector<Vec4> corners(text.size() * 64 + 4);
    const int quads =
        stb_easy_font_print(0, 0, text.data(), nullptr, corners.data(), int(corners.size() * sizeof(Vec4)));
    for (int i = 0; i < quads; i++) {
        const Vec4 first = corners[4 * i], opposite = corners[4 * i + 2];
        Fill(sheet, topLeft + Vec2i(first.x, -opposite.y), topLeft + Vec2i(opposite.x, -first.y), Ink);
    }
}

// `corner` is the lower left of the cell. The caption takes the bottom rows and the icon stands
// above it.
void DrawCell(Texture& sheet, Vec2i corner, const std::string& name, const IconView& view) {
    const Mesh& mesh = *Model::Load(name).mesh;
    const Vec3 size = mesh.bounds().size();
    const auto facts = fmt::format("{} tris  {:.2f} x {:.2f} x {:.2f}", mesh.triangleCount(), size.x, size.y, size.z);
    fmt::print("{}  {}\n", name, facts);
    Write(sheet, corner + Vec2i(8, CaptionHeight - 2), name + '\n' + facts);

    const TexturePtr icon = Model::Icon(name, view);
    icon->Prepare();
    for (int y = 0; y < icon->height(); y++) {
        for (int x = 0; x < icon->width(); x++) {
            const Vec2i at = corner + Vec2i(x, y + CaptionHeight);
            const Color pixel = icon->GetPixel(x, y);
            sheet.SetPixel(at.x, at.y, Lerp(sheet.GetPixel(at.x, at.y), pixel.WithAlpha(1), pixel.a));
        }
    }
}

bool DrawSheet(const Options& options) {
    const int count = int(options.models.size());
    // Makes the sheet wider than tall: 7 models give the root of 10.5, rounded up to 4 columns,
    // and 2 rows.
    const int columns = Clamp(CeilToInt(std::sqrt(count * 1.5)), 1, count), rows = (count + columns - 1) / columns;
    const Vec2i cell(options.view.size, options.view.size + CaptionHeight);
    Texture sheet(columns * cell.x, rows * cell.y);
    bool sound = true;
    for (int i = 0; i < columns * rows; i++) {
        // Rows count upwards in the sheet, so the index is turned over to put the first model at
        // the top left.
        const Vec2i place(i % columns, rows - 1 - i / columns);
        Fill(sheet, place * cell, (place + 1) * cell, Color::Hex((place.x + place.y) % 2 ? 0xCFE3D0 : 0xC3D9C6));
        try {
            if (i < count) DrawCell(sheet, place * cell, options.models[i], options.view);
        } catch (const ContentError& error) {
            // A model that cannot be loaded leaves its cell unfinished, but the rest are still
            // drawn and the sheet is saved.
            fmt::print(stderr, "{}\n", error.what());
            sound = false;
        }
    }
    sheet.SavePng(options.output);
    return sound;
}

} // namespace

// Returns 0 when every model was drawn, 1 when some failed, and 2 when no sheet could be made.
int main(int count, char** arguments) try {
    if (count < 3)
        throw std::invalid_argument(
            "usage: burgovia-models OUT.png NAME-OR-FOLDER... [--yaw N] [--pitch N] [--size N]");
    Sandbox engine;
    Log::SetSink({});
    Window::EnsureContext();
    return DrawSheet(ReadOptions({arguments + 1, arguments + count})) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
