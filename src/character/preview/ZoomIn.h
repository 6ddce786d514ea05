#pragma once
// The zoom button of the shop's item detail: shows the 3D model of the item on show under the
// preview anchor, replacing the previous one.
#include <optional>
#include <string>
#include <string_view>

#include "core/ui/ButtonManager.h"
#include "platform/Math.h"

class ZoomIn : public ButtonManager {
 public:
  enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

  /// How an item category is previewed: its model folder below "3D/Models/", the local position
  /// that fits its models, and whether the costume table (else the equipment table) names them.
  struct Preview {
    std::string_view ctg;
    std::string_view folder;        ///< the whole folder, or "Items/" for a costume
    std::string_view maleFolder;    ///< costumes: the folder below "Items/" of item gender "1"
    std::string_view femaleFolder;  ///< costumes: the folder below "Items/" of item gender "2"
    engine::Vector3 position;
    bool costume = false;
  };
  /// The preview of category `ctg`; null for a category that has no 3D model.
  static const Preview* PreviewOf(std::string_view ctg);
  /// The model folder of `preview` for item gender `gender` ("Items/" alone for a costume of
  /// another gender).
  static std::string FolderOf(const Preview& preview, const std::string& gender);

  Trigger trigger = Trigger::OnClick;           ///< not read
  engine::Weak<engine::GameObject> ItemParent;  ///< the preview anchor
  engine::Quaternion startRot;                  ///< the anchor's local rotation at start

  void Start() override;
  void OnClick() override;

 private:
  // The resource path of the current shop item's model; nothing when it has none.
  static std::optional<std::string> ModelPath(const Preview& preview);
};
