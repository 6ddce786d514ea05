/*
 * Drives the aiming camera with simulated pointer input and checks its reset, its turns and the
 * cases where a drag is ignored. Most tests call ResetCharPos first and set speed afterwards,
 * because the reset overwrites speed. A drag needs two frames: the first records pickpos, the
 * second compares the pointer with it and may turn the camera. The markers hang under the camera,
 * so a turn swings them, and the casting target, ground and character then take the markers' x and
 * z at fixed heights. The last test covers a second camera component that has no limits or phase
 * check.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fishing/session/SessionFixture.h"
#include "fishing/session/cameras/CameraRotate.h"
#include "fishing/session/cameras/CameraRotate2.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace sessiontest {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Pitch in degrees after a reset. It lies between the pitch limits tested below, with room for a
// 0.6 degree step either way.
constexpr float kStartPitch = 6.853466f;

// The aiming camera with the stage's ground, the player's model and a HUD button in front of
// the UI camera: a pointer near the screen's centre (100, 50) is over the button.
class AimingCamera : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    engine::Camera::SetScreenSize(200, 100);
    ground = GameObject::Create("ground_lake_01");
    SharedObject2::GetInstance()->CharacterGender = "M";
    character = GameObject::Create("base_m");
    GameObject::Create("Camera_ui")->AddComponent<engine::Camera>();
    GameObject* button = GameObject::Create("ButtonCast");
    // At depth 5 a one-unit button covers only the middle of the screen: (100, 50) hits it, while
    // drags ending at (60, 12) miss it.
    button->SetPosition({0, 0, 5});
    button->AddComponent<engine::Collider>()->SetSize({1, 1, 1});
    button->tag = "UI";
    rotate = mainCamera->AddComponent<CameraRotate>();
    // Gives the component its first frame once the ground, character and button exist.
    Step();
  }
  /// One drag: pointer down at `from` (the pick frame), then moved to `to` (the drag frame).
  void Drag(Vector2 from, Vector2 to) {
    engine::Input::PointerDown(0, from);
    Step();
    engine::Input::PointerMove(to);
    Step();
  }
  void Release(Vector2 at) {
    // The frame after the pointer goes up clears m_bPicked; without it the next drag would
    // continue the old one.
    engine::Input::PointerUp(0, at);
    Step();
  }
  static Quaternion Pose(float pitch, float yaw) { return Quaternion::Euler({pitch, yaw, 0}); }
  // Compares component by component, so q and -q count as different although they are the same
  // rotation.
  static void ExpectNear(const Quaternion& a, const Quaternion& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
    EXPECT_NEAR(a.w, b.w, 1e-5f);
  }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
  GameObject* Marker(const char* name) const { return mainCamera->FindChild(name); }

  GameObject* ground = nullptr;
  GameObject* character = nullptr;
  CameraRotate* rotate = nullptr;
};

TEST_F(AimingCamera, ResetPutsCameraMarkersGroundAndCharacterInTheirPlaces) {
  // Starts from a wrong position and rotation, so the expected values can only come from the
  // reset.
  mainCamera->SetPosition({4, 5, 6});
  mainCamera->transform.SetLocalRotation(Pose(20, 30));
  settings->Load();
  rotate->ResetCharPos();
  ExpectNear(mainCamera->position(), {0, 3.2f, 0});
  ExpectNear(mainCamera->transform.localRotation(), Pose(kStartPitch, 0));
  EXPECT_EQ(rotate->speed, 120);  // the sample setting
  ExpectNear(Marker("CastpointDummy")->position(), {0, 0.3000001f, 47});
  ExpectNear(Marker("CubeDummy")->position(), {0, -2.490675f, 9.171241f});
  ExpectNear(Marker("CharPos")->position(), {0, -1.746006f, 9.171241f});
  // Only x and z come from CastpointDummy; the height is -0.18 instead of the marker's 0.3.
  ExpectNear(castingPoint->position(), {0, -0.18f, 47});
  ExpectNear(ground->position(), {0, 0.337466f, 9.171241f});
  ExpectNear(character->transform.localPosition(), {0, 0.372061f, 9.171241f});
  // The character faced the casting target, straight ahead, before it was put at its place.
  const Vector3 facing = character->rotation() * Vector3::Forward();
  // The y part is left unchecked because the character and the target stand at different heights,
  // which allows a slight tilt.
  EXPECT_NEAR(facing.x, 0, 1e-5f);
  EXPECT_GT(facing.z, 0.99f);
}

TEST_F(AimingCamera, WithoutAStageRecordOnlyTheCameraIsReset) {
  for (int stage : {0, 5, 6}) {
    SCOPED_TRACE(stage);
    GameDataObject::GetInstance()->m_iSelectedStage = stage;
    // A position the reset would not choose, so finding it unchanged proves the casting target was
    // left alone.
    castingPoint->SetPosition({1, 1, 1});
    mainCamera->SetPosition({4, 5, 6});
    // A fresh capture on each pass makes the expected count of 1 apply to a single reset.
    engine::LogCapture log;
    rotate->ResetCharPos();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Not find Stage : " + std::to_string(stage)), 1);
    ExpectNear(mainCamera->position(), {0, 3.2f, 0});
    ExpectNear(castingPoint->position(), {1, 1, 1});
  }
  GameDataObject::GetInstance()->m_iMapID = 42;
  engine::LogCapture log;
  rotate->ResetCharPos();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Not find Map : 42"), 1);
}

TEST_F(AimingCamera, AMissingSpeedSettingIsLoggedOnceAndTheViewDoesNotTurn) {
  // A settings table that has not loaded has no "speedvalue".
  engine::Destroy(settings);
  manager->AddComponent<SettingTable>();
  engine::LogCapture log;
  rotate->ResetCharPos();
  // The second reset must add no further warning, so the count below stays at 1.
  rotate->ResetCharPos();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"speedvalue\""), 1);
  EXPECT_EQ(rotate->speed, 0);
  const Quaternion before = mainCamera->transform.localRotation();
  // The same drag turns the view 0.6 degrees at speed 3, so a speed of 0 is what holds it still
  // here.
  Drag({20, 10}, {60, 12});
  ExpectNear(mainCamera->transform.localRotation(), before);
}

TEST_F(AimingCamera, EachDragFrameTurnsOneStepInTheDominantDirectionWithinTheLimits) {
  struct Case {
    const char* name;
    Quaternion start;
    Vector2 from, to;
    float degrees;  // 0: no turn
    Vector3 axis;
  };
  const Vector3 yaw{0, 1, 0};
  const Vector3 pitch{1, 0, 0};
  const Quaternion home = Pose(kStartPitch, 0);
  // The larger of the x and y movements picks the axis, and its size does not matter: 40 and 80
  // units both give 0.6 degrees. Equal movements, as in the diagonal's 10 and 10, give no turn. A
  // limit is tested before the turn and only blocks the outward direction, so a yaw of -11.4 may
  // still step to -12, while -11.6 can only go back.
  const Case cases[] = {
      {"right", home, {20, 10}, {60, 12}, -0.6f, yaw},
      {"left", home, {60, 10}, {20, 12}, 0.6f, yaw},
      {"far right, still one step", home, {0, 10}, {80, 10}, -0.6f, yaw},
      {"down", home, {20, 30}, {22, 5}, -0.6f, pitch},
      {"up", home, {20, 5}, {22, 30}, 0.6f, pitch},
      {"diagonal", home, {20, 10}, {30, 20}, 0, yaw},
      {"no movement", home, {20, 10}, {20, 10}, 0, yaw},
      {"right at the yaw limit", Pose(kStartPitch, -11.6f), {20, 10}, {60, 12}, 0, yaw},
      {"left from the right limit", Pose(kStartPitch, -11.6f), {60, 10}, {20, 12}, 0.6f, yaw},
      {"left at the yaw limit", Pose(kStartPitch, 11.6f), {60, 10}, {20, 12}, 0, yaw},
      {"just inside the yaw limit", Pose(kStartPitch, -11.4f), {20, 10}, {60, 12}, -0.6f, yaw},
      {"down at the low pitch limit", Pose(4.5f, 0), {20, 30}, {22, 5}, 0, pitch},
      {"up from the low pitch limit", Pose(4.5f, 0), {20, 5}, {22, 30}, 0.6f, pitch},
      {"up at the high pitch limit", Pose(8.1f, 0), {20, 5}, {22, 30}, 0, pitch},
      {"down from the high pitch limit", Pose(8.1f, 0), {20, 30}, {22, 5}, -0.6f, pitch},
  };
  rotate->ResetCharPos();
  // Set after the reset, which would replace it; at 3 each turn is 0.6 degrees.
  rotate->speed = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row sets its own start, since the row before may have left the camera turned.
    mainCamera->transform.SetLocalRotation(c.start);
    Drag(c.from, c.to);
    // The step is multiplied on the left, so it turns about the parent's axes: a yaw stays about
    // the vertical even though the camera is pitched.
    const Quaternion expected = c.degrees == 0 ? c.start : Quaternion::AngleAxis(c.degrees, c.axis) * c.start;
    ExpectNear(mainCamera->transform.localRotation(), expected);
    // pickpos follows the pointer even in rows without a turn, so movement is measured from the
    // last frame and does not build up at a limit.
    EXPECT_EQ(rotate->pickpos, (Vector3{c.to.x, c.to.y, 50}));
    Release(c.to);
    EXPECT_FALSE(rotate->m_bPicked);
    // Without a turn the followers are not moved, while setting c.start directly has already swung
    // the markers, so the two need not agree.
    if (c.degrees == 0) continue;
    // After a turn the casting target, ground and character follow the markers.
    const Vector3 dummy = Marker("CastpointDummy")->position();
    ExpectNear(castingPoint->position(), {dummy.x, -0.18f, dummy.z});
    const Vector3 cube = Marker("CubeDummy")->position();
    ExpectNear(ground->position(), {cube.x, 0.337466f, cube.z});
    const Vector3 charPos = Marker("CharPos")->position();
    ExpectNear(character->transform.localPosition(), {charPos.x, 0.372061f, charPos.z});
  }
}

TEST_F(AimingCamera, OverAUIColliderTheDragWaitsAndThenTurnsFromTheOldPosition) {
  rotate->ResetCharPos();
  rotate->speed = 3;
  const Quaternion home = mainCamera->transform.localRotation();
  Drag({20, 10}, {100, 50});
  ExpectNear(mainCamera->transform.localRotation(), home);
  // Keeping the old pickpos decides the next direction: from (20, 10) to (30, 10) is 10 to the
  // right, whereas from (100, 50) it would be 70 to the left.
  EXPECT_EQ(rotate->pickpos, (Vector3{20, 10, 50}));
  EXPECT_EQ(rotate->m_Hit.gameObject, GameObject::Find("ButtonCast"));
  // Off the button again: one step rightwards, measured from where the drag was held.
  engine::Input::PointerMove({30, 10});
  Step();
  ExpectNear(mainCamera->transform.localRotation(), Quaternion::AngleAxis(-0.6f, {0, 1, 0}) * home);
}

TEST_F(AimingCamera, WithoutACastingTargetDragsDoNotTurn) {
  // Destroyed at once, so the reset on the next line already runs without it.
  engine::DestroyImmediate(castingPoint);
  rotate->ResetCharPos();
  rotate->speed = 3;
  const Quaternion home = mainCamera->transform.localRotation();
  Drag({20, 10}, {60, 12});
  ExpectNear(mainCamera->transform.localRotation(), home);
  EXPECT_EQ(rotate->pickpos, (Vector3{20, 10, 50})) << "not updated";
}

TEST_F(AimingCamera, OnlyTheReadyPhaseTurnsAndPicksUp) {
  rotate->ResetCharPos();
  rotate->speed = 3;
  const Quaternion home = mainCamera->transform.localRotation();
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Casting;
  // Height 9 is a probe: a pick moves the camera back to 3.2, so an unchanged 9 shows that no pick
  // took place.
  mainCamera->SetPosition({0, 9, 0});
  Drag({20, 10}, {60, 12});
  ExpectNear(mainCamera->transform.localRotation(), home);
  EXPECT_FALSE(rotate->m_bPicked);
  ExpectNear(mainCamera->position(), {0, 9, 0});
  // Back in Ready, a new pick puts the camera back at its place.
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
  // The pointer is still down from the drag above, so this frame picks up with no new press.
  Step();
  EXPECT_TRUE(rotate->m_bPicked);
  ExpectNear(mainCamera->position(), {0, 3.2f, 0});
}

TEST_F(AimingCamera, ThePlainDragCameraTurnsInEveryPhaseWithoutLimits) {
  GameObject* plain = GameObject::Create("PlainCamera");
  auto* rotate2 = plain->AddComponent<CameraRotate2>();
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Fighting;
  const Quaternion start = Pose(0, -30);  // far past the aiming camera's yaw limit
  plain->transform.SetLocalRotation(start);
  Drag({20, 10}, {60, 12});
  // One step of the same size from a yaw of -30, with the speed left at the component's own value.
  ExpectNear(plain->transform.localRotation(), Quaternion::AngleAxis(-0.6f, {0, 1, 0}) * start);
  // Here pickpos has a z of 0, where the aiming camera stores 50.
  EXPECT_EQ(rotate2->pickpos, (Vector3{60, 12, 0}));
}

}  // namespace
}  // namespace sessiontest
