#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "support/errors.h"
#include "support/pictures.h"

namespace zy {
namespace {

// Right only for a closed surface whose faces all look outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int which) {
            return mesh.vertices[mesh.indices[i + which]].position - Vector3{3, 5, 7};
        };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwards) {
    const std::pair<std::string, float> shapes[] = {
        {"<Box size='1 2 3'/>", 6},
        {"<Box size='1 2 3' axis='z' mirror='xy' pos='4 4 0'/>", 24},
        {"<Box size='3 1 3' taper='0' bevel='0'/>", 3},
        {"<Box from='0 0 0' to='0 3 4' size='1 2'/>", 10},
        {"<Cylinder radius='1' length='2' axis='x' sides='64'/>", 2 * PI},
        {"<Cylinder radius='2' hole='1' length='1' sides='64'/>", 3 * PI},
        {"<Cylinder radius='1' length='2' arc='180' sides='64' bevel='0'/>", PI},
        {"<Sphere radius='1' cut='.5' sides='48'/>", 2 * PI / 3},
        {"<Lathe profile='0 3, 1 0' sides='64'/>", PI},
        {"<Extrude outline='0 0, 0 2, 1 2, 1 1, 2 1, 2 0' depth='1' bevel='.02'/>", 3},
        {"<Extrude outline='2 0, 2 1, 1 1, 1 2, 0 2, 0 0' depth='1' axis='x' bevel='0'/>", 3},
        {"<Tube path='0 0 0 1, 2 0 0 1' sides='64'/>", 2 * PI},
        {"<Box ring='3' count='2' step='2 0 0' bevel='0'/>", 6},
    };
    for (const auto& [shape, volume] : shapes) {
        const Ref<Object> object = MakeObject("<Model>" + shape + "</Model>");
        EXPECT_NEAR(Volume(*object->GetComponent<MeshRenderer>()->mesh), volume, volume * 0.03f) << shape;
    }
}

// Twice the area of a triangle, signed by the way it faces along y.
float UpwardArea(const Mesh& mesh, size_t first) {
    const auto corner = [&](size_t which) { return mesh.vertices[mesh.indices[first + which]].position; };
    return Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), Vector3::UP);
}

// A full-screen cover stretches the texture by these coordinates, so a hole must keep the quad's own where it draws.
TEST(Model, AQuadWithAHoleKeepsTheQuadsTextureAndLeavesOutAPolygonInTheEllipse) {
    const Mesh& whole = *MakeObject("<Model><Quad size='4 2'/></Model>")->GetComponent<MeshRenderer>()->mesh;
    const float facing = UpwardArea(whole, 0);
    for (const int sides : {4, 12, 14}) {
        const std::string xml = "<Model><Quad size='4 2' hole='.5' sides='" + std::to_string(sides) + "'/></Model>";
        const Mesh& mesh = *MakeObject(xml)->GetComponent<MeshRenderer>()->mesh;
        const int rim = (sides + 3) / 4 * 4;
        EXPECT_EQ(mesh.indices.size(), static_cast<size_t>(rim + 4) * 3) << xml;
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            EXPECT_GT(UpwardArea(mesh, i) * facing, 0) << xml << ", triangle " << i / 3;
            area += std::fabs(UpwardArea(mesh, i)) / 2;
        }
        // A polygon of n sides in an ellipse of half-axes a and b covers n a b sin(2 pi / n) / 2.
        const float polygon = static_cast<float>(rim) * 1 * 0.5f * std::sin(2 * PI / static_cast<float>(rim)) / 2;
        EXPECT_NEAR(area, 8 - polygon, 1e-4f) << xml;
        for (const Vertex& vertex : mesh.vertices) {
            const Vector3 at = vertex.position;
            EXPECT_NEAR(vertex.uv.x, at.x / 4 + 0.5f, 1e-6f) << xml;
            EXPECT_NEAR(vertex.uv.y, at.z / 2 + 0.5f, 1e-6f) << xml;
            // Every point is a corner of the quad or on the ellipse of half-axes 1 and 0.5.
            const bool corner = std::fabs(at.x) == 2 && std::fabs(at.z) == 1;
            EXPECT_TRUE(corner || std::fabs(at.x * at.x + at.z * at.z * 4 - 1) < 1e-5f) << xml;
        }
    }
}

