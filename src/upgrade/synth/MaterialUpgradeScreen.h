#pragma once
// What the synthesis and transcendence screens share: both raise a rod or float by consuming
// another owned one, draw the server's main item and material list, sort it, show a material's
// detail, check the gold, run the fixed progress bar and handle the failure answers. A screen
// names its own states, answer keys, objects and requests in a MaterialScreenKind.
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

struct MaterialScreenKind {
  const char* name;  ///< for log lines
  int stateNone, stateProgress, stateResult, stateDetail;
  const char* infoKey;   ///< the main item's object in the information answer
  const char* probKey;   ///< the material list in it
  const char* costKey;   ///< the cost field of the main item
  const char* mainBase;  ///< the main item's objects, a path ending in "/"
  const char* probBase;  ///< the material slot's objects, a path ending in "/"
  const char* gridPath;
  const char* blockTemplate;
  const char* sortArrow;
  const char* sortLabel;
  const char* costLabel;
  const char* blockBackground;  ///< the block's background object
  const char* blockSelected;    ///< its sprite when the block is chosen
  const char* detailPanel;
  const char* execFail;  ///< the execute failure's id; that refusal gives the gold back
  void (*sendStart)(const std::string& mainSeq, const std::string& prodSeq);
};

class MaterialUpgradeScreen : public engine::Component, public SynthScreen {
 public:
  static constexpr float PROGRESS_TIME = 2.0f;
  static constexpr std::array<const char*, 4> strSpriteNameItemBg = {"itembox_normal", "itembox_legend",
                                                                     "itembox_rare", "itembox_unique"};
  static constexpr std::array<const char*, 4> strSpriteNameItemIconMark = {
      "Detail_icon_normal", "Detail_icon_legend", "Detail_icon_rare", "Detail_icon_unique"};

  explicit MaterialUpgradeScreen(const MaterialScreenKind& kind) : kind_(kind) {}

  float stateCnt = 0;  ///< seconds in the progress state
  engine::Weak<engine::GameObject> ItemListGrid;
  engine::Template itemBlock;  ///< the material block, loaded once
  engine::Weak<engine::GameObject> progressPopup;
  nlohmann::json resultJson = nlohmann::json::object();  ///< the last execute answer
  std::string mainItemSeq;
  std::string prodItemSeq;  ///< the chosen material; empty for none
  int prodItemIdx = -1;
  bool isSortUp = true;

  virtual void ReqestAllData() = 0;
  virtual void LoadObject_ProdItem() = 0;
  virtual void ExitAndGoToMyInfo() = 0;

  void ClickSortItemBtn() override;
  void ClickSelectItemBtn(const std::string& seq) override;
  void ClickProdDetailBtn(const std::string& seq) override;
  void ClickDetailExitBtn() override;
  void ClickExitBtn() override;

  /// The material detail from a "myitem_info_ok" answer's "myitem_info".
  void RecvItemDetailInfo(const nlohmann::json& info);
  /// Sorts the material list in place by required level, grade and part, in `isSortUp`'s direction.
  void SortProdItems();
  /// The order of two materials: negative when `a` comes first, 0 when all keys tie.
  int RealSort(const nlohmann::json& a, const nlohmann::json& b) const;
  void LoadObject_ProdItemList();
  void setProdItemSelection();
  int GetProdItemIdxWithSeq(const std::string& seq) const;
  void SetPrograssPopup();
  /// Lays `grid` out again at the end of the frame and puts its scroll view back to the start.
  engine::Routine ResetPosition(engine::Weak<engine::GameObject> grid);

  static std::string RemoveComma(const std::string& text);
  /// 0 for a rod, 1 for a float, -1 for an id that names neither.
  static int GetPartsWithId(const std::string& id);
  static std::string GetNameWithId(const std::string& id);
  static std::string GetIconNameWithId(const std::string& id);

  void Update() override;
  /// A screen gone with its scene leaves no busy state behind to route later answers.
  void OnDestroy() override;

 protected:
  /// The last information answer, whole.
  virtual nlohmann::json& InfoAnswer() = 0;
  virtual const nlohmann::json& InfoAnswer() const = 0;
  /// The outcome of the last execute answer; empty while it is awaited.
  virtual std::string& Outcome() = 0;
  virtual engine::Weak<engine::GameObject>& DetailPanelField() = 0;
  virtual std::string& DetailSeq() = 0;
  /// Runs after the material list is rebuilt and after a material is chosen.
  virtual void RedrawOdds() {}

  const MaterialScreenKind& Kind() const { return kind_; }
  const nlohmann::json& Info() const;
  nlohmann::json& Probs();
  engine::GameObject* Grid();
  engine::GameObject* DetailPanel();
  /// Keeps an information answer; a missing main item or list is logged and reads as empty.
  void KeepInfo(const nlohmann::json& res);
  void DrawMainItem();
  /// The material slot; the chosen entry, or null when none is chosen.
  const nlohmann::json* DrawMaterialSlot();
  void ShowCost();
  /// The start: material and gold checks, the gold shown lowered, the bar, the request, the sound.
  void StartUpgrade();
  /// Both failure answers: the bar closed, the gold given back after a refused start, text 179.
  void HandleError(const nlohmann::json& res);
  void CloseProgress();
  /// A result popup under the screen showing `item`; its star only when `star`.
  void OpenResultPopup(const char* resource, const nlohmann::json& item, bool star);
  void ForgetGoldBeforeStart() { goldBeforeStart_.reset(); }
  static void StopSound();

 private:
  void DrawBlock(engine::GameObject& block, const nlohmann::json& prob) const;
  void SetBlockLook(engine::GameObject& block, bool selected) const;

  const MaterialScreenKind& kind_;
  /// The gold shown before the start lowered it; restored when the start is refused.
  std::optional<engine::OptString> goldBeforeStart_;
};
