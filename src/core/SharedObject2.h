#pragma once
// Process-wide session and UI state. (Skeleton: the fields the transport reads.)
#include <atomic>
#include <vector>

#include "core/PacketData.h"

class SharedObject2 {
 public:
  static SharedObject2* GetInstance();

  // Packet-log counters; recvcount is bumped on network threads.
  static inline int sendcount = 1;
  static inline std::atomic<int> recvcount{1};
  static inline int recvcheck = 1;

  std::vector<PacketData> m_SendPacketList;
  std::atomic<bool> ShowNetworkPacket{true};
};
