/*
 * Gives the four arrow keys translated names and leaves every other code to key_name, whose result
 * is passed on untranslated.
 */
#include "frontend/key_labels.h"

#include "platform/key_codes.h"
#include "platform/key_names.h"
#include "platform/text_catalogue.h"

const char* key_label(int code) {
  switch (code) {
    case KEY_UP:
      return tr("Up arrow");
    case KEY_DOWN:
      return tr("Down arrow");
    case KEY_LEFT:
      return tr("Left arrow");
    case KEY_RIGHT:
      return tr("Right arrow");
    default:
      return key_name(code);
  }
}
