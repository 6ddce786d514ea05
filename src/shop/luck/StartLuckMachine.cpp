/*
 * Runs a draw as a countdown on the fixed step, driven by flags in `SharedObject2`. `StartMachine`
 * queues the prize types and raises the flags; `FixedUpdate` then waits out the play time, counts
 * the power down, releases one ball on the way and stops the machine at zero. Contacts with the
 * box push balls upward while the shared power is above zero. Stopping does not end the draw: the
 * play flag stays up until `ShowTakeItemPopup` has caught the last ball.
 */
#include "shop/luck/StartLuckMachine.h"

#include <cmath>
#include <string>

#include "core/interfaces/IFeedback.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/sound/eSound.h"
#include "core/state/SharedObject2.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/PhysicsBody.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shop/luck/BallInit.h"
#include "shop/luck/InitCreateBall.h"
#include "shop/luck/LuckDataSetting.h"
#include "shop/luck/ShowTakeItemPopup.h"

using engine::GameObject;

// Static, so it survives a scene change; `SetSpecificTypeBalls` clears it when a new machine
// wakes.
std::deque<LuckBallType> StartLuckMachine::reservedSpecificBalls;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Indexed by the value of `LuckBallType`, so the order must follow the enumerators and there must
// be a name for each value up to `Unique`.
constexpr const char* kTypeBallNames[] = {"ball_normal", "ball_rare", "ball_legend", "ball_unique"};
constexpr float kSwingDegrees = 25;  // how far the box rocks either way while "BallCtrl" plays

void LoopSound(bool run) {
  SoundScript* sound = SoundScript::Find();
  if (!sound) return;
  if (run)
    sound->ManagedPlaySound(static_cast<unsigned>(eSound::_66), true);
  else
    sound->StopSound(static_cast<unsigned>(eSound::_66));
}

}  // namespace

StartLuckMachine* StartLuckMachine::Find() {
  GameObject* box = GameObject::Find(kPath);
  return box ? box->GetComponent<StartLuckMachine>() : nullptr;
}

void StartLuckMachine::Awake() {
  m_BallCtrlObj = GameObject::Find(kPath);
  m_CreateBallPos = GameObject::Find(InitCreateBall::kName);
  DeleteGate();
  SetSpecificTypeBalls();
}

void StartLuckMachine::DeleteGate() {
  if (GameObject* gate = GameObject::Find("luckyball_Normal_Gate")) gate->SetActive(false);
}

// Rebuilds the table from type to ball model. The root is kept as well, because `CreateLuckBall`
// looks for the plain balls under it.
void StartLuckMachine::SetSpecificTypeBalls() {
  ballsByType.clear();
  reservedSpecificBalls.clear();
  specificballsRoot = GameObject::Find(InitCreateBall::kName);
  if (!specificballsRoot) {
    engine::Log::Error(std::string("StartLuckMachine: no \"") + InitCreateBall::kName +
                       "\" for the prize balls");
    return;
  }
  for (int t = 0; t <= static_cast<int>(LuckBallType::Unique); ++t)
    AddTypeBall(specificballsRoot->Child(kTypeBallNames[t]), static_cast<LuckBallType>(t));
}

// A missing model is logged and left out of the table; a prize of that type later falls back to a
// plain ball.
void StartLuckMachine::AddTypeBall(GameObject* transform, LuckBallType type) {
  if (!transform) {
    engine::Log::Error(std::string("StartLuckMachine: no ball model for type ") +
                       kTypeBallNames[static_cast<int>(type)]);
    return;
  }
  ballsByType.emplace_back(transform, type);
}

// Leaves `m_Time` and `m_Power` alone: `StopMachine` resets them, and the scene supplies the power
// for the first run.
void StartLuckMachine::StartMachine(const std::vector<LuckBallType>& specificBalls) {
  if (specificBalls.empty()) {
    engine::Log::Warning("StartLuckMachine: a draw without prizes starts no machine");
    return;
  }
  reservedSpecificBalls.assign(specificBalls.begin(), specificBalls.end());
  SharedObject2& so = Session();
  so.m_LuckPlayTime = engine::Random::Range(1, 3);
  so.m_LuckPlayFlage = true;
  so.m_LuckPower = kPush;
  // Allows one release; `FixedUpdate` lowers it as soon as a ball is out.
  so.m_LuckBallCreateFlage = true;
  if (InitCreateBall* balls = InitCreateBall::Find()) balls->Init();
  LoopSound(true);
  if (GameObject* box = m_BallCtrlObj.get()) {
    box->SetActive(false);
    box->SetActive(true);
    if (auto* anim = box->GetComponent<engine::Animation>()) anim->Play(kClip);
  }
}

