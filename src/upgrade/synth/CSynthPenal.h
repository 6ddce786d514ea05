#pragma once
// The equipment synthesis screen, the component on "UI/Camera/Anchor/Panel_Synth": raises the
// synthesis level of a rod or float by consuming another owned rod or float. The server decides
// levels, gains, cost, odds and outcome; the screen draws its answers, sorts the material list,
// checks that a material is chosen and the gold suffices, and runs a fixed progress bar.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/OptString.h"
#include "platform/Routine.h"
#include "platform/Scenes.h"
#include "upgrade/synth/SynthScreen.h"

class CSynthPenal : public engine::Component, public SynthScreen {
 public:
  static constexpr int STATE_NONE = 0;
  static constexpr int STATE_SYNTH_PROGRESS = 1;
  static constexpr int STATE_SYNTH_RESULT = 2;
  static constexpr int STATE_PROD_DETAIL = 5;
  static constexpr int STATE_POPUP = 10;  // declared; no step of this screen enters it
  static constexpr float PROGRESS_TIME = 2.0f;

  static constexpr std::array<const char*, 4> strSpriteNameItemBg = {"itembox_normal", "itembox_legend",
                                                                     "itembox_rare", "itembox_unique"};
  static constexpr std::array<const char*, 4> strSpriteNameItemIconMark = {
      "Detail_icon_normal", "Detail_icon_legend", "Detail_icon_rare", "Detail_icon_unique"};

  float stateCnt = 0;  ///< seconds in the progress state
  engine::Weak<engine::GameObject> ItemListGrid;
  engine::Template itemBlock;  ///< the material block, loaded once
  engine::Weak<engine::GameObject> Panel_Synth_ItemDetail;
  engine::Weak<engine::GameObject> progressPopup;
  nlohmann::json synthJson = nlohmann::json::object();  ///< the last "synth_info_ok"
  std::string mainItemSeq;
  std::string prodItemSeq;  ///< the chosen material; empty for none
  int prodItemIdx = -1;
  std::string strSynthResult;  ///< "success_yn" of the last "synth_exec_ok"; empty while awaited
  std::string synthItemDetailInfoSeq;
  nlohmann::json resultJson = nlohmann::json::object();  ///< the last "synth_exec_ok"
  bool isSortUp = true;

  /// The shown screen on "UI/Camera/Anchor/Panel_Synth", or null.
  static CSynthPenal* Find();

  void ReqestAllData();
  void RecvSynthInfo(const nlohmann::json& res);
  void RecvSynthResult(const nlohmann::json& res);
  void RecvSynthItemDetailInfo(const nlohmann::json& info);
  /// "synth_info_fail" or "synth_exec_fail".
  void GetSynthError(const nlohmann::json& res);

  void ClickSynthBtn();
  void ClickSortItemBtn() override;
  void ClickSelectItemBtn(const std::string& seq) override;
  void ClickProdDetailBtn(const std::string& seq) override;
  void ClickDetailExitBtn() override;
  void ClickPopupOkBtn(const std::string& popUpName) override;
  void ClickExitBtn() override;
  void ClickStart() override { ClickSynthBtn(); }

  /// Sorts "synth_prob" in place by required level, grade and part, in `isSortUp`'s direction.
  void SortSynthProdItem();
  /// The order of two materials: negative when `a` comes first, 0 when all keys tie.
  int RealSort(const nlohmann::json& a, const nlohmann::json& b) const;
  void SetPanel();
  void LoadObject_ProdItem();
  void LoadObject_ProdItemList();
  void setProdItemSelection();
  int GetProdItemIdxWithSeq(const std::string& seq) const;
  void SetPrograssPopup();
  void SetPopupItem();
  void ExitAndGoToMyInfo();
  /// Lays `grid` out again at the end of the frame and puts its scroll view back to the start.
  engine::Routine ResetPosition(engine::Weak<engine::GameObject> grid);

  static std::string RemoveComma(const std::string& text);
  /// 0 for a rod, 1 for a float, -1 for an id that names neither.
  static int GetPartsWithId(const std::string& id);
  static std::string GetNameWithId(const std::string& id);
  static std::string GetIconNameWithId(const std::string& id);

  void Update() override;
  /// A screen gone with its scene leaves no synthesis state behind to route later answers.
  void OnDestroy() override;

 private:
  const nlohmann::json& Info() const;
  nlohmann::json& Probs();
  engine::GameObject* Grid();
  engine::GameObject* DetailPanel();
  void DrawBlock(engine::GameObject& block, const nlohmann::json& prob) const;
  void SetBlockLook(engine::GameObject& block, bool selected) const;
  void CloseProgress();

  /// The gold shown before the start lowered it; restored when the start is refused.
  std::optional<engine::OptString> goldBeforeStart_;
};
