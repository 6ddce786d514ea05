#pragma once
// The stat listing of the owned-item detail (CMyItemDetailInfo). The holder sits in the shared
// records, below the character's stat sheet that draws the listing, so its one display operation
// lives here with the popups that show it; lower layers reach it through IItemDetailPopup.
namespace engine {
class GameObject;
}

class ItemDetailStatus {
 public:
  /// Copies the holder's seven stats, ability and description into the item operand of the
  /// stat sheet (its other fields keep their values) and lists them in the popup's
  /// "Window Root1/UIPanel (Clipped View)/UIGrid" "STAT" and "TEXT". During the my-room
  /// tutorial it also marks the tutorial's enchant step as reached.
  static void StatusDiaplay(engine::GameObject& popup);
};
