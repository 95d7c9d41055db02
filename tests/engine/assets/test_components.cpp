/*
 * Registers the test components and keeps the list their hooks append to. The list lives as long
 * as the process and is shared by all tests in it, so earlier entries stay until someone clears
 * them.
 */
#include "tests/engine/assets/test_components.h"

namespace carom::test {

std::vector<std::string>& hookCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void registerTestComponents(ComponentRegistry& registry) {
    registry.add<Mover>("Mover")
        .field("flag", &Mover::flag)
        .field("count", &Mover::count, kCount)
        .field("speed", &Mover::speed)
        .field("label", &Mover::label)
        .field("offset", &Mover::offset)
        .field("aim", &Mover::aim)
        .field("tint", &Mover::tint)
        .enumField("mode", &Mover::mode, {{"idle", Mode::Idle}, {"walk", Mode::Walk}})
        .field("target", &Mover::target)
        .field("targets", &Mover::targets)
        .field("weights", &Mover::weights)
        .field("effect", &Mover::effect)
        .field("shot", &Mover::shot)
        .field("look", &Mover::look)
        .field("data", &Mover::data);
    registry.add<Peer>("Peer");
    // A property goes through a setter, which can refuse a value by throwing FieldError. Both
    // checks come before the assignment, so a refused value leaves level as it was. With refuseAll
    // set, -1 still gets the message about negative values, as that check is first.
    registry.add<Picky>("Picky").property<int>("level", [](Picky& p, const int& level) {
        if (level < 0) throw FieldError("level must not be negative");
        if (Picky::refuseAll) throw FieldError("refused");
        p.level = level;
    });
}

}  // namespace carom::test
