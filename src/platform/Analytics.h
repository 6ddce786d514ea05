#pragma once
// The analytics sink. There is no analytics service on Linux: LoggingAnalytics writes each
// call to the log and keeps it for tests. Main thread only.
#include <chrono>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

inline constexpr const char* kAnalyticsEventLogin = "login";
inline constexpr const char* kAnalyticsUserPropertySignUpMethod = "sign_up_method";

struct AnalyticsParameter {
  std::string name;
  std::variant<long long, double, std::string> value;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

struct AnalyticsTransaction {
  std::string productId;
  double price = 0;
  std::string currency;
  std::string transactionId;
};

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void SetCollectionEnabled(bool on) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetMinimumSessionDuration(std::chrono::seconds duration) = 0;
  virtual void SetSessionTimeout(std::chrono::seconds duration) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {}) = 0;
  /// A store purchase: product, its localised price and currency code, the store's transaction id.
  virtual void Transaction(const AnalyticsTransaction& transaction) = 0;
};

class LoggingAnalytics : public IAnalytics {
 public:
  // What the calls set, for tests.
  bool collectionEnabled = false;
  std::map<std::string, std::string> userProperties;
  std::chrono::seconds minimumSessionDuration{0};
  std::chrono::seconds sessionTimeout{0};
  std::string userId;
  std::vector<AnalyticsEvent> events;
  std::vector<AnalyticsTransaction> transactions;

  void SetCollectionEnabled(bool on) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetMinimumSessionDuration(std::chrono::seconds duration) override;
  void SetSessionTimeout(std::chrono::seconds duration) override;
  void SetUserId(const std::string& id) override;
  void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters = {}) override;
  void Transaction(const AnalyticsTransaction& transaction) override;
};

}  // namespace engine