TEST(Model, MirroredBonesCarryTheirShapesAndCanBeReplacedByName) {
    const Ref<Object> figure = MakeObject(R"(<Model>
        <Bone name="Hips" pos="0 1 0"><Bone name="L Leg" pos="-1 0 0" mirror="x"><Box size="1" pos="-1 0 0"/></Bone></Bone>
      </Model>)");
    const Ref<SkinnedMeshRenderer> skin = figure->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(figure->Find("Hips/R Leg")->Position(), (Vector3{1, 1, 0}));
    EXPECT_EQ(skin->WorldBounds().max, (Vector3{2.5f, 1.5f, 0.5f}));

    const Ref<Object> skeleton = MakeObject("<Object name='R Leg' position='10 0 0'/><Object name='L Leg'/>");
    skin->BindTo(*skeleton);
    EXPECT_EQ(skin->WorldBounds().max, (Vector3{11.5f, 0.5f, 0.5f}));
    EXPECT_EQ(skin->WorldBounds().min.x, -1.5f);
}

// The lowest quality's set of armour and guns is made so from the ordinary one.
TEST(Model, APlainTemplateDrawsItsModelsAndThoseOfItsBaseAsTheirPlainCopiesWouldBe) {
    Resources::Define(R"(<Resources>
      <Template path="Test/Full"><Model>
        <Bone name="Chest"><Box size=".4 .5 .3" bevel=".04"/><Cylinder radius=".1" length=".6" pos=".3 0 0"/></Bone>
        <Cylinder radius="1" length=".2" pos="0 -1 0" sides="24" collide="12"/>
      </Model></Template>
      <Template path="Test/Light" from="Test/Full" plain="true">
        <Object name="Extra"><Model><Box bevel=".04"/></Model></Object>
      </Template>
    </Resources>)");
    const Ref<Object> full = Instantiate("Test/Full");
    const Ref<Object> light = Instantiate("Test/Light");
    const Mesh& fullMesh = *full->GetComponent<SkinnedMeshRenderer>()->mesh;
    const Mesh& lightMesh = *light->GetComponent<SkinnedMeshRenderer>()->mesh;
    ASSERT_TRUE(fullMesh.plain);
    EXPECT_EQ(lightMesh.indices.size(), fullMesh.plain->indices.size());
    EXPECT_NEAR(Volume(lightMesh), Volume(*fullMesh.plain), Volume(lightMesh) * 0.001f);
    EXPECT_EQ(lightMesh.boneNames, fullMesh.boneNames);
    ASSERT_EQ(lightMesh.Parts().size(), fullMesh.Parts().size());
    for (size_t i = 0; i < lightMesh.Parts().size(); ++i)
        EXPECT_EQ(lightMesh.Parts()[i].material, fullMesh.Parts()[i].material);
    // It is lit face by face, as the full model is: no corner is shared by two faces that turn apart.
    for (size_t i = 0; i < lightMesh.indices.size(); i += 3) {
        const Vertex* corner[3];
        for (int k = 0; k < 3; ++k) corner[k] = &lightMesh.vertices[lightMesh.indices[i + k]];
        const Vector3 face =
            Cross(corner[1]->position - corner[0]->position, corner[2]->position - corner[0]->position).Normalized();
        for (const Vertex* each : corner) {
            const Vector3 normal =
                Vector3{float(each->normal[0]), float(each->normal[1]), float(each->normal[2])} / 127;
            EXPECT_GT(Dot(normal, face), 0.5f);
        }
    }
    EXPECT_FALSE(lightMesh.plain);
    // What it adds of its own is plain too: a box of 12 triangles.
    EXPECT_EQ(light->Find("Extra")->GetComponent<MeshRenderer>()->mesh->indices.size(), 36u);
    // Its colliders keep every side.
    const auto solid = [](const Ref<Object>& object) {
        return object->Find("Solid 12")->GetComponent<MeshCollider>()->GetMesh()->indices.size();
    };
    EXPECT_EQ(solid(light), solid(full));
}

