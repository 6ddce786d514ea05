#pragma once
// The language-dependent table loaders registered so far, so that a language change reloads
// every one of them.
#include <cstddef>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "platform/GameObject.h"

/// The loaders in registration order. It is never shortened: a loader destroyed since it
/// registered is skipped.
class LocalTableList {
 public:
  void Add(LocalTableSetter* loader) { loaders_.emplace_back(loader); }
  /// SetTabel of every live loader, in registration order.
  void SetLocalTabel();
  std::size_t size() const { return loaders_.size(); }
  /// The loader registered at `position`, or null when it is gone.
  LocalTableSetter* at(std::size_t position) const { return loaders_.at(position).get(); }

  /// The list loaders register with: the one the persistent scene manager installed, else a
  /// process-wide list that stands in until a scene manager exists.
  static LocalTableList& Active();
  /// Makes `list` the active one (null: back to the stand-in). The owner clears it before it dies.
  static void SetActive(LocalTableList* list);
  /// Empties the stand-in and drops an installed list.
  static void ResetForTests();

 private:
  std::vector<engine::Weak<LocalTableSetter>> loaders_;
};
