#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// For demo scenes: the Button on its entity opens or closes a popup. Opening shows the popup and
// fades its CanvasGroup in while its panel grows to full size; closing fades it out, then hides it.
class DemoPopupButton : public Component {
public:
    EntityHandle popup;
    EntityHandle panel;
    bool open = true;

    void onStart() override;

private:
    void act();
};

}  // namespace carom
