#pragma once
// A widget that shows a whole texture through its material (a picture from the web, a render).
#include <memory>

#include "platform/Resources.h"
#include "platform/UIWidgets.h"

namespace engine {

class UITexture : public UIWidget {
 public:
  /// May be null; shared with other widgets until replaced by a copy.
  std::shared_ptr<Material> material;

  /// The texture the material shows, or null.
  std::shared_ptr<Texture> mainTexture() const { return material ? material->mainTexture : nullptr; }
};

}  // namespace engine
