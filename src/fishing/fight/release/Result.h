#pragma once
// A self-contained result panel for a landed fish: its weight in five digits that roll and stop
// one after another (thousands to tenths), five rarity stars, the name and the model under
// "ResultPos". It runs from its own start and per-frame steps wherever a scene carries it.
#include <array>

#include "platform/GameObject.h"

class Result : public engine::Component {
 public:
  static constexpr int kDigits = 5;
  /// Real seconds after the first digit before the others start, one per frame.
  static constexpr double kStartDelay = 0.5;
  /// The largest weight the five digits can show.
  static constexpr float kLargestWeight = 9999.9f;

  engine::Weak<engine::GameObject> m_oFishSize;
  std::array<engine::Weak<engine::GameObject>, kDigits> m_oNumObject;  ///< "num_5" .. "num_1"
  bool m_bStart = false;
  int m_iStartCount = 0;
  double m_fStartTime = 0;  ///< real time of the first digit's start
  float m_fWeight = 0;
  std::array<int, kDigits> m_iResult{};  ///< thousands, hundreds, tens, units, tenths

  /// The five digits of `weight`, truncated to tenths; weights the panel cannot show are held
  /// at 0 or 9999.9 (logged once).
  static std::array<int, kDigits> WeightDigits(float weight);

  void Start() override;
  void Update() override;

  /// The stars and the name.
  void Initialize();
  /// Places the landed fish's model under "ResultPos", loading it when the fish has none.
  void CreateResultFish();
  /// All digits back to 0, and the first one started.
  void ResetRolling();
  /// Starts the next digit.
  void StartRolling();
};
