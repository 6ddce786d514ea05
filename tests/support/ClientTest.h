#pragma once
// Fixture base for tests of the client's subsystems: a fresh engine, and every process-wide
// holder of the client back at its start before and after each case (through the root's one
// reset call, so no fixture keeps a list of fields).
#include "main/ClientRoot.h"
#include "platform/Runtime.h"
#include "support/EngineTest.h"

namespace testenv {

class ClientTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetClientState();
  }
  void TearDown() override {
    // The objects go first: their OnDisable and OnDestroy still see the state they knew.
    engine::Runtime::Reset();
    ResetClientState();
    EngineTest::TearDown();
  }
};

}  // namespace testenv
