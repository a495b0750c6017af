/*
 * Builds meshes from short texts and checks their volume, placement, colours, height above ground
 * and error messages. Build files each text with the library and returns the finished mesh, which
 * the helpers boil down to one volume or a list of centres. Several checks lean on the layout of a
 * quad: four vertices and six indices.
 */
#include "Engine/Meshes/ModelLibrary.h"
#include "Support/Engine/TestRuntime.h"

namespace Vornhal {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class Models : public testing::Test {
protected:
    const Mesh& Build(const std::string& text) {
        // A new name each time keeps a mesh built earlier from being returned.
        const std::string name = fmt::format("model{}", ++_count);
        Use<Assets>().Define("art/models/" + name, text);
        library.File(name);
        return *library.GetMesh(name);
    }

    TestRuntime runtime;
    ModelLibrary& library = Use<ModelLibrary>();

private:
    int _count = 0;
};

/// Right only for a closed mesh whose every face looks outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        // The sum is of signed tetrahedra between the origin and each triangle. Shifting all
        // corners by 3 changes nothing for a closed mesh, but without it a missing face in a plane
        // through the origin would go unnoticed, as it adds 0.
        const auto corner = [&](int n) {
            return mesh.Vertices[mesh.Indices[i + n]].Position + 3.f;
        };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

/// The middle of each of a mesh's quads, to the nearest whole number.
std::vector<std::array<int, 3>> QuadCentres(const Mesh& mesh) {
    std::vector<std::array<int, 3>> centres;
    for (std::size_t i = 0; i < mesh.Vertices.size(); i += 4) {
        // Vertices 0 and 2 are opposite corners, so their mean is the middle.
        const glm::ivec3 centre =
            glm::round((mesh.Vertices[i].Position + mesh.Vertices[i + 2].Position) / 2.f);
        centres.push_back({centre.x, centre.y, centre.z});
    }
    return centres;
}

TEST_F(Models, EverySolidIsClosedAndFacesOutwards) {
    // Plate and slab list the same notched square in opposite directions: 4 - 1 = 3 in area and 2
    // thick, so 6 either way.
    const std::map<std::string, float> volumes{
        {"box 1 2 3", 6},
        {"box 3 taper 0", 9},
        {"box 2 bevel .1", 7.89f},
        {"box 1 at 2 0 mirror", 2},
        {"roof 2 1 3", 3},
        {"cyl 1 2 sides 64", 6.28f},
        {"cone 1 3 sides 64", 3.14f},
        {"ball 1 sides 64", 4.19f},
        {"dome 1 sides 64", 2.09f},
        {"gem 1 detail 3", 4.19f},
        {"lathe 0 0 1 1 0 2 sides 4", 1.33f},
        {"torus 2 1 180 sides 64", 12.57f},
        {"rod 1 0 0 0 3 0 0", 6},
        {"plate 2 0 0 2 0 2 2 1 1 0 2", 6},
        {"slab 2 0 2 1 1 2 2 2 0 0 0", 6},
    };
    for (const auto& [line, volume] : volumes) {
        // The 1.2 % leaves room for round shapes being made of flat sides.
        EXPECT_NEAR(Volume(Build("shapes: " + line)), volume, 0.012f * volume) << line;
    }
}

TEST_F(Models, CopiesGoWhereTheLineSays) {
    // Words work in order on what stands before them. In the ring line the quad at z = 2 gets a
    // copy a quarter turn on, at x = 2, and the last "at" moves both by 10. The path of the last
    // line is 8 + 4 long, so its three pieces have their middles at 2, 6 and 10 along it.
    const std::map<std::string, std::vector<std::array<int, 3>>> places{
        {"at 1 2 3 rot 90 scale 2", {{1, 2, 3}}},
        {"at 2 5 mirror", {{2, 0, 5}, {-2, 0, 5}}},
        {"repeat 2 3 0 0 repeat 2 0 1 0", {{0, 0, 0}, {0, 1, 0}, {3, 0, 0}, {3, 1, 0}}},
        {"at 0 2 ring 2 90 at 10 0", {{10, 0, 2}, {12, 0, 0}}},
        {"at 1 1 spots 4 0 0 4", {{5, 0, 1}, {1, 0, 5}}},
        {"along 3 0 0 8 0 8 4", {{2, 0, 0}, {6, 0, 0}, {8, 0, 2}}},
    };
    for (const auto& [words, expected] : places) {
        EXPECT_THAT(QuadCentres(Build("shapes: quad 1 1 " + words)),
                    UnorderedElementsAreArray(expected))
            << words;
    }
}

TEST_F(Models, ColoursAndBonesAreHandedDown) {
    const Mesh& mesh = Build(R"(
slots: { skin: 0x112233 }
shapes:
  - quad 1 1 $skin alpha .5
  - use flag mirror 0xff0000|0x00ff00 paint wood 0x0000ff bone ArmR
parts:
  flag: [quad 1 1 own*.2, quad 1 1 wood]
)");
    std::vector<std::string> quads;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 6) {
        const Mesh::Vertex& vertex = mesh.Vertices[mesh.Indices[i]];
        // Bone counts from 1, and 0 means none.
        quads.push_back(fmt::format("{} {} {} {} {}", vertex.Rgba.x, vertex.Rgba.y, vertex.Rgba.z,
                                    vertex.Slot, vertex.Bone ? mesh.Bones[vertex.Bone - 1] : "-"));
    }
    // "own" is the colour handed to the part, red for the first copy and green for the mirrored
    // one, and 255 * .2 = 51. Mirroring also turns ArmR into ArmL. The half-clear quad is written
    // first but comes last, after the 4 * 6 = 24 opaque indices.
    EXPECT_THAT(quads, ElementsAre("51 0 0 0 ArmR", "0 0 255 0 ArmR", "0 51 0 0 ArmL",
                                   "0 0 255 0 ArmL", "255 255 255 1 -"));
    EXPECT_EQ(mesh.OpaqueIndexCount, 24);
    EXPECT_EQ(mesh.Slots.at(0).Default.Tint, Color::Hex(0x112233));
}

