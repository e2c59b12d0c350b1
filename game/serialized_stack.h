// A stack kept in a plain list (bottom first, top last) so that it can be stored as data: its
// JSON form is {"items": [...]}.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tandrel::game {

template <class T>
class SerializedStack {
public:
    // Bottom first, top last.
    std::vector<T> items;

    int Count() const { return static_cast<int>(items.size()); }
    void Push(T item) { items.push_back(std::move(item)); }
    // Both throw std::logic_error "The stack is empty." on an empty stack.
    T Pop() {
        T top = std::move(RequireTop());
        items.pop_back();
        return top;
    }
    T Peek() const { return RequireTop(); }
    void Clear() { items.clear(); }
    bool Contains(const T& item) const { return std::find(items.begin(), items.end(), item) != items.end(); }
    // A copy of the entries, bottom first.
    std::vector<T> ToList() const { return items; }

    // Enumeration runs bottom first, top last.
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

private:
    T& RequireTop() {
        if (items.empty()) throw std::logic_error("The stack is empty.");
        return items.back();
    }
    const T& RequireTop() const {
        if (items.empty()) throw std::logic_error("The stack is empty.");
        return items.back();
    }
};

// The JSON form, found by the JSON library through argument-dependent lookup.
template <class Json, class T>
void to_json(Json& json, const SerializedStack<T>& stack) {
    json = Json::object();
    json["items"] = stack.items;
}

template <class Json, class T>
void from_json(const Json& json, SerializedStack<T>& stack) {
    json.at("items").get_to(stack.items);
}

}  // namespace tandrel::game