TEST(Model, APlainCopyHasTheSameShapeInFewerTriangles) {
    const Ref<Object> figure = MakeObject(R"(<Model>
        <Bone name="Chest"><Box size=".4 .5 .3" bevel=".04"/><Cylinder radius=".1" length=".6" pos=".3 0 0"/></Bone>
        <Sphere radius=".15" pos="0 .4 0" material="Glass"/>
      </Model>)");
    const Mesh& mesh = *figure->GetComponent<SkinnedMeshRenderer>()->mesh;
    ASSERT_TRUE(mesh.plain);
    const Mesh& plain = *mesh.plain;
    EXPECT_LT(plain.indices.size(), mesh.indices.size() * 0.6);
    EXPECT_NEAR(Volume(plain), Volume(mesh), Volume(mesh) * 0.06f);
    EXPECT_EQ(plain.boneNames, mesh.boneNames);
    // Only a vertex's place and bone matter to an outline, so no two share both.
    std::set<std::tuple<float, float, float, uint8_t>> places;
    for (const Vertex& vertex : plain.vertices)
        EXPECT_TRUE(places.insert({vertex.position.x, vertex.position.y, vertex.position.z, vertex.bone}).second);
    ASSERT_EQ(plain.Parts().size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(plain.Parts()[i].material, mesh.Parts()[i].material);

    // Nothing to save, and scenery, which would not pay for the memory.
    for (const char* xml : {"<Model bevel='0'><Box/></Model>", "<Model shader='Level'><Box/></Model>"}) {
        EXPECT_FALSE(MakeObject(xml)->GetComponent<MeshRenderer>()->mesh->plain) << xml;
        EXPECT_FALSE(MakeObject(xml)->GetComponent<MeshRenderer>()->mesh->coarse) << xml;
    }
}

TEST(Model, ACoarseCopyKeepsTheOutlineToHalfACoarseTexel) {
    const Ref<Object> figure = MakeObject(R"(<Model>
        <Bone name="Arm"><Cylinder radius=".1" length=".6" sides="16"/><Cylinder radius="1" length=".2" pos="0 1 0"/></Bone>
        <Sphere radius=".01" pos="0 -1 0" glow="1"/>
      </Model>)");
    const Mesh& mesh = *figure->GetComponent<SkinnedMeshRenderer>()->mesh;
    ASSERT_TRUE(mesh.plain);
    ASSERT_TRUE(mesh.coarse);
    const Mesh& coarse = *mesh.coarse;
    EXPECT_LT(coarse.indices.size(), mesh.plain->indices.size() * 0.85);
    EXPECT_EQ(coarse.boneNames, mesh.boneNames);
    ASSERT_EQ(coarse.Parts().size(), mesh.Parts().size());
    // The wide disc keeps its sides; the thin arm loses some, and the speck of a light is left out.
    EXPECT_NEAR(Volume(coarse), Volume(*mesh.plain), Volume(*mesh.plain) * 0.03f);
    EXPECT_LT(mesh.plain->GetBounds().min.y, -0.95f);
    EXPECT_GT(coarse.GetBounds().min.y, -0.35f);
    // Five sides keep the arm within 2.5 cm of round (0.1 * cos(180 / 5) > 0.075); the plain copy has eleven.
    const auto armSides = [](const Mesh& copy) {
        std::set<int> angles;
        for (const Vertex& vertex : copy.vertices) {
            const Vector3 at = vertex.position;
            if (std::fabs(at.y) < 0.31f && std::fabs(Vector2{at.x, at.z}.Length() - 0.1f) < 0.001f)
                angles.insert(RoundToInt(std::atan2(at.z, at.x) * 1000));
        }
        return angles.size();
    };
    EXPECT_EQ(armSides(*mesh.plain), 11u);
    EXPECT_EQ(armSides(coarse), 5u);
}

// What lies inside an opaque solid, or against one of its faces back to back, cannot be seen from anywhere; what pokes
// out of it, lies along a face looking the same way, lies in glass or rides another bone can.
TEST(Model, FacesThatNothingCanSeeAreLeftOutOfTheMeshButNotOfTheColliders) {
    const auto triangles = [](const std::string& shapes) {
        const Ref<Object> model = MakeObject("<Model bevel='0'>" + shapes + "</Model>");
        return Count(model->GetComponent<MeshRenderer>()->mesh->indices) / 3;
    };
    const std::string block = "<Box size='2'/>";
    const std::string notched = "<Extrude outline='0 0, 0 2, 1 2, 1 1, 2 1, 2 0' depth='1' pos='-1 0 0'/>";
    const int notch = triangles(notched);
    const std::pair<std::string, int> cases[] = {
        {block, 12},
        // Inside, turned any way.
        {block + "<Box size='.5' pos='.2 .3 0' rot='30 40 0'/>", 12},
        {"<Cylinder radius='.3' length='.5' sides='8' pos='0 .2 0'/>" + block, 12},
        // Poking out, it loses only the face within.
        {block + "<Box size='.5' pos='.9 0 0'/>", 22},
        // A plate on a face loses its back; sunk into it, its back and sides, and keeps the face along the block's.
        {block + "<Box size='1 1 .2' pos='0 0 -1.1'/>", 22},
        {block + "<Box size='1 1 .2' pos='0 0 -.9'/>", 14},
        // Half of it painted over: only the face across its middle goes.
        {block + "<Box size='2 2 1' pos='0 0 .5' color='#f00'/>", 22},
        {"<Box size='2' material='Glass'/><Box size='.5'/>", 24},
        {"<Bone name='Hips'>" + block + "</Bone><Bone name='Thigh'><Box size='.5'/></Bone>", 24},
        // A solid that is not convex hides nothing, in its notch or not.
        {notched + "<Box size='.2' pos='.5 1.5 0'/>", notch + 12},
        {notched + "<Box size='.2' pos='-.5 .5 0'/>", notch + 12},
    };
    for (const auto& [shapes, expected] : cases) EXPECT_EQ(triangles(shapes), expected) << shapes;

    const Ref<Object> solid =
        MakeObject("<Model bevel='0'><Box size='2' collide='12'/><Box size='.5' collide='12'/></Model>");
    EXPECT_EQ(Count(solid->Find("Solid 12")->GetComponent<MeshCollider>()->GetMesh()->indices), 24 * 3);
    // The copies for outlines leave them out too.
    const Ref<Object> figure = MakeObject(
        "<Model><Bone name='Chest'><Box size='.4 .5 .3' bevel='.04'/><Box size='.1' bevel='.02'/></Bone></Model>");
    const Mesh& mesh = *figure->GetComponent<SkinnedMeshRenderer>()->mesh;
    const Ref<Object> alone = MakeObject("<Model><Bone name='Chest'><Box size='.4 .5 .3' bevel='.04'/></Bone></Model>");
    const Mesh& one = *alone->GetComponent<SkinnedMeshRenderer>()->mesh;
    EXPECT_EQ(mesh.indices.size(), one.indices.size());
    ASSERT_TRUE(mesh.plain && one.plain);
    EXPECT_EQ(mesh.plain->indices.size(), one.plain->indices.size());
}

TEST(Model, SceneryAndBackdropsAreCutForCullingButPropsSkinsAndSmallModelsAreNot) {
    // Twenty-four bevelled boxes have 1,056 triangles; unbevelled, 288.
    const auto ring = [](int across, float bevel = 0.1f) {
        return "<Box size='6' bevel='" + std::to_string(bevel) + "' pos='" + std::to_string(across / 2) +
               " 0 0' ring='24'/>";
    };
    const std::pair<std::string, std::pair<size_t, size_t>> models[] = {
        {"<Model>" + ring(300) + "</Model>", {4, 9}},  // a backdrop: three cells a side, none in the middle
        {"<Model shader='Level'>" + ring(300) + "</Model>", {10, 24}},
        {"<Model shader='Level'>" + ring(300, 0) + "</Model>", {1, 1}},
        {"<Model>" + ring(300, 0) + "</Model>", {1, 1}},
        {"<Model>" + ring(100) + "</Model>", {1, 1}},
        {"<Model><Bone name='Hips'>" + ring(300) + "</Bone></Model>", {1, 1}},
    };
    for (const auto& [xml, fewestAndMost] : models) {
        const Mesh& mesh = *MakeObject(xml)->GetComponent<MeshRenderer>()->mesh;
        EXPECT_GE(mesh.Parts().size(), fewestAndMost.first) << xml;
        EXPECT_LE(mesh.Parts().size(), fewestAndMost.second) << xml;
        int triangles = 0;
        for (const Mesh::Part& part : mesh.Parts()) triangles += part.indexCount / 3;
        EXPECT_EQ(triangles * 3, Count(mesh.indices)) << xml;
        if (mesh.Parts().size() == 1) continue;
        for (const Mesh::Part& part : mesh.Parts()) EXPECT_LT(part.bounds.Size().x, 160) << xml;
        // A plain copy is cut the same way, so that each of its parts stands for the same boxes.
        if (!mesh.plain) continue;
        ASSERT_EQ(mesh.plain->Parts().size(), mesh.Parts().size());
        for (size_t i = 0; i < mesh.Parts().size(); ++i)
            EXPECT_LT(Distance(mesh.plain->Parts()[i].bounds.Center(), mesh.Parts()[i].bounds.Center()), 0.5f);
    }
}

TEST(Model, HiddenShapesCollideOnTheirLayersOnly) {
    const Ref<Object> level = MakeObject("<Model><Box size='4' pos='0 0 10' collide='9 18' hidden='true'/></Model>");
    EXPECT_TRUE(level->GetComponent<MeshRenderer>()->mesh->indices.empty());
    const Ray ray{Vector3::ZERO, Vector3::FORWARD};
    ASSERT_TRUE(Physics::Raycast(ray, 100, MaskOf(18)));
    EXPECT_NEAR(Physics::Raycast(ray, 100, MaskOf(9))->distance, 8, 0.01f);
    EXPECT_FALSE(Physics::Raycast(ray, 100, MaskOf(12)));
}

// Each layer's solids collide as one mesh of them in the order they came would, and the solids that several layers
// share are kept once for all of them.
TEST(Model, EachLayerCollidesWithItsSolidsInTheirOrderAndSharesThoseOfOtherLayers) {
    // Along z, a post at 5 to 7, a wall at 10 to 12, a ledge at 15 to 17, and a wall from 20 to 22 with a block behind.
    const auto make = [](const char* post, const char* wall, const char* ledge) {
        const auto on = [](const char* layers) { return *layers ? fmt::format(" collide='{}'", layers) : ""; };
        return MakeObject(fmt::format(R"(<Model>
            <Box size='2' pos='0 0 11' hidden='true'{1}/>
            <Box size='2' pos='0 0 6' hidden='true'{0}/>
            <Box size='2' pos='0 0 21'{1}/><Box size='1' pos='0 0 22.5'{1}/>
            <Box size='2' pos='0 0 16' hidden='true'{2}/>
          </Model>)",
                                      on(post), on(wall), on(ledge)));
    };
    const auto solidOn = [](const Ref<Object>& object, int layer) {
        const std::string name = "Solid " + std::to_string(layer);
        const std::vector<Ref<Object>> children = object->Children();
        EXPECT_EQ(std::count_if(children.begin(), children.end(), [&](const auto& c) { return c->Name() == name; }), 1);
        return object->Find(name)->GetComponent<MeshCollider>();
    };
    const auto corners = [](const MeshCollider& collider) {
        std::vector<Vector3> corners;
        for (const std::shared_ptr<Mesh>& mesh : collider.GetMeshes()) {
            for (const uint32_t index : mesh->indices) corners.push_back(mesh->vertices[index].position);
        }
        return corners;
    };
    const Ref<Object> level = make("9", "9 18", "18");
    const Ref<MeshCollider> shots = solidOn(level, 9), bodies = solidOn(level, 18);
    EXPECT_EQ(shots->Owner().Layer(), 9);
    EXPECT_EQ(bodies->Owner().Layer(), 18);
    // As a model whose solids all collide on that one layer gives them, in one mesh.
    const Ref<MeshCollider> shotsAlone = solidOn(make("9", "9", ""), 9),
                            bodiesAlone = solidOn(make("", "18", "18"), 18);
    ASSERT_EQ(shotsAlone->GetMeshes().size(), 1u);
    ASSERT_EQ(bodiesAlone->GetMeshes().size(), 1u);
    EXPECT_EQ(corners(*shots).size(), 4 * 36u);
    EXPECT_EQ(corners(*shots), corners(*shotsAlone));
    EXPECT_EQ(corners(*bodies), corners(*bodiesAlone));
    EXPECT_EQ(shots->LocalBounds().min, shotsAlone->LocalBounds().min);
    EXPECT_EQ(shots->LocalBounds().max, shotsAlone->LocalBounds().max);
    // The walls' meshes are the same for both; the post's and the ledge's are their own layer's.
    const std::vector<std::shared_ptr<Mesh>> shotMeshes = shots->GetMeshes(), bodyMeshes = bodies->GetMeshes();
    ASSERT_EQ(shotMeshes.size(), 3u);
    ASSERT_EQ(bodyMeshes.size(), 3u);
    EXPECT_EQ(shotMeshes[0], bodyMeshes[0]);
    EXPECT_EQ(shotMeshes[2], bodyMeshes[1]);
    EXPECT_FALSE(Contains(bodyMeshes, shotMeshes[1]));
    EXPECT_FALSE(Contains(shotMeshes, bodyMeshes[2]));

    for (const Vector3 at : {Vector3::ZERO, Vector3{40, 0, -30}}) {
        level->SetPosition(at);
        const auto distance = [&](float from, Vector3 way, int layer) {
            const std::optional<RayHit> hit = Physics::Raycast({at + Vector3{0, 0, from}, way}, 100, MaskOf(layer));
            return hit ? hit->distance : -1;
        };
        EXPECT_NEAR(distance(0, Vector3::FORWARD, 9), 5, 0.01f);
        EXPECT_NEAR(distance(0, Vector3::FORWARD, 18), 10, 0.01f);
        EXPECT_NEAR(distance(13, Vector3::FORWARD, 9), 7, 0.01f);
        EXPECT_NEAR(distance(13, Vector3::FORWARD, 18), 2, 0.01f);
        EXPECT_NEAR(distance(30, Vector3::BACK, 9), 7, 0.01f);
        EXPECT_NEAR(distance(18.5f, Vector3::BACK, 9), 6.5f, 0.01f);
        EXPECT_NEAR(distance(18.5f, Vector3::BACK, 18), 1.5f, 0.01f);
        EXPECT_EQ(distance(24, Vector3::RIGHT, 18), -1);
    }
}

