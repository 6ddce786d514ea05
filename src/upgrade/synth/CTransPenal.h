#pragma once
// The equipment transcendence screen, the component on "UI/Camera/Anchor/Panel_Trans": raises the
// grade of a rod or float by consuming another owned rod or float. The twin of the synthesis
// screen; it shows the grades the main item can reach with their odds, and after a success hands
// the player back to my-info on the transcended item.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/GameObject.h"
#include "upgrade/synth/MaterialUpgradeScreen.h"

class CTransPenal : public MaterialUpgradeScreen {
 public:
  static constexpr int STATE_NONE = 100;
  static constexpr int STATE_SYNTH_PROGRESS = 101;
  static constexpr int STATE_SYNTH_RESULT = 102;
  static constexpr int STATE_PROD_DETAIL = 105;
  static constexpr int STATE_POPUP = 110;  // declared; no step of this screen enters it

  CTransPenal();

  engine::Weak<engine::GameObject> Panel_Trans_ItemDetail;
  nlohmann::json infoJson = nlohmann::json::object();  ///< the last "trans_info_ok"
  std::string strTransResult;  ///< "trans_result" of the last "trans_exec_ok"; empty while awaited
  std::string transItemDetailInfoSeq;

  /// The shown screen on "UI/Camera/Anchor/Panel_Trans", or null.
  static CTransPenal* Find();
  /// Creates the screen under `anchor` for SharedObject2::SelectItemSeq and asks for its data.
  static void Open(engine::GameObject& anchor);

  /// Asks "trans_info"; once the outcome is in (state 102) it opens the result popup instead.
  void ReqestAllData() override;
  void RecvTransInfo(const nlohmann::json& res);
  void RecvTransResult(const nlohmann::json& res);
  void RecvTransItemDetailInfo(const nlohmann::json& info) { RecvItemDetailInfo(info); }
  /// "trans_info_fail" or "trans_exec_fail".
  void GetTransError(const nlohmann::json& res) { HandleError(res); }

  void ClickTransBtn() { StartUpgrade(); }
  void ClickStart() override { ClickTransBtn(); }
  void ClickPopupOkBtn(const std::string& popUpName) override;

  void SortTransProdItem() { SortProdItems(); }
  void SetPanel();
  /// The target grades and their odds for the chosen material, by the main item's grade.
  void SetTransValue();
  void LoadObject_ProdItem() override { DrawMaterialSlot(); }
  void SetPopupItem();
  void ExitAndGoToMyInfo() override;

 protected:
  nlohmann::json& InfoAnswer() override { return infoJson; }
  const nlohmann::json& InfoAnswer() const override { return infoJson; }
  std::string& Outcome() override { return strTransResult; }
  engine::Weak<engine::GameObject>& DetailPanelField() override { return Panel_Trans_ItemDetail; }
  std::string& DetailSeq() override { return transItemDetailInfoSeq; }
  void RedrawOdds() override { SetTransValue(); }

 private:
  bool Succeeded() const { return strTransResult == "S" || strTransResult == "B"; }
};
