#pragma once
// The scene navigation buttons: one click handler driven by a row of the navigation table. Each
// button kind is registered under its own name as SceneMoveButtonOf<row>.
#include <cstddef>
#include <string_view>

#include "app/navigation/NavigationRow.h"
#include "core/ui/ButtonManager.h"

class SceneMoveButton : public ButtonManager {
 public:
  bool IsMission = false;     ///< aquarium buttons: the aquarium opens for a mission
  bool AutoShopMove = false;  ///< the fishing scene's shop button: automatic fishing stays on

  const NavigationRow& row() const { return row_; }
  void OnClick() override;

  /// The row of a button name; null when no row has it.
  static const NavigationRow* RowNamed(std::string_view button);

 protected:
  explicit SceneMoveButton(const NavigationRow& row) : row_(row) {}

 private:
  void Run(NavStep step);
  const NavigationRow& row_;
};

template <std::size_t Row>
class SceneMoveButtonOf final : public SceneMoveButton {
 public:
  SceneMoveButtonOf() : SceneMoveButton(kNavigationRows[Row]) {}
};
