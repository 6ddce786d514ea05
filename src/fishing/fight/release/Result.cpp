/*
 * Turns the fought fish's weight into digits and drives the panel. Start reads the weight once,
 * fills the stars, the name and the model, and then hands over to the rolling digits. StartRolling
 * starts one digit per call and moves m_iStartCount on: ResetRolling makes the first call, Update
 * the remaining ones after the delay. Once started, a digit rolls and stops by itself in its
 * RollingLength. Without a fought fish Start returns early, m_bStart stays false and Update does
 * nothing.
 */
#include "fishing/fight/release/Result.h"

#include <cmath>
#include <string>

#include "character/ui/Widgets.h"
#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/xml/XmlDatabase.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/release/RollingLength.h"
#include "platform/AssetArchive.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Time.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace {

engine::UISprite* SpriteOn(GameObject* obj) { return obj ? obj->GetComponent<engine::UISprite>() : nullptr; }

void SetSprite(GameObject* obj, const char* name) {
  if (engine::UISprite* sprite = SpriteOn(obj)) sprite->spriteName = name;
}

}  // namespace

std::array<int, Result::kDigits> Result::WeightDigits(float weight) {
  // Written as a negated test so that NaN, which fails the comparison too, lands here together
  // with negative weights.
  if (!(weight >= 0)) {
    kitui::WarnOnce("result panel: the weight " + engine::NumberText(weight) +
                    " cannot be shown; 0 is shown");
    weight = 0;
  } else if (weight > kLargestWeight) {
    kitui::WarnOnce("result panel: the weight " + engine::NumberText(weight) +
                    " has more digits than the panel; " + engine::NumberText(kLargestWeight) + " is shown");
    weight = kLargestWeight;
  }
  // Whole tenths, truncated; the float's own error below a tenth (45.3 is 45.2999...) is first
  // rounded away so that the truncation only drops what the weight really has below a tenth.
  const long long tenths = std::llround(static_cast<double>(weight) * 10000.0) / 1000;
  std::array<int, kDigits> digits{};
  long long rest = tenths;
  // Filled from the last place backwards: 45.3 gives 453 tenths, so the places from the right get
  // 3, 5, 4, 0, 0 and the array reads 0, 0, 4, 5, 3.
  for (int i = kDigits - 1; i >= 0; --i) {
    digits[static_cast<std::size_t>(i)] = static_cast<int>(rest % 10);
    rest /= 10;
  }
  return digits;
}

void Result::Start() {
  const auto& fish = GameDataObject::GetInstance()->m_Fish;
  if (!fish) {
    engine::Log::Warning("result panel: no fish is being fought; the panel stays empty");
    return;
  }
  m_fWeight = fish->m_FightingFishInfo.m_fWeight;
  engine::Log::Debug("result panel: weight " + engine::NumberText(m_fWeight));
  m_iResult = WeightDigits(m_fWeight);
  Initialize();
  CreateResultFish();
  ResetRolling();
}

void Result::Initialize() {
  const auto& fish = GameDataObject::GetInstance()->m_Fish;
  const int rate = fish ? fish->m_FightingFishInfo.m_iRate : 0;
  // A rate of 3 makes star1 to star3 yellow and star4 and star5 gray; without a fish the rate is 0
  // and all are gray.
  for (int i = 0; i < kDigits; ++i)
    SetSprite(scenelookup::Required("star" + std::to_string(i + 1)),
              i < rate ? "icon_staryellow" : "icon_stargray");
  if (GameObject* name = scenelookup::Required("Label_fishname"))
    scenelookup::SetLabel(*name, fish && fish->m_FishInfo ? fish->m_FishInfo->m_sKName.value_or("") : "");
}

void Result::CreateResultFish() {
  GameDataObject& data = *GameDataObject::GetInstance();
  const auto& fish = data.m_Fish;
  if (!fish) return;
  GameObject* model = fish->GetLandingFish();
  // A model the fish already holds is reused. Only without one is a prefab fetched by the record's
  // file name, and a name that is not plain is turned down before it reaches the loader.
  if (!model) {
    const auto record = XmlDatabase::GetInstance()->GetFishInfo(data.m_iFightFish);
    const std::string file = record ? record->m_sFileName.value_or("") : "";
    if (!engine::IsPlainFileName(file)) {
      kitui::WarnOnce("result panel: fish " + std::to_string(data.m_iFightFish) +
                      " has no plain model file name (\"" + file + "\"); no model is shown");
      return;
    }
    model = GLOBAL::GetFishPrefabData(file, SharedObject2::GetInstance()->ResourceScheme());
    if (!model) return;
    fish->SetLandingFish(*model);
  }
  if (GameObject* pos = scenelookup::Required("ResultPos")) model->SetParent(pos);
  model->transform.SetLocalRotation(engine::Quaternion::Identity());
  model->transform.SetLocalPosition(engine::Vector3{});
  fish->PlayAnimation(1);
}

void Result::ResetRolling() {
  m_oFishSize = scenelookup::Required("Panel_fishsize");
  for (int i = 0; i < kDigits; ++i) {
    // Index 0 is the leftmost place, "num_5", in step with m_iResult, whose first entry is the
    // thousands.
    GameObject* digit = scenelookup::Required("num_" + std::to_string(kDigits - i));
    m_oNumObject[static_cast<std::size_t>(i)] = digit;
    if (engine::UISprite* sprite = SpriteOn(digit)) sprite->spriteName = RollingLength::DigitSprite(0);
  }
  m_bStart = true;
  m_fStartTime = engine::Time::realtimeSinceStartup();
  StartRolling();
}

void Result::StartRolling() {
  if (m_iStartCount >= kDigits) {
    m_bStart = false;
    return;
  }
  const auto index = static_cast<std::size_t>(m_iStartCount);
  GameObject* digit = m_oNumObject[index].get();
  if (auto* rolling =
          digit ? scenelookup::RequiredComponent<RollingLength>(*digit, "RollingLength") : nullptr)
    rolling->StartRolling(SpriteOn(digit), m_iResult[index]);
  // The count moves on even when the digit's object or component is absent, so one missing digit
  // does not hold up those after it.
  if (++m_iStartCount >= kDigits) m_bStart = false;
}

void Result::Update() {
  if (m_bStart && engine::Time::realtimeSinceStartup() > m_fStartTime + kStartDelay) StartRolling();
}
