#include "engine/render/Model.h"

#include <filesystem>
#include <fstream>

#include "tests/support/Harness.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Positive only if the faces point outward, and true only if they leave no hole.
float Volume(const Mesh& mesh) {
    float sum = 0;
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        auto corner = [&](size_t k) { return mesh.vertices[mesh.triangles[i + k]] + Vec3(3, 5, 7); };
        sum += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return sum;
}

bool NormalsAgreeWithFaces(const Mesh& mesh) {
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        auto corner = [&](size_t k) { return mesh.vertex(mesh.triangles[i + k]); };
        const Vec3 face = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        if (!(Dot(face, corner(0).normal + corner(1).normal + corner(2).normal) > 0)) return false;
    }
    return true;
}

TEST(Model, ShapesAreClosedFaceOutwardAndHaveTheirVolume) {
    const std::pair<std::string, float> cases[] = {
        {"box 1 2 3 bevel 0", 6},
        {"box 1 2 3", 6},
        {"box 2 bevel 1 steps 8", Pi * 4 / 3},
        {"box 3 bevel 0 taper 0", 9},
        {"cyl 1 2 sides 48", 2 * Pi},
        {"cone 1 3 sides 48", Pi},
        {"pyramid 2 3", 4},
        {"roof 2 1 3", 3},
        {"wedge 2 1 3", 3},
        {"arch 2 2 1 steps 24", 2 + Pi / 2},
        {"dome 1 sides 48", Pi * 2 / 3},
        {"capsule 1 3 sides 48", Pi * 7 / 3},
        {"lathe 1 0 2 0 2 1 1 1 1 0 sides 48", 3 * Pi},
        {"slab 1 0 0 2 0 2 1 1 1 1 2 0 2", 3},
        {"extrude 1 0 2 1 2 1 1 2 1 2 0 0 0", 3},
        {"sphere 1 2 1 sides 48", Pi * 8 / 3},
        {"rock 1 steps 4", Pi * 4 / 3},
        {"torus 2 .5 sides 48 steps 24", Pi * Pi},
        {"torus 2 .5 180 sides 48 steps 24", Pi * Pi / 2},
        {"star 1 .70711 3 sides 4", 2},
        {"tube 1 0 0 0 0 2 0 0 4 0 sides 48", 4 * Pi},
        {"box 1 bevel 0 x 2 mx ring 3 row 2 0 2 0", 12},
    };
    for (const auto& [line, volume] : cases) {
        const MeshPtr mesh = Model::FromLines({line}).mesh;
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.03f) << line;
        EXPECT_TRUE(NormalsAgreeWithFaces(*mesh)) << line;
    }
}

TEST(Model, WordsPlaceShapesAndTheirCopies) {
    const std::pair<std::string, Bounds> cases[] = {
        {"box 2", {{-1, 0, -1}, {1, 2, 1}}},
        {"box 2 mid at 1,2,3", {{0, 1, 2}, {2, 3, 4}}},
        {"box 2 4 2 rx 90", {{-1, -1, 0}, {1, 1, 4}}},
        {"box 2 rz 90 scale 1 2 3", {{-4, -1, -3}, {0, 1, 3}}},
        {"box 2 z 5 ring 2 90", {{-1, 0, -1}, {6, 2, 6}}},
        {"box 2 x 3 row 3 1 0 0 mx", {{-6, 0, -1}, {6, 2, 1}}},
    };
    for (const auto& [line, wanted] : cases) {
        const Bounds bounds = Model::FromLines({line}).mesh->bounds();
        EXPECT_LT(Distance(bounds.min, wanted.min) + Distance(bounds.max, wanted.max), 0.001f) << line;
    }
}

/// Swaps the content for a folder with one file of models.
class ModelFiles : public testing::Test {
protected:
    ModelFiles() {
        std::filesystem::create_directories(folder_.path() + "/models/sample");
        std::filesystem::copy(realContent_ + "/models/palette.json", folder_.path() + "/models");
        std::ofstream(folder_.path() + "/models/sample/mill.json") << R"({
            "colors": {"wall": "#ff0000", "echo": "echo"},
            "_hut": "plane 1 wall",
            "huts": ["use _hut", "use sample/mill#_hut wall=#0000ff*.5", ["#00ff00", "plane 1", "plane 1 team2"]],
            "mill": ["box 1 3 1", ["name=sail at 2 3 0 mx", "box 1 x 1"]],
            "_shape": "blob 1", "_sizes": "cone 1", "_colour": "box 1 mauvish", "_number": "box 1 at 1 2",
            "_circle": ["use _circle"], "_echo": "box 1 echo", "_lost": "use nothing", "_kind": [7],
            "_swarm": ["row 4000 1 0 0", "box 1 row 4000 1 0 0"]
        })";
        Content::SetFolder(folder_.path());
    }
    ~ModelFiles() override { Content::SetFolder(realContent_); }

private:
    const std::string realContent_ = Content::Folder();
    TemporaryFolder folder_;
    Sandbox game_;
};

TEST_F(ModelFiles, ColoursComeFromTheFileTheGroupOrTheUseLine) {
    const Mesh& mesh = *Model::Load("sample/mill#huts").mesh;
    ASSERT_EQ(mesh.vertices.size(), 16u);
    EXPECT_EQ(Color(mesh.colors[0]).ToString(), Color::Hex(0xFF0000).ToString());
    EXPECT_EQ(Color(mesh.colors[4]).ToString(), Color::Hex(0x000080).ToString());
    EXPECT_EQ(Color(mesh.colors[8]).ToString(), Color::Hex(0x00FF00).ToString());
    EXPECT_EQ(mesh.surfaces[12].teamDark, 255);
    EXPECT_THAT(Model::List("sample"), testing::ElementsAre("sample/mill#huts", "sample/mill#mill"));
}

TEST_F(ModelFiles, NamedGroupsBecomeChildrenAtTheirPivots) {
    Object& mill = Object::Create("Mill");
    AddModel(mill, "sample/mill");
    ASSERT_EQ(mill.childCount(), 2);
    for (int side : {0, 1}) {
        Object& sail = mill.child(side);
        EXPECT_EQ(sail.name(), "sail");
        EXPECT_LT(Distance(sail.position(), {side ? -2 : 2, 3, 0}), 0.001f);
        EXPECT_NEAR(sail.Get<MeshRenderer>()->bounds().center().x, side ? -3 : 3, 0.001f);
    }
    EXPECT_NEAR(Model::Load("sample/mill").mesh->bounds().size().x, 7, 0.001f);
}

TEST_F(ModelFiles, AMistakeNamesItsFileItsModelAndItself) {
    const std::pair<std::string, std::string> cases[] = {
        {"_shape", "'blob' is not a shape"}, {"_sizes", "cannot have 1 numbers"}, {"_colour", "'mauvish'"},
        {"_number", "missing after 'at'"},   {"_circle", "uses itself"},          {"_echo", "made of itself"},
        {"_lost", "no model 'nothing'"},     {"_kind", "expected a line"},        {"_swarm", "too large"},
        {"_absent", "no such model"},
    };
    for (const auto& [model, complaint] : cases)
        EXPECT_THAT(
            [&] { Model::Load("sample/mill#" + model); },
            ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("sample/mill.json: " + model), HasSubstr(complaint))));
}

TEST(Model, EveryShippedModelBakes) {
    for (const std::string& name : Model::List("")) EXPECT_GT(Model::Load(name).mesh->triangleCount(), 0) << name;
}

} // namespace
