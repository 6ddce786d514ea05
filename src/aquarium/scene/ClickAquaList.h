#pragma once
// The button of a row of the tank-list popup (the row is its parent). The row counts its tank's
// gold once a second, keeping the fraction, and a touch shows that tank's fish and makes it the
// tank of the list's harvest button. The four values are the row's scene data.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickAquaList : public ButtonManager {
 public:
  static constexpr float kStep = 1.0f;  ///< seconds between two gold steps

  std::string m_ClickAquaSeq;  ///< the tank's aquarium_seq
  std::string m_CurGold;
  std::string m_MaxGold;
  std::string m_GoldPerSec;
  engine::Weak<engine::GameObject> m_ProgressBar;  ///< the row's "Progress Bar_Gold"
  engine::Weak<engine::GameObject> m_Parent;       ///< the row
  int m_AquaIndex = -1;
  float m_Gold = 0;  ///< counted gold
  float m_Time = 0;  ///< seconds since the last step

  void Start() override;
  void Update() override;
  void OnClick() override;

 private:
  void Show();
};
