#pragma once

#include "base/enum_names.h"

namespace zy::gui {

// Regular and Bold borrow the characters they lack from Universal, which has Chinese, Japanese and Korean.
ZY_ENUM(FontFace, Regular, Bold, Universal);

}  // namespace zy::gui