TEST(Model, MistakesAreNamed) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"<Model><Box colour='#fff'/></Model>", "colour"},           {"<Model><Pyramid/></Model>", "Pyramid"},
        {"<Model><Extrude outline='0 0, 1 1'/></Model>", "outline"}, {"<Model pattern='tartan'/>", "pattern"},
        {"<Model shader='Lit' _TintColour='#fff'/>", "_TintColour"}, {"<ParticleEmitter sprite='cat'/>", "sprite"},
        {"<Model><Quad hole='1'/></Model>", "hole"},
    };
    for (const auto& [xml, word] : mistakes) {
        const CaughtErrors errors;
        EXPECT_FALSE(MakeObject(xml));
        EXPECT_TRUE(errors.Has(word)) << xml;
    }
}

TEST(Material, IsCopiedOnFirstWriteAndKeepsItsValuesAcrossShaders) {
    const Ref<Renderer> one = MakeObject("<Model shader='Alpha'><Box/></Model>")->GetComponent<Renderer>();
    const Ref<Renderer> other = Instantiate(one->Owner())->GetComponent<Renderer>();
    const std::shared_ptr<Material> own = one->GetMaterial();
    own->SetFloat("_Alpha", 0.25f);
    EXPECT_EQ(one->GetMaterial(), own);
    EXPECT_EQ(other->SharedMaterial()->GetFloat("_Alpha"), 1);

    own->SetShader("Zyrecraft/SNDM_new");
    EXPECT_FALSE(own->HasProperty("_Alpha"));
    own->SetShader("Zyrecraft/SNDM_new_Alpha");
    EXPECT_EQ(own->GetFloat("_Alpha"), 0.25f);
}

// A material finds the value it set last without a search: a copy, made or assigned, writes to its own values.
TEST(Material, ACopyWritesItsOwnValues) {
    Material first("Alpha");
    first.SetFloat("_Alpha", 0.5f);
    Material copy = first;
    copy.SetFloat("_Alpha", 0.25f);
    Material assigned("Alpha");
    assigned.SetFloat("_Alpha", 0.1f);
    assigned = first;
    assigned.SetFloat("_Alpha", 0.75f);
    EXPECT_EQ(first.GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(copy.GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(assigned.GetFloat("_Alpha"), 0.75f);

    first.SetFloat("_Glow", 2);
    first.SetFloat("_Alpha", 0.3f);
    first.SetFloat("_Glow", 3);
    EXPECT_EQ(first.GetFloat("_Alpha"), 0.3f);
    EXPECT_EQ(first.GetFloat("_Glow"), 3);
}

}  // namespace
}  // namespace zy
