#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace carom {

// A multicast delegate: an ordered, immutable list of targets; invoking it calls each in turn.
// Targets keep their identity when a Callback is copied, so the same value that was added
// can later be removed. An empty Callback is the "missing" callback and does nothing.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
        requires std::is_invocable_v<F&, Args...> && (!std::is_same_v<std::decay_t<F>, Callback>)
    Callback(F&& f) {
        auto target = std::make_shared<const Function>(std::forward<F>(f));
        targets_ = std::make_shared<const List>(List{std::move(target)});
    }

    bool empty() const { return size() == 0; }
    explicit operator bool() const { return !empty(); }
    std::size_t size() const { return targets_ ? targets_->size() : 0; }

    // This list followed by `other`'s.
    Callback operator+(const Callback& other) const {
        if (other.empty()) return *this;
        if (empty()) return other;
        List joined(*targets_);
        joined.insert(joined.end(), other.targets_->begin(), other.targets_->end());
        return Callback(std::move(joined));
    }

    // This list without the last occurrence of `other`'s whole list (unchanged if absent).
    Callback operator-(const Callback& other) const {
        if (empty() || other.empty() || other.size() > size()) return *this;
        const List& mine = *targets_;
        const List& theirs = *other.targets_;
        for (std::size_t start = mine.size() - theirs.size() + 1; start-- > 0;) {
            if (std::equal(theirs.begin(), theirs.end(), mine.begin() + static_cast<std::ptrdiff_t>(start))) {
                List rest(mine.begin(), mine.begin() + static_cast<std::ptrdiff_t>(start));
                rest.insert(rest.end(), mine.begin() + static_cast<std::ptrdiff_t>(start + theirs.size()),
                            mine.end());
                return Callback(std::move(rest));
            }
        }
        return *this;
    }

    Callback& operator+=(const Callback& other) { return *this = *this + other; }
    Callback& operator-=(const Callback& other) { return *this = *this - other; }

    // Calls every target of the list as it is now; a target that throws stops the rest.
    void operator()(Args... args) const {
        if (!targets_) return;
        auto hold = targets_;
        for (const auto& target : *hold) (*target)(args...);
    }

    bool operator==(const Callback& other) const {
        if (size() != other.size()) return false;
        return empty() || std::equal(targets_->begin(), targets_->end(), other.targets_->begin());
    }

private:
    using List = std::vector<std::shared_ptr<const Function>>;
    explicit Callback(List list) {
        if (!list.empty()) targets_ = std::make_shared<const List>(std::move(list));
    }
    std::shared_ptr<const List> targets_;
};

}  // namespace carom
