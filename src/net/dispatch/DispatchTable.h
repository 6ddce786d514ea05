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
};

/// The text of an answer's member by the one reader (AnswerMember): numbers and flags as text,
/// "" when the member is absent, null, an array or an object.
std::string JsonText(const nlohmann::json& object, std::string_view key);

/// One answer on its way to its handler.
struct PacketReply {
  PacketAnalyzer_fishing& analyzer;
  const nlohmann::json& json;  ///< the parsed answer, a JSON object
  const std::string& text;     ///< the answer as received
  const std::string& res_id;
  const DispatchRow& row;
  /// The screen the settled request named (the oldest, when one answer settles several); none
  /// when it named none or no request of this id was pending.
  std::optional<eScene> scene = std::nullopt;

  /// The member as text (JsonText).
  std::string Str(std::string_view key) const;
  /// The screen to act for: the one its request named, else SharedObject2::SendScene as it is now.
  eScene AskingScene() const;
};

inline std::string PacketReply::Str(std::string_view key) const { return JsonText(json, key); }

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
