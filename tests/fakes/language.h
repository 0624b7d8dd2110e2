// The words of the built catalogues for tests that look at drawn text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/text_catalogue.h"

// The one picture with words that stays the same in every language: the HUD's board, part of the
// play's picture.
constexpr const char* HUD_BOARD_PICTURE = "img/board/20.png";

// Where the build put the compiled catalogues.
inline std::string built_catalogue_folder() {
  return std::string(ZENTAROK_ASSET_DIR) + "/locale";
}

// Speaks `language` from the built catalogues; false when they cannot be read.
inline bool speak(Language language) {
  set_catalogue_folders({built_catalogue_folder()});
  return set_language(language);
}

// Back to a program that never chose: no catalogue, the English written in the code.
inline void forget_language() {
  set_catalogue_folders({});
  testing::internal::CaptureStderr();  // the missing catalogue is expected here
  set_language(Language::ENGLISH);
  testing::internal::GetCapturedStderr();
}
