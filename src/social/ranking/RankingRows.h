#pragma once
// The row steps every ranking list shares: a grid emptied, a row copied under it, the grid laid
// out again, a sprite or medal shown.
#include <optional>
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Scenes.h"

namespace rankingrows {

/// Destroys the rows of `grid` and switches it off and on.
void ClearGrid(engine::GameObject& grid);
/// A copy of `tmpl` under `grid` at (0, 0, 0) and scale 1, called `name` (a copy's name when none
/// is given); null when it cannot be made.
engine::GameObject* MakeRow(const engine::Template& tmpl, engine::GameObject& grid,
                            const std::optional<std::string>& name = std::nullopt);
/// Lays out the rows of `grid` now.
void Reposition(engine::GameObject& grid);
/// Shows the sprite at `path` below `root` with the sprite `sprite`.
void ShowSprite(engine::GameObject& root, std::string_view path, const std::string& sprite);
/// Shows the row's medal sprite with `medal`, or hides it for "" (and with `forget` also
/// clears its sprite, so a reused row keeps no old medal).
void ShowMedal(engine::GameObject& row, const std::string& medal, bool forget = false);

}  // namespace rankingrows
