#pragma once

#include "base/enum_names.h"

namespace zy {

// The interface languages, in the order of the columns of the text files. The numbers are saved.
ZY_ENUM(EUserLanguage, DEFAULT, ENGLISH, CHINESE_SIMPLIFIED, FRENCH, GERMAN, SPANISH, CHINESE_TRADITIONAL, KOREAN,
        JAPANESE, RUSSIAN);

}  // namespace zy
