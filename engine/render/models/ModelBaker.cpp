/*
 * Turns the JSON lines and groups of a model into painted meshes and a tree of parts. BakeModel
 * starts a Baker at the root; Bake sends a node to BakeGroup or BakeLine, which recurse through
 * groups and `use` lines while a Scope hands owner, style, coat, recolours and depth downward. A
 * shape is built and painted once, then appended for its copies. Problems travel up as
 * std::invalid_argument until Bake or ParseModelColor turns them into a ContentError that names a
 * file. Parsed files stay in ModelFile's static map for later lookups.
 */
#include "engine/render/models/ModelBaker.h"

#include <charconv>

#include "engine/Core.h"
#include "engine/render/models/Shapes.h"

namespace {

// Limits two separate recursions: colours defined through other colours, and groups or `use` lines
// inside one another.
constexpr int MaxDepth = 32;
/// Vertices, plus one for every line visited: what keeps nested repeats from running away.
constexpr size_t MaxWork = 300'000;
/// How dark a plain shape is at its foot: a hint of the shade where things meet.
constexpr float FootShade = 0.9f;

/// A colour, and how much of each team colour multiplies it.
struct Paint {
    Color color;
    Vec2 team{0};

    // Up to 1 the factor darkens and leaves the team shares alone. Above 1 it blends towards white
    // and fades the team shares, since a team colour multiplies the result and would tint the
    // white: 1.5 goes halfway to white and halves them. Alpha is kept either way.
    Paint Scaled(float factor) const {
        if (factor <= 1) return {(color * factor).WithAlpha(color.a), team};
        return {Lerp(color, Color::White.WithAlpha(color.a), factor - 1), team * Clamp01(2 - factor)};
    }
};

/// The paint of a shape from foot to top.
struct Coat {
    Paint foot = Paint().Scaled(FootShade), top;
};

/// What a line inherits from the groups and `use` lines around it.
struct Scope {
    ModelName owner;
    ShapeStyle style;
    Coat coat;
    std::map<std::string, Coat> recolors;
    int depth = 0;
};

const Json& FileOf(const ModelName& name) {
    static const Json none;
    return name.file.empty() ? none : ModelFile(name.path());
}

// Splits at the first '>' before looking for '*', so in "a>b*0.5" the factor belongs to b alone.
// Each side of an arrow gives only its top paint, which drops the foot shade a plain colour would
// bring. The depth stops palette entries that refer to each other in a circle.
Coat ReadCoat(const std::string& text, const Scope& scope, int depth = 0) {
    if (depth > MaxDepth) throw std::invalid_argument(fmt::format("the colour '{}' is made of itself", text));
    if (size_t arrow = text.find('>'); arrow != text.npos)
        return {ReadCoat(text.substr(0, arrow), scope, depth + 1).top,
                ReadCoat(text.substr(arrow + 1), scope, depth + 1).top};
    if (size_t star = text.rfind('*'); star != text.npos) {
        // Stays -1 when no number can be read, which the range check then rejects. The check is
        // written negated so that a NaN fails it too.
        float factor = -1;
        std::from_chars(text.data() + star + 1, text.data() + text.size(), factor);
        if (!(factor >= 0 && factor <= 2))
            throw std::invalid_argument(fmt::format("'{}' needs a factor from 0 to 2", text));
        Coat coat = ReadCoat(text.substr(0, star), scope, depth + 1);
        return {coat.foot.Scaled(factor), coat.top.Scaled(factor)};
    }

    auto plain = [](Paint paint) { return Coat{paint.Scaled(FootShade), paint}; };
    // Recolours come first, so they can replace even "team" or a literal colour. After them the
    // owner's own file is asked before the shared palette.
    if (auto found = scope.recolors.find(text); found != scope.recolors.end()) return found->second;
    if (text == "team") return plain({.team = {1, 0}});
    if (text == "team2") return plain({.team = {0, 1}});
    if (auto color = Color::Parse(text)) return plain({*color});
    for (const Json* file : {&FileOf(scope.owner), &ModelFile("models/palette.json")})
        if (const Json& entry = (*file)["colors"][text]; entry.isString())
            return ReadCoat(entry.AsString(), scope, depth + 1);
    throw std::invalid_argument(fmt::format("'{}' is neither a colour nor a known word", text));
}

// Both the colour and the recolours are read in the outer scope. So "wood=wood*0.5" darkens the
// wood of the surroundings instead of referring to itself, and a line's recolours affect what is
// inside it, not its own colour.
Scope Enter(const Scope& outer, const ModelLine& line) {
    if (outer.depth >= MaxDepth) throw std::invalid_argument("it is nested too deeply, or uses itself");
    Scope scope = outer;
    scope.depth++;
    scope.style = line.style.Within(outer.style);
    if (!line.color.empty()) scope.coat = ReadCoat(line.color, outer);
    for (const auto& [name, color] : line.recolors) scope.recolors[name] = ReadCoat(color, outer);
    return scope;
}

// Must run before the shape is placed: the blend from foot to top follows the shape's own height,
// so its copies look alike however they are turned. Adds one colour and one surface per vertex,
// keeping those lists parallel to the vertices.
void PaintMesh(Mesh& mesh, const Scope& scope) {
    auto byte = [](float share) { return static_cast<uint8_t>(RoundToInt(Clamp01(share) * 255)); };
    const Bounds bounds = mesh.bounds();
    const auto& [foot, top] = scope.coat;
    for (Vec3 point : mesh.vertices) {
        // A flat shape has no height to divide by and takes the top paint throughout.
        float height = bounds.size().y > 0 ? InverseLerp(bounds.min.y, bounds.max.y, point.y) : 1;
        Vec2 team = Lerp(foot.team, top.team, height);
        mesh.colors.emplace_back(Lerp(foot.color, top.color, height));
        mesh.surfaces.push_back(
            {byte(team.x), byte(team.y), byte(scope.style.glow.value_or(0)), byte(scope.style.gloss.value_or(0))});
    }
}

// Splits a matrix into position, rotation and scale. Column lengths cannot show a mirroring, so it
// goes into the sign of scale.x; the rotation is built from the z and y columns alone and stays a
// proper one.
Model::Part PlacePart(const ModelLine& line, const Mat4& transform) {
    Vec3 scale(Length(Vec3(transform[0])), Length(Vec3(transform[1])), Length(Vec3(transform[2])));
    if (Mirrors(transform)) scale.x = -scale.x;
    return {.name = line.name.empty() ? line.material : line.name,
            .material = line.material,
            .position = Vec3(transform[3]),
            .rotation = LookRotation(Vec3(transform[2]), Vec3(transform[1])),
            .scale = scale,
            .mesh = Mesh::Create()};
}

// Part meshes are stored in their part's own space, so the transforms are multiplied on the way
// down before the vertices join `whole`.
void Flatten(const Model::Part& part, const Mat4& parent, Mesh& whole) {
    Mat4 transform = parent * Compose(part.position, part.rotation, part.scale);
    whole.Append(*part.mesh, transform);
    for (const auto& inner : part.parts) Flatten(inner, transform, whole);
}

/// Walks a model's lines and groups, adding each shape to the part it belongs to.
class Baker {
public:
    void Bake(const Json& node, const Scope& outer, const Mat4& transform, Model::Part& into) {
        // Only for the error text: a group is identified by its first entry, not by its whole
        // contents.
        const Json& heading = node.isArray() ? node[size_t{0}] : node;
        try {
            if (node.isArray()) return BakeGroup(node.values(), outer, transform, into);
            if (!node.isString()) throw std::invalid_argument("expected a line or a list of lines");
            BakeLine(ModelLine::Parse(node.AsString()), outer, transform, into);
        } catch (const std::invalid_argument& error) {
            // `outer.owner` is the model in which this node is written, also when it was reached
            // by a `use` line from another file.
            throw ContentError(outer.owner.path(),
                               fmt::format("{}: {}: {}", outer.owner.model, heading.Dump(), error.what()));
        }
    }

private:
    void BakeGroup(std::span<const Json> nodes, const Scope& outer, const Mat4& transform, Model::Part& into) {
        ModelLine heading = ModelLine::Parse(!nodes.empty() && nodes[0].isString() ? nodes[0].AsString() : "");
        // A first line that names a shape or another model is an ordinary child, so it stays in
        // `nodes` and the group gets an empty heading with one unmoved copy. "wood y 1" is a
        // heading; "box 1 wood" is a child.
        if (!heading.shape.empty() || !heading.use.empty()) {
            heading = ModelLine::Parse("");
        } else if (!nodes.empty() && nodes[0].isString()) {
            nodes = nodes.subspan(1);
        }
        const Scope scope = Enter(outer, heading);
        ForEachCopy(heading, transform, into, [&](const Mat4& place, Model::Part& part) {
            // The children are baked anew for each copy, so nested repeats multiply: 100 copies of
            // a group with 100 copies inside make 10,000 visits, all counted in work_.
            for (const Json& node : nodes) Bake(node, scope, place, part);
        });
    }

