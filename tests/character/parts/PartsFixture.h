#pragma once
// The client wired up to the character layer over the built-in content: the sample item tables,
// the asset loader on "SceneManager", the shipped base models, part files and preview models.
#include <gtest/gtest.h>

#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"

namespace chartest {

class BuiltInContentTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(5);
    testenv::UseBuiltInContent();
    // Wait for the title the scene manager opens, so it cannot replace what a test builds.
    ASSERT_TRUE(testenv::LoadPersistentScene());
    ASSERT_FALSE(SharedObject2::GetInstance()->equipListEx.empty());
    ASSERT_FALSE(SharedObject2::GetInstance()->costumeListEx.empty());
  }
};

}  // namespace chartest
