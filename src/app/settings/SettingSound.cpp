/*
 * Applies the option panel's sliders to the sound, the session flags, the stored settings and the
 * server. At start every component hooks SlideChange to all four sliders; SlideChange then filters
 * by object name and by the slider that moved, and OnSliderChange picks the effect from the
 * object's name. Push changes go through PushSetting, which updates all push preferences together
 * before sending them.
 */
#include "app/settings/SettingSound.h"

#include <string_view>

#include "app/GameSaver.h"
#include "app/mainmenu/MainMenuPackets.h"
#include "app/platform/AndroidComBase.h"
#include "core/sound/SoundScript.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/UIControls.h"

namespace {

using engine::GameObject;

constexpr std::string_view kSliderNames[] = {"Slider_bgm", "Slider_effect", "Slider_vive", "Slider_push"};

engine::UISlider* SliderOf(GameObject* o) { return o ? o->GetComponent<engine::UISlider>() : nullptr; }

}  // namespace

void SettingSound::SetSlideEvent() {
  // A missing slider is logged and skipped, so the remaining ones still get their action.
  for (GameObject* o : {m_SliderBGM.get(), m_SliderEffect.get(), m_SliderVib.get(), m_SliderPush.get()}) {
    if (engine::UISlider* slider = SliderOf(o)) {
      engine::EventDelegate::Add(slider->onChange,
                                 engine::EventDelegate(this, "SlideChange", &SettingSound::SlideChange));
    } else {
      engine::Log::Error("SettingSound on " + gameObject()->Path() + ": a slider is not set");
    }
  }
}

void SettingSound::SlideChange() {
  const std::string& name = gameObject()->name();
  bool known = false;
  // The object's name must match exactly; on any other object the component stays hooked up but
  // does nothing.
  for (std::string_view n : kSliderNames) known = known || n == name;
  if (!known) return;
  engine::UISlider* own = SliderOf(gameObject());
  if (!own) return;
  // Every slider runs every component's action: only the one that moved acts, so moving the
  // music slider does not send the push preferences again.
  if (engine::UIProgressBar* changed = engine::UIProgressBar::current(); changed && changed != own) return;
  // Also reached when no slider is reported as current: the component then applies its own
  // slider's present value.
  OnSliderChange(own->value());
}

void SettingSound::OnSliderChange(float val) {
  SharedObject2& s = *SharedObject2::GetInstance();
  const std::string& name = gameObject()->name();
  if (name == "Slider_bgm") {
    // Only exactly 0 mutes; a value of 0.3 leaves the music on. The session flag is set even when
    // no SoundScript is found, so the choice is still there for the panel to show.
    const bool mute = val == 0;
    if (SoundScript* sound = SoundScript::Find()) sound->MuteBgm(mute);
    s.m_BgmSoundMute = mute;
  } else if (name == "Slider_effect") {
    const bool mute = val == 0;
    if (SoundScript* sound = SoundScript::Find()) sound->MuteEffect(mute);
    s.m_EffectSoundMute = mute;
  } else if (name == "Slider_vive") {
    // Here only exactly 1 counts as on, unlike the sound sliders: 0.5 stores vibration as off.
    GameSaver::isVibe(val == 1);
  } else if (name == "Slider_push") {
    PushSetting();
  }
}

void SettingSound::PushSetting() {
  GameObject* ui = GameObject::Find("UI");
  // Looked up by path instead of from its own object, so PushSetting gives the same result
  // whichever object it is called on.
  engine::UISlider* slider = SliderOf(ui ? ui->Child("Camera/Anchor/Panel_option/Slider_push") : nullptr);
  if (!slider) {
    engine::Log::Error("SettingSound: no push slider \"UI/Camera/Anchor/Panel_option/Slider_push\"");
    return;
  }
  const bool on = slider->value() == 1;
  if (!on) engine::Log::Debug("push is false");
  GameSaver::isPush(on);
  const char* flag = on ? "Y" : "N";
  SharedObject2& s = *SharedObject2::GetInstance();
  s.g_PushMail = flag;
  // The save now sends the friend-request choice too, so the one switch covers it as well.
  s.g_PushFriendReq = flag;
  s.g_PushNibble = flag;
  s.g_PushNotice = flag;
  s.g_PushSuperRaid = flag;
  if (AndroidComBase* bridge = AndroidComBase::Find()) bridge->IsMarketPushReg = false;
  // The request takes no arguments, so the stored setting and the session flags are updated before
  // it is sent.
  MainMenuPackets::SendPushSetting();
}

void SettingSound::BlockMessageComplete() {
  engine::Log::Debug("BlockMessageComplete");
  MainMenuPackets::SendPushSetting();
}

void SettingSound::BlockMessageError(const std::string& state, const std::string& message) {
  engine::Log::Debug("state = " + state);
  engine::Log::Debug("state = " + message);
}
