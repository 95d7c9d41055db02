#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace carom {

// For demo scenes: a popup that buttons open and close through data (its methods "DemoPopup.Open"
// and "DemoPopup.Close"). Opening shows it and fades its CanvasGroup in while its panel grows to
// full size; closing fades it out, then hides it.
class DemoPopup : public Component {
public:
    EntityHandle panel;

    void Open();
    void Close();
};

}  // namespace carom
