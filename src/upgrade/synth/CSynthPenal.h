#pragma once
// The equipment synthesis screen, the component on "UI/Camera/Anchor/Panel_Synth": raises the
// synthesis level of a rod or float by consuming another owned rod or float. The server decides
// levels, gains, cost, odds and outcome; the screen draws its answers, sorts the material list,
// checks that a material is chosen and the gold suffices, and runs a fixed progress bar.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/GameObject.h"
#include "upgrade/synth/MaterialUpgradeScreen.h"

class CSynthPenal : public MaterialUpgradeScreen {
 public:
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_SYNTH_PROGRESS = 1;
  static constexpr int STATE_SYNTH_RESULT = 2;
  static constexpr int STATE_PROD_DETAIL = 5;
  static constexpr int STATE_POPUP = 10;  // declared; no step of this screen enters it

  CSynthPenal();

  engine::Weak<engine::GameObject> Panel_Synth_ItemDetail;
  nlohmann::json synthJson = nlohmann::json::object();  ///< the last "synth_info_ok"
  std::string strSynthResult;  ///< "success_yn" of the last "synth_exec_ok"; empty while awaited
  std::string synthItemDetailInfoSeq;

  /// The shown screen on "UI/Camera/Anchor/Panel_Synth", or null.
  static CSynthPenal* Find();

  void ReqestAllData() override;
  void RecvSynthInfo(const nlohmann::json& res);
  void RecvSynthResult(const nlohmann::json& res);
  void RecvSynthItemDetailInfo(const nlohmann::json& info) { RecvItemDetailInfo(info); }
  /// "synth_info_fail" or "synth_exec_fail".
  void GetSynthError(const nlohmann::json& res) { HandleError(res); }

  void ClickSynthBtn() { StartUpgrade(); }
  void ClickStart() override { ClickSynthBtn(); }
  void ClickPopupOkBtn(const std::string& popUpName) override;

  void SortSynthProdItem() { SortProdItems(); }
  void SetPanel();
  void LoadObject_ProdItem() override;
  void SetPopupItem();
  void ExitAndGoToMyInfo() override;

 protected:
  nlohmann::json& InfoAnswer() override { return synthJson; }
  const nlohmann::json& InfoAnswer() const override { return synthJson; }
  std::string& Outcome() override { return strSynthResult; }
  engine::Weak<engine::GameObject>& DetailPanelField() override { return Panel_Synth_ItemDetail; }
  std::string& DetailSeq() override { return synthItemDetailInfoSeq; }
};
