#pragma once
// One per slider of the option panel: applies that slider's changes (music and effect muting,
// vibration, push messages). Each acts only for the slider its own object is named after:
// "Slider_bgm", "Slider_effect", "Slider_vive" or "Slider_push".
#include <string>

#include "platform/GameObject.h"

class SettingSound : public engine::Component {
 public:
  // The four slider objects (scene values).
  engine::Weak<engine::GameObject> m_SliderBGM, m_SliderEffect, m_SliderVib, m_SliderPush;

  void Start() override { SetSlideEvent(); }
  /// Adds SlideChange to the change actions of all four sliders.
  void SetSlideEvent();
  /// Applies its own slider's value when that slider changed; a change of another slider, or an
  /// object with another name, does nothing.
  void SlideChange();
  void OnSliderChange(float val);
  /// Applies the push slider to every push preference, stores it and sends it to the server.
  void PushSetting();
  void BlockMessageComplete();
  void BlockMessageError(const std::string& state, const std::string& message);
};
