#pragma once
// The fields of the "push_config_info_ok" answer, each switch "Y" or "N"; its handler reads the
// answer's JSON itself.
#include <string>

struct PushConfigInfoOK {
  std::string category;
  std::string res_id;
  std::string notice;
  std::string mail;
  std::string friend_req;
  std::string super_raid;
  std::string nibble;
  std::string kakao_message;
};
