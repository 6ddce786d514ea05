#pragma once
// Generic operations on arrays held by reference. An array is a shared vector; a null
// handle is "no array at all". Operations that change the length return a new array
// and leave the source alone; the others work in place. A position outside the array
// throws std::out_of_range.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Random.h"

class ArrayUtil {
 public:
  template <class T>
  using Array = std::shared_ptr<std::vector<T>>;
  // Arguments other than the arrays take no part in deducing T, so lambdas and
  // literals convert as they would for a plain function.
  template <class T>
  using Match = std::type_identity_t<std::function<bool(const T&)>>;
  template <class T>
  using Value = std::type_identity_t<T>;

  template <class T>
  static Array<T> Make(std::vector<T> items = {}) {
    return std::make_shared<std::vector<T>>(std::move(items));
  }

  /// The source followed by `value`; an absent source gives a one-element array.
  template <class T>
  static Array<T> Add(const Array<T>& source, const Value<T>& value) {
    Array<T> out = Copy(source);
    out->push_back(value);
    return out;
  }

  /// The source followed by every value; absent counts as empty, both absent give absent.
  template <class T>
  static Array<T> Add(const Array<T>& source, const Array<T>& values) {
    if (!source && !values) return nullptr;
    Array<T> out = Copy(source);
    if (values) out->insert(out->end(), values->begin(), values->end());
    return out;
  }

  /// One longer, with `value` at `index` (0 to the length).
  template <class T>
  static Array<T> InsertAt(const Array<T>& source, int index, const Value<T>& value) {
    CheckPosition(index, Length(source) + 1, "InsertAt");
    Array<T> out = Copy(source);
    out->insert(out->begin() + index, value);
    return out;
  }

  /// One shorter, without the element at `index`.
  template <class T>
  static Array<T> RemoveAt(const Array<T>& source, int index) {
    CheckPosition(index, Length(source), "RemoveAt");
    Array<T> out = Copy(source);
    out->erase(out->begin() + index);
    return out;
  }

  /// Without any element the predicate accepts.
  template <class T>
  static Array<T> RemoveAt(const Array<T>& source, const Match<T>& match) {
    Array<T> out = Copy(source);
    std::erase_if(*out, match);
    return out;
  }

  /// The source itself when the size is its length (absent counts as 0), else a new array
  /// holding the first elements and default ones after them.
  template <class T>
  static Array<T> Resize(const Array<T>& source, int size) {
    if (size < 0) throw std::out_of_range("ArrayUtil::Resize: negative size " + std::to_string(size));
    if (size == Length(source)) return source;
    Array<T> out = Copy(source);
    out->resize(static_cast<std::size_t>(size));
    return out;
  }

  /// The elements in order of first occurrence, each once.
  template <class T>
  static Array<T> Distinct(const Array<T>& source) {
    Array<T> out = Make<T>();
    if (!source) return out;
    for (const T& v : *source) {
      if (std::find(out->begin(), out->end(), v) == out->end()) out->push_back(v);
    }
    return out;
  }

  template <class T>
  static std::optional<T> Find(const Array<T>& source, const Match<T>& match) {
    if (!source) return std::nullopt;
    auto it = std::find_if(source->begin(), source->end(), match);
    return it == source->end() ? std::nullopt : std::optional<T>(*it);
  }

  template <class T>
  static Array<T> FindAll(const Array<T>& source, const Match<T>& match) {
    Array<T> out = Make<T>();
    if (source) std::copy_if(source->begin(), source->end(), std::back_inserter(*out), match);
    return out;
  }

