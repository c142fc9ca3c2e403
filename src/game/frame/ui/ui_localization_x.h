// Localises the label on its object, whose text is a list of parts joined by "@": each is a key, or, after a "#",
// literal text. A label with one fixed key needs only its own `key`.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace zy {

class UILocalizationX : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override { Refresh(); }

    void SetText(const std::string& keys);
    // A text written into the label since the last time counts as the new keys.
    void Refresh();

private:
    std::string mKeys;
    std::string mShown;
};

}  // namespace zy
