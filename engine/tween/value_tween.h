#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace carom {

inline float tweenMix(float a, float b, float k) { return a + (b - a) * k; }
inline Vec3 tweenMix(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }
inline Color tweenMix(Color a, Color b, float k) {
    return {tweenMix(a.r, b.r, k), tweenMix(a.g, b.g, k), tweenMix(a.b, b.b, k), tweenMix(a.a, b.a, k)};
}

// A tween of a value of type T (float, Vec3 or Color) read and written through a getter and a setter.
template <class T>
class ValueTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Turns the start read at the first advance into the one to interpolate from (angles: the short way).
    using StartFix = std::function<T(const T& start, const T& end)>;

    ValueTween(std::uint64_t id, EntityHandle owner, const void* target, float duration,
               std::uint64_t firstTick, Getter get, Setter set, T end, StartFix fix = {})
        : Tween(id, owner, target, duration, firstTick),
          get_(std::move(get)),
          set_(std::move(set)),
          end_(end),
          fix_(std::move(fix)) {}

    // Starts from `value` instead of the value found at the first advance.
    void setFrom(const T& value) { from_ = value; }

  protected:
    void begin() override {
        start_ = from_ ? *from_ : get_();
        if (fix_) start_ = fix_(start_, end_);
    }
    void write(float k) override {
        if (k == 0)
            set_(start_);
        else if (k == 1)
            set_(end_);
        else
            set_(tweenMix(start_, end_, k));
    }
    void shift() override {
        T next = tweenMix(start_, end_, 2.0f);  // the end plus the same change again
        start_ = end_;
        end_ = next;
    }

  private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    std::optional<T> from_;
    StartFix fix_;
};

}  // namespace carom
