#pragma once
// One request that waits for its reply.
#include <optional>
#include <string>

#include "core/records/eScene.h"

struct PacketData {
  std::string m_ReqID;     ///< request id ("req_id" of the request)
  std::string m_PackData;  ///< the request text as sent
  bool m_IsPackSend = false;
  std::optional<eScene>
      m_Scene;  ///< the screen the request named, handed to its answer; none when it named none
  /// The fishing round's phase when it was sent (IFishingState::RoundPhase); "" before the fishing
  /// session is installed. An answer that moves the round acts only while the round is still in it.
  std::string m_RoundPhase;
};
