/*
 * Drives a fish with a chain of tweens, each of which sends kStep when it ends and so starts the
 * next. Start picks a path, places the fish and begins the first move; PathStep then advances
 * along the nodes or turns to a new path. A return without a new tween ends the chain, which is
 * how missing data stops a fish. The static pathlist in AquariumManager is shared by the fish, to
 * spread their first paths.
 */
#include "aquarium/swim/PathMove.h"

#include <algorithm>
#include <string>

#include "aquarium/AquaNumbers.h"
#include "aquarium/scene/AquariumManager.h"
#include "core/ui/SceneLookup.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"
#include "platform/OptString.h"
#include "platform/Random.h"
#include "platform/Tween.h"

using engine::GameObject;

namespace {

// The most draws for a first path, the opening one included, so the search ends even when every
// path in the range is taken.
constexpr int kFirstPathDraws = 101;

// The integer Range leaves out its upper bound, hence the + 1: paths 2 to 4 call Range(2, 5) and
// can give 2, 3 or 4.
int DrawPath(int minPath, int maxPath) { return engine::Random::Range(minPath, maxPath + 1); }

}  // namespace

PathMove::PathMove() {
  // Ties the tween's end message to PathStep; without it the fish would stop after its first move.
  RegisterMessage(kStep, [this](const engine::Value&) { PathStep(); });
}

bool PathMove::ReadRanges(Ranges& out) const {
  const auto fish = XmlDatabase::GetInstance()->GetFishInfo(FishID);
  if (!fish) {
    scenelookup::ErrorOnce("aquarium: no fish record for the swim pattern " + std::to_string(FishID) +
                           "; its fish do not swim");
    return false;
  }
  out.minPath = aquanumbers::Int(engine::TextOrEmpty(fish->min_path), "min_path");
  // A maximum below the minimum is raised to it: 5 and 3 become 5 and 5, so DrawPath keeps a valid
  // range.
  out.maxPath = std::max(out.minPath, aquanumbers::Int(engine::TextOrEmpty(fish->max_path), "max_path"));
  out.minSpeed = aquanumbers::Float(engine::TextOrEmpty(fish->min_speed), "min_speed");
  out.maxSpeed = aquanumbers::Float(engine::TextOrEmpty(fish->max_speed), "max_speed");
  return true;
}

// The pointer leads into the path component's own vector, so callers use it at once and fetch it
// again at each step.
const std::vector<engine::Vector3>* PathMove::NodesOf(int n) const {
  GameObject* camera = pathcamera.get();
  GameObject* path = camera ? camera->FindChild("path" + std::to_string(n)) : nullptr;
  auto* nodes = path ? path->GetComponent<engine::iTweenPath>() : nullptr;
  if (!nodes || nodes->nodes.empty()) {
    scenelookup::ErrorOnce("aquarium: PathCamera has no path" + std::to_string(n) +
                           " with nodes; the fish on it stops swimming");
    return nullptr;
  }
  return &nodes->nodes;
}

void PathMove::Start() {
  Ranges r;
  if (!ReadRanges(r)) return;
  std::vector<int>& taken = AquariumManager::pathlist;
  int n = DrawPath(r.minPath, r.maxPath);
  // Redraws while the number is taken, 100 times at most; after that a shared path is accepted.
  for (int draw = 1; draw < kFirstPathDraws && std::find(taken.begin(), taken.end(), n) != taken.end();
       ++draw)
    n = DrawPath(r.minPath, r.maxPath);
  // From here on, fish that start later avoid this number.
  taken.push_back(n);
  index = n;
  PathID = n;
  const std::vector<engine::Vector3>* nodes = NodesOf(n);
  GameObject* camera = pathcamera.get();
  GameObject* start = camera ? camera->FindChild("Start_" + std::to_string(n)) : nullptr;
  if (!nodes || !start) {
    if (nodes)
      scenelookup::ErrorOnce("aquarium: PathCamera has no Start_" + std::to_string(n) +
                             "; the fish on it stops swimming");
    return;
  }
  nextnode = nodes->front();
  const engine::Vector3 at = start->transform.localPosition();
  // The camera's local z is added to the start point's depth: a start at z 2 under a camera at z
  // 10 puts the fish at 12.
  transform().SetLocalPosition({at.x, at.y, at.z + camera->transform.localPosition().z});
  Speed = engine::Random::Range(r.minSpeed, r.maxSpeed);
  MoveToNext();
}

void PathMove::MoveToNext() {
  engine::iTween::MoveArgs move;
  move.position = nextnode;
  move.speed = Speed;
  move.easeType = engine::iTween::EaseType::EaseInOutQuad;
  move.orientToPath = true;
  move.onComplete = kStep;
  engine::iTween::MoveTo(gameObject(), move);
}

void PathMove::PathStep() {
  Ranges r;
  if (!ReadRanges(r)) return;
  // On a path of three nodes, Start heads for node 0, the next two steps for nodes 1 and 2, and
  // the third step finds 3 < 3 false and changes path.
  ++nodeindex;
  const std::vector<engine::Vector3>* nodes = NodesOf(index);
  if (!nodes) return;
  if (nodeindex < static_cast<int>(nodes->size())) {
    // A new speed is drawn for each node, so the fish speeds up and slows down along one path.
    Speed = engine::Random::Range(r.minSpeed, r.maxSpeed);
    nextnode = (*nodes)[static_cast<std::size_t>(nodeindex)];
    MoveToNext();
    return;
  }
  // Later paths are drawn freely, without a look at pathlist.
  index = DrawPath(r.minPath, r.maxPath);
  nodeindex = 0;
  const std::vector<engine::Vector3>* next = NodesOf(index);
  if (!next) return;
  nextnode = next->front();
  const engine::Vector3 e = transform().localEulerAngles();
  engine::iTween::RotateArgs turn;
  // Mirrors the heading about the vertical axis: a y angle of 90 becomes -90.
  turn.rotation = {e.x, -e.y, e.z};
  turn.time = looktime;
  // The end of the turn calls PathStep, which raises nodeindex to 1 before it picks the next
  // target.
  turn.onComplete = kStep;
  engine::iTween::RotateTo(gameObject(), turn);
}
