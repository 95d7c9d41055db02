/*
 * Forwards each setting to the tween behind an id. The tween is looked up again on every call
 * rather than kept as a pointer, because the system frees tweens once they end or lose their
 * owner. A lookup that finds nothing turns the setter into a no-op that still returns the handle,
 * so a chain of calls goes on.
 */
#include "engine/tween/tween_handle.h"

#include <stdexcept>

#include "engine/tween/tween_system.h"
#include "engine/tween/value_tween.h"

namespace carom {

Tween* TweenHandle::tween() const { return system_ ? system_->find(id_) : nullptr; }

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (Tween* t = tween()) t->setEase(ease);
    return *this;
}

TweenHandle& TweenHandle::setLoops(int count, LoopType type) {
    if (Tween* t = tween()) t->setLoops(count, type);
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (Tween* t = tween()) t->setDelay(seconds);
    return *this;
}

// The lookup comes before the type check, so a wrong type throws only while the tween is live; on
// a stale handle it passes unnoticed.
template <class T>
TweenHandle& TweenHandle::fromValue(const T& value) {
    Tween* t = tween();
    if (!t) return *this;
    auto* typed = dynamic_cast<ValueTween<T>*>(t);
    if (!typed) throw std::logic_error("tween: from() was given a value of another type than the tween's");
    typed->setFrom(value);
    return *this;
}

TweenHandle& TweenHandle::from(float value) { return fromValue(value); }
TweenHandle& TweenHandle::from(Vec3 value) { return fromValue(value); }
TweenHandle& TweenHandle::from(Color value) { return fromValue(value); }

TweenHandle& TweenHandle::onUpdate(std::function<void()> callback) {
    if (Tween* t = tween()) t->setOnUpdate(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
    if (Tween* t = tween()) t->setOnComplete(std::move(callback));
    return *this;
}

bool TweenHandle::active() const { return tween() != nullptr; }

void TweenHandle::kill(bool complete) const {
    if (system_) system_->kill(*this, complete);
}

}  // namespace carom
