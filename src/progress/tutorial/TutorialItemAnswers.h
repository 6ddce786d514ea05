#pragma once
// The answers to the guided tutorial's item request: the item made (or there already) starts the
// tutorial step in the fishing scene; no room for it says so.
namespace tutorialitemanswers {

/// Binds "tutorial_item_create_ok" and "tutorial_item_create_fail".
void Bind();

}  // namespace tutorialitemanswers