void StartLuckMachine::FixedUpdate() {
  SharedObject2& so = Session();
  // Set before the early return, so that the step after the play flag falls also switches the
  // physics off.
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::Of(*gameObject()))
    world->SetSimulating(so.m_LuckPlayFlage);
  if (!so.m_LuckPlayFlage) return;
  Swing();
  const float dt = engine::Time::fixedDeltaTime();
  m_Time += dt;
  // Half a step of slack: 50 steps of 0.02 s add up to just under 1 s in float.
  if (m_Time + dt * 0.5f < static_cast<float>(so.m_LuckPlayTime)) return;
  // `m_Time` is not reset once the wait is over, so every further step takes one off. From 130 the
  // power reaches 30 on the 100th counted step, which releases the ball, and 0 on the 130th, which
  // stops the machine: 2 s and 2.6 s at 0.02 s a step.
  m_Power -= 1;
  if (m_Power <= kReleasePower && so.m_LuckBallCreateFlage) {
    CreateLuckBall();
    so.m_LuckBallCreateFlage = false;
  }
  if (m_Power <= 0) StopMachine();
}

// Readies the next countdown and silences the box. With the play time at 0 the next countdown has
// no wait, should the play flag still be up.
void StartLuckMachine::StopMachine() {
  SharedObject2& so = Session();
  so.m_LuckPlayTime = 0;
  if (GameObject* box = m_BallCtrlObj.get())
    if (auto* anim = box->GetComponent<engine::Animation>()) anim->Stop(kClip);
  m_Time = 0;
  m_Power = kRestartPower;
  // Ends the upward push in `OnContactBegin`, while the physics runs on for the released ball.
  so.m_LuckPower = 0;
  LoopSound(false);
  if (LuckDataSetting* screen = LuckDataSetting::Find())
    if (GameObject* heap = screen->m_LuckBall.get())
      if (auto* init = heap->GetComponent<BallInit>()) init->InitBasePos();
}

// The headless animation poses nothing, so the box takes its rocking pose from the clip's time.
void StartLuckMachine::Swing() {
  GameObject* box = m_BallCtrlObj.get();
  auto* anim = box ? box->GetComponent<engine::Animation>() : nullptr;
  engine::AnimationState* s = anim ? anim->GetState(kClip) : nullptr;
  if (!s || !s->enabled() || s->length() <= 0) return;
  // One full sine wave per clip length: 25 degrees at a quarter of the clip, 0 at half, -25 at
  // three quarters. The sine repeats, so a time beyond the length needs no wrapping.
  const float phase = s->time / s->length() * 6.2831853f;
  box->transform.SetLocalRotation(engine::Quaternion::AngleAxis(kSwingDegrees * std::sin(phase), {0, 0, 1}));
}

void StartLuckMachine::OnContactBegin(GameObject& other) {
  const float power = Session().m_LuckPower;
  if (power <= 0) return;
  if (auto* body = other.GetComponent<engine::PhysicsBody>()) body->AddForce(engine::Vector3::Up() * power);
}

// Takes the next reserved type, and falls back to a plain ball when the queue is empty or the type
// has no model.
void StartLuckMachine::CreateLuckBall() {
  GameObject* ball = nullptr;
  if (!reservedSpecificBalls.empty()) {
    const LuckBallType type = reservedSpecificBalls.front();
    // Taken off the queue even if no model is found, so the later balls stay in step with the
    // prize order.
    reservedSpecificBalls.pop_front();
    for (auto& p : ballsByType)
      if (p.type == type) ball = p.transform.get();
    if (!ball)
      engine::Log::Warning(std::string("StartLuckMachine: no model for ") +
                           kTypeBallNames[static_cast<int>(type)] + ", a plain ball instead");
  }
  if (!ball) {
    // The name has room for one digit after "00": a roll of 4 gives "ball_004".
    const std::string name = "ball_00" + std::to_string(engine::Random::Range(1, 9));
    GameObject* root = specificballsRoot.get();
    ball = root ? root->Child(name) : nullptr;
    if (!ball) engine::Log::Warning("StartLuckMachine: no plain ball " + name);
  }
  if (ball) {
    ball->SetActive(true);
    // Without this the catcher would ignore the ball and the draw would never count it.
    ShowTakeItemPopup::Released(*ball);
  }
  Subsystems::Get<IFeedback>().PlayEffectSound(83);
}
