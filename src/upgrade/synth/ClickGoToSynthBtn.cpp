/*
 * Opens one of the two upgrade screens from the item detail popup. The button's background sprite
 * name decides which: OnClick() reads it back from the scene and does nothing for any other name.
 * Both ways create the panel under the same anchor, give it SharedObject2::SelectItemSeq, reset
 * synthState and then ask for the data.
 */
#include "upgrade/synth/ClickGoToSynthBtn.h"

#include "character/worn/equipSelectInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "upgrade/synth/CSynthPenal.h"
#include "upgrade/synth/CTransPenal.h"

using engine::GameObject;

namespace {

// A missing background or sprite gives an empty name, which matches neither button state, so the
// click has no effect.
std::string BackgroundSprite() {
  GameObject* background = scenelookup::Required("UI", "Camera/PanelpopupEq/ButtonSynth/Background");
  auto* sprite = background ? background->GetComponent<engine::UISprite>() : nullptr;
  return sprite ? sprite->spriteName : "";
}

bool ShownItemIsWorn() {
  const std::string& seq = CMyItemDetailInfo::mSeq;
  // Without the empty check, an item with no seq would count as worn whenever a worn slot is empty
  // too.
  return !seq.empty() && (seq == equipSelectInfo::mRodSeq || seq == equipSelectInfo::mFloatSeq);
}

void OpenSynthesis(GameObject& anchor) {
  GameObject* screen =
      engine::Instantiate(engine::LoadTemplate("2D/Prefebs/Panel_Synth"), &anchor, "Panel_Synth");
  if (!screen) return;
  screen->transform.SetLocalScale(engine::Vector3::One());
  screen->transform.SetLocalPosition({0, 0, -600});
  screen->transform.SetLocalRotation(engine::Quaternion::Identity());
  CSynthPenal* penal = screen->GetComponent<CSynthPenal>();
  if (!penal) penal = screen->AddComponent<CSynthPenal>();
  // Seq and state have to be set before ReqestAllData(), which sends the seq. With a leftover
  // result state, the first answer would open a result popup.
  penal->mainItemSeq = SharedObject2::GetInstance()->SelectItemSeq;
  SharedObject2::GetInstance()->synthState = CSynthPenal::STATE_NONE;
  penal->ReqestAllData();
}

}  // namespace

void ClickGoToSynthBtn::OnClick() {
  if (_check_delayTime()) return;
  const std::string sprite = BackgroundSprite();
  const bool synth = sprite == "Btn_Synth_Active";
  const bool trans = sprite == "Btn_Trans_Active";
  if (!synth && !trans) return;
  // A worn rod or float may be synthesised; only its transcendence is refused.
  if (trans && ShownItemIsWorn()) {
    GlobalFunc::LocalLanguagePopup("176");
    return;
  }
  GameObject* anchor = scenelookup::Required("UI", "Camera/Anchor");
  if (!anchor) return;
  if (synth) {
    OpenSynthesis(*anchor);
  } else {
    CTransPenal::Open(*anchor);
  }
  // The button's parent is the detail popup; it is hidden, not destroyed.
  if (GameObject* popup = gameObject()->parent()) popup->SetActive(false);
}
