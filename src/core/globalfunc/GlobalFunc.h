#pragma once
// Helpers every screen uses to present items the same way: the icon and frame an item gets,
// what its grade is called, its name, how money is written, and a few scene shortcuts.
// Item ids are looked up in the equipment, supply, bait and costume tables, in that order;
// the first table that holds the id decides.
#include <string>

#include "platform/GameObject.h"

class GlobalFunc {
 public:
  /// Shows the child of `slot` that fits the item and sets its sprite to the item's icon; a
  /// table item also names itself in the new-item label (supplies and bait with " X " and
  /// `quantity` unless it is "0"). An id no table holds is shown as a coupon sprite, if the slot
  /// has one. An empty id hides the item children.
  static void SetIcon(engine::GameObject* slot, const std::string& itemId, const std::string& quantity);
  /// The item's display name; numbered text "150" for no id, "149" for "enchant" and unknown ids.
  static std::string GetItemNameByItemID(const std::string& itemId);

  static std::string GetGradeNameByGrade(const std::string& grade);
  static std::string GetGradeDetailIconByGrade(const std::string& grade);
  static std::string GetGradeListGradeByGrade(const std::string& grade);
  /// "itembox_empty" for an unknown grade.
  static std::string GetGradeIconByGrade(const std::string& grade);
  /// Sets the frame sprite of the child "Sprite (Event_bg_Itemspace)"; an unknown grade clears it.
  static void SetGloblaItemGradeBox(engine::GameObject* obj, const std::string& grade);

  /// The amount with a comma every three digits ("1234567" -> "1,234,567"). Text with a comma,
  /// "" and " " come back unchanged; a fractional part is kept as sent; a leading eight-character
  /// colour tag is dropped. Text that is not a 32-bit amount comes back unchanged, with a log line.
  static std::string LetMoneyTYPE(const std::string& amount);

  /// Fills and shows the no-inventory popup for inventory category `ctg` and remembers the
  /// category for its extension button; a price of "-1" or "max" keeps the price shown before.
  static void SetInventoryPopupData(const std::string& ctg, const std::string& nextPrice,
                                    const std::string& nextCurrency);
  /// The numbered name of inventory category "0" to "3" ("19" to "22"); "" for any other code.
  static std::string InventoryCategoryName(const std::string& ctg);
  /// Shows the basic popup with numbered text `number`, hiding the second basic popup first.
  static void LocalLanguagePopup(const std::string& number);
  /// The exchange question for a currency that runs short: numbered text `number` in its question,
  /// and `popupType` ("Gold", "Cash" or "Coupon") remembered for its OK.
  static void ShowAskExchange(const std::string& number, const std::string& popupType);
  /// Shows or hides the fishing scene's background mask; nothing in other scenes.
  static void MaskOnOff(bool flag);
  /// Reloads the worn hair, upper and pants parts on the character after a costume preview.
  static void ReturnOriCos();
  /// Reloads the equipped rod on the character after a rod preview.
  static void ReturnOriEquip();
  static void SetResolutionByRatio(bool fullScreen);
  /// Sets the object's local x and y, keeping its z.
  static void ResetUIPosition(engine::GameObject* obj, float x, float y);
  /// Turns the three fish models whose art lies on its side.
  static void BundleFishRotate(const std::string& fileName, engine::GameObject* obj);
  static void NextVemraModule(const std::string& code);
};
