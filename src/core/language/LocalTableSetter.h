#pragma once
// The base of the language-dependent table loaders.

#include "platform/GameObject.h"

/// Base of every language-dependent table loader. When it starts it registers with the active
/// LocalTableList and loads its table once; later loads come only through that list.
class LocalTableSetter : public engine::Component {
 public:
  /// (Re)loads this loader's table from the documents of LocalHelper::langIDX.
  virtual void SetTabel() {}

  void Start() override;
};
