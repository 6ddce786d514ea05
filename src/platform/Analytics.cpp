#include "platform/Analytics.h"

#include <sstream>

#include "platform/Log.h"

namespace engine {
namespace {

void Note(const std::string& text) { Log::Debug("analytics: " + text); }

std::string Text(const AnalyticsParameter& p) {
  std::ostringstream out;
  out << p.name << '=';
  std::visit([&](const auto& v) { out << v; }, p.value);
  return out.str();
}

}  // namespace

void LoggingAnalytics::SetCollectionEnabled(bool on) {
  collectionEnabled = on;
  Note(std::string("collection ") + (on ? "enabled" : "disabled"));
}

void LoggingAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  userProperties[name] = value;
  Note("user property " + name + " = " + value);
}

void LoggingAnalytics::SetMinimumSessionDuration(std::chrono::seconds duration) {
  minimumSessionDuration = duration;
  Note("minimum session " + std::to_string(duration.count()) + " s");
}

void LoggingAnalytics::SetSessionTimeout(std::chrono::seconds duration) {
  sessionTimeout = duration;
  Note("session time-out " + std::to_string(duration.count()) + " s");
}

void LoggingAnalytics::SetUserId(const std::string& id) {
  userId = id;
  Note("user id set");
}

void LoggingAnalytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
  std::string text = "event " + name;
  for (const auto& p : parameters) text += " " + Text(p);
  Note(text);
  events.push_back({name, std::move(parameters)});
}

void LoggingAnalytics::Transaction(const AnalyticsTransaction& transaction) {
  std::ostringstream out;
  out << "transaction " << transaction.productId << ' ' << transaction.price << ' ' << transaction.currency;
  Note(out.str());
  transactions.push_back(transaction);
}

}  // namespace engine
