#pragma once
// What the dispatcher does with each answer, by its "res_id": one row per id, compared whole
// and exactly. A row names the handler it calls; the subsystem that owns a handler binds it to
// the table by that name at start-up, so this layer knows no feature. A row whose handler is
// not bound yet logs a warning and is otherwise treated like an id the table lacks.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/eScene.h"
#include "net/dispatch/PacketReply.h"

class PacketAnalyzer_fishing;

/// The failure popup a row shows after its handler, or alone when it names none.
enum class FailurePopup { None, ShowPopup, ShopErrorCode };

struct DispatchRow {
  std::string_view id;       ///< the answer's "res_id"
  std::string_view handler;  ///< the bound handler it calls; "" when it only shows a popup or does nothing
  int owner = 3;             ///< the subsystem that binds the handler
  FailurePopup popup = FailurePopup::None;
  std::string_view before;     ///< a bound step run before the handler, "" for none
  std::string_view after;      ///< a bound step run after the handler
  std::string_view logBefore;  ///< a debug line written first
  std::string_view logAfter;   ///< a debug line written last
  std::string_view arg;        ///< passed to the handler (RecvItemSupplyEquipOK's unEquip: "true"/"false")
  /// Acted on only when it settles a pending request of its own, else logged and dropped: the
  /// answers that change who the player is must not be injectable.
  bool onlyWhenAsked = false;
  /// Moves the fishing round: acted on only when it settles a pending request of its own that was
  /// sent in the round phase the round is still in, else logged (res_id, phase) and dropped. An
  /// answer the round no longer waits for would otherwise hook, land or retry a fish out of turn.
  bool roundAnswer = false;
  /// The answer's id is the request id itself (no "_ok"): it settles that request's pending
  /// record too, which would otherwise wait for the reply time-out and its network error popup.
  bool settlesOwnId = false;
};

/// Handlers and steps take the answer and return nothing; an error they raise is logged by the
/// dispatcher and ends the handling of that answer only.
using ReplyHandler = std::function<void(const PacketReply&)>;

class DispatchTable {
 public:
  static std::span<const DispatchRow> Rows();
  /// The row for `resId`, or null.
  static const DispatchRow* Find(std::string_view resId);

  /// Every name a handler may be bound by: the rows' handlers and steps, and the handlers that
  /// the dispatcher's own reactions call by name. Each once, in table order.
  static std::vector<std::string_view> Names();
  /// Binds (or rebinds) `name`. Throws std::logic_error for a name no row or reaction uses: a
  /// misspelt name would otherwise leave its row silently unbound. Main thread only (checked in
  /// debug builds).
  static void Bind(std::string_view name, ReplyHandler handler);
  static bool IsBound(std::string_view name);
  /// Runs the handler bound to `name` with `reply`. False, with a warning, when none is bound.
  static bool Call(std::string_view name, const PacketReply& reply);
  /// Whether a row does its work: its handler is bound, or it names none.
  static bool IsRowBound(const DispatchRow& row);

  static void UnbindAll();
};
