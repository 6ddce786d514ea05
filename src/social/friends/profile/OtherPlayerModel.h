#pragma once
// Another player's model from a "target_info_ok": the parts record, the holder of their sex shown
// under "3D/Panel" with its actor playing the idle clip, and the parts loaded onto it. The profile
// and the ranking preview name their own holders and actors.
#include <nlohmann/json_fwd.hpp>

#include "platform/GameObject.h"

namespace otherplayermodel {

struct Holders {
  const char* male;  ///< below "3D/Panel"
  const char* female;
  const char* maleActor;  ///< below the holder's "Orc"
  const char* femaleActor;
};
inline constexpr Holders kProfile{"Male", "Female", "friend_m", "friend_w"};
inline constexpr Holders kRankingPreview{"Base_M", "Base_F", "base_m01", "base_w"};

/// "3D/Panel" when both holders are under it, else null (an answer during a scene change).
engine::GameObject* Panel(const Holders& holders);
/// Dresses the model of `answer` in `panel`. A sex other than "M" and "F" shows no model and
/// loads no parts.
void Show(const nlohmann::json& answer, engine::GameObject& panel, const Holders& holders);

}  // namespace otherplayermodel
