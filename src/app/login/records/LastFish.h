#pragma once
// The fields of the "last_fish" block of "main_scene_info_ok"; the handlers read the answer's JSON itself.
#include <string>

struct LastFish {
  std::string height;
  std::string fish_id;
};
