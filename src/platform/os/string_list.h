// A list of strings, each with an optional owned object attached, kept in insertion order.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quon::platform {

template <typename T>
class TStringList {
public:
    struct Entry {
        std::string name;
        std::unique_ptr<T> object;  // null when nothing is attached
    };

    void Add(std::string name, std::unique_ptr<T> object = nullptr) {
        entries_.push_back(Entry{std::move(name), std::move(object)});
    }
    size_t Count() const { return entries_.size(); }
    Entry& operator[](size_t index) { return entries_[index]; }
    const Entry& operator[](size_t index) const { return entries_[index]; }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace quon::platform
