#pragma once
// Swims an aquarium fish's holder along the paths under "PathCamera": a first path not taken by
// another fish where it can, node to node at random speeds, and at a path's end a turn about and
// a new path. The path and speed ranges come from the fish record whose index is FishID (the
// swim pattern number). A pattern with no record, or a path that is missing or has no nodes,
// leaves the fish where it is, with one log line.
#include <memory>

#include "platform/GameObject.h"
#include "platform/Math.h"

struct cFishInfo;

class PathMove : public engine::Component {
 public:
  /// The message the tween package sends at the end of each move or turn.
  static constexpr const char* kStep = "PathStep";

  engine::Weak<engine::GameObject> pathcamera;
  int FishID = 0;  ///< the fish record whose ranges drive the swimming
  int addID = 0;   ///< the model's load index
  int PathID = 0;  ///< the first path number
  float Speed = 0.12f;
  float looktime = 0;  ///< turn time at a path's end
  engine::Vector3 nextnode;
  engine::Vector3 rotv;
  int index = 1;  ///< the current path number
  int nodeindex = 0;
  bool rotate = false;

  PathMove();
  void Start() override;
  /// After a move or a turn: on to the next node, or at the path's end a turn and a new path.
  void PathStep();

 private:
  struct Ranges {
    int minPath = 0, maxPath = 0;
    float minSpeed = 0, maxSpeed = 0;
  };
  /// The ranges of FishID's record; none (logged once) when it has no record.
  bool ReadRanges(Ranges& out) const;
  /// The nodes of path `n`; null (with one error line) when the path or its nodes are missing.
  const std::vector<engine::Vector3>* NodesOf(int n) const;
  void MoveToNext();
};
