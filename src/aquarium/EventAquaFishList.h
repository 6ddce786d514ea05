#pragma once
// One fish of an "event_aqua_fish_list" answer, every field as the server sent it.
#include <string>

struct EventAquaFishList {
  std::string point;
  std::string height;
  std::string fish_id;
  std::string char_id;
  std::string fishing_seq;
  std::string grade;
  std::string rarity;
  std::string char_lvl;
};
