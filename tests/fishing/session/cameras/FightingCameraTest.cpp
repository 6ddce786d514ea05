/*
 * Checks the camera that watches the fish during a fight. Each active frame turns the camera to
 * the target object first and then moves the target to the fish's x, so the view trails the fish
 * by one frame. The tests therefore step once to see the target move and once more to see the
 * camera face it. They also cover a replaced fish and the states in which nothing moves.
 */
#include <gtest/gtest.h>

#include "fishing/session/SessionFixture.h"
#include "fishing/session/cameras/FightingCamera.h"

namespace sessiontest {
namespace {

using engine::Vector3;

class FightCamera : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    ground = GameObject::Create("ground_lake_01");
    SharedObject2::GetInstance()->CharacterGender = "F";
    character = GameObject::Create("base_w");
    target = GameObject::Create("FightingTargetObject");
    target->SetPosition({0, -2.343654f, 47});
    camera = GameObject::Find("FightingCamera");
    camera->SetPosition({0, 2, 0});
    // Added after the ground and character exist, because the component has to find both by
    // itself.
    fight = camera->AddComponent<FightingCamera>();
    cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Fighting;
    SharedObject2::GetInstance()->m_IsTutorial = false;  // the session starts inside the tutorial
    Step();
  }
  /// Where the camera looks, as a unit vector.
  Vector3 Facing() const { return camera->rotation() * Vector3::Forward(); }
  // Direction from the camera to the target when it stands at the given x; its height and depth
  // stay fixed.
  Vector3 Towards(float x) const { return (Vector3{x, -2.343654f, 47} - camera->position()).Normalized(); }
  static void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
  static GameObject* Fish(float x) {
    GameObject* fish = GameObject::Create("FightingFish");
    // Height and depth differ from the target's, so a target that copied more than x would fail
    // the checks.
    fish->SetPosition({x, -5, 30});
    return fish;
  }

  GameObject* ground = nullptr;
  GameObject* character = nullptr;
  GameObject* target = nullptr;
  GameObject* camera = nullptr;
  FightingCamera* fight = nullptr;
};

TEST_F(FightCamera, LooksAtTheTargetThenMovesItSoTheViewFollowsOneFrameLate) {
  EXPECT_EQ(fight->m_Cube.get(), ground);
  EXPECT_EQ(fight->m_Character.get(), character);
  // No fish yet: nothing moves.
  ExpectNear(target->position(), {0, -2.343654f, 47});
  Fish(5);
  Step();
  // The target already stands at 5, but the camera was turned before it moved and still faces 0.
  ExpectNear(Facing(), Towards(0));
  ExpectNear(target->position(), {5, -2.343654f, 47});
  Step();
  ExpectNear(Facing(), Towards(5));
  // Ground and character keep to the markers.
  const Vector3 cube = GameObject::Find("CubeDummy")->position();
  ExpectNear(ground->transform.localPosition(), {cube.x, 0.337466f, cube.z});
  const Vector3 charPos = GameObject::Find("CharPos")->position();
  ExpectNear(character->transform.localPosition(), {charPos.x, 0.372061f, charPos.z});
}

TEST_F(FightCamera, PicksUpANewFishAfterThePreviousOneIsGone) {
  GameObject* first = Fish(5);
  Step();
  engine::DestroyImmediate(first);
  // With no fish the target keeps its last x of 5 instead of returning to 0.
  Step();
  ExpectNear(target->position(), {5, -2.343654f, 47});
  Fish(-4);
  Step();
  ExpectNear(target->position(), {-4, -2.343654f, 47});
  Step();
  ExpectNear(Facing(), Towards(-4));
}

TEST_F(FightCamera, StaysStillOutsideTheFightAndWhileATutorialIsPaused) {
  Fish(5);
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
  Step();
  ExpectNear(target->position(), {0, -2.343654f, 47});
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Fighting;
  // The tutorial flag and the stop flag together hold the camera; clearing only the stop flag
  // below lets it move again while the tutorial is still on.
  SharedObject2::GetInstance()->m_IsTutorial = true;
  SharedObject2::GetInstance()->m_StopIngame = true;
  Step();
  ExpectNear(target->position(), {0, -2.343654f, 47});
  SharedObject2::GetInstance()->m_StopIngame = false;
  Step();
  ExpectNear(target->position(), {5, -2.343654f, 47});
}

}  // namespace
}  // namespace sessiontest
