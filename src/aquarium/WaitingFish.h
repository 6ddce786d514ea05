#pragma once
// The landed fish that waits for room in a tank. Its state lives in SharedObject2
// (AddToAquaFail, AddToAquaFailFish), which the back key and the fishing scene's tank-full popup
// read too; the keep and sale answers and the tank purchase move it only through here.
#include <optional>
#include <string>

class WaitingFish {
 public:
  enum class State {
    None,      ///< no fish waits
    Pending,   ///< a fish waits; the tank-full state is closed
    TankFull,  ///< a fish waits and the tank-full state is open
    Placing,   ///< the waiting fish has been sent to a tank again
  };

  static State Current();
  /// The sequence the waiting fish has; "" when none waits.
  static const std::string& Seq();

  /// An "add_to_aquarium" for `seq` has just been sent: remembered, so a refusal keeps that fish.
  static void Sent(const std::string& seq);
  /// "add_to_aquarium_fail": the fish of the refused request waits. `requested` is the sequence
  /// the settled request carried (none when the answer settled no request of ours).
  static void Refused(const std::optional<std::string>& requested);
  /// The fishing scene's tank-full popup was closed: the fish still waits, the state is closed.
  static void PopupClosed();
  /// "add_to_aquarium_ok": the fish has a tank. In the aquarium the tank-full state closes too.
  static void Kept(bool inAquarium);
  /// "sell_fish_ok" for the fish `soldSeq` (none when the answer settled no request). With the
  /// tank-full state open, a sale of another fish by the sell button has made room: the waiting
  /// fish is sent again and true is returned; a sale of the waiting fish itself (the exit popup's,
  /// or the result screen's sell button) ends the state. Outside the tutorial a pending fish is
  /// dropped as well.
  static bool Sold(bool bySellButton, bool tutorial, const std::optional<std::string>& soldSeq);
  /// A tank was bought: the waiting fish, if any, is sent to it. True when it was sent.
  static bool SendToBoughtTank();

  static void ResetForTests();
};
