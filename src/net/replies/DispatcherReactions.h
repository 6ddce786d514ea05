#pragma once
// The answers the dispatcher handles by itself, and the steps it owns: bound to the dispatch
// table by the net layer's install.
class DispatcherReactions {
 public:
  /// Binds every reaction and step to the table (idempotent).
  static void Bind();
};
