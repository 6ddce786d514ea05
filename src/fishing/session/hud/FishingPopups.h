#pragma once
// The fishing scene's small popups: the two shop offers, the full aquarium, the quick supply,
// the missing supply and the full inventory. They open by kind, are filled by their callers and
// stay open until a caller or their own buttons hide them.
#include <string>

namespace engine {
class GameObject;
}
class Ingame;

class FishingPopups {
 public:
  static void Show(Ingame& ingame, const std::string& popUpType);
  static void Close(Ingame& ingame, const std::string& popUpType);
  static void SetSupplyData(Ingame& ingame, const std::string& text1, const std::string& text2,
                            const std::string& itemName, const std::string& itemIcon,
                            const std::string& price);
  static void SetNoLastSupplyItem(Ingame& ingame, const std::string& text1, const std::string& text2);
  static void SetInventoryData(Ingame& ingame, const std::string& ctg, const std::string& nextPrice,
                               const std::string& nextCurrency);

  /// The panel of a popup kind's name ("Panel_popup_nobait", ...), or null (logged once).
  static engine::GameObject* Panel(Ingame& ingame, const char* panel);
};
