/*
 * Reads effects from JSON and packs the sprites into one atlas. `Load` finds an effect in its
 * file's map; reading that map runs `ParticleEffect::Read` and, for each emitter, `Emitter::Read`,
 * which checks the values and turns a sprite's name into its place in the atlas. The order of
 * `SpriteSheet::files` decides both where `Paint` puts a sprite and where `Find` looks for it, so
 * the two must go on using the same list.
 */
#include "engine/effects/ParticleEffect.h"

#include <cctype>
#include <map>

#include "engine/render/Model.h"
#include "engine/render/Texture.h"

namespace {

constexpr int SpriteSize = 128, AtlasColumns = 8;
// Limits both the particles a second and the size of one burst.
constexpr float HighestRate = 2000;

/// The sprites' files in the order of their cells, from the lower left, and the texture that they are drawn into.
struct SpriteSheet {
    // The members are initialised in this order, and each uses those before it, so they must not
    // be rearranged.
    std::vector<std::string> files = Content::List("particles/sprites", ".svg");
    // There is at least one row even without files; exactly 8 files give 2 rows, the upper one
    // empty.
    int rows = int(files.size()) / AtlasColumns + 1;
    TexturePtr texture = Texture::Lazy(AtlasColumns * SpriteSize, rows* SpriteSize,
                                       [files = files](Texture& atlas) { Paint(atlas, files); });

    SpriteSheet() { texture->filterMode = FilterMode::Trilinear; }

    static void Paint(Texture& atlas, const std::vector<std::string>& files) {
        for (int cell = 0; cell < int(files.size()); ++cell) {
            const TexturePtr sprite = Texture::Load(files[size_t(cell)]);
            // The cells are laid out on a fixed grid, so another size would not fit its cell.
            if (sprite->width() != SpriteSize || sprite->height() != SpriteSize)
                throw ContentError(files[size_t(cell)], "must be 128 by 128");
            // Clear pixels are made white, as the sprites are, so that the smaller mip maps get no dark fringe.
            std::vector<uint8_t> pixels = sprite->pixels();
            // Four bytes a pixel, alpha last. Only the colour of fully clear pixels changes; their
            // alpha stays 0.
            for (size_t i = 0; i < pixels.size(); i += 4)
                if (pixels[i + 3] == 0) std::fill_n(&pixels[i], 3, 255);
            // Cell 10 is in column 2 of row 1, so it goes to x 256, y 128.
            atlas.SetPixels(cell % AtlasColumns * SpriteSize, cell / AtlasColumns * SpriteSize, SpriteSize, SpriteSize,
                            pixels);
        }
    }
};
RunStatic<SpriteSheet> sheet;

using EffectFile = std::map<std::string, ParticleEffect>;

/// Content spells these names in lower case.
template <class E>
void ReadName(const Json& json, std::string_view key, E& value) {
    std::string name;
    ReadKey(json, key, name);
    // An empty name leaves `value` alone, so the emitter's default stands.
    if (name.empty()) return;
    // "ring" becomes "Ring", the enumerator's spelling. The cast is needed because `toupper` is
    // undefined for negative characters.
    name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    const auto parsed = ParseEnum<E>(name);
    if (!parsed) throw JsonError("unknown name " + json[key].Dump()).Under(key);
    value = *parsed;
}

} // namespace

const TexturePtr& ParticleSprites::Atlas() { return sheet->texture; }

std::optional<Vec4> ParticleSprites::Find(std::string_view name) {
    const auto found = std::ranges::find(sheet->files, name, Content::Stem);
    if (found == sheet->files.end()) return {};
    const int cell = int(found - sheet->files.begin());
    // The row comes from whole-number division. With 2 rows, cell 10 has its corner at (2, 1) and
    // covers 0.25 to 0.375 across and 0.5 to 1 up.
    const Vec2 corner(cell % AtlasColumns, cell / AtlasColumns), cells(AtlasColumns, sheet->rows);
    return Vec4(corner / cells, (corner + 1.f) / cells);
}

void Emitter::Range::Read(const Json& json) {
    // A single number serves as both ends, so 3 reads as 3 to 3, and each particle gets the same
    // value.
    const Vec2 ends = json.isArray() ? FromJson<Vec2>(json) : Vec2(json.AsFloat());
    *this = {ends.x, ends.y};
}

void Emitter::Read(const Json& json) {
    // `shape` and `facing` are not among the `FIELDS`, as they are spelled as names and need
    // `ReadName`.
    fields([&](std::string_view key, auto& field) { ReadKey(json, key, field); });
    ReadName(json, "shape", shape);
    ReadName(json, "facing", facing);
    // `WithinCone` relies on a unit vector, so the length is settled here once.
    direction = Normalized(direction);
    if (direction == Vec3()) throw JsonError("must not be zero").Under("direction");
    if (rate > HighestRate || burst > HighestRate) throw JsonError("too many particles");

    if (const Json& model = json["model"]; !model.isNull()) {
        // A list of strings describes the model in place; a single string names one to load.
        // Either way the sprite is skipped, so `uv` keeps its default.
        mesh = model.isArray() ? Model::FromLines(FromJson<std::vector<std::string>>(model)).mesh
                               : Model::Load(model.AsString()).mesh;
        return;
    }
    std::string sprite = "glow";
    ReadKey(json, "sprite", sprite);
    // The default "glow" is looked up like any other, so it too must exist.
    const auto cell = ParticleSprites::Find(sprite);
    if (!cell) throw JsonError("there is no sprite \"" + sprite + "\"").Under("sprite");
    uv = *cell;
}

void ParticleEffect::Read(const Json& json) {
    ReadKey(json, "duration", duration);
    ReadKey(json, "loop", loop);
    ReadKey(json, "emitters", emitters);
    const bool hasRate = std::ranges::any_of(emitters, [](const Emitter& emitter) { return emitter.rate > 0; });
    // `Emit` divides by the duration to repeat a loop's bursts and uses it as the end of a steady
    // rate. Bursts alone, without a loop, can do with 0. Written with `!` so that a NaN is refused
    // too.
    if ((loop || hasRate) && !(duration >= 0.01f)) throw JsonError("a loop or a rate needs one").Under("duration");
}

const ParticleEffect& ParticleEffect::Load(const std::string& name) {
    // Without a '#', `find` gives `npos` and the whole name is the file, while the effect is what
    // follows the last slash: "a/rain" is effect "rain" of `particles/a/rain`.
    const std::string file = "particles/" + name.substr(0, name.find('#')),
                      effect = name.substr(name.find_last_of("/#") + 1);
    const EffectFile& effects = Asset<EffectFile>(file);
    const auto found = effects.find(effect);
    if (found == effects.end()) throw ContentError(file + ".json", "there is no effect \"" + effect + "\"");
    // `Particles` keeps the address of this entry, so it must stay in place while an effect uses
    // it.
    return found->second;
}

std::vector<std::string> ParticleEffect::List() {
    std::vector<std::string> names;
    for (const std::string& path : Content::List("particles")) {
        // "particles/stock.json" with an effect "dust" is listed as "stock#dust", a form that
        // `Load` accepts.
        const std::string file = path.substr(0, path.rfind('.'));
        for (const auto& [name, effect] : Asset<EffectFile>(file))
            names.push_back(file.substr(file.find('/') + 1) + "#" + name);
    }
    return names;
}
