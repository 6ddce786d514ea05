// The store's set-up at start: the products registered, a failed start and a second try, and
// what can be asked before the store is ready.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "shop/store/IAPManager.h"
#include "shop/store/StoreFixture.h"

namespace storetest {
namespace {

using StoreSetUp = StoreTest;

// The fixture's SetUp has already started the store and waited for its controller, so this test
// begins with a store that is ready.
TEST_F(StoreSetUp, StartRegistersTheFourteenConsumablesUnderTheirOwnIdsOnce) {
  EXPECT_EQ(IAPManager::sProductIds, ProductIds());
  ASSERT_EQ(store->initializeCalls, 1);
  const std::vector<engine::Product> products = IAPManager::AllProducts();
  // The size must match before the loop, which uses one index for both lists.
  ASSERT_EQ(products.size(), ProductIds().size());
  for (std::size_t i = 0; i < products.size(); ++i) {
    EXPECT_EQ(products[i].id(), ProductIds()[i]);
    EXPECT_EQ(products[i].definition.type, engine::ProductType::Consumable) << products[i].id();
    EXPECT_EQ(products[i].storeSpecificId, ProductIds()[i]);
  }
  // FindDesc gives the price text of a known product and the fixed text "product nothing" for an
  // id that was never registered.
  EXPECT_EQ(IAPManager::FindDesc("tidewake_cash_01"), "$0.99");
  EXPECT_EQ(IAPManager::FindDesc("tidewake_cash_99"), "product nothing");
  ASSERT_NE(IAPManager::instance, nullptr);

  // Once ready, another set-up changes nothing.
  IAPManager::SingleTonInit({"tidewake_cash_01"});
  // Gives a second start two frames in which to show itself before the call count is checked.
  Step(2);
  EXPECT_EQ(store->initializeCalls, 1);
  EXPECT_EQ(IAPManager::sProductIds, ProductIds());
}

TEST_F(StoreSetUp, AFailedStartIsReportedAndALaterSetUpTriesAgain) {
  // Undoes the start made by the fixture; with a ready store, SingleTonInit would change nothing
  // and the failing store would never be asked.
  IAPManager::ResetForTests();
  auto failing = std::make_shared<engine::FakeStore>();
  failing->initFailure = engine::InitializationFailureReason::PurchasingUnavailable;
  // This product is registered but has no metadata, which lets the test tell a missing price from
  // a missing product later on.
  failing->metadata["tidewake_cash_01"] = std::nullopt;
  engine::Services::SetStore(failing);
  std::vector<std::string> failures;
  int initialised = 0;
  IAPManager::OnInitializeFailed.Subscribe(this, [&](const std::string& text) { failures.push_back(text); });
  IAPManager::OnInitialized.Subscribe(this, [&] { ++initialised; });
  // Subscribing again replaces the handler: it is called once.
  IAPManager::OnInitialized.Subscribe(this, [&] { ++initialised; });

  engine::LogCapture log;
  IAPManager::SingleTonInit(ProductIds());
  Step(2);
  EXPECT_EQ(failures, std::vector<std::string>{"OnInitializeFailed : PurchasingUnavailable"});
  EXPECT_TRUE(log.Contains("IAPManager - OnInitializeFailed : PurchasingUnavailable"));
  EXPECT_EQ(IAPManager::storeController, nullptr);
  // Without a controller the selection is refused, and the empty purchasesStarted below shows that
  // the request never reached the store.
  EXPECT_FALSE(IAPManager::onPurchaseSelected("tidewake_cash_01"));
  EXPECT_TRUE(log.Contains("IAPManager - onPurchaseSelected : tidewake_cash_01 check : False"));
  EXPECT_EQ(IAPManager::FindDesc("tidewake_cash_01"), "product nothing");
  EXPECT_TRUE(IAPManager::AllProducts().empty());
  EXPECT_TRUE(failing->purchasesStarted.empty());

  // The same store object is kept and only its failure is lifted, so the call count of 2 below
  // covers the failed start and the successful one.
  failing->initFailure.reset();
  IAPManager::SingleTonInit(ProductIds());
  Step(2);
  EXPECT_EQ(failing->initializeCalls, 2);
  EXPECT_EQ(initialised, 1);
  EXPECT_NE(IAPManager::storeController, nullptr);
  EXPECT_EQ(IAPManager::FindDesc("tidewake_cash_01"), "product nothing");  // it has no metadata
  EXPECT_EQ(IAPManager::FindDesc("tidewake_cash_02"), "$0.99");
  // After the successful start a registered id begins a purchase even though it was refused
  // nothing but a ready store before; an unknown id is still turned down and leaves no entry in
  // purchasesStarted.
  EXPECT_TRUE(IAPManager::onPurchaseSelected("tidewake_cash_02"));
  EXPECT_FALSE(IAPManager::onPurchaseSelected("tidewake_cash_99"));
  EXPECT_EQ(failing->purchasesStarted, std::vector<std::string>{"tidewake_cash_02"});
  // The handlers capture locals of this test by reference, so they must be removed before those
  // locals go out of scope.
  IAPManager::OnInitialized.Unsubscribe(this);
  IAPManager::OnInitializeFailed.Unsubscribe(this);
}

}  // namespace
}  // namespace storetest
