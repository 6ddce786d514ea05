#pragma once
// Positions of the first row of each key, so a lookup answers what a scan from the top of the
// rows would, without the scan.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/OptString.h"
#include "platform/TextHash.h"

class FirstMatchIndex {
 public:
  /// Records `position` for `key` unless an earlier row already holds that key. An absent key
  /// is never recorded, so it never matches.
  void Add(const engine::OptString& key, std::size_t position) {
    if (key) first_.try_emplace(*key, position);
  }
  void Add(const std::string& key, std::size_t position) { first_.try_emplace(key, position); }
  /// The position of the first row carrying exactly `key`, or nothing.
  std::optional<std::size_t> Find(std::string_view key) const { return FindText(key); }
  std::optional<std::size_t> Find(const std::string& key) const { return FindText(key); }
  std::optional<std::size_t> Find(const char* key) const { return FindText(key); }
  std::optional<std::size_t> Find(const engine::OptString& key) const {
    if (!key) return std::nullopt;
    return FindText(*key);
  }
  void Clear() { first_.clear(); }

 private:
  std::optional<std::size_t> FindText(std::string_view key) const {
    auto it = first_.find(key);
    if (it == first_.end()) return std::nullopt;
    return it->second;
  }
  std::unordered_map<std::string, std::size_t, engine::TextHash, std::equal_to<>> first_;
};

/// Rows in file order with the first-match index over one key member. What it hands out shares
/// ownership of the rows it was taken from, so it stays valid (and unchanged) when the table is
/// read again, after a language change for example.
template <class Row, class Key>
class KeyedRows {
 public:
  using Ref = std::shared_ptr<const Row>;
  using List = std::shared_ptr<const std::vector<Row>>;

  explicit KeyedRows(Key Row::*key) : key_(key) {}

  void Add(Row row) {
    // Rows already handed out keep the list they came from.
    if (rows_.use_count() > 1) rows_ = std::make_shared<std::vector<Row>>(*rows_);
    index_.Add(row.*key_, rows_->size());
    rows_->push_back(std::move(row));
  }
  void Clear() {
    rows_ = std::make_shared<std::vector<Row>>();
    index_.Clear();
  }
  /// The first row whose key equals `key` exactly, or null.
  template <class K>
  Ref Find(const K& key) const {
    auto at = index_.Find(key);
    return at ? Ref(rows_, &(*rows_)[*at]) : nullptr;
  }
  /// The same row, to change in place. Rows already handed out keep the list they came from.
  template <class K>
  Row* FindWritable(const K& key) {
    auto at = index_.Find(key);
    if (!at) return nullptr;
    if (rows_.use_count() > 1) rows_ = std::make_shared<std::vector<Row>>(*rows_);
    return &(*rows_)[*at];
  }
  /// Whether a row carries exactly `key`; no reference is taken.
  template <class K>
  bool Contains(const K& key) const {
    return index_.Find(key).has_value();
  }
  /// Every row, as read so far.
  List rows() const { return rows_; }
  std::size_t size() const { return rows_->size(); }

 private:
  Key Row::*key_;
  std::shared_ptr<std::vector<Row>> rows_ = std::make_shared<std::vector<Row>>();
  FirstMatchIndex index_;
};
