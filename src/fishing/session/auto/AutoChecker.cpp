/*
 * Plays the round for the player while auto fishing runs: each Update looks at the game phase and
 * the SharedObject2 flags, sends the cast when the bar is ready and hooks the fish once the float
 * has sunk. Two flags, for a landed fish and for its release screen, hold this back until
 * HideLandingAutoBtn lowers them. The casting effects are also put back in place whenever the
 * phase turns to Ready, with auto fishing on or off.
 */
#include "fishing/session/auto/AutoChecker.h"

#include <string>

#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IRaids.h"
#include "core/interfaces/Subsystems.h"
#include "core/sound/SoundScript.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/auto/AutoFishingPanel.h"
#include "fishing/session/casting/CastingPoint.h"
#include "fishing/session/casting/CastingSteps.h"
#include "fishing/session/float/eCatchLevel.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/stage/cStage.h"
#include "platform/Log.h"
#include "platform/Time.h"

using engine::GameObject;
using P = AutoFishingPanel;
using S = eIngameState;

namespace {

SharedObject2& Shared() { return *SharedObject2::GetInstance(); }

constexpr const char* kScreenButtons[] = {"Button_on_Success", "Button_off_Success", "Button_on_Release",
                                          "Button_off_Release"};

/// Marks a screen after the fight and shows its auto button: the off one while auto runs.
void ShowScreenButton(const char* onButton, const char* offButton) {
  // All the panel's auto buttons are hidden first, so at most one shows afterwards. Without a
  // saved auto bait none does.
  GameObject* panel = P::Panel();
  if (!panel) return;
  for (const char* name : {"Button_on", "Button_off"}) P::ShowChild(panel, name, false);
  for (const char* name : kScreenButtons) P::ShowChild(panel, name, false);
  if (!P::SavedAutoBait()) return;
  P::ShowChild(panel, Shared().currentAuto ? offButton : onButton, true);
}

}  // namespace

void AutoChecker::Update() {
  // Comes before the early returns so that phase changes are recorded during a fight and with auto
  // fishing off; otherwise a later return to Ready could go unnoticed.
  ResetCastingEffect();
  const SharedObject2& so = Shared();
  const S phase = cStage::GetInstance().m_eGameState;
  if (phase == S::eIngameState_Landing || phase == S::eIngameState_LandingX ||
      phase == S::eIngameState_Fighting)
    return;
  if (so.AutoLandingSuccess || so.AutoRelease || !so.currentAuto) return;
  // A sunk float goes before the phase, so the hook is tried even if the phase still says Casting.
  if (so.FloatSink) {
    Hook();
  } else if (phase == S::eIngameState_Casting) {
    HideRoundButtons();
    P::HideCastButton();
    Cast();
  } else if (phase == S::eIngameState_Waiting) {
    HideRoundButtons();
  }
}

// Acts once per change into Ready, not on every frame of it, by comparing the phase with the one
// remembered from the last call.
void AutoChecker::ResetCastingEffect() {
  const S phase = cStage::GetInstance().m_eGameState;
  if (phase == m_ePrevGameState) return;
  m_ePrevGameState = phase;
  if (phase != S::eIngameState_Ready) return;
  // The search runs only while nothing is held. As the phase is already remembered, a failed
  // search is tried again at the next change into Ready, not on the next frame.
  if (!effects_) {
    GameObject* root = GameObject::Find("UI Root (2D)");
    effects_ = root ? root->Child("Camera_ui/Anchor/Casting_After_Effect") : nullptr;
  }
  GameObject* effects = effects_.get();
  if (!effects) return;
  struct Placed {
    const char* path;
    float y;
  };
  // The three effects are stacked 90 units apart, at 40, -50 and -140, with the same x and depth.
  for (const Placed& p : {Placed{"1_Casting", 40}, Placed{"2_Gbait", -50}, Placed{"3_Bait", -140}})
    if (GameObject* obj = effects->Child(p.path))
      obj->transform.SetLocalPosition(engine::Vector3{0, p.y, -680});
  for (const char* path : {"1_Casting/NiceCasting", "1_Casting/BigFishCasting", "2_Gbait/Gbait",
                           "3_Bait/Conform_Stage", "3_Bait/Noconform_Stage"})
    P::ShowChild(effects, path, false);
}

// Keeps the panel once found, since Update calls this on every frame of casting, waiting and
// hooking.
void AutoChecker::HideRoundButtons() {
  if (!panel_) panel_ = P::Panel();
  P::ShowChild(panel_.get(), "Button_off", false);
  P::ShowChild(panel_.get(), "Button_on", false);
  P::HideCatchButton();
}