    void BakeLine(const ModelLine& line, const Scope& outer, const Mat4& transform, Model::Part& into) {
        Scope scope = Enter(outer, line);
        if (!line.use.empty()) {
            bool elsewhere = line.use.find_first_of("/#") != line.use.npos;
            // Changed only after Enter, so the colours on the `use` line are looked up in the file
            // that contains it, while the used model's lines see their own file. A name without
            // '/' or '#' means a model in the current file.
            scope.owner = elsewhere ? ModelName::Parse(line.use) : ModelName{outer.owner.file, line.use};
            const Json* used = FileOf(scope.owner).Find(scope.owner.model);
            if (!used) throw std::invalid_argument(fmt::format("there is no model '{}'", line.use));
            ForEachCopy(line, transform, into,
                        [&](const Mat4& place, Model::Part& part) { Bake(*used, scope, place, part); });
            return;
        }
        if (line.shape.empty()) throw std::invalid_argument("it names no shape with its sizes");
        // Details are skipped here, before any geometry is made. A group or `use` line marked fine
        // needs no check of its own, because the flag passes down to its shapes.
        if (scope.style.coarse && scope.style.fine) return;
        const MeshPtr shape = BuildShape(line, scope.style);
        PaintMesh(*shape, scope);
        ForEachCopy(line, transform, into, [&](const Mat4& place, Model::Part& part) {
            work_ += shape->vertices.size();
            part.mesh->Append(*shape, place);
        });
    }

