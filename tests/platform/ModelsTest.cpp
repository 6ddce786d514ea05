/*
 * Tests materials, bone lists, cameras, lights and ray hits on objects built by hand or loaded
 * from small asset files written on the spot. The fixtures stack: one resets the resource cache,
 * screen size and skybox, the next adds a camera and a box helper, and the last grows and changes
 * random scenes from a seeded generator. Ray results in those scenes are compared with a plain
 * reference that lists the shown colliders in hierarchy order and tests each box in turn. The
 * comparison is repeated after each batch of changes, because a ray must see the scene as it is
 * now.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

class Models : public testenv::EngineTest {
 protected:
  // The base class is set up first and torn down last, so these resets run within its lifetime.
  // The screen size is static, and the pixel numbers in the tests count on 1280 x 720.
  void SetUp() override {
    EngineTest::SetUp();
    Resources::ResetForTests();
    Camera::SetScreenSize(1280, 720);
    UseTempAssets();
  }
  void TearDown() override {
    Resources::ResetForTests();
    RenderSettings::SetSkybox(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(Models, SharedMaterialChangesReachEveryUserOwnCopiesStayPrivate) {
  WriteAsset("3D/Materials/fish_body.material", R"({"color": [0.8, 0.6, 0.4, 1]})");
  WriteAsset("2D/Prefebs/fish.prefab", R"(object "f101"
  component MeshRenderer
    materials = ["3D/Materials/fish_body"]
object "f101/f101"
  component SkinnedMeshRenderer
    materials = ["3D/Materials/fish_body", none]
)");
  GameObject* a = Instantiate(LoadTemplate("2D/Prefebs/fish"));
  GameObject* b = Instantiate(LoadTemplate("2D/Prefebs/fish"));
  ASSERT_TRUE(a && b);
  auto* ra = a->GetComponent<MeshRenderer>();
  auto* rb = b->GetComponent<MeshRenderer>();
  auto* skin = a->Child("f101")->GetComponent<SkinnedMeshRenderer>();
  // The none entry keeps its slot, so the list has 2 entries and the second is null.
  ASSERT_EQ(skin->sharedMaterials().size(), 2u);
  EXPECT_EQ(ra->sharedMaterial(), rb->sharedMaterial());

  // A render-order component sets the shared material's queue: every user draws there.
  ra->sharedMaterial()->renderQueue = 3000;
  EXPECT_EQ(skin->sharedMaterial()->renderQueue, 3000);

  // A silhouette colours only this renderer's own copy.
  auto own = ra->material();
  // material() makes the copy on the first call and puts it in the renderer's slot: later calls
  // give the same object, and sharedMaterial() now returns the copy too. The other renderer and
  // the cached asset keep 0.8, 0.6, 0.4.
  own->color = {0, 0, 0, 1};
  EXPECT_EQ(own, ra->material());
  EXPECT_EQ(own->name, "fish_body (Instance)");
  EXPECT_EQ(ra->sharedMaterial(), own);
  EXPECT_EQ(rb->sharedMaterial()->color, (Color{0.8f, 0.6f, 0.4f, 1}));
  EXPECT_EQ(Resources::Load<Material>("3D/Materials/fish_body")->color, (Color{0.8f, 0.6f, 0.4f, 1}));
  EXPECT_EQ(own->renderQueue, 3000);  // the copy starts from the shared state

  // The plural form copies each filled slot and leaves an empty one null.
  const auto& all = skin->materials();
  EXPECT_NE(all[0], rb->sharedMaterial());
  EXPECT_EQ(all[1], nullptr);
  EXPECT_EQ(MeshRenderer().material(), nullptr);
}

TEST_F(Models, BonesRebindByExactNameDepthFirstWithNullForMissing) {
  // The character's skeleton: a deeper "Hand" in the first branch comes before a shallow one.
  GameObject* actor = GameObject::Create("base_m");
  GameObject* bip = GameObject::Create("Bip01", actor);
  GameObject* spine = GameObject::Create("Bip01 Spine", bip);
  GameObject* deepHand = GameObject::Create("Hand", spine);
  GameObject::Create("Hand", actor);
  GameObject* hidden = GameObject::Create("Bip01 Head", actor);
  hidden->SetActive(false);

  EXPECT_EQ(FindInHierarchy(actor, "base_m"), actor);  // the root itself first
  // Depth first means Bip01, Bip01 Spine and its Hand are visited before the actor's second child,
  // so the deeper object wins.
  EXPECT_EQ(FindInHierarchy(actor, "Hand"), deepHand);
  EXPECT_EQ(FindInHierarchy(actor, "hand"), nullptr);
  EXPECT_EQ(FindInHierarchy(nullptr, "Hand"), nullptr);

  // A part file with its own copy of the skeleton.
  WriteAsset("3D/character/Male/01_hat/H_M_01.prefab", R"(object "H_M_01"
object "H_M_01/Bip01"
object "H_M_01/Bip01/Bip01 Head"
object "H_M_01/Bip01/Hand"
object "H_M_01/Bip01/Tail"
object "H_M_01/hat"
  component SkinnedMeshRenderer
    sharedMesh = "hat_mesh"
    bones = [@"H_M_01/Bip01", @"H_M_01/Bip01/Bip01 Head", @"H_M_01/Bip01/Tail", @"H_M_01/Bip01/Hand"]
    rootBone = @"H_M_01/Bip01"
)");
  GameObject* part = Instantiate(LoadTemplate("3D/character/Male/01_hat/H_M_01"));
  ASSERT_NE(part, nullptr);
  auto* src = part->Child("hat")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(src->sharedMesh, "hat_mesh");
  EXPECT_EQ(src->rootBone, part->Child("Bip01"));
  ASSERT_EQ(src->BoneNames(), (std::vector<std::string>{"Bip01", "Bip01 Head", "Tail", "Hand"}));

  GameObject* sub = GameObject::Create("hat", actor);
  auto* dst = sub->AddComponent<SkinnedMeshRenderer>();
  // Returns the number of names not found. Tail is the one missing, and its slot stays as null so
  // that the indices of the later bones do not shift.
  EXPECT_EQ(dst->RebindBones(src->BoneNames(), actor), 1);
  ASSERT_EQ(dst->bones.size(), 4u);
  EXPECT_EQ(dst->bones[0], bip);
  EXPECT_EQ(dst->bones[1], hidden);  // hidden bones count
  EXPECT_FALSE(dst->bones[2]);       // no "Tail" under the character
  EXPECT_EQ(dst->bones[3], deepHand);
  EXPECT_EQ(dst->BoneNames()[2], "");

  // The part's template copy is destroyed afterwards; the rebound bones do not point into it.
  DestroyImmediate(part);
  EXPECT_EQ(dst->bones[0], bip);
}

TEST_F(Models, CopyingAnObjectMovesBoneListsWithIt) {
  WriteAsset("3D/Models/Fish/f101/f101.prefab", R"(object "f101"
object "f101/rig"
object "f101/rig/Bone01"
object "f101/rig/Bone01Tail"
object "f101/rig/mesh"
  component SkinnedMeshRenderer
    bones = [@"f101/rig/Bone01", @"f101/rig/Bone01Tail"]
)");
  GameObject* fish = Instantiate(LoadTemplate("3D/Models/Fish/f101/f101"));
  ASSERT_NE(fish, nullptr);
  // Only the rig branch is copied. Its bones have to be matched to the copy by their place below
  // rig, since the originals still exist under fish and a pointer left on them would go unnoticed.
  GameObject* rigCopy = Instantiate(fish->Child("rig"));
  ASSERT_NE(rigCopy, nullptr);
  auto* skin = rigCopy->Child("mesh")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_EQ(skin->bones.size(), 2u);
  EXPECT_EQ(skin->bones[0], rigCopy->Child("Bone01"));
  EXPECT_EQ(skin->bones[1], rigCopy->Child("Bone01Tail"));  // not taken for a child of "Bone01"
}

TEST_F(Models, LightsAndCamerasFromAScene) {
  WriteAsset("2D/Prefebs/stage.prefab", R"(object "Stage"
object "Stage/Point light"
  component Light
    type = "Point"
    color = #FF800080
    range = 25.5
    intensity = 1.4
object "Stage/FightingCamera"
  component Camera
    depth = 100
    backgroundColor = #102030
    fieldOfView = 20
    orthographic = false
)");
  GameObject* stage = Instantiate(LoadTemplate("2D/Prefebs/stage"));
  ASSERT_NE(stage, nullptr);
  auto* light = stage->Child("Point light")->GetComponent<Light>();
  // Eight hex digits read as red, green, blue, alpha: FF 80 00 80 is 255, 128, 0, 128. The
  // six-digit colour below gets the default alpha of FromBytes.
  EXPECT_EQ(light->color, Color::FromBytes(255, 128, 0, 128));
  EXPECT_FLOAT_EQ(light->range, 25.5f);
  EXPECT_FLOAT_EQ(light->intensity, 1.4f);
  auto* cam = stage->Child("FightingCamera")->GetComponent<Camera>();
  EXPECT_EQ(cam->depth, 100);
  EXPECT_EQ(cam->backgroundColor, Color::FromBytes(0x10, 0x20, 0x30));
  EXPECT_EQ(cam->fieldOfView, 20);

  // The inset camera renders into its texture once, then lets go of it.
  auto rt = std::make_shared<RenderTexture>(RenderTexture{128, 128, 24, RenderTextureFormat::RGB565});
  cam->targetTexture = rt;
  cam->Render();
  cam->targetTexture = nullptr;
  cam->Render();
  EXPECT_EQ(rt->renderCount, 1);
  EXPECT_EQ(cam->renderCount(), 2);

  WriteAsset("Stage/Skybox/Materials/Skybox_day.material", R"({"floats": {"_Rotation": 0}})");
  RenderSettings::SetSkybox(Resources::Load<Material>("Stage/Skybox/Materials/Skybox_day"));
  // SetSkybox keeps the loaded material itself, not a copy, so a float set through skybox() shows
  // up in the next Load of the same path.
  RenderSettings::skybox()->SetFloat("_Rotation", 12.5f);
  EXPECT_FLOAT_EQ(Resources::Load<Material>("Stage/Skybox/Materials/Skybox_day")->GetFloat("_Rotation"),
                  12.5f);
}

TEST_F(Models, PerspectiveProjectionOfKnownPoints) {
  GameObject* o = GameObject::Create("Main Camera");
  auto* cam = o->AddComponent<Camera>();
  cam->fieldOfView = 90;  // tan(45°) = 1: at distance 10 the view is 20 high
  const float aspect = 1280.0f / 720.0f;
  ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
  // The view is 20 high at this distance, so y = 5 lies 5 / 20 above the middle: 0.5 + 0.25 =
  // 0.75. On the screen that is 0.75 * 720 = 540.
  ExpectNear(cam->WorldToViewportPoint({0, 5, 10}), {0.5f, 0.75f, 10});
  ExpectNear(cam->WorldToViewportPoint({-10 * aspect, -10, 10}), {0, 0, 10});
  ExpectNear(cam->WorldToScreenPoint({0, 5, 10}), {640, 540, 10}, 1e-2f);

  // Moved and turned: 90° about y looks along world +x.
  o->transform.SetLocalPosition({1, 2, 3});
  o->transform.SetLocalEulerAngles({0, 90, 0});
  ExpectNear(cam->WorldToViewportPoint({11, 2, 3}), {0.5f, 0.5f, 10});
  ExpectNear(cam->WorldToViewportPoint({11, 7, 3}), {0.5f, 0.75f, 10});
  // The view is 20 * aspect wide at distance 10, so 10 to the right adds 10 / (20 * aspect) =
  // 0.28125.
  ExpectNear(cam->WorldToViewportPoint({11, 2, -7}), {0.5f + 0.5f / aspect, 0.5f, 10});  // world -z is right

  // A ray through a projected point passes through the point.
  Vector3 p{13, -1, 5};
  // Goes to the screen and back. The ray starts on the near plane, not at the camera, so the
  // wanted direction is measured from ray.origin.
  Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint(p));
  Vector3 toP = p - ray.origin;
  ExpectNear(ray.direction, toP.Normalized(), 1e-3f);
  EXPECT_NEAR(Vector3::Dot(ray.origin - o->position(), {1, 0, 0}), cam->nearClipPlane,
              1e-4f);  // on the near plane
}

TEST_F(Models, OrthographicProjectionAndViewportRect) {
  GameObject* o = GameObject::Create("Camera_ui");
  auto* cam = o->AddComponent<Camera>();
  cam->orthographic = true;
  // The size is half the view height: 1 shows y from -1 to 1, and x from -aspect to aspect.
  cam->orthographicSize = 1;
  const float aspect = 1280.0f / 720.0f;
  ExpectNear(cam->WorldToViewportPoint({0, 0, 5}), {0.5f, 0.5f, 5});
  ExpectNear(cam->WorldToViewportPoint({aspect, 1, 2}), {1, 1, 2});
  ExpectNear(cam->WorldToViewportPoint({0, -0.5f, 99}), {0.5f, 0.25f, 99});  // depth does not shrink it
  ExpectNear(cam->ViewportToScreenPoint({1, 1, 0}), {1280, 720, 0});

  // A camera on the right half of the screen.
  cam->rect = {0.5f, 0, 0.5f, 1};
  // The view starts at pixel 640 and is 640 wide, so viewport x 0 maps to 640 and pixel 960 back
  // to (960 - 640) / 640 = 0.5.
  EXPECT_FLOAT_EQ(cam->pixelWidth(), 640);
  ExpectNear(cam->ViewportToScreenPoint({0, 0.5f, 3}), {640, 360, 3});
  ExpectNear(cam->ViewportToScreenPoint({1, 1, 0}), {1280, 720, 0});
  ExpectNear(cam->ScreenToViewportPoint({960, 180, 0}), {0.5f, 0.25f, 0});

  LogCapture log;
  // A width of zero is refused and logged as one error, and the old width stays in force.
  Camera::SetScreenSize(0, 480);
  EXPECT_EQ(Camera::screenWidth(), 1280);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

class Rays : public Models {
 protected:
  void SetUp() override {
    Models::SetUp();
    GameObject* camObj = GameObject::Create("Camera_ui");
    // Ten units back with a near plane at 0.5: rays through the screen centre start at z = -9.5,
    // the base of the distances in the next test.
    camObj->transform.SetLocalPosition({0, 0, -10});
    cam = camObj->AddComponent<Camera>();
    cam->nearClipPlane = 0.5f;
  }
  // The size is in the object's local units and may be 0 in depth; such a flat box can still be
  // hit. Without a parent the object becomes a root.
  GameObject* Box(const char* name, Vector3 pos, Vector3 size, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform.SetLocalPosition(pos);
    o->AddComponent<Collider>()->SetSize(size);
    return o;
  }
  Vector3 Centre() const { return {640, 360, 0}; }
  Camera* cam = nullptr;
};

TEST_F(Rays, HitWithinTheMaximumDistanceOnlyNearestFirst) {
  GameObject* reel = Box("Reel_BG", {0, 0, 190}, {2, 2, 0});
  reel->tag = "Untagged";
  Ray ray = cam->ScreenPointToRay(Centre());
  ExpectNear(ray.origin, {0, 0, -9.5f});
  ExpectNear(ray.direction, {0, 0, 1});

  // From z = -9.5 to 190 is 199.5, which lies within 200 but beyond the 199 asked for further
  // down.
  auto hit = Raycast(ray, 200);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, reel);
  EXPECT_EQ(hit->gameObject->name(), "Reel_BG");
  EXPECT_NEAR(hit->distance, 199.5f, 1e-3);
  ExpectNear(hit->point, {0, 0, 190}, 1e-3f);
  EXPECT_FALSE(Raycast(ray, 199));
  EXPECT_TRUE(Raycast(ray));  // unlimited

  GameObject* button = Box("Button_on", {0, 0, 5}, {1, 1, 1});
  button->tag = "UI";
  hit = Raycast(ray, 200);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->tag, "UI");
  EXPECT_NEAR(hit->distance, 14.5f - 0.5f, 1e-3);  // enters the front face at z = 4.5

  // Hidden objects and disabled colliders are not hit.
  button->SetActive(false);
  EXPECT_EQ(Raycast(ray)->gameObject, reel);
  button->SetActive(true);
  button->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(Raycast(ray)->gameObject, reel);
}

TEST_F(Rays, MissesBesideBehindAndFromInside) {
  Box("Reel_BG", {0, 0, 10}, {2, 2, 2});
  EXPECT_FALSE(Raycast(cam->ScreenPointToRay({0, 0, 0})));  // through the bottom-left corner
  EXPECT_FALSE(Raycast({{0, 0, 20}, {0, 0, 1}}));           // box behind the origin
  EXPECT_FALSE(Raycast({{0, 0, 10}, {0, 0, 1}}));           // origin inside the box
  EXPECT_TRUE(Raycast({{0, 0, 0}, {0, 0, 1}}));
}

TEST_F(Rays, CollidersScaleAndMoveWithTheirObjects) {
  // A UI root scaled down to world units, with a 200 x 100 pixel button at (300, 0).
  GameObject* root = GameObject::Create("UI Root (2D)");
  root->transform.SetLocalScale({0.01f, 0.01f, 0.01f});
  GameObject* button = Box("Button_Catch", {300, 0, 0}, {200, 100, 0}, root);
  // Centre and size both go through the parent's scale. World centre: (300 + 50) * 0.01 = 3.5.
  // World size: 200 * 0.01 = 2 by 100 * 0.01 = 1.
  button->GetComponent<Collider>()->SetCenter({50, 0, 0});
  auto at = [&](float x, float y) { return Raycast({{x, y, -5}, {0, 0, 1}}); };
  ASSERT_TRUE(at(3.5f, 0.4f));  // the box spans x 2.5..4.5, y -0.5..0.5
  EXPECT_EQ(at(3.5f, 0.4f)->gameObject, button);
  EXPECT_FALSE(at(2.4f, 0));
  EXPECT_FALSE(at(3.5f, 0.6f));
  EXPECT_TRUE(at(4.4f, -0.4f));
}

// The order every ray keeps: the shown roots in order, each hierarchy depth first with parents
// before children and each object's components in order; of the nearest, the first.
struct Listed {
  GameObject* object;
  Collider* collider;
  // World-space corners, lo no greater than hi on each axis.
  Vector3 lo, hi;
};
// Built afresh from the hierarchy on each call, in the order that settles ties; NearestOf then
// tests rays against the list.
std::vector<Listed> EveryShownCollider() {
  std::vector<Listed> out;
  for (GameObject* root : detail::AllShownRoots()) {
    for (Collider* c : root->GetComponentsInChildren<Collider>()) {
      if (!c->enabled()) continue;
      GameObject* o = c->gameObject();
      Vector3 center = o->TransformPoint(c->center());
      Vector3 s = Vector3::Scale(o->lossyScale(), c->size());
      // The absolute value keeps lo below hi under a negative scale. Only scale and size give the
      // extents, and the box stays parallel to the world axes whatever the object's rotation.
      Vector3 half{std::fabs(s.x) / 2, std::fabs(s.y) / 2, std::fabs(s.z) / 2};
      out.push_back({o, c, center - half, center + half});
    }
  }
  return out;
}

// Slab test: on each axis the ray is between the two faces for t from t1 to t2, and it is in the
// box where all three spans overlap. For a box from z 4.5 to 5.5 and a ray from z -10 along +z,
// that span is 14.5 to 15.5.
std::optional<RaycastHit> NearestOf(const std::vector<Listed>& listed, const Ray& ray, float maxDistance) {
  std::optional<RaycastHit> best;
  for (const Listed& each : listed) {
    float tNear = -kUnlimited, tFar = kUnlimited;
    const float org[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float l[3] = {each.lo.x, each.lo.y, each.lo.z}, h[3] = {each.hi.x, each.hi.y, each.hi.z};
    bool miss = false;
    for (int i = 0; i < 3 && !miss; ++i) {
      // A ray parallel to these faces never crosses them, and dividing could give infinities or
      // NaN. It misses if it starts outside the pair; otherwise this axis sets no limit.
      if (std::fabs(dir[i]) < 1e-12f) {
        miss = org[i] < l[i] || org[i] > h[i];
        continue;
      }
      float t1 = (l[i] - org[i]) / dir[i], t2 = (h[i] - org[i]) / dir[i];
      if (t1 > t2) std::swap(t1, t2);
      tNear = std::max(tNear, t1);
      tFar = std::min(tFar, t2);
      // Equal is still a hit, which lets a box with no depth be struck.
      miss = tNear > tFar;
    }
    // A negative entry means the origin is inside the box or past it. The >= keeps the earlier
    // collider when two are equally near, so list order decides ties.
    if (miss || tNear < 0 || tNear > maxDistance || (best && tNear >= best->distance)) continue;
    best = RaycastHit{each.object, each.collider, tNear, ray.GetPoint(tNear)};
  }
  return best;
}

std::optional<RaycastHit> WalkEveryHierarchy(const Ray& ray, float maxDistance) {
  return NearestOf(EveryShownCollider(), ray, maxDistance);
}

// Widgets on a few shared planes, so that equally near hits are common; scales of powers of two
// keep every distance exact.
class RaySceneModel : public Rays {
 protected:
  // A fixed seed brings a failing scene back on the next run. How the distribution maps the
  // generator's numbers to a range is left to the standard library, so another library may draw
  // another scene.
  std::mt19937 rng{20261229};
  std::vector<GameObject*> objects;
  // Both bounds are included, so Chance(30) is true for 0 to 29 out of 0 to 99.
  int Draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool Chance(int percent) { return Draw(0, 99) < percent; }
  GameObject* Any() {
    return objects.empty() ? nullptr
                           : objects[static_cast<size_t>(Draw(0, static_cast<int>(objects.size()) - 1))];
  }
  // Counts o itself as below top, so a check with it stops an object from becoming its own parent
  // as well as a child of its descendant.
  static bool Below(const GameObject* o, const GameObject* top) {
    for (; o; o = o->parent())
      if (o == top) return true;
    return false;
  }
  // The list holds raw pointers, so the destroyed must leave it while they can still be asked,
  // before the next frame removes them.
  void Prune() {
    std::erase_if(objects, [](GameObject* o) { return o->destroyed(); });
  }

  void Grow(int count, int spread = 3) {
    // A parent is drawn from the objects already made, so chains can grow deep and no cycle can
    // arise. Positions and sizes are whole numbers, which puts many faces on the same plane.
    for (int i = 0; i < count; ++i) {
      GameObject* parent = Chance(30) ? nullptr : Any();
      GameObject* o = GameObject::Create("w" + std::to_string(objects.size()), parent);
      // The braces fix the order of the three draws from left to right, which plain call arguments
      // would not.
      o->transform.SetLocalPosition({static_cast<float>(Draw(-spread, spread)),
                                     static_cast<float>(Draw(-spread, spread)),
                                     static_cast<float>(Draw(0, 2))});
      if (Chance(20)) o->transform.SetLocalScale(Vector3::One() * (Chance(50) ? 2.0f : 0.5f));
      if (Chance(10)) o->transform.SetLocalEulerAngles({0, 0, 90});
      for (int n = Draw(0, 2); n > 0; --n) {
        auto* c = o->AddComponent<Collider>();
        c->SetSize({static_cast<float>(Draw(1, 4)), static_cast<float>(Draw(1, 4)),
                    static_cast<float>(Draw(0, 1) * 2)});
        if (Chance(30)) c->SetCenter({static_cast<float>(Draw(-1, 1)), 0, 0});
        if (Chance(15)) c->SetEnabled(false);
      }
      if (Chance(15)) o->SetActive(false);
      objects.push_back(o);
    }
  }

  // The first nine kinds of change, or all of them.
  void Mutate(int count, bool everyKind = false, int spread = 3) {
    for (int i = 0; i < count && !objects.empty(); ++i) {
      GameObject* o = Any();
      const int kind = Draw(0, everyKind ? 15 : 8);
      if (kind > 8) {
        MutateMore(kind, o, spread);
        Prune();
        continue;
      }
      switch (kind) {
        case 0:
          o->SetActive(!o->activeSelf());
          break;
        case 1:
          o->SetSiblingIndex(Draw(0, 4));
          break;
        case 2:
          // Moving an object below itself would close a loop in the tree, so such a draw changes
          // nothing.
          if (GameObject* p = Chance(30) ? nullptr : Any(); !p || !Below(p, o)) o->SetParent(p);
          break;
        case 3:
          if (auto* c = o->GetComponent<Collider>()) c->SetEnabled(!c->enabled());
          break;
        case 4:
          if (auto* c = o->GetComponent<Collider>()) Destroy(c);
          break;
        case 5:
          Destroy(o);
          break;
        case 6:
          o->transform.SetLocalPosition({static_cast<float>(Draw(-3, 3)), o->transform.localPosition().y, 1});
          break;
        case 7:
          o->AddComponent<Collider>()->SetSize({2, 2, 0});
          break;
        default:
          o->transform.SetLocalScale(Vector3::One() * (Chance(50) ? 2.0f : 1.0f));
          break;
      }
      // Runs after each change, so that the next Any() cannot pick a destroyed object.
      Prune();
    }
  }

  void MutateMore(int kind, GameObject* o, int spread) {
    auto* c = o->GetComponent<Collider>();
    auto coordinate = [&](int range) { return static_cast<float>(Draw(-range, range)); };
    switch (kind) {
      case 9:
        // A width of 0 is possible: a ray along z then strikes the box only when its x matches
        // exactly.
        if (c) c->SetSize({static_cast<float>(Draw(0, 6)), static_cast<float>(Draw(1, 3)), 2});
        break;
      case 10:
        if (c) c->SetCenter({coordinate(2), coordinate(2), 0});
        break;
      case 11:  // the local pose kept, so the world one changes
        if (GameObject* p = Any(); p != o && !Below(p, o)) o->SetParent(p, false);
        break;
      case 12:  // far out of where everything was
        o->transform.SetLocalPosition({coordinate(spread * 4), coordinate(spread * 4), 1});
        break;
      case 13:
        o->transform.SetLocalRotation(Quaternion::Euler({0, 0, Chance(50) ? 90.0f : 180.0f}));
        break;
      case 14:  // a screen-wide blocker
        o->AddComponent<Collider>()->SetSize(Vector3{6, 6, 0} * static_cast<float>(spread));
        break;
      default:  // gone at once, with everything below it
        // Has to come before the destroy, because Below follows parent() through the very objects
        // that DestroyImmediate removes.
        std::erase_if(objects, [o](GameObject* x) { return Below(x, o); });
        DestroyImmediate(o);
        break;
    }
  }

  // Rays along +z and -z over the scene, and a few slanted ones, against the walk.
  void ExpectRaysAsTheWalk(const std::string& when, int spread) {
    // Goes past the range of the drawn positions so that misses are tested too: a spread of 3
    // gives 8.5 and a step of 0.85.
    const float reach = static_cast<float>(spread) * 1.5f + 4;
    const float step = reach / 10;
    std::vector<Ray> rays;
    for (float x = -reach; x <= reach; x += step) {
      for (float y = -reach; y <= reach; y += step) {
        rays.push_back({{x, y, -10}, {0, 0, 1}});
        rays.push_back({{std::round(x) + 0.5f, std::round(y), 30}, {0, 0, -1}});  // on box edges
      }
    }
    for (int i = 0; i < 40; ++i) {
      const Vector3 slant =
          Vector3{static_cast<float>(Draw(-3, 3)), static_cast<float>(Draw(-3, 3)), 40}.Normalized();
      rays.push_back(
          {{static_cast<float>(Draw(-spread, spread)), static_cast<float>(Draw(-spread, spread)), -10},
           slant});
    }
    // One list serves all the rays, as nothing changes the scene between them.
    const std::vector<Listed> listed = EveryShownCollider();
    // For the rays from z = -10 a limit of 11 ends at z = 1, amid the drawn depths, so faces
    // exactly at the limit are tested as well.
    for (float maxDistance : {kUnlimited, 11.0f}) {
      for (const Ray& ray : rays) {
        const auto want = NearestOf(listed, ray, maxDistance);
        const auto got = Raycast(ray, maxDistance);
        const std::string at = when + " from " + std::to_string(ray.origin.x) + ", " +
                               std::to_string(ray.origin.y) + ", " + std::to_string(ray.origin.z) +
                               " along " + std::to_string(ray.direction.z);
        // ASSERT leaves only this helper, so the calling test still goes on to its next round.
        ASSERT_EQ(got.has_value(), want.has_value()) << at;
        if (!want) continue;
        ASSERT_EQ(got->collider, want->collider)
            << at << ": " << got->gameObject->Path() << " for " << want->gameObject->Path();
        // Equality is exact for the slanted rays too, so Raycast has to arrive at the same float
        // as NearestOf, not just come close.
        ASSERT_EQ(got->distance, want->distance) << at;
        ASSERT_EQ(got->point, want->point) << at;
      }
    }
  }

  void ExpectEveryRayAsTheWalk(const std::string& when) {
    for (float maxDistance : {kUnlimited, 11.0f}) {
      for (int x = -6; x <= 6; ++x) {
        for (int y = -6; y <= 6; ++y) {
          const Ray ray{{static_cast<float>(x), static_cast<float>(y), -10}, {0, 0, 1}};
          const auto want = WalkEveryHierarchy(ray, maxDistance);
          const auto got = Raycast(ray, maxDistance);
          ASSERT_EQ(got.has_value(), want.has_value()) << when << " at " << x << ", " << y;
          if (!want) continue;
          ASSERT_EQ(got->collider, want->collider)
              << when << " at " << x << ", " << y << ": " << got->gameObject->Path() << " for "
              << want->gameObject->Path();
          ASSERT_EQ(got->gameObject, want->gameObject);
          ASSERT_EQ(got->distance, want->distance);
          ASSERT_EQ(got->point, want->point);
        }
      }
    }
  }
};

TEST_F(RaySceneModel, EveryRayHitsWhatAWalkOverEveryHierarchyHits) {
  Grow(80);
  ExpectEveryRayAsTheWalk("as made");
  for (int round = 0; round < 12; ++round) {
    Mutate(10);
    ExpectEveryRayAsTheWalk("after round " + std::to_string(round));
    if (round % 3 == 2) {
      // The rays before this step have to pass over destroyed objects that are still waiting for
      // the frame to end.
      Runtime::Get().StepFrames(1);  // the destroyed go for good
      Grow(8);
      ExpectEveryRayAsTheWalk("after a frame, round " + std::to_string(round));
    }
  }
}

// Scenes from small and crowded to wide and sparse, changed in every way a box can change between
// rays: the rays that look only near their path hit what the walk over everything hits.
TEST_F(RaySceneModel, RaysThatLookOnlyNearTheirPathHitWhatTheWalkHits) {
  struct Case {
    unsigned seed;
    int objects;
    int spread;  // positions drawn within this of the origin
  };
  const Case cases[] = {{7, 40, 1}, {20261229, 120, 3}, {99, 400, 12}, {4242, 1000, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    rng.seed(c.seed);
    objects.clear();
    // A copy, because DestroyImmediate takes roots out of the runtime's list during the walk. The
    // camera stays, since cam belongs to the fixture and is compared against in later rows.
    const std::vector<GameObject*> roots = Runtime::Get().roots();
    for (GameObject* root : roots) {
      if (root != cam->gameObject()) DestroyImmediate(root);
    }
    Grow(c.objects, c.spread);
    ExpectRaysAsTheWalk("as made", c.spread);
    for (int round = 0; round < 6; ++round) {
      if (round == 3) {  // everything moves at once
        for (GameObject* root : Runtime::Get().roots()) {
          if (root != cam->gameObject())
            root->transform.SetLocalPosition(root->transform.localPosition() + Vector3{1, -1, 0});
        }
        ExpectRaysAsTheWalk("after everything moved", c.spread);
      }
      Mutate(c.objects / 8, true, c.spread);
      ExpectRaysAsTheWalk("after round " + std::to_string(round), c.spread);
      if (round % 3 == 1) {
        Runtime::Get().StepFrames(1);  // the destroyed go for good
        Grow(c.objects / 4, c.spread);
        ExpectRaysAsTheWalk("after a frame and more objects, round " + std::to_string(round), c.spread);
      }
    }
  }
}

// Each way a world box changes after a ray has seen it, and what a ray near (0, 0) then hits.
TEST_F(Rays, ABoxFollowsEveryChangeMadeAfterARaySawIt) {
  // The collider's centre cancels the panel's place: 4 - 4 = 0, so an unmoved copy covers -1 to 1
  // in x and y, right under the ray.
  constexpr const char* kPanel = R"scene(
object "Panel"
  position (4, 0, 0)
object "Panel/Button"
  component BoxCollider
    center = (-4, 0, 0)
    size = (2, 2, 0)
)scene";
  // Close to the corner of a 2 x 2 box at the origin, so a small change is enough to miss. Being
  // static, it can be used in the lambdas without capture.
  static constexpr Ray kRay{{0.75f, 0.75f, -5}, {0, 0, 1}};
  struct Case {
    const char* what;
    std::function<void(GameObject* holder, GameObject* box)> change;
    const char* hit;  // nullptr: nothing
  };
  const Case cases[] = {
      {"the holder moves away",
       [](GameObject* h, GameObject*) {
         h->transform.SetLocalPosition({9, 0, 0});
       },
       nullptr},
      {"the holder is scaled down",
       [](GameObject* h, GameObject*) {
         // The box lands at x = -5 + 5 * 0.1 = -4.5.
         h->transform.SetLocalScale({0.1f, 0.1f, 1});
       },
       nullptr},
      {"the box is turned about its holder",
       [](GameObject* h, GameObject*) {
         // The box swings to the far side of its holder, x = -5 - 5 = -10.
         h->transform.SetLocalEulerAngles({0, 0, 180});
       },
       nullptr},
      {"the world position is set",
       [](GameObject*, GameObject* b) {
         b->SetPosition({3, 3, 0});
       },
       nullptr},
      {"re-parented keeping its local pose",
       [](GameObject*, GameObject* b) { b->SetParent(GameObject::Create("away", nullptr), false); }, nullptr},
      {"the collider shrinks off the ray",
       [](GameObject*, GameObject* b) {
         // The box now spans -0.25 to 0.25, short of the ray at 0.75.
         b->GetComponent<Collider>()->SetSize({0.5f, 0.5f, 0});
       },
       nullptr},
      {"the collider's center moves off the ray",
       [](GameObject*, GameObject* b) {
         b->GetComponent<Collider>()->SetCenter({3, 0, 0});
       },
       nullptr},
      {"a collider comes below a holder moved twice in one frame",
       [this](GameObject* h, GameObject*) {
         // The late box is made at world x = 0 - 5 = -5, and only the second move brings it to 5 -
         // 5 = 0. A position kept from between the moves would miss.
         h->transform.SetLocalPosition({0, 0, 0});
         Box("late", {-5, 0, 0}, {2, 2, 0}, h);
         h->transform.SetLocalPosition({5, 0, 0});
       },
       "late"},
      {"a copy of a file's object lands on the ray",
       [](GameObject*, GameObject*) { Instantiate(TemplateFromText(kPanel, "panel")); }, "Button"},
      {"a copy of that copy, moved over",
       [](GameObject*, GameObject*) {
         GameObject* first = Instantiate(TemplateFromText(kPanel, "panel"));
         first->transform.SetLocalPosition({30, 0, 0});
         // The first copy's box is now at x = 30 - 4 = 26 and the row's own box is hidden, so a
         // later hit can only come from the second copy.
         ASSERT_FALSE(Raycast(kRay));
         Instantiate(first)->transform.SetLocalPosition({4, 0, 0});
       },
       "Button"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The box sits off the ray, below a holder that moves it onto it.
    GameObject* holder = GameObject::Create("holder");
    GameObject* box = Box("box", {5, 0, 0}, {2, 2, 0}, holder);
    holder->transform.SetLocalPosition({-5, 0, 0});
    // This ray sees the box in its place before the change; without it, a position kept too long
    // could not show.
    ASSERT_TRUE(Raycast(kRay));
    // When another object is to be hit, the first box is hidden so that it cannot win instead.
    box->SetActive(c.hit == nullptr || std::string(c.hit) == "box");
    c.change(holder, box);
    const auto hit = Raycast(kRay);
    if (c.hit) {
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->gameObject->name(), c.hit);
    } else {
      EXPECT_FALSE(hit);
    }
    for (GameObject* root : std::vector<GameObject*>(Runtime::Get().roots())) {
      if (root != cam->gameObject()) DestroyImmediate(root);
    }
  }
}

TEST_F(Rays, OfEquallyNearCollidersTheFirstInHierarchyOrderWins) {
  struct Case {
    const char* what;
    std::function<void(GameObject* panel)> arrange;
    const char* winner;
  };
  // The boxes all lie at z = 0, so each is 5 away from the ray's start and only the order can
  // decide.
  const Case cases[] = {
      {"siblings: the earlier child",
       [this](GameObject* p) {
         Box("a", {}, {2, 2, 0}, p);
         Box("b", {}, {2, 2, 0}, p);
       },
       "a"},
      {"siblings after a reorder",
       [this](GameObject* p) {
         Box("a", {}, {2, 2, 0}, p);
         Box("b", {}, {2, 2, 0}, p)->SetSiblingIndex(0);
       },
       "b"},
      {"a parent before its child",
       [this](GameObject* p) {
         Box("child", {}, {2, 2, 0}, Box("parent", {}, {4, 4, 0}, p));
       },
       "parent"},
      {"a deep cousin under an earlier branch",
       [this](GameObject* p) {
         // The late box is created before mid and deep, so creation order would pick it; the
         // earlier branch picks deep.
         GameObject* first = GameObject::Create("first", p);
         Box("late", {}, {2, 2, 0}, p);
         Box("deep", {}, {2, 2, 0}, GameObject::Create("mid", first));
       },
       "deep"},
      {"moved under a later parent",
       [this](GameObject* p) {
         GameObject* moved = Box("moved", {}, {2, 2, 0}, p);
         Box("stays", {}, {2, 2, 0}, p);
         // The new parent is the panel's last child, so the move puts this box behind "stays".
         moved->SetParent(GameObject::Create("later", p));
       },
       "stays"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* panel = GameObject::Create("Panel");
    c.arrange(panel);
    auto hit = Raycast({{0, 0, -5}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), c.winner);
    DestroyImmediate(panel);
  }

  // Two colliders on one object: the first added, then the other once it is gone.
  GameObject* twice = Box("twice", {}, {2, 2, 0});
  Collider* second = twice->AddComponent<Collider>();
  second->SetSize({2, 2, 0});
  EXPECT_EQ(Raycast({{0, 0, -5}, {0, 0, 1}})->collider, twice->GetComponents<Collider>()[0]);
  // Destroy counts for rays at once: no frame is stepped before the next one.
  Destroy(twice->GetComponents<Collider>()[0]);
  EXPECT_EQ(Raycast({{0, 0, -5}, {0, 0, 1}})->collider, second);
  // Roots keep their order too: an earlier root wins over a later one.
  GameObject* later = Box("later root", {}, {2, 2, 0});
  EXPECT_EQ(Raycast({{0, 0, -5}, {0, 0, 1}})->gameObject, twice);
  Destroy(twice);
  EXPECT_EQ(Raycast({{0, 0, -5}, {0, 0, 1}})->gameObject, later);
}

}  // namespace