void AutoChecker::Hook() {
  SharedObject2& so = Shared();
  HideRoundButtons();
  // Strictly later than the sink plus the delay.
  if (!(static_cast<float>(engine::Time::time()) > so.AutoCatchWaitTime2 + kHookDelay)) return;
  // A fighting camera means the fight is already up, so the sink is cleared without grading a
  // second catch.
  if (GameObject::Find("FightingCamera")) {
    so.FloatSink = false;
    return;
  }
  Ingame* ingame = Ingame::Current();
  // FloatSink stays raised here, so the next Update tries the hook again.
  if (!ingame) return;
  ingame->SetCharacterFloat();
  // Set before the catch is graded; from then on Update returns early for as long as the fight
  // lasts.
  cStage::GetInstance().m_eGameState = S::eIngameState_Fighting;
  // Every auto hook is graded at the best level.
  ingame->CatchResult(static_cast<int>(eCatchLevel::eCatchLevel_1));
  Subsystems::Get<IFeedback>().SetVibrator("5");
  so.m_CastingFlage = false;
  // Lowered only after the catch has been passed on, which keeps one sink from hooking twice.
  so.FloatSink = false;
  P::Show(ingame->m_LuckyCastingEffect.get(), false);
}

// bAutoCastingBar works as a one-time permit: it is lowered before anything is sent, so the frames
// that follow in Casting cannot send a second cast.
void AutoChecker::Cast() {
  SharedObject2& so = Shared();
  if (!so.bAutoCastingBar) return;
  so.m_CastingBtn = true;
  so.bAutoCastingBar = false;
  if (SoundScript* loops = SoundScript::Find()) loops->StopSound(18);
  Ingame* ingame = Ingame::Current();
  CastingPoint* bar = ingame ? CastingSteps::CurrentCastingPoint(*ingame) : nullptr;
  if (!bar) {
    // The round waits in Casting until auto fishing is switched off.
    if (!missingBarLogged_)
      engine::Log::Error(std::string("auto fishing: no casting bar \"") +
                         (so.m_IsLuckyCasting ? "CatchPoint_Lucky" : "CatchPoint") +
                         "\"; the cast is not sent");
    // Nothing in this code lowers it again, so the error is logged once and not for each failed
    // cast.
    missingBarLogged_ = true;
    return;
  }
  bar->ChangeStartCastingBar(false);
  // Under auto fishing the stopped bar is always a hit.
  const int type = so.m_IsLuckyCasting ? 1 : 2;
  const GameDataObject& data = *GameDataObject::GetInstance();
  // A pending raid comes before the tutorial, and the tutorial before an ordinary cast. Step "6"
  // of the tutorial casts on map 0, stage 6, whatever the player has chosen.
  if (so.g_RaidAlarmFlage) {
    so.g_RaidBtnSetFlage = true;
    so.g_SuperRaidInvite = true;
    Subsystems::Get<IRaids>().SendRaidCasting(data.m_iMapID, data.m_iSelectedStage, eScene::SCENE_CASTING_OK,
                                              type);
  } else if (so.g_CurTutorialIndex == "6") {
    FishingPackets::SendCasting(true, 0, 6, eScene::SCENE_CASTING_OK, type);
  } else {
    FishingPackets::SendCasting(true, data.m_iMapID, data.m_iSelectedStage, eScene::SCENE_CASTING_OK, type);
  }
  // Reached only when a cast was sent; the return for a missing bar leaves it unchanged.
  so.m_CastingPacketDone = false;
}

// The raised flag makes Update stand still while the success screen is up, even though currentAuto
// stays as it was.
void AutoChecker::LandingSuccessAutoBtn() {
  Shared().AutoLandingSuccess = true;
  ShowScreenButton("Button_on_Success", "Button_off_Success");
}

// Passes the hold from the success screen to the release screen; one of the two flags is up
// throughout, so Update does not start again in between.
void AutoChecker::ReleaseAutoBtn() {
  SharedObject2& so = Shared();
  so.AutoLandingSuccess = false;
  so.AutoRelease = true;
  ShowScreenButton("Button_on_Release", "Button_off_Release");
}

// Lowers both holds, after which Update may cast again if auto fishing is still on. The panel's
// plain on and off buttons are not brought back here.
void AutoChecker::HideLandingAutoBtn() {
  SharedObject2& so = Shared();
  so.AutoLandingSuccess = false;
  so.AutoRelease = false;
  GameObject* panel = P::Panel();
  for (const char* name : kScreenButtons) P::ShowChild(panel, name, false);
}