    // Copies without a name or material merge into the surrounding part's mesh. Otherwise each
    // copy becomes a part that holds the placement itself, so its contents start again from the
    // identity. `add` may add parts to the part it is given but not to `into`, as growing that
    // list would invalidate the reference.
    void ForEachCopy(const ModelLine& line, const Mat4& transform, Model::Part& into, auto add) {
        for (const Mat4& copy : line.copies) {
            if (++work_ > MaxWork) throw std::invalid_argument("the model is too large");
            if (line.name.empty() && line.material.empty()) {
                add(transform * copy, into);
            } else {
                add(Mat4(1), into.parts.emplace_back(PlacePart(line, transform * copy)));
            }
        }
    }

    // Counted over the whole model, not per line; BakeModel starts each model with a new Baker and
    // so from zero.
    size_t work_ = 0;
};

} // namespace

ModelName ModelName::Parse(const std::string& name) {
    const size_t hash = name.find('#');
    // Without a '#', the model is named like its file: "town/well" gives file "town/well" and
    // model "well". With no slash either, rfind gives npos, and adding 1 wraps to 0, which keeps
    // the whole name.
    if (hash == name.npos) return {name, name.substr(name.rfind('/') + 1)};
    return {name.substr(0, hash), name.substr(hash + 1)};
}

const Json& ModelFile(const std::string& path) {
    // A std::map leaves its elements in place when others are added, so references handed out
    // earlier stay valid. A read that throws stores nothing.
    static std::map<std::string, Json> files;
    auto found = files.find(path);
    if (found == files.end()) found = files.emplace(path, Content::ReadJson(path)).first;
    return found->second;
}

Model BakeModel(const Json& lines, const ModelName& owner, bool coarse) {
    Model model;
    model.root.mesh = Mesh::Create();
    Baker().Bake(lines, {.owner = owner, .style = {.coarse = coarse}}, Mat4(1), model.root);
    // Without parts the root's mesh already is the whole model and is used directly. Otherwise a
    // separate mesh collects the root and all its parts.
    model.mesh = model.root.parts.empty() ? model.root.mesh : Mesh::Create();
    if (!model.root.parts.empty()) Flatten(model.root, Mat4(1), *model.mesh);
    return model;
}

Color ParseModelColor(const std::string& text) {
    try {
        // The empty scope has no recolours and no file, which leaves the palette as the only
        // source of named colours. The top paint is taken because the foot of a plain colour is
        // darkened.
        return ReadCoat(text, {}).top.color;
    } catch (const std::invalid_argument& error) {
        throw ContentError("models/palette.json", error.what());
    }
}
