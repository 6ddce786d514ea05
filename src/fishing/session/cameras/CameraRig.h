#pragma once
// What the fishing scene's cameras share: the fixed heights of the placed objects, the choice of
// the player's model, the placement of ground and character, and one drag frame's turn.
#include <optional>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace camerarig {

inline constexpr float kCastTargetY = -0.18f;
inline constexpr float kGroundY = 0.337466f;
inline constexpr float kCharacterY = 0.372061f;
inline constexpr engine::Vector3 kCameraPosition{0, 3.2f, 0};
inline constexpr float kCameraPitch = 6.853466f;

/// The player's model by SharedObject2::CharacterGender: "base_m" for "M", "base_w" for "F",
/// else `current`; "MyCharacter" when that is missing.
engine::GameObject* CharacterByGender(engine::GameObject* current);

/// Turns `who` to face `target` (world up); nothing when they share a position.
void LookAt(engine::GameObject& who, const engine::GameObject& target);

/// The ground at (CubeDummy x, kGroundY, CubeDummy z) and the character's local position at
/// (CharPos x, kCharacterY, CharPos z); a missing object is skipped. `groundLocal` places the
/// ground by its local position rather than its world one.
void PlaceGroundAndCharacter(engine::GameObject* ground, const engine::GameObject* cubeDummy,
                             engine::GameObject* character, const engine::GameObject* charPos,
                             bool groundLocal);

/// What the primary pointer does this frame for a drag camera.
enum class DragFrame { Up, Picked, Dragging };
/// Follows the primary pointer: released clears `picked` (Up); the first frame held sets it and
/// `pickpos` to the pointer at depth `z` (Picked); later frames held are Dragging.
DragFrame TrackDrag(bool& picked, engine::Vector3& pickpos, float z);
/// The pointer's screen position at depth `z`.
engine::Vector3 PointerAt(float z);

/// Pitch and yaw limits of a drag turn, as quaternion components tested before the turn.
struct DragLimits {
  float yaw;        ///< yaw component kept within (-yaw, yaw)
  float pitchLow;   ///< a downward turn needs the pitch component above this
  float pitchHigh;  ///< an upward turn needs it below this
};

/// The local rotation after one drag frame from pointer position `from` to `to`: one step of
/// 0.2 x `speed` degrees (0 included) in the dominant direction, put in front of `current`. Nothing when the
/// movement is equal both ways or a limit holds the turn back.
std::optional<engine::Quaternion> DragTurn(engine::Vector3 from, engine::Vector3 to,
                                           engine::Quaternion current, float speed, const DragLimits* limits);

}  // namespace camerarig