TEST_F(Models, ThingsDropOntoTheGround) {
    const Mesh& mesh = Build(R"(
ground:
  - grid 1 3
  - coast 2 -30 -30 -30 30 30 30 30 -30
  - hill 10 0 8 5 3
shapes: quad 1 1 drop repeat 3 10 0 0 repeat 2 0 0 36
)");
    // The second repeat runs along z, so the heights come in pairs. At z = 36 a quad is beyond the
    // coast at 30 and drops to -3; at z = 0 only the one at x = 10 stands on the hill, at 5.
    std::vector<int> heights;
    for (const auto& centre : QuadCentres(mesh)) heights.push_back(centre[1]);
    EXPECT_THAT(heights, ElementsAre(0, -3, 5, -3, 0, -3));
}

TEST_F(Models, MistakesAreReportedWithTheirLine) {
    const std::map<std::string, std::string> mistakes{
        {"box 1 2 3 4", "'box' cannot take 4 numbers"},
        {"box 1 mauve", "'mauve' is neither"},
        {"box 1 cone 1 1", "a line makes one shape"},
        {"at 1 2 3", "this line makes no shape"},
        {"use nothing", "there is no model 'nothing'"},
        {"use loop", "this model uses itself"},
        {"box 1 $skin", "there is no slot 'skin'"},
        {"rod 1 0 0 0 0 0 0", "two points of this shape coincide"},
    };
    for (const auto& [line, reason] : mistakes) {
        const std::string text = fmt::format("shapes: use loop\nparts:\n  loop: {}", line);
        EXPECT_THAT([&] { Build(text); }, FailsWith(".yaml:3: " + reason)) << line;
    }
}

TEST_F(Models, EveryShippedModelBuilds) {
    const std::vector<std::string> names = library.List();
    // Without this, a library that lists nothing would pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names)
        EXPECT_FALSE(library.GetMesh(name)->Indices.empty()) << name;
}

} // namespace
} // namespace Vornhal