  /// Position of the first accepted element; -1 if none or absent.
  template <class T>
  static int FindIndex(const Array<T>& source, const Match<T>& match) {
    for (int i = 0; i < Length(source); ++i) {
      if (match((*source)[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }

  /// Position of the last accepted element; -1 if none or absent.
  template <class T>
  static int FindLastIndex(const Array<T>& source, const Match<T>& match) {
    for (int i = Length(source) - 1; i >= 0; --i) {
      if (match((*source)[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
  }

  /// For each accepted element, in order, the position of the first element equal to it
  /// (a repeated element reports its first position each time).
  template <class T>
  static std::vector<int> FindAllIndexOf(const Array<T>& source, const Match<T>& match) {
    std::vector<int> out;
    if (!source) return out;
    for (const T& v : *source) {
      if (match(v)) out.push_back(IndexOf(source, v));
    }
    return out;
  }

  /// Position of the first element equal to `value`; -1 if none or absent.
  template <class T>
  static int IndexOf(const Array<T>& source, const Value<T>& value) {
    return FindIndex<T>(source, [&value](const T& v) { return v == value; });
  }

  template <class T>
  static bool Exists(const Array<T>& source, const Value<T>& value) {
    return IndexOf(source, value) != -1;
  }

  template <class T>
  static int CountIf(const Array<T>& source, const Match<T>& match) {
    return source ? static_cast<int>(std::count_if(source->begin(), source->end(), match)) : 0;
  }

  /// Both absent, or the same length with equal elements at every position.
  template <class T>
  static bool Equals(const Array<T>& a, const Array<T>& b) {
    if (!a || !b) return !a && !b;
    return *a == *b;
  }

  template <class T>
  static bool IsNullOrEmpty(const Array<T>& source) {
    return !source || source->empty();
  }

  /// target[i] = source[i] for every position of the source.
  template <class T>
  static void CopyTo(const Array<T>& source, const Array<T>& target) {
    if (!source) return;
    if (Length(target) < Length(source)) throw std::out_of_range("ArrayUtil::CopyTo: target is too short");
    std::copy(source->begin(), source->end(), target->begin());
  }

  template <class T>
  static void Fill(const Array<T>& source, const Value<T>& value) {
    if (source) std::fill(source->begin(), source->end(), value);
  }

  template <class T>
  static void ForEach(const Array<T>& source, const std::type_identity_t<std::function<void(T&)>>& action) {
    if (source) std::for_each(source->begin(), source->end(), action);
  }

  template <class T>
  static void Sort(const Array<T>& source) {
    if (source) std::sort(source->begin(), source->end());
  }

  /// Sorts by a three-way comparison: negative, zero or positive.
  template <class T>
  static void Sort(const Array<T>& source,
                   const std::type_identity_t<std::function<int(const T&, const T&)>>& comparison) {
    if (source) {
      std::sort(source->begin(), source->end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
    }
  }

  template <class T>
  static void Swap(const Array<T>& source, int i, int j) {
    CheckPosition(i, Length(source), "Swap");
    CheckPosition(j, Length(source), "Swap");
    std::swap((*source)[static_cast<std::size_t>(i)], (*source)[static_cast<std::size_t>(j)]);
  }

  /// Exchanges each element i with one drawn uniformly from positions i to the end.
  template <class T, class Generator>
  static void Shuffle(const Array<T>& source, Generator& generator) {
    const int n = Length(source);
    for (int i = 0; i < n; ++i) {
      std::uniform_int_distribution<int> pick(i, n - 1);
      Swap(source, i, pick(generator));
    }
  }

  /// The same with the engine's generator (seeded by a setting or by tests).
  template <class T>
  static void Shuffle(const Array<T>& source) {
    const int n = Length(source);
    for (int i = 0; i < n; ++i) Swap(source, i, engine::Random::Range(i, n));
  }

  /// Moves each listed element (ascending positions) one place towards the front; does
  /// nothing when the list is empty or starts at position 0.
  template <class T>
  static Array<T> MoveUp(const Array<T>& source, const std::vector<int>& indices) {
    if (indices.empty() || indices.front() == 0) return source;
    for (int i : indices) {
      CheckPosition(i, Length(source), "MoveUp");
      CheckPosition(i - 1, Length(source), "MoveUp");
    }
    for (int i : indices) Swap(source, i, i - 1);
    return source;
  }

  /// Moves each listed element (ascending positions) one place towards the end; does
  /// nothing when the list is empty or ends at the last position.
  template <class T>
  static Array<T> MoveDown(const Array<T>& source, const std::vector<int>& indices) {
    if (indices.empty() || indices.back() == Length(source) - 1) return source;
    for (int i : indices) {
      CheckPosition(i, Length(source), "MoveDown");
      CheckPosition(i + 1, Length(source), "MoveDown");
    }
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) Swap(source, *it, *it + 1);
    return source;
  }

  /// MoveUp of every accepted element.
  template <class T>
  static Array<T> MoveUp(const Array<T>& source, const Match<T>& match) {
    return MoveUp(source, PositionsOf(source, match));
  }

  /// MoveDown of every accepted element.
  template <class T>
  static Array<T> MoveDown(const Array<T>& source, const Match<T>& match) {
    return MoveDown(source, PositionsOf(source, match));
  }

 private:
  template <class T>
  static int Length(const Array<T>& source) {
    return source ? static_cast<int>(source->size()) : 0;
  }

  template <class T>
  static Array<T> Copy(const Array<T>& source) {
    return source ? Make<T>(*source) : Make<T>();
  }

  // Each accepted element's own position (FindAllIndexOf reports a repeated element's
  // first position, which would move or remove the wrong element).
  template <class T>
  static std::vector<int> PositionsOf(const Array<T>& source, const Match<T>& match) {
    std::vector<int> out;
    for (int i = 0; i < Length(source); ++i) {
      if (match((*source)[static_cast<std::size_t>(i)])) out.push_back(i);
    }
    return out;
  }

  static void CheckPosition(int index, int length, const char* what) {
    if (index < 0 || index >= length) {
      throw std::out_of_range(std::string("ArrayUtil::") + what + ": position " + std::to_string(index) +
                              " outside 0.." + std::to_string(length - 1));
    }
  }
};
