#pragma once
// One request that waits for its reply.
#include <string>

struct PacketData {
  std::string m_ReqID;     ///< request id ("req_id" of the request)
  std::string m_PackData;  ///< the request text as sent
  bool m_IsPackSend = false;
};
